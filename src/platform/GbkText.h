// GBK text at the Qt boundary, and the few text rules every window shares.
#pragma once

#include <QString>
#include <string>

// GBK (read as GB18030, which loses nothing) to QString; an invalid byte becomes U+FFFD.
QString FromGbk(const std::string& gbk);
// QString to GBK bytes.
std::string ToGbk(const QString& text);
// The GBK of an edited text: original itself while the text still shows it unchanged, so bytes
// that are not GBK (shown as replacement characters) survive an edit that did not touch them.
std::string ToGbkKeeping(const QString& text, const std::string& original);

// True when byte i of text opens a double-byte GBK character: a first byte (0x81-0xFE) followed
// by a second byte (0x40-0xFE but 0x7F).
bool IsGbkLeadByte(const std::string& text, size_t i);
// The position of the last single-byte character of text that is one of chars (never the second
// byte of a double-byte character, which may look like "/" or "["); npos when there is none.
size_t FindLastSingleByteOf(const std::string& text, const char* chars);
// Lower-cases A-Z only, never inside a double-byte character (its second byte may look like a letter).
std::string FoldLatinCase(const std::string& gbk);
bool StartsWithFoldedCase(const std::string& text, const std::string& prefix);
bool EqualsFoldedCase(const std::string& a, const std::string& b);

// The standard library's conversions as the module uses them.
int AtoI(const std::string& text);
double AtoF(const std::string& text);
std::string FormatInt(int value);  // "%d"

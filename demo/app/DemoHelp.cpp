/*
 * Lays out command-line help for a terminal and as a manual page. For the terminal, Pieces cuts
 * text into units that must not be broken, WrapByWords packs them into lines, and HelpText sets
 * those beside the option names; all widths are in display columns, not characters. ManPage leaves
 * the wrapping to troff and only escapes the text. Both take their options from Shown, so they
 * list the same ones.
 */
#include "app/DemoHelp.h"

#include <algorithm>

namespace {
// The ranges are fixed here, and both padding and wrapping depend on them: a character outside
// them counts as one column, whatever the terminal does with it.
bool IsWide(char32_t c)
{
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
           (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}

// Marks that stay with the text before them, and those that stay with the text after them.
bool IsClosingMark(char32_t c) { return QStringView(u"，。、：；）」』！？”’》】").contains(QChar(c)); }
bool IsOpeningMark(char32_t c) { return QStringView(u"（「『“‘《【").contains(QChar(c)); }

// The smallest unit of wrapping. spaceBefore records that white space stood there, however much of
// it, so that a line can put back one space.
struct Piece {
    QString text;
    int columns = 0;
    bool spaceBefore = false;
};

// "用 Qt（五）" gives three pieces: "用" (2 columns), "Qt" (2, space before) and "（五）" (6). The opening
// mark starts a piece and pulls in the next character, and the closing mark joins what is before
// it.
std::vector<Piece> Pieces(const QString& text)
{
    std::vector<Piece> pieces;
    bool space = false, glueNext = false, lastNarrow = false;
    for (char32_t c : text.toUcs4()) {
        const QString s = QString::fromUcs4(&c, 1);
        if (c == U' ' || c == U'\t' || c == U'\n') {
            space = true;
            glueNext = false;
            continue;
        }
        const bool wide = IsWide(c);
        // White space separates even after an opening mark. Otherwise a narrow character joins a
        // narrow one, and a wide one joins only if it is a closing mark.
        const bool join = !pieces.empty() && !space && (glueNext || (wide ? IsClosingMark(c) : lastNarrow));
        if (join) {
            pieces.back().text += s;
            pieces.back().columns += wide ? 2 : 1;
        } else {
            pieces.push_back({s, wide ? 2 : 1, space});
        }
        space = false;
        glueNext = wide && IsOpeningMark(c);
        lastNarrow = !wide;
    }
    return pieces;
}

QString Padded(const QString& text, int columns)
{
    return text + QString(std::max(0, columns - DisplayColumns(text)), u' ');
}

QString OptionNames(const QCommandLineOption& option)
{
    QStringList names;
    for (const QString& n : option.names())
        names << (n.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + n;
    QString text = names.join(QStringLiteral(", "));
    if (!option.valueName().isEmpty()) text += QStringLiteral(" <") + option.valueName() + QLatin1Char('>');
    return text;
}

QList<QCommandLineOption> Shown(const DemoHelp& help)
{
    QList<QCommandLineOption> shown;
    for (const QCommandLineOption& o : help.options)
        if (!(o.flags() & QCommandLineOption::HiddenFromHelp)) shown << o;
    return shown;
}

// Text for troff: backslashes and dashes escaped, no line taken for a request.
QString Troff(const QString& text)
{
    QString out = text;
    // Backslashes go first; the other way round, the backslash put before a dash would be escaped
    // again.
    out.replace(QLatin1Char('\\'), QStringLiteral("\\e")).replace(QLatin1Char('-'), QStringLiteral("\\-"));
    if (out.startsWith(QLatin1Char('.')) || out.startsWith(QLatin1Char('\''))) out.prepend(QStringLiteral("\\&"));
    return out;
}
}  // namespace

int DisplayColumns(const QString& text)
{
    int columns = 0;
    for (char32_t c : text.toUcs4()) columns += IsWide(c) ? 2 : 1;
    return columns;
}

QStringList WrapByWords(const QString& text, int width)
{
    QStringList lines;
    QString line;
    int used = 0;
    for (const Piece& p : Pieces(text)) {
        const int gap = p.spaceBefore && used > 0 ? 1 : 0;
        // At width 6, "用 Qt（五）" fills 2 + 1 + 2 = 5 columns, and the next 6 start a new line.
        // Testing used > 0 lets a piece wider than the line stand alone without an empty line
        // before it.
        if (used > 0 && used + gap + p.columns > width) {
            lines << line;
            line.clear();
            used = 0;
        }
        // Tests used again because the line may just have been ended; a space at the break is
        // dropped.
        if (used > 0 && gap) line += QLatin1Char(' ');
        line += p.text;
        used += (used > 0 ? gap : 0) + p.columns;
    }
    // Empty text still gives one empty line, so callers can count on at least one.
    if (!line.isEmpty() || lines.isEmpty()) lines << line;
    return lines;
}

QString HelpText(const DemoHelp& help, int width)
{
    const QList<QCommandLineOption> shown = Shown(help);
    int namesWidth = 0;
    for (const QCommandLineOption& o : shown) namesWidth = std::max(namesWidth, DisplayColumns(OptionNames(o)));
    // The descriptions start after the longest names, but keep at least half of each line.
    const int indent = std::min(2 + namesWidth + 2, width / 2);
    QString out = QStringLiteral("Usage: %1 [options]\n").arg(help.program);
    for (const QString& l : WrapByWords(help.description, width)) out += l + QLatin1Char('\n');
    out += QStringLiteral("\nOptions:\n");
    for (const QCommandLineOption& o : shown) {
        const QString names = QStringLiteral("  ") + OptionNames(o);
        const QStringList lines = WrapByWords(o.description(), width - indent);
        // With the longest names at 20 columns the indent is 24, and the description starts beside
        // them. At width 79 the indent stops at 39, so names of 40 columns take a line of their
        // own and the description starts below.
        if (DisplayColumns(names) + 2 > indent) out += names + QLatin1Char('\n') + QString(indent, u' ');
        else out += Padded(names, indent);
        out += lines.join(QLatin1Char('\n') + QString(indent, u' ')) + QLatin1Char('\n');
    }
    return out;
}

QString ManPage(const DemoHelp& help, const QString& version, const QString& date)
{
    const QString name = Troff(help.program);
    QString out;
    // One arg call with several values fills all markers in a single pass, so a "%1" inside a
    // value is left as it is.
    out += QStringLiteral(".TH %1 1 \"%2\" \"%3 %4\" \"User Commands\"\n")
               .arg(Troff(help.program.toUpper()), date, name, Troff(version));
    // Lines of Chinese text are not justified: they would be spread at every character.
    out += QStringLiteral(".ad l\n.SH NAME\n%1 \\- %2\n").arg(name, Troff(help.description));
    out += QStringLiteral(".SH SYNOPSIS\n.B %1\n[\\fIoptions\\fR]\n").arg(name);
    out += QStringLiteral(".SH DESCRIPTION\n%1\n").arg(Troff(help.description));
    out += QStringLiteral(".SH OPTIONS\n");
    for (const QCommandLineOption& o : Shown(help)) {
        QStringList names;
        // The leading dashes are written already escaped, and Troff handles those inside the name:
        // "dry-run" becomes "\fB\-\-dry\-run\fR".
        for (const QString& n : o.names())
            names << QStringLiteral("\\fB%1%2\\fR")
                         .arg(n.size() == 1 ? QStringLiteral("\\-") : QStringLiteral("\\-\\-"), Troff(n));
        QString head = names.join(QStringLiteral(", "));
        if (!o.valueName().isEmpty()) head += QStringLiteral(" \\fI%1\\fR").arg(Troff(o.valueName()));
        // .TP takes the next line as the tag and what follows as its indented text, so head has to
        // stay on one line.
        out += QStringLiteral(".TP\n%1\n%2\n").arg(head, Troff(o.description()));
    }
    return out;
}

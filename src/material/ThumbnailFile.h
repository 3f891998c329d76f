// The thumbnail cache's file: one PNG of 132 x 100 pixels, the 100 x 100 thumbnail at the left,
// the 32 x 32 one at its top right, the rest black, and the entry's key as a text chunk. The
// files are plain PNG pictures; the reader takes only the layout the writer makes (every row
// unfiltered, in one data chunk) and anything else counts as unreadable.
#pragma once

#include <QByteArray>
#include <QImage>
#include <string>

struct ThumbnailPair {
    QImage big, small;  // 100 x 100 and 32 x 32
};

QByteArray EncodeThumbnailFile(const ThumbnailPair& pair, const std::string& key);
// False unless bytes are such a file of exactly this key; pair is 24-bit RGB then.
bool DecodeThumbnailFile(const QByteArray& bytes, const std::string& key, ThumbnailPair* pair);

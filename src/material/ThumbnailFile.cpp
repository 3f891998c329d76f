#include "material/ThumbnailFile.h"

#include <zlib.h>

#include <array>
#include <cstring>

#include "platform/Picture.h"

namespace {
constexpr int kBig = 100, kSmall = 32;
constexpr int kWidth = kBig + kSmall, kHeight = kBig;
// 1 + 132 * 3 = 397 bytes a row, so 100 rows make 39700 bytes before packing.
constexpr int kRowBytes = 1 + kWidth * 3;  // the filter byte, then the pixels
constexpr const char kSignature[] = "\x89PNG\r\n\x1a\n";
constexpr const char kKeyword[] = "QorVexaThumbnailKey";
// Stored, not packed: reading back costs a copy, which keeps a warm reload a small part of a
// cold one; the files stay under 40 KB.
constexpr int kCompression = 0;

// PNG's CRC-32, eight bytes a step (the tables of the byte-wise method, shifted once more per
// table): the files are written by a thread of their own, but it still shares the machine.
uint32_t Crc32(const char* data, size_t size)
{
    using Tables = std::array<std::array<uint32_t, 256>, 8>;
    // Table k holds the CRC effect of a byte that is followed by k zero bytes, which lets eight
    // lookups be combined in one step. The static is built once, at the first call.
    static const Tables tables = [] {
        Tables t{};
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[0][n] = c;
        }
        for (uint32_t n = 0; n < 256; ++n)
            for (size_t k = 1; k < 8; ++k) t[k][n] = (t[k - 1][n] >> 8) ^ t[0][t[k - 1][n] & 0xFF];
        return t;
    }();
    const auto* p = reinterpret_cast<const uint8_t*>(data);
    uint32_t crc = 0xFFFFFFFFu;
    // The first of the eight bytes has seven after it and so uses table 7, the last uses table 0.
    // Shifting the bytes together gives the same result on either byte order. Of 20 bytes, two
    // steps take 16 and the loop below the other 4.
    for (; size >= 8; size -= 8, p += 8) {
        const uint32_t lo =
            crc ^ (uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24);
        crc = tables[7][lo & 0xFF] ^ tables[6][(lo >> 8) & 0xFF] ^ tables[5][(lo >> 16) & 0xFF] ^
              tables[4][lo >> 24] ^ tables[3][p[4]] ^ tables[2][p[5]] ^ tables[1][p[6]] ^ tables[0][p[7]];
    }
    for (; size > 0; --size, ++p) crc = tables[0][(crc ^ *p) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

void PutBE32(QByteArray& out, uint32_t v)
{
    const char b[4] = {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
                       static_cast<char>(v)};
    out.append(b, 4);
}

uint32_t GetBE32(const char* p)
{
    const auto* u = reinterpret_cast<const uint8_t*>(p);
    return (uint32_t(u[0]) << 24) | (uint32_t(u[1]) << 16) | (uint32_t(u[2]) << 8) | u[3];
}

void PutChunk(QByteArray& out, const char* type, const QByteArray& data)
{
    PutBE32(out, static_cast<uint32_t>(data.size()));
    // The CRC covers type and data but not the length, so it starts after the length field.
    const int start = out.size();
    out.append(type, 4);
    out.append(data);
    PutBE32(out, Crc32(out.constData() + start, static_cast<size_t>(out.size() - start)));
}

QByteArray Header()
{
    QByteArray h;
    PutBE32(h, kWidth);
    PutBE32(h, kHeight);
    // The length is passed because the string contains zero bytes.
    h.append("\x08\x02\x00\x00\x00", 5);  // 8 bits, RGB, deflate, no filter method, no interlace
    return h;
}

// The rows of a data stream, inflated into exactly the size the header states: a stream that
// makes more or less than that is no file of this layout, and is given up at that point.
bool InflateRows(const QByteArray& packed, qsizetype stated, QByteArray* rows)
{
    rows->resize(stated + 1);  // one byte more tells a stream that goes on
    z_stream z{};
    if (inflateInit(&z) != Z_OK) return false;
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.constData()));
    z.avail_in = static_cast<uInt>(packed.size());
    z.next_out = reinterpret_cast<Bytef*>(rows->data());
    z.avail_out = static_cast<uInt>(rows->size());
    const int result = inflate(&z, Z_FINISH);
    const bool whole = result == Z_STREAM_END && z.total_out == static_cast<uLong>(stated) && z.avail_in == 0;
    inflateEnd(&z);
    rows->resize(stated);
    return whole;
}

QByteArray KeyText(const std::string& key)
{
    // sizeof counts the closing zero, which a tEXt chunk needs between keyword and text. Base64
    // keeps the key's line breaks and non-ASCII path bytes out of the text.
    return QByteArray(kKeyword, sizeof kKeyword) + QByteArray::fromStdString(key).toBase64();
}
}  // namespace

QByteArray EncodeThumbnailFile(const ThumbnailPair& pair, const std::string& key)
{
    const QImage big = pair.big.convertToFormat(QImage::Format_RGB888);
    const QImage small = pair.small.convertToFormat(QImage::Format_RGB888);
    // Null pictures and other sizes end here, before the fixed-size copies below could read past a
    // row.
    if (big.size() != QSize(kBig, kBig) || small.size() != QSize(kSmall, kSmall)) return QByteArray();
    // The zero fill supplies each row's filter byte, 0 for unfiltered, and the black area under
    // the small picture.
    QByteArray rows(kRowBytes * kHeight, '\0');
    for (int y = 0; y < kHeight; ++y) {
        char* row = rows.data() + y * kRowBytes + 1;
        std::memcpy(row, big.constScanLine(y), kBig * 3);
        if (y < kSmall) std::memcpy(row + kBig * 3, small.constScanLine(y), kSmall * 3);
    }
    const QByteArray packed = qCompress(rows, kCompression).mid(4);  // without Qt's length prefix
    QByteArray out(kSignature, 8);
    PutChunk(out, "IHDR", Header());
    PutChunk(out, "tEXt", KeyText(key));
    PutChunk(out, "IDAT", packed);
    PutChunk(out, "IEND", QByteArray());
    return out;
}

bool DecodeThumbnailFile(const QByteArray& bytes, const std::string& key, ThumbnailPair* pair)
{
    if (bytes.size() < 8 || std::memcmp(bytes.constData(), kSignature, 8) != 0) return false;
    bool header = false, keyed = false, ended = false;
    QByteArray packed;
    for (qsizetype at = 8; at < bytes.size() && !ended;) {
        if (bytes.size() - at < 12) return false;
        const uint32_t length = GetBE32(bytes.constData() + at);
        if (length > static_cast<uint64_t>(bytes.size() - at - 12)) return false;
        const char* type = bytes.constData() + at + 4;
        const QByteArray data = bytes.mid(at + 8, length);
        if (!header && std::memcmp(type, "IHDR", 4) != 0) return false;
        if (std::memcmp(type, "IHDR", 4) == 0) header = data == Header();
        else if (std::memcmp(type, "tEXt", 4) == 0) keyed = keyed || data == KeyText(key);
        else if (std::memcmp(type, "IDAT", 4) == 0) packed += data;
        else if (std::memcmp(type, "IEND", 4) == 0) ended = true;
        if (!header) return false;
        at += 12 + static_cast<qsizetype>(length);
    }
    if (!ended || !keyed || packed.isEmpty()) return false;
    // The size the header states (only this layout's is taken, well inside the pixel budget);
    // the stream's own checksum tells a damaged file.
    const qsizetype stated = static_cast<qsizetype>(kRowBytes) * kHeight;
    static_assert(int64_t{kWidth} * kHeight <= kPicturePixelBudget, "a thumbnail file is a small picture");
    QByteArray rows;
    if (!InflateRows(packed, stated, &rows)) return false;
    ThumbnailPair out{QImage(kBig, kBig, QImage::Format_RGB888), QImage(kSmall, kSmall, QImage::Format_RGB888)};
    for (int y = 0; y < kHeight; ++y) {
        const char* row = rows.constData() + y * kRowBytes;
        if (row[0] != 0) return false;  // only unfiltered rows are written
        std::memcpy(out.big.scanLine(y), row + 1, kBig * 3);
        if (y < kSmall) std::memcpy(out.small.scanLine(y), row + 1 + kBig * 3, kSmall * 3);
    }
    *pair = out;
    return true;
}

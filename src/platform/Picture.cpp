#include "platform/Picture.h"

#include <fcntl.h>
#include <unistd.h>

#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <algorithm>
#include <climits>
#include <cstdint>
#include <vector>

#include "platform/FileOps.h"
#include "platform/GbkText.h"

bool WithinPixelBudget(QSize size, int64_t budget)
{
    if (size.width() <= 0 || size.height() <= 0) return false;
    // Widened before multiplying: 65,536 x 65,536 is 4,294,967,296, which a 32-bit int cannot
    // hold.
    return static_cast<int64_t>(size.width()) * size.height() <= budget;
}

namespace {
// The bytes of an open file around a place, read a block at a time as they are asked for: a
// header costs one read, a marker far into the file one more.
class HeaderBytes {
public:
    explicit HeaderBytes(int fd) : m_fd(fd) {}
    // n bytes (at most a block) at from; null when the file ends first.
    const uchar* At(int64_t from, int n)
    {
        if (from < m_at || from + n > m_at + m_count) {
            const ssize_t got = ::pread(m_fd, m_block, sizeof m_block, static_cast<off_t>(from));
            m_at = from;
            m_count = std::max<ssize_t>(got, 0);
            m_any = m_any || got > 0;
        }
        return from + n <= m_at + m_count ? m_block + (from - m_at) : nullptr;
    }
    // Whether the file gave any bytes at all.
    bool Read() const { return m_any; }

private:
    int m_fd;
    uchar m_block[1024];
    int64_t m_at = 0, m_count = 0;
    bool m_any = false;
};

uint32_t BigEndian16(const uchar* p) { return uint32_t{p[0]} << 8 | p[1]; }
uint32_t BigEndian32(const uchar* p) { return BigEndian16(p) << 16 | BigEndian16(p + 2); }

// A PNG's size from its first chunk, which must be the header.
bool PngSize(HeaderBytes& bytes, QSize* size)
{
    static const uchar kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    const uchar* p = bytes.At(0, 24);
    if (!p || !std::equal(kSignature, kSignature + 8, p)) return false;
    if (BigEndian32(p + 8) != 13 || !std::equal(p + 12, p + 16, reinterpret_cast<const uchar*>("IHDR")))
        return false;
    const uint32_t width = BigEndian32(p + 16), height = BigEndian32(p + 20);
    if (width == 0 || height == 0 || width > INT_MAX || height > INT_MAX) return false;
    *size = QSize(static_cast<int>(width), static_cast<int>(height));
    return true;
}

// A JPEG's size from its frame header: the segments after the start of the picture are stepped
// over by their lengths up to the first frame header of a kind the decoder reads (baseline,
// extended, progressive; Huffman or arithmetic). False where the markers are not laid out
// cleanly, a scan comes first or the file ends first.
bool JpegSize(HeaderBytes& bytes, QSize* size)
{
    constexpr int kMostSegments = 1000;
    const uchar* p = bytes.At(0, 2);
    if (!p || p[0] != 0xFF || p[1] != 0xD8) return false;
    int64_t at = 2;
    for (int segment = 0; segment < kMostSegments; ++segment) {
        p = bytes.At(at, 2);
        if (!p || p[0] != 0xFF) return false;
        if (p[1] == 0xFF) {  // fill before a marker
            ++at;
            continue;
        }
        const uchar marker = p[1];
        at += 2;
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) continue;  // no length follows
        if (marker == 0xD8 || marker == 0xD9 || marker == 0xDA) return false;
        p = bytes.At(at, 2);
        if (!p) return false;
        const uint32_t length = BigEndian16(p);
        if (length < 2) return false;
        if (marker == 0xC0 || marker == 0xC1 || marker == 0xC2 || marker == 0xC9 || marker == 0xCA) {
            p = bytes.At(at, 7);
            if (!p) return false;
            const uint32_t height = BigEndian16(p + 3), width = BigEndian16(p + 5);
            if (width == 0 || height == 0) return false;
            *size = QSize(static_cast<int>(width), static_cast<int>(height));
            return true;
        }
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC)
            return false;  // a frame of a kind the decoder does not read
        at += length;
    }
    return false;
}
}  // namespace

bool PeekPictureSize(const std::string& path, QSize* size)
{
    // JPEG and PNG, nearly every texture, tell their size within their first bytes: read here,
    // that costs a read or two instead of the set-up of a decoder. Any other format, and any
    // header laid out unusually, is left to Qt's reader, on the same open file. Opened without
    // waiting, so that a pipe in a picture's place gives nothing instead of a hang.
    const int fd = ::open(QFile::encodeName(NativePath(path)).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return false;
    QSize s;
    HeaderBytes bytes(fd);
    if (!PngSize(bytes, &s) && !JpegSize(bytes, &s) && bytes.Read()) {
        QFile file;
        if (file.open(fd, QIODevice::ReadOnly, QFileDevice::DontCloseHandle)) {
            QImageReader reader(&file);
            reader.setDecideFormatFromContent(true);
            s = reader.size();
        }
    }
    ::close(fd);
    if (!s.isValid()) return false;
    if (size) *size = s;
    return true;
}

bool LoadPicture(const std::string& path, QImage* picture, int64_t budget)
{
    if (!FileExists(path)) return false;
    QImageReader reader(NativePath(path));
    reader.setDecideFormatFromContent(true);
    const QSize announced = reader.size();
    if (announced.isValid() && !WithinPixelBudget(announced, budget)) return false;
    // A format that tells no size in its header is still held to the budget while it decodes
    // (four bytes a pixel, as the pictures are kept).
    reader.setAllocationLimit(static_cast<int>(std::min<int64_t>(budget * 4 / (1024 * 1024) + 1, INT32_MAX)));
    QImage img;
    if (!reader.read(&img) || img.isNull()) return false;
    // Needed for a picture whose header gave no size, which the first check let through.
    if (!WithinPixelBudget(img.size(), budget)) return false;
    *picture = img;
    return true;
}

bool SavePicture(const QImage& picture, const std::string& path)
{
    if (picture.isNull()) return false;
    const QByteArray format = FromGbk(FileExtension(path)).toLower().toLatin1();
    // supportedImageFormats() lists lower-case names, hence toLower() above: an extension PNG is
    // looked up as png.
    if (format.isEmpty() || !QImageWriter::supportedImageFormats().contains(format)) return false;
    QImageWriter writer(NativePath(path), format);
    return writer.write(picture);
}

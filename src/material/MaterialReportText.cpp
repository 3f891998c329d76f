/*
 * Describes a picture file as the texts of the report columns, and keeps the raw time and size
 * beside them.
 */
#include "material/MaterialReportText.h"

#include <cstdio>

#include "platform/FileOps.h"
#include "platform/ToolkitTranslation.h"

std::string FormatModifiedTime(std::time_t when)
{
    std::tm local{};
    // A time that cannot be converted gives an empty text.
    if (!localtime_r(&when, &local)) return std::string();
    char text[64];
    const size_t n = std::strftime(text, sizeof text, "%Y/%m/%d %H:%M:%S", &local);
    return std::string(text, n);
}

std::string FormatFileSizeText(int64_t size)
{
    char text[48];
    // Whole kilobytes, rounded down: 1023 bytes give 0 and print as "1023b", while 2047 give
    // "1kb".
    const int64_t k = size >> 10;
    if (k != 0) std::snprintf(text, sizeof text, "%lldkb", static_cast<long long>(k));
    else std::snprintf(text, sizeof text, "%lldb", static_cast<long long>(size));
    return text;
}

std::string PictureStateText(const std::string& path)
{
    return FileNamePart(path) == "default.jpg" ? TrGbk("默认图片") : "--";
}

bool DescribePictureFile(const std::string& path, MaterialReportColumns* columns)
{
    FileStatus status;
    if (!GetReadableFileStatus(path, &status)) return false;
    columns->modified = FormatModifiedTime(status.modified);
    columns->extension = FileExtension(FileNamePart(path));
    columns->size = FormatFileSizeText(status.size);
    columns->state = PictureStateText(path);
    // The texts cannot serve for sorting: files of 2100 and 2900 bytes both read "2kb".
    columns->modifiedTime = status.modified;
    columns->bytes = status.size;
    return true;
}

// The texts of the report columns 1-4 that describe a material's picture file.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>

struct MaterialReportColumns {
    std::string modified;   // 1 "修改日期"
    std::string extension;  // 2 "文件后缀"
    std::string size;       // 3 "大小"
    std::string state;      // 4 "图片状态"
    // What the report sorts by: the file's last write time and size (bytes -1: not described).
    std::time_t modifiedTime = 0;
    int64_t bytes = -1;
};

// Local time as "%Y/%m/%d %H:%M:%S".
std::string FormatModifiedTime(std::time_t when);
// "%dkb" of size / 1024 (truncated) from 1024 bytes on, "%db" of the bytes below that.
std::string FormatFileSizeText(int64_t size);
// "默认图片" when the file name part is exactly "default.jpg" (case counts), else "--".
std::string PictureStateText(const std::string& path);
// The four texts for the file at path; false (columns untouched) when it cannot be opened.
bool DescribePictureFile(const std::string& path, MaterialReportColumns* columns);

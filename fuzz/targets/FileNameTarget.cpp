// The file-name rules that keep file operations inside the texture folder.
#include <QString>

#include "FuzzSupport.h"
#include "material/TextureFiles.h"
#include "platform/FileOps.h"
#include "platform/GbkText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string name(reinterpret_cast<const char*>(data), size);
    const std::string part = FileNamePart(name);
    FUZZ_CHECK(part.size() <= name.size());
    FUZZ_CHECK(name.compare(name.size() - part.size(), part.size(), part) == 0);
    FUZZ_CHECK(FileExtension(name).size() <= part.size());
    FUZZ_CHECK(CopiedTextureExtension(name).size() <= part.size());

    if (IsPlainFileName(name)) {
        // A plain name is one name on disk: nothing of it is cut off as a folder.
        FUZZ_CHECK(part == name);
        const QString onDisk = NativePath(name);
        FUZZ_CHECK(!onDisk.contains(QLatin1Char('/')) && onDisk != QLatin1String("..") &&
                   onDisk != QLatin1String("."));
        FUZZ_CHECK(ToGbk(onDisk) == name);
        const QString joined = NativePath(JoinPath("/textures", name));
        FUZZ_CHECK(joined == QStringLiteral("/textures/") + onDisk);
        FUZZ_CHECK(!TextureFilePath("/nonexistent-texture-folder", name).empty());
    } else {
        FUZZ_CHECK(TextureFilePath("/nonexistent-texture-folder", name).empty());
    }
    return 0;
}

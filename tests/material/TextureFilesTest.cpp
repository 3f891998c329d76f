// The texture folder's files: copied pictures, what may be deleted, what a rename may move.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "material/TextureFiles.h"
#include "platform/FileOps.h"
#include "platform/GbkText.h"
#include "support/HostRecords.h"

namespace {
// Replaces the file's content with the text; the file is closed and flushed when f goes out of
// scope, so the next step sees it whole. The folder must already exist.
void Write(const std::string& path, const char* text)
{
    QFile f(NativePath(path));
    f.open(QIODevice::WriteOnly);
    f.write(text);
}
// A file that cannot be opened reads as an empty string, so a comparison with non-empty text also
// shows that the file exists.
std::string Read(const std::string& path)
{
    QFile f(NativePath(path));
    f.open(QIODevice::ReadOnly);
    return f.readAll().toStdString();
}
}  // namespace

TEST(TextureFiles, CopiedExtension)
{
    // The dot in the folder a.b does not count, and the extension keeps its capital letters.
    EXPECT_EQ(CopiedTextureExtension("/pics/a.b/brick.JPG"), "JPG");
    EXPECT_EQ(CopiedTextureExtension("/pics/README"), "README");  // no dot: the whole name
    EXPECT_EQ(CopiedTextureExtension("C:\\pics\\stone.png"), "png");
}

TEST(TextureFiles, CopyUsesTheFirstFreeUserName)
{
    QTemporaryDir dir;
    const std::string folder = ToGbk(dir.path());
    Write(folder + "/User_0.png", "taken");
    Write(folder + "/src.png", "picture");
    const TextureCopyResult r = CopyTextureIntoLibrary(MaterialAdd, folder + "/src.png", folder, "");
    EXPECT_EQ(r.outcome, TextureCopyResult::Copied);
    // User_0.png is taken, so the next number is used and the taken file keeps its content.
    EXPECT_EQ(r.newFile, "User_1.png");
    EXPECT_EQ(Read(folder + "/User_1.png"), "picture");
    EXPECT_EQ(Read(folder + "/User_0.png"), "taken");
}

TEST(TextureFiles, CopyByMode)
{
    QTemporaryDir dir;
    const std::string folder = ToGbk(dir.path());
    Write(folder + "/brick.jpg", "brick");
    // Add without a picture: nothing.
    EXPECT_EQ(CopyTextureIntoLibrary(MaterialAdd, "", folder, "brick.jpg").outcome, TextureCopyResult::Nothing);
    // Copy without a picture: the material's own picture is copied, so the copy has its own file.
    TextureCopyResult copy = CopyTextureIntoLibrary(MaterialCopy, "", folder, "brick.jpg");
    EXPECT_EQ(copy.outcome, TextureCopyResult::Copied);
    EXPECT_EQ(copy.newFile, "User_0.jpg");
    EXPECT_EQ(Read(folder + "/User_0.jpg"), "brick");
    // Copy of a material whose picture is missing: nothing (it keeps the file name).
    EXPECT_EQ(CopyTextureIntoLibrary(MaterialCopy, "", folder, "gone.jpg").outcome, TextureCopyResult::Nothing);
    // Modify with the current picture chosen again: nothing.
    EXPECT_EQ(CopyTextureIntoLibrary(MaterialModify, folder + "/brick.jpg", folder, "brick.jpg").outcome,
              TextureCopyResult::Nothing);
    // Modify with a new picture: copied, the old one named for deletion but still there.
    Write(folder + "/new.png", "new");
    TextureCopyResult modify = CopyTextureIntoLibrary(MaterialModify, folder + "/new.png", folder, "brick.jpg");
    EXPECT_EQ(modify.outcome, TextureCopyResult::Copied);
    // The free name is sought with its extension: User_0.jpg from the copy above does not block
    // User_0.png.
    EXPECT_EQ(modify.newFile, "User_0.png");
    // The old picture is only named here, so that the caller can delete it once the change has
    // been stored.
    EXPECT_EQ(modify.replacedFile, "brick.jpg");
    EXPECT_TRUE(FileExists(folder + "/brick.jpg"));
}

TEST(TextureFiles, FailedCopyLosesNothing)
{
    QTemporaryDir dir;
    const std::string folder = ToGbk(dir.path());
    Write(folder + "/brick.jpg", "brick");
    // The chosen file vanished before OK.
    TextureCopyResult r = CopyTextureIntoLibrary(MaterialModify, folder + "/vanished.png", folder, "brick.jpg");
    EXPECT_EQ(r.outcome, TextureCopyResult::CopyFailed);
    // An empty replacedFile keeps a caller from deleting brick.jpg when there is no new picture to
    // take its place.
    EXPECT_TRUE(r.replacedFile.empty());
    EXPECT_EQ(Read(folder + "/brick.jpg"), "brick");
    // A texture folder that does not exist.
    Write(folder + "/src.png", "x");
    r = CopyTextureIntoLibrary(MaterialAdd, folder + "/src.png", folder + "/missing", "");
    EXPECT_EQ(r.outcome, TextureCopyResult::CopyFailed);
}

TEST(TextureFiles, DeletesOnlyFilesNobodyElseNeeds)
{
    QTemporaryDir dir;
    const std::string folder = ToGbk(dir.path());
    for (const char* f : {"own.jpg", "shared.jpg", "default.jpg"}) Write(folder + "/" + f, "x");
    // This file lies beside the temporary folder, which does not clean it up; the test removes it
    // itself further down.
    Write(ToGbk(dir.path()) + "/../outside.jpg", "x");
    std::vector<MaterialRecord> lib = {Material(1, "", "own.jpg"), Material(2, "", "shared.jpg"),
                                       Material(3, "", "shared.jpg"), Material(4, "", "default.jpg"),
                                       Material(5, "", "../outside.jpg")};
    // The last argument is a position in lib and not an id. Position 1 is the material with id 2;
    // the one with id 3 still names shared.jpg, so the file stays.
    EXPECT_FALSE(DeleteUnneededTextureFile(folder, "shared.jpg", lib, 1));
    EXPECT_TRUE(FileExists(folder + "/shared.jpg"));
    EXPECT_FALSE(DeleteUnneededTextureFile(folder, "default.jpg", lib, 3));
    EXPECT_TRUE(FileExists(folder + "/default.jpg"));
    EXPECT_FALSE(DeleteUnneededTextureFile(folder, "../outside.jpg", lib, 4));
    EXPECT_TRUE(FileExists(ToGbk(dir.path()) + "/../outside.jpg"));
    QFile::remove(dir.path() + "/../outside.jpg");
    EXPECT_TRUE(DeleteUnneededTextureFile(folder, "own.jpg", lib, 0));
    EXPECT_FALSE(FileExists(folder + "/own.jpg"));
}

TEST(TextureFiles, RenamePathsStayInsideTheFolder)
{
    std::string from, to;
    // Only the two paths are worked out; nothing is moved, and /tex need not exist.
    EXPECT_TRUE(MaterialFileRenamePaths("/tex", "Brick", "Stone", &from, &to));
    EXPECT_EQ(from, "/tex/Brick");
    EXPECT_EQ(to, "/tex/Stone");
    for (const char* bad : {"a/b", "a\\b", "..", ".", "C:x", ""})
        EXPECT_FALSE(MaterialFileRenamePaths("/tex", "Brick", bad, &from, &to)) << bad;
    // The old name is held to the same rule as the new one.
    EXPECT_FALSE(MaterialFileRenamePaths("/tex", "../Brick", "Stone", &from, &to));
}

namespace {
// A texture folder beside a folder outside it, for names and links that try to leave.
struct FolderWithOutside {
    // Declared first because folder and outside are initialised from it, in the order of
    // declaration.
    QTemporaryDir dir;
    std::string folder = ToGbk(dir.filePath("textures"));
    std::string outside = ToGbk(dir.filePath("outside"));
    FolderWithOutside()
    {
        QDir().mkpath(dir.filePath("textures"));
        QDir().mkpath(dir.filePath("outside"));
        Write(outside + "/victim.txt", "outside");
    }
    void Link(const std::string& name, const std::string& target) const
    {
        // QFile::link takes the target first and the link's name second. The target need not
        // exist, which the dangling link below relies on.
        ASSERT_TRUE(QFile::link(NativePath(target), NativePath(JoinPath(folder, name))));
    }
    QStringList Entries(const std::string& f) const
    {
        // QDir::System is needed so that a link pointing at nothing is listed too.
        return QDir(NativePath(f)).entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot);
    }
};
}  // namespace

TEST(TextureFiles, NameWithAByteThatIsNoCharacterCannotReachThroughALinkedFolder)
{
    FolderWithOutside f;
    // "link" + 0x81 shows as "link" + U+FFFD on disk: a link of that name leads outside.
    ASSERT_TRUE(QFile::link(NativePath(f.outside), FromGbk(f.folder) + QStringLiteral("/link\uFFFD")));
    // 0x81 starts a two-byte GBK character, but the slash after it cannot complete one. The bytes
    // therefore differ from the link's name, while the converted path matches it.
    const std::string name = "link\x81/victim.txt";
    EXPECT_FALSE(DeleteUnneededTextureFile(f.folder, name, {}, -1));
    std::string from, to;
    EXPECT_FALSE(MaterialFileRenamePaths(f.folder, name, "moved.txt", &from, &to));
    EXPECT_FALSE(MaterialFileRenamePaths(f.folder, "moved.txt", name, &from, &to));
    EXPECT_EQ(Read(f.outside + "/victim.txt"), "outside");
}

TEST(TextureFiles, DanglingLinkIsNotAFreeNameAndIsNeverWrittenThrough)
{
    FolderWithOutside f;
    // A check that follows links would find nothing here and take User_0.jpg as free; the copy
    // would then create planted.jpg outside the folder.
    f.Link("User_0.jpg", f.outside + "/planted.jpg");  // points at nothing yet
    Write(f.outside + "/../src.jpg", "picture");
    const TextureCopyResult r = CopyTextureIntoLibrary(MaterialAdd, f.outside + "/../src.jpg", f.folder, "");
    EXPECT_EQ(r.outcome, TextureCopyResult::Copied);
    EXPECT_EQ(r.newFile, "User_1.jpg");
    EXPECT_EQ(Read(f.folder + "/User_1.jpg"), "picture");
    EXPECT_EQ(f.Entries(f.outside), QStringList{"victim.txt"});
}

TEST(TextureFiles, CopyModeNeverCopiesAFileFromOutsideTheFolder)
{
    FolderWithOutside f;
    f.Link("grass.jpg", f.outside + "/victim.txt");
    // The first name leaves the folder by its path, the second is a plain name whose link leads
    // out. Both end like a missing picture, with no User_ file made.
    for (const char* current : {"../outside/victim.txt", "grass.jpg"}) {
        const TextureCopyResult r = CopyTextureIntoLibrary(MaterialCopy, "", f.folder, current);
        EXPECT_EQ(r.outcome, TextureCopyResult::Nothing) << current;
    }
    EXPECT_EQ(f.Entries(f.folder), QStringList{"grass.jpg"});
}

TEST(TextureFiles, LinksLeadingOutOfTheFolderAreNotDeletedOrMoved)
{
    FolderWithOutside f;
    f.Link("grass.jpg", f.outside + "/victim.txt");
    Write(f.folder + "/own.jpg", "inside");
    f.Link("inner.jpg", f.folder + "/own.jpg");
    // The empty library and -1 mean that no material needs the file, so the refusal comes from
    // where the link leads.
    EXPECT_FALSE(DeleteUnneededTextureFile(f.folder, "grass.jpg", {}, -1));
    std::string from, to;
    EXPECT_FALSE(MaterialFileRenamePaths(f.folder, "grass.jpg", "Stone", &from, &to));
    EXPECT_TRUE(MaterialFileRenamePaths(f.folder, "inner.jpg", "Stone", &from, &to));  // stays inside
    EXPECT_TRUE(DeleteUnneededTextureFile(f.folder, "inner.jpg", {}, -1));
    EXPECT_EQ(Read(f.outside + "/victim.txt"), "outside");
    // Deleting inner.jpg removed the link itself and left its target.
    EXPECT_EQ(Read(f.folder + "/own.jpg"), "inside");
}

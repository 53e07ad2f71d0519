/*
 * Tests helpers that create and check owner-only files and folders on a POSIX file system.
 * Permission bits are read with stat and set with chmod. Each test works inside its own folder
 * from MakeTempDir. MakePrivatePath creates only the missing folders, as 0700. CreatePrivateFile
 * makes an empty 0600 file, leaves an existing file as it is, and does not create a link's target.
 * RestrictToOwner clears the group and other bits. IsPrivateFolder accepts only a real folder that
 * has no group or other bits.
 */
#include "platform/PrivateFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "support/TestEnvironment.h"

using namespace platform;

namespace {

// Returns the permission and special bits (mask 07777) of path, or 0 when stat fails, so a missing
// file reads as mode 0.
mode_t PrivateFilesMode(const QString& path) {
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : 0;
}

// A fatal assertion inside this void helper returns only from the helper, not from the calling
// test.
void SetMode(const QString& path, mode_t mode) { ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0); }

} // namespace

TEST(PrivateFiles, MakePrivatePathMakesOnlyTheMissingFoldersAndThoseOwnerOnly) {
    const QString root = testsupport::MakeTempDir("private");
    // Root is first set to 0755 to show that an existing folder keeps its own mode.
    SetMode(root, 0755);
    ASSERT_TRUE(MakePrivatePath(root + "/a/b/"));
    EXPECT_EQ(PrivateFilesMode(root), 0755u);
    EXPECT_EQ(PrivateFilesMode(root + "/a"), 0700u);
    EXPECT_EQ(PrivateFilesMode(root + "/a/b"), 0700u);
    // Both the trailing slash above and an already existing path succeed.
    EXPECT_TRUE(MakePrivatePath(root + "/a/b"));

    QFile blocker(root + "/file");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // A regular file where a folder is wanted makes the call fail, whether it is the last part of
    // the path or a middle one.
    EXPECT_FALSE(MakePrivatePath(root + "/file"));
    EXPECT_FALSE(MakePrivatePath(root + "/file/below"));
}

TEST(PrivateFiles, CreatePrivateFileMakesAnOwnerOnlyFileAndNeverWritesThroughALink) {
    const QString root = testsupport::MakeTempDir("private");
    ASSERT_TRUE(CreatePrivateFile(root + "/new.sqlite"));
    EXPECT_EQ(PrivateFilesMode(root + "/new.sqlite"), 0600u);
    EXPECT_EQ(QFileInfo(root + "/new.sqlite").size(), 0);

    QFile existing(root + "/existing.sqlite");
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.write("kept");
    existing.close();
    // An existing file is neither truncated nor re-moded: its size stays 4 and its mode 0644.
    SetMode(root + "/existing.sqlite", 0644);
    EXPECT_TRUE(CreatePrivateFile(root + "/existing.sqlite"));
    EXPECT_EQ(PrivateFilesMode(root + "/existing.sqlite"), 0644u);
    EXPECT_EQ(QFileInfo(root + "/existing.sqlite").size(), 4);

    // The link points at a target that does not exist; only the absence of that target is checked,
    // not the return value.
    ASSERT_TRUE(QFile::link(root + "/target", root + "/link.sqlite"));
    CreatePrivateFile(root + "/link.sqlite");
    EXPECT_FALSE(QFileInfo::exists(root + "/target"));

    // CreatePrivateFile does not create a missing parent folder.
    EXPECT_FALSE(CreatePrivateFile(root + "/missing/new.sqlite"));
}

TEST(PrivateFiles, RestrictToOwnerTakesAwayTheGroupsAndOthersPermissionsOnly) {
    const QString root = testsupport::MakeTempDir("private");
    const struct {
        const char* name;
        mode_t before;
        mode_t after;
    } cases[] = {
        {"open file", 0666, 0600},
        {"readable file", 0644, 0600},
        {"owner-only file", 0600, 0600},
        {"read-only file", 0444, 0400},
    };
    // Each case creates the file, forces the before mode, and then expects only the owner bits to
    // remain, e.g. 0644 becomes 0600 and 0444 becomes 0400.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = root + "/" + c.name + ".sqlite";
        ASSERT_TRUE(CreatePrivateFile(path));
        SetMode(path, c.before);
        RestrictToOwner(path);
        EXPECT_EQ(PrivateFilesMode(path), c.after);
    }
    // On a missing path nothing is created.
    RestrictToOwner(root + "/missing");
    EXPECT_FALSE(QFileInfo::exists(root + "/missing"));
}

TEST(PrivateFiles, APrivateFolderIsARealFolderOfThisUserClosedToOthers) {
    const QString root = testsupport::MakeTempDir("private");
    QDir().mkpath(root + "/owner");
    SetMode(root + "/owner", 0700);
    QDir().mkpath(root + "/shared");
    SetMode(root + "/shared", 0777);
    QDir().mkpath(root + "/listable");
    // 0701 sets only the others' execute bit, which is enough to fail the check.
    SetMode(root + "/listable", 0701);
    ASSERT_TRUE(QFile::link(root + "/owner", root + "/link"));
    QFile file(root + "/file");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const struct {
        const char* name;
        bool isPrivate;
    } cases[] = {
        {"owner", true}, {"shared", false}, {"listable", false}, {"link", false}, {"file", false}, {"missing", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(IsPrivateFolder(root + "/" + c.name), c.isPrivate);
    }
}

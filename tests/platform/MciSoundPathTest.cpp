/*
 * Checks that MciSoundPath turns a sound's name into a path under a given folder, and gives an
 * empty string for any name that would lead out of it. The first test builds a folder whose links
 * lead out of it and within it. The second test reaches the folder itself through a link.
 */
#include "platform/MciSoundPath.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace platform;

TEST(MciSoundPath, ASoundNamedByContentStaysInsideItsFolder) {
    const QString folder = testsupport::MakeTempDir("sounds");
    const QString outside = testsupport::MakeTempDir("elsewhere");
    QFile(outside + "/secret.ogg").open(QIODevice::WriteOnly);
    QDir().mkpath(folder + "/unit 1");
    QFile(folder + "/unit 1/a.ogg").open(QIODevice::WriteOnly);
    // Links are judged by where they lead. A link to a file outside the folder, or to the outside
    // folder, gives "". A link to a file inside the folder gives the link's own path.
    ASSERT_TRUE(QFile::link(outside + "/secret.ogg", folder + "/link.ogg"));
    ASSERT_TRUE(QFile::link(outside, folder + "/out"));
    ASSERT_TRUE(QFile::link(folder + "/unit 1/a.ogg", folder + "/inner.ogg"));

    // Backslashes, "./" and doubled slashes come back as one forward-slash path. word.ogg and the
    // non-ASCII name are never created but still get a path, so the file need not exist.
    const struct {
        QString name;
        QString path;
    } cases[] = {
        {"word.ogg", folder + "/word.ogg"},
        {"unit 1/a.ogg", folder + "/unit 1/a.ogg"},
        {"unit 1\\a.ogg", folder + "/unit 1/a.ogg"},
        {"./unit 1//a.ogg", folder + "/unit 1/a.ogg"},
        {"inner.ogg", folder + "/inner.ogg"},
        {"Λέξη.ogg", folder + "/Λέξη.ogg"},
        {"", ""},
        {"   ", ""},
        {".", ""},
        {"../elsewhere/secret.ogg", ""},
        {"unit 1/../../secret.ogg", ""},
        {"..\\secret.ogg", ""},
        {"/etc/passwd", ""},
        {"\\etc\\passwd", ""},
        {"C:\\sounds\\a.ogg", ""},
        {"link.ogg", ""},
        {"out/secret.ogg", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        EXPECT_EQ(MciSoundPath(folder, c.name), c.path);
    }
    // Without a folder no name gives a path.
    EXPECT_EQ(MciSoundPath("", "word.ogg"), "") << "no folder, no sound";
}

// The installed program folder reaches its sounds through a link to the shared data folder.
TEST(MciSoundPath, AFolderReachedThroughALinkFindsItsOwnSoundsOnly) {
    const QString shared = testsupport::MakeTempDir("shared sounds");
    const QString outside = testsupport::MakeTempDir("elsewhere");
    QFile(shared + "/a.ogg").open(QIODevice::WriteOnly);
    QFile(outside + "/secret.ogg").open(QIODevice::WriteOnly);
    ASSERT_TRUE(QFile::link(outside + "/secret.ogg", shared + "/link.ogg"));
    // The folder is itself a link to shared. Paths come back under the link's name, a file not yet
    // made is accepted, and a link inside the target that leads outside is still refused.
    const QString folder = testsupport::MakeTempDir("program") + "/Sounds";
    ASSERT_TRUE(QFile::link(shared, folder));

    const struct {
        QString name;
        QString path;
    } cases[] = {
        {"a.ogg", folder + "/a.ogg"},
        {"new.ogg", folder + "/new.ogg"},
        {"link.ogg", ""},
        {"../elsewhere/secret.ogg", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        EXPECT_EQ(MciSoundPath(folder, c.name), c.path);
    }
}

#include "platform/TempFile.h"

#include "platform/AppError.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <sys/stat.h>

using namespace platform;

namespace {

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Points TMPDIR somewhere else for one test.
class TempDirOverride {
public:
    explicit TempDirOverride(const QString& dir) : saved_(qgetenv("TMPDIR")) { qputenv("TMPDIR", dir.toLocal8Bit()); }
    ~TempDirOverride() { qputenv("TMPDIR", saved_); }

private:
    QByteArray saved_;
};

} // namespace

TEST(TempFile, IsPrivateNamedFromThePrefixAndWrittenThroughItsHandle) {
    QString path;
    {
        TempFile file("tvhlp");
        path = file.Path();
        EXPECT_EQ(QFileInfo(path).absolutePath(), QFileInfo(TempFolder()).absoluteFilePath());
        EXPECT_TRUE(QRegularExpression("^tvh[0-9A-F]{8}\\.tmp$").match(QFileInfo(path).fileName()).hasMatch())
            << path.toStdString();

        struct stat info {};
        ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0);
        EXPECT_TRUE(S_ISREG(info.st_mode));
        EXPECT_EQ(info.st_mode & 07777, 0600u);

        file.Write("{\\rtf1 ");
        file.Write("text}");
        file.Close();
        EXPECT_EQ(ReadAll(path), "{\\rtf1 text}");
    }
    EXPECT_FALSE(QFile::exists(path)) << "removed with its object";
}

TEST(TempFile, KeepLeavesTheFileAndAMoveHandsItOver) {
    QString path;
    {
        TempFile first("LRP");
        TempFile moved(std::move(first));
        moved.Write("kept");
        moved.Keep();
        path = moved.Path();
    }
    EXPECT_EQ(ReadAll(path), "kept");
    QFile::remove(path);
}

TEST(TempFile, FilesWithTheSamePrefixNeverShareAPath) {
    TempFile a("LRP");
    TempFile b("LRP");
    TempFile c("LRP", testsupport::MakeTempDir("own-folder"));
    EXPECT_NE(a.Path(), b.Path());
    EXPECT_TRUE(c.Path().startsWith(testsupport::TestRoot() + "/work/own-folder"));
}

TEST(TempFile, NeverOpensAPathThatExistsOrIsALink) {
    const QString dir = testsupport::MakeTempDir("exclusive");
    const QString existing = dir + "/existing.tmp";
    {
        QFile file(existing);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("someone else's");
    }
    const QString target = dir + "/target";
    const QString link = dir + "/link.tmp";
    ASSERT_TRUE(QFile::link(target, link));

    for (const QString& path : {existing, link}) {
        SCOPED_TRACE(path.toStdString());
        try {
            TempFile::CreateNew(path);
            FAIL() << "opened a path that was already there";
        } catch (const AppError& error) {
            EXPECT_EQ(error.LastSystemError(), EEXIST);
            EXPECT_EQ(error.Number(), TempFileErrorBase | EEXIST);
        }
    }
    EXPECT_EQ(ReadAll(existing), "someone else's");
    EXPECT_FALSE(QFileInfo::exists(target)) << "the link was followed";
}

TEST(TempFile, MissingTempFolderRaisesTheSystemErrorCombinedWithTenThousand) {
    TempDirOverride missing(testsupport::TestRoot() + "/no-such-folder");
    try {
        TempFile file("tvhlp");
        FAIL() << "created " << file.Path().toStdString();
    } catch (const AppError& error) {
        EXPECT_EQ(error.Number(), 10002);
        EXPECT_EQ(error.LastSystemError(), ENOENT);
        EXPECT_EQ(error.Source(), "test_platform.cAniCursor");
        EXPECT_FALSE(error.Description().isEmpty());
    }
}

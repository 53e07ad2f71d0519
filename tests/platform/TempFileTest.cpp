#include "platform/TempFile.h"

#include "platform/AppError.h"
#include "platform/OwnFiles.h"
#include "support/ScopedFolderSyncFailure.h"
#include "support/ScopedSyncRecorder.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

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

namespace {

// The names in folder, hidden ones too.
QStringList NamesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// Runs body in a child process, which body ends with KillThisProcess(), as a learner's session may end it.
void KilledChild(const std::function<void()>& body) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        body();
        ::_exit(1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
}

void KillThisProcess() { ::raise(SIGKILL); }

} // namespace

// A file written whole before it has a name: nothing bears a name until it is named, a kill before that
// leaves nothing, and the name is given only when free.
TEST(TempFile, AnUnnamedFileHasANameOnlyOnceWholeAndNeverTakesOneThatIsTaken) {
    const QString dir = testsupport::MakeTempDir("unnamed");
    KilledChild([&] {
        TempFile file = TempFile::Unnamed(dir);
        file.Write(QByteArray(20000, 'x'));
        ::fsync(file.Handle());
        KillThisProcess();
    });
    EXPECT_EQ(NamesIn(dir), QStringList());

    ASSERT_TRUE(QFile::link(dir + "/elsewhere", dir + "/taken.pdf"));
    {
        TempFile file = TempFile::Unnamed(dir);
        file.Write("a document");
        EXPECT_EQ(NamesIn(dir), QStringList{"taken.pdf"});
        EXPECT_EQ(file.Name(OwnFile::PrintedPdf, dir + "/taken.pdf").touched, Touched::Occupied);
        EXPECT_EQ(file.Name(OwnFile::PrintedPdf, dir + "/free.pdf").touched, Touched::Done);
        EXPECT_EQ(file.Path(), dir + "/free.pdf");
    }
    EXPECT_EQ(ReadAll(dir + "/free.pdf"), "a document") << "a named file is the caller's";
    EXPECT_EQ(QFileInfo(dir + "/taken.pdf").symLinkTarget(), dir + "/elsewhere");
    EXPECT_FALSE(QFileInfo::exists(dir + "/elsewhere"));
}

// Where a file system cannot keep a file without a name, the file is written under a hidden name its writer
// holds: one a killed writer left is removed by the next file made in its folder, and nothing else is; a
// whole note a killed writer had written there is a result, and stays.
TEST(TempFile, WhatAKilledWriterLeftIsRemovedByTheNextAndNothingElse) {
    const QString dir = testsupport::MakeTempDir("left-behind");
    KilledChild([&] {
        TempFile file(QStringLiteral(".tv"), dir);
        file.Write("half a document");
        KillThisProcess();
    });
    ASSERT_EQ(NamesIn(dir).size(), 1);
    const QString left = NamesIn(dir).constFirst();
    KilledChild([&] {
        TempFile file(QStringLiteral(".tv"), dir);
        file.Write(platform::SealedNote(QByteArray(platform::kNoteHeading) + "\nExam=1\n"));
        ::fsync(file.Handle());
        KillThisProcess();
    });
    ASSERT_EQ(NamesIn(dir).size(), 2);
    const QString note = (NamesIn(dir).constFirst() == left ? NamesIn(dir).constLast() : NamesIn(dir).constFirst());
    // Another writer at work holds its file; the learner's own files go by other names or are not files.
    TempFile working(QStringLiteral(".tv"), dir);
    const QString workingName = QFileInfo(working.Path()).fileName();
    const QStringList theirs{".tv0000000A.tmp.txt", ".tvnotes.tmp", ".tv0000000B.tmp"};
    for (const QString& name : theirs.first(2)) {
        QFile file(dir + '/' + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    ASSERT_TRUE(QDir(dir).mkdir(theirs.at(2)));
    {
        TempFile next = TempFile::Unnamed(dir);
        next.Write("a whole document");
        EXPECT_TRUE(next.Name(OwnFile::PrintedPdf, dir + "/List.pdf").Done());
    }
    QStringList expected = theirs;
    expected << "List.pdf" << workingName << note;
    expected.sort();
    EXPECT_EQ(NamesIn(dir), expected) << "left behind: " << left.toStdString();
}

// A file reaches the disk whole before it bears its name, and that name after it, whether it is named or put in
// the place of another, and whether it was written without a name or, where the file system cannot keep a file
// without one, under a hidden name (as Unnamed falls back to).
TEST(TempFile, EveryRoadSyncsTheFileBeforeItIsNamedAndItsNameAfter) {
    const QString dir = testsupport::MakeTempDir("synced-roads");
    const struct {
        const char* name;
        std::function<TempFile()> make;
    } writers[] = {
        {"written without a name", [&] { return TempFile::Unnamed(dir); }},
        {"written under a hidden name", [&] { return TempFile(QStringLiteral(".tv"), dir); }},
    };
    const struct {
        const char* name;
        bool replaces;
        std::function<TouchOutcome(TempFile& file, const QString& path)> step;
    } steps[] = {
        {"named", false, [](TempFile& file, const QString& path) { return file.Name(OwnFile::SavedFile, path); }},
        {"put in place", true,
         [](TempFile& file, const QString& path) { return file.Replace(OwnFile::SavedFile, path); }},
    };
    int n = 0;
    for (const auto& writer : writers) {
        for (const auto& step : steps) {
            SCOPED_TRACE(std::string(writer.name) + ", " + step.name);
            const QString path = dir + "/file" + QString::number(++n);
            if (step.replaces) {
                QFile old(path);
                ASSERT_TRUE(old.open(QIODevice::WriteOnly));
                old.write("the old file");
            }
            TempFile file = writer.make();
            file.Write("the whole new file");
            const testsupport::ScopedSyncRecorder syncs;
            EXPECT_TRUE(step.step(file, path).Done());
            EXPECT_TRUE(syncs.SyncedBeforeNamed(path));
            EXPECT_EQ(ReadAll(path), "the whole new file");
        }
    }
}

TEST(TempFile, AFileReplacedWholeWhoseFolderCouldNotBeSyncedCountsAsWritten) {
    const QString dir = testsupport::MakeTempDir("replaced-not-synced");
    const QString path = dir + "/recording.wav";
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("the old recording");
    }
    {
        const testsupport::ScopedFolderSyncFailure failing(dir);
        EXPECT_NO_THROW(ReplaceWhole(path, "the new recording", OwnFile::SavedFile));
    }
    EXPECT_EQ(ReadAll(path), "the new recording");
    EXPECT_EQ(QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"recording.wav"});
}

// A file named whose folder could not be synced is the caller's all the same, standing whole at its name: the file
// keeps that name as its path, on every road that names it, and stays when the object goes.
TEST(TempFile, AFileNamedWhoseFolderCouldNotBeSyncedBearsItsNewPathAndStays) {
    const QString dir = testsupport::MakeTempDir("named-not-synced");
    const struct {
        const char* name;
        std::function<TempFile()> make;
    } roads[] = {
        {"written without a name", [&] { return TempFile::Unnamed(dir); }},
        {"written under a name of its own", [&] { return TempFile("rec", dir); }},
    };
    int n = 0;
    for (const auto& road : roads) {
        SCOPED_TRACE(road.name);
        const QString path = dir + "/saved " + QString::number(++n) + ".wav";
        {
            TempFile file = road.make();
            file.Write("a recording");
            const testsupport::ScopedFolderSyncFailure failing(dir);
            const TouchOutcome named = file.Name(OwnFile::SavedFile, path);
            EXPECT_EQ(named.touched, Touched::Failed);
            EXPECT_TRUE(named.named);
            EXPECT_EQ(file.Path(), path);
        }
        EXPECT_EQ(ReadAll(path), "a recording");
    }
    EXPECT_EQ(QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{"saved 1.wav", "saved 2.wav"}));
}

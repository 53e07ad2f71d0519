#include "app/SingleInstance.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <optional>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/DialogSeams.h"
#include "platform/PrivateFiles.h"
#include "support/ScopedDialogSeams.h"
#include "support/TestEnvironment.h"

namespace {

// What the file at path holds; "" for anything but a regular file (never opened: a pipe would wait).
QByteArray ReadIfFile(const QString& path) {
    const QFileInfo info(path);
    if (info.isSymLink() || !info.isFile()) return {};
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

ino_t InodeOf(const QString& path) {
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
}

// Sets XDG_RUNTIME_DIR (or unsets it, for nullopt) for the lifetime of this object.
class ScopedRuntimeDir {
public:
    explicit ScopedRuntimeDir(const std::optional<QString>& value)
        : wasSet_(qEnvironmentVariableIsSet("XDG_RUNTIME_DIR")), previous_(qgetenv("XDG_RUNTIME_DIR")) {
        if (value) {
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(*value));
        } else {
            qunsetenv("XDG_RUNTIME_DIR");
        }
    }
    ~ScopedRuntimeDir() {
        if (wasSet_) {
            qputenv("XDG_RUNTIME_DIR", previous_);
        } else {
            qunsetenv("XDG_RUNTIME_DIR");
        }
    }
    ScopedRuntimeDir(const ScopedRuntimeDir&) = delete;
    ScopedRuntimeDir& operator=(const ScopedRuntimeDir&) = delete;

private:
    bool wasSet_;
    QByteArray previous_;
};

// A copy started in a login session has a runtime folder of its own, one started by su or over ssh without
// a session has another or none: on one learners' file, each excludes every other.
TEST(SingleInstance, CopiesStartedInAnySessionOnOneFileExcludeEachOther) {
    const QString data = testsupport::MakeTempDir("data") + "/Kelmor/TolvaneDemo/learners.sqlite";
    const QString shared = testsupport::MakeTempDir("shared-runtime");
    ::chmod(QFile::encodeName(shared).constData(), 0777);
    const struct {
        const char* name;
        std::optional<QString> runtime;
    } sessions[] = {
        {"a login session", testsupport::MakeTempDir("session-a")},
        {"another login session", testsupport::MakeTempDir("session-b")},
        {"no session", std::nullopt},
        {"an empty runtime folder name", QString()},
        {"a runtime folder open to others", shared},
    };
    for (const auto& first : sessions) {
        for (const auto& second : sessions) {
            SCOPED_TRACE(std::string(first.name) + ", then " + second.name);
            std::optional<ScopedRuntimeDir> runtime(first.runtime);
            const SingleInstance running(data);
            ASSERT_TRUE(running.IsFirst());
            EXPECT_EQ(running.LockPath(), data + ".lock");
            runtime.emplace(second.runtime);
            EXPECT_FALSE(SingleInstance(data).IsFirst());
        }
    }
}

// The lock is kept in the learners' folder, made open to its owner only when it is missing.
TEST(SingleInstance, TheLockIsKeptInTheLearnersFolderMadePrivate) {
    const QString folder = testsupport::MakeTempDir("data") + "/Kelmor/TolvaneDemo";
    const SingleInstance first(folder + "/learners.sqlite");
    EXPECT_TRUE(first.IsFirst());
    EXPECT_EQ(QFileInfo(first.LockPath()).absolutePath(), folder);
    EXPECT_TRUE(platform::IsPrivateFolder(folder));
}

// The lock stands for the file it protects, however a copy of the program reaches it, before and after the
// file exists.
TEST(SingleInstance, OneFileReachedByAnyPathIsOneLock) {
    const QString data = testsupport::MakeTempDir("data");
    ASSERT_TRUE(QDir().mkpath(data + "/real"));
    ::chmod(QFile::encodeName(data + "/real").constData(), 0700);
    ASSERT_TRUE(QFile::link(data + "/real", data + "/linked"));
    const SingleInstance first(data + "/real/learners.sqlite");
    ASSERT_TRUE(first.IsFirst());
    const QStringList sameFile{data + "/linked/learners.sqlite", data + "/real/../real/learners.sqlite",
                               data + "//real/learners.sqlite"};
    for (const QString& path : sameFile) EXPECT_FALSE(SingleInstance(path).IsFirst()) << path.toStdString();
    QFile created(data + "/real/learners.sqlite");
    ASSERT_TRUE(created.open(QIODevice::WriteOnly));
    created.close();
    for (const QString& path : sameFile) EXPECT_FALSE(SingleInstance(path).IsFirst()) << path.toStdString();

    EXPECT_TRUE(SingleInstance(data + "/real/other.sqlite").IsFirst());
    EXPECT_TRUE(SingleInstance(data + "/elsewhere/learners.sqlite").IsFirst());
}

// One learners' file reached through links from several data folders, as a learner may keep it on another
// disk: every copy of the program on it takes one lock, the file's own.
TEST(SingleInstance, DataFoldersLinkingToOneFileShareOneLock) {
    const QString root = testsupport::MakeTempDir("linked-data");
    const QString real = root + "/kept/learners.sqlite";
    ASSERT_TRUE(platform::MakePrivatePath(root + "/kept"));
    QFile file(real);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const struct {
        const char* name;
        QString first, second;
    } cases[] = {
        {"two folders with a link each", root + "/a/learners.sqlite", root + "/b/learners.sqlite"},
        {"the file's own folder and a folder with a link", real, root + "/a/learners.sqlite"},
        {"a link to a link", root + "/b/learners.sqlite", root + "/c/learners.sqlite"},
    };
    for (const char* folder : {"a", "b", "c"}) ASSERT_TRUE(platform::MakePrivatePath(root + "/" + folder));
    ASSERT_TRUE(QFile::link(real, root + "/a/learners.sqlite"));
    ASSERT_TRUE(QFile::link(real, root + "/b/learners.sqlite"));
    ASSERT_TRUE(QFile::link(root + "/b/learners.sqlite", root + "/c/learners.sqlite"));
    // The file's folder may be one others can read (a documents folder), as long as only its owner writes there.
    for (const mode_t mode : {0700, 0755}) {
        ASSERT_EQ(::chmod(QFile::encodeName(root + "/kept").constData(), mode), 0);
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + ", the file's folder " + std::to_string(mode));
            const SingleInstance first(c.first);
            ASSERT_TRUE(first.IsFirst());
            EXPECT_FALSE(SingleInstance(c.second).IsFirst());
        }
    }
}

// A learners' file reached by another name: a hard link in another data folder (XDG_DATA_HOME pointing there), a
// folder reached through a link, a link at the file's name. Whether the file was there when the first copy
// started or that copy's start made it, the copy on its other name is a second one, and runs once the first ends.
TEST(SingleInstance, EveryNameOfOneFileIsOneLock) {
    const struct {
        const char* name;
        std::function<bool(const QString& file, const QString& root)> make; // the other name made at root/other
    } names[] = {
        {"a hard link in another folder",
         [](const QString& file, const QString& root) {
             return platform::MakePrivatePath(root + "/other") &&
                    ::link(QFile::encodeName(file).constData(),
                           QFile::encodeName(root + "/other/learners.sqlite").constData()) == 0;
         }},
        {"a folder reached through a link",
         [](const QString& file, const QString& root) {
             return QFile::link(QFileInfo(file).absolutePath(), root + "/other");
         }},
        {"a link at the file's name",
         [](const QString& file, const QString& root) {
             return platform::MakePrivatePath(root + "/other") && QFile::link(file, root + "/other/learners.sqlite");
         }},
    };
    const auto makeFile = [](const QString& file) {
        QFile made(file);
        return made.open(QIODevice::WriteOnly);
    };
    for (const auto& other : names) {
        for (const bool madeByTheFirst : {false, true}) {
            SCOPED_TRACE(std::string(other.name) + (madeByTheFirst ? ", the file made by the first copy's start" : ""));
            const QString root = testsupport::MakeTempDir("names");
            const QString file = root + "/data/learners.sqlite";
            const QString otherName = root + "/other/learners.sqlite";
            ASSERT_TRUE(platform::MakePrivatePath(root + "/data"));
            if (!madeByTheFirst) {
                ASSERT_TRUE(makeFile(file));
            }
            {
                SingleInstance first(file);
                ASSERT_TRUE(first.IsFirst());
                if (madeByTheFirst) {
                    ASSERT_TRUE(makeFile(file));
                }
                EXPECT_TRUE(first.HoldLearnersFile());
                ASSERT_TRUE(other.make(file, root));
                EXPECT_FALSE(SingleInstance(otherName).IsFirst());
                EXPECT_FALSE(SingleInstance(file).IsFirst());
            }
            SingleInstance second(otherName);
            EXPECT_TRUE(second.IsFirst());
            EXPECT_TRUE(second.HoldLearnersFile());
            EXPECT_FALSE(SingleInstance(file).IsFirst());
        }
    }
}

// A copy that reaches the file by another name in the moment between a first start's making of the file and its
// taking the file's lock runs on it: the first start ends as the second copy.
TEST(SingleInstance, AFirstStartWhoseFileAnotherCopyTookMeanwhileEnds) {
    const QString root = testsupport::MakeTempDir("taken-meanwhile");
    const QString file = root + "/data/learners.sqlite";
    ASSERT_TRUE(platform::MakePrivatePath(root + "/data"));
    ASSERT_TRUE(platform::MakePrivatePath(root + "/other"));
    SingleInstance first(file);
    ASSERT_TRUE(first.IsFirst());
    QFile made(file);
    ASSERT_TRUE(made.open(QIODevice::WriteOnly));
    ASSERT_EQ(
        ::link(QFile::encodeName(file).constData(), QFile::encodeName(root + "/other/learners.sqlite").constData()), 0);
    SingleInstance other(root + "/other/learners.sqlite");
    ASSERT_TRUE(other.IsFirst());
    EXPECT_FALSE(first.HoldLearnersFile());
    EXPECT_FALSE(first.IsFirst());
}

// With the learners' file there, its own lock is all a copy holds: nothing is made beside it, so nothing is left
// to remove, even where the folder may not be read (mode 0300: the account may add and remove names in it).
TEST(SingleInstance, ACopyOnAFileThatIsThereLeavesNothingBesideIt) {
    for (const mode_t mode : {0700, 0300}) {
        SCOPED_TRACE(mode);
        const QString folder = testsupport::MakeTempDir("there");
        const QString file = folder + "/learners.sqlite";
        QFile made(file);
        ASSERT_TRUE(made.open(QIODevice::WriteOnly));
        ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), mode), 0);
        {
            SingleInstance copy(file);
            EXPECT_TRUE(copy.IsFirst());
            EXPECT_TRUE(copy.HoldLearnersFile());
            EXPECT_EQ(copy.LockPath(), "");
            EXPECT_FALSE(SingleInstance(file).IsFirst());
        }
        ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0700), 0);
        EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
                  QStringList{"learners.sqlite"});
    }
}

// A first start makes its lock file before the learners' file is there, and removes it at its end, even where
// the folder may not be read (mode 0300: the account may add and remove names in it, but not list them).
TEST(SingleInstance, AFirstStartLeavesNoLockFileBehind) {
    for (const mode_t mode : {0700, 0300}) {
        SCOPED_TRACE(mode);
        const QString folder = testsupport::MakeTempDir("first");
        const QString file = folder + "/learners.sqlite";
        ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), mode), 0);
        {
            SingleInstance copy(file);
            ASSERT_TRUE(copy.IsFirst());
            EXPECT_EQ(copy.LockPath(), file + ".lock");
            QFile made(file);
            ASSERT_TRUE(made.open(QIODevice::WriteOnly));
            EXPECT_TRUE(copy.HoldLearnersFile());
        }
        ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0700), 0);
        EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
                  QStringList{"learners.sqlite"});
    }
}

// A lock file that is there but cannot be used tells nothing of another copy: the learner is told so in plain
// words, with its path, and chooses to run on or to end this start. The lock file is left as it is, and
// the copy that runs on holds no lock.
TEST(SingleInstance, ALockThatCannotBeUsedAsksTheLearner) {
    const struct {
        const char* name;
        std::function<void(const QString& lock)> make;
    } cases[] = {
        {"a folder", [](const QString& lock) { ASSERT_TRUE(QDir().mkpath(lock)); }},
        {"a link to a file",
         [](const QString& lock) {
             QFile target(lock + "-target");
             ASSERT_TRUE(target.open(QIODevice::WriteOnly));
             ASSERT_TRUE(QFile::link(target.fileName(), lock));
         }},
        {"a link to nothing", [](const QString& lock) { ASSERT_TRUE(QFile::link(lock + "-gone", lock)); }},
        {"a named pipe",
         [](const QString& lock) { ASSERT_EQ(::mkfifo(QFile::encodeName(lock).constData(), 0600), 0); }},
        {"a file the program did not write",
         [](const QString& lock) {
             QFile file(lock);
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
             file.write("The learner's own words.\n");
         }},
        {"a file no one may open (a socket)",
         [](const QString& lock) {
             // Named through the open folder: the whole path is longer than a socket's name may be.
             const int folder = ::open(QFile::encodeName(QFileInfo(lock).absolutePath()).constData(), O_PATH);
             ASSERT_GE(folder, 0);
             const QByteArray path =
                 "/proc/self/fd/" + QByteArray::number(folder) + "/" + QFile::encodeName(QFileInfo(lock).fileName());
             sockaddr_un address{};
             address.sun_family = AF_UNIX;
             ASSERT_LT(std::size_t(path.size()), sizeof address.sun_path);
             std::memcpy(address.sun_path, path.constData(), std::size_t(path.size()));
             const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
             ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
             ::close(fd);
             ::close(folder);
         }},
    };
    for (const auto& c : cases) {
        for (const int answer : {platform::vbYes, platform::vbNo}) {
            SCOPED_TRACE(std::string(c.name) + (answer == platform::vbYes ? ", run on" : ", end"));
            const QString folder = testsupport::MakeTempDir("lock") + "/Kelmor";
            ASSERT_TRUE(platform::MakePrivatePath(folder));
            const QString data = folder + "/learners.sqlite";
            const QString lock = data + ".lock";
            c.make(lock);
            QFileInfo before(lock);
            const QByteArray content = ReadIfFile(lock);
            const ino_t inode = InodeOf(lock);
            platform::ScopedDialogSeams dialogs;
            dialogs.AnswerPlatformMsgBox(answer);
            {
                const SingleInstance copy(data);
                EXPECT_TRUE(copy.LockUnusable());
                EXPECT_TRUE(copy.IsFirst());
                EXPECT_EQ(copy.LockPath(), "");
                EXPECT_EQ(copy.AskToRunOn(), answer == platform::vbYes);
            }
            ASSERT_EQ(dialogs.PlatformMsgBoxes().size(), 1u);
            const platform::PlatformMsgBoxRequest& asked = dialogs.PlatformMsgBoxes().front();
            EXPECT_TRUE(asked.prompt.contains("'" + lock + "'")) << qPrintable(asked.prompt);
            EXPECT_TRUE(asked.prompt.contains("may be running")) << qPrintable(asked.prompt);
            EXPECT_EQ(asked.buttons & 7, platform::vbYesNo);
            before.refresh();
            EXPECT_TRUE(before.exists() || before.isSymLink());
            EXPECT_EQ(InodeOf(lock), inode);
            EXPECT_EQ(ReadIfFile(lock), content);
        }
    }
}

// Enter and Escape give the answer that loses nothing: this start ends.
TEST(SingleInstance, TheLockQuestionEndsTheStartUnlessTheLearnerChoosesYes) {
    const QString folder = testsupport::MakeTempDir("lock-default") + "/Kelmor";
    ASSERT_TRUE(QDir().mkpath(folder + "/learners.sqlite.lock"));
    platform::ScopedDialogSeams dialogs;
    const SingleInstance copy(folder + "/learners.sqlite");
    ASSERT_TRUE(copy.LockUnusable());
    EXPECT_FALSE(copy.AskToRunOn()) << "the default answer";
    ASSERT_EQ(dialogs.PlatformMsgBoxes().size(), 1u);
    EXPECT_EQ(platform::DefaultButtonAnswer(dialogs.PlatformMsgBoxes().front().buttons), platform::vbNo);
}

// A lock that could be used, or none at all, asks nothing.
TEST(SingleInstance, AUsableLockAsksNothing) {
    const QString data = testsupport::MakeTempDir("data") + "/Kelmor/learners.sqlite";
    const SingleInstance first(data);
    EXPECT_NE(first.LockPath(), "");
    EXPECT_FALSE(first.LockUnusable());
    EXPECT_FALSE(SingleInstance(data).LockUnusable());
}

// A disk without room for the lock: the copy runs on without one (its start then tells what is wrong with
// the disk), instead of ending without a word as though another copy held the lock.
TEST(SingleInstance, ALockThatCannotBeWrittenLetsTheRunGoOnWithoutOne) {
    const QString data = testsupport::MakeTempDir("data") + "/Kelmor/learners.sqlite";
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // No byte may be written to any file: each write fails as on a full disk.
        const rlimit none{0, 0};
        ::signal(SIGXFSZ, SIG_IGN);
        if (::setrlimit(RLIMIT_FSIZE, &none) != 0) _exit(3);
        const SingleInstance copy(data);
        _exit(!copy.IsFirst() ? 1 : !copy.LockPath().isEmpty() ? 2 : 0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: ended as a second copy, 2: claims a lock, 3: no limit";
    EXPECT_FALSE(QFile::exists(data + ".lock"));
}

// A copy that died (killed, or crashed) leaves its lock file behind but holds no lock: the next copy runs. A
// copy that ends in order removes the file.
TEST(SingleInstance, ALockIsHeldOnlyWhileItsCopyRuns) {
    const QString data = testsupport::MakeTempDir("data") + "/Kelmor/learners.sqlite";
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const auto* copy = new SingleInstance(data);
        _exit(copy->IsFirst() && !copy->LockPath().isEmpty() ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);
    ASSERT_TRUE(QFile::exists(data + ".lock")) << "the dead copy's file is left";
    {
        const SingleInstance next(data);
        EXPECT_TRUE(next.IsFirst());
        EXPECT_EQ(next.LockPath(), data + ".lock");
        EXPECT_FALSE(SingleInstance(data).IsFirst());
    }
    EXPECT_FALSE(QFile::exists(data + ".lock"));
    EXPECT_TRUE(SingleInstance(data).IsFirst());
}

// A folder others may write in holds no lock: one there would tell nothing, so the learner is asked as for a
// lock that cannot be used, with the folder and what to do about it.
TEST(SingleInstance, ALearnersFolderOpenToOthersIsNotUsedAndTheLearnerIsAsked) {
    for (const mode_t mode : {0777, 0770, 0720}) {
        SCOPED_TRACE(mode);
        const QString folder = testsupport::MakeTempDir("open-data");
        ::chmod(QFile::encodeName(folder).constData(), mode);
        platform::ScopedDialogSeams dialogs;
        dialogs.AnswerPlatformMsgBox(platform::vbYes);
        const SingleInstance first(folder + "/learners.sqlite");
        EXPECT_TRUE(first.IsFirst());
        EXPECT_EQ(first.LockPath(), "");
        EXPECT_TRUE(first.LockUnusable());
        EXPECT_TRUE(first.AskToRunOn());
        ASSERT_EQ(dialogs.PlatformMsgBoxes().size(), 1u);
        const QString asked = dialogs.PlatformMsgBoxes().front().prompt;
        EXPECT_TRUE(asked.contains("Other accounts on this computer may change the folder")) << qPrintable(asked);
        EXPECT_TRUE(asked.contains("chmod go-w '" + folder + "'")) << qPrintable(asked);
        EXPECT_TRUE(QDir(folder).isEmpty());
    }
}

} // namespace

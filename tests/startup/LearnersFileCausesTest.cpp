// Each cause the data layer finds in the learners' file, as the start meets it: one row for each state of the
// file's name (a file, a folder, a link to a file of one's own or of another account's, a pipe) and of the
// system (a full disk, a file-size limit, a folder that may only be read or is locked against changes, a sync
// of the folder that fails once the file is named), and one for each other cause of the program's list
// (platform::DataFaults()), which every cause must have a row of. For every row the start tells the cause in
// its own words, asks nothing of its lock, leaves what stood at the file's name as it was, and, where the
// advice is one the test can follow as this account, starts once it is followed.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

#include <cerrno>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <ostream>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include "app/SingleInstance.h"
#include "app/mdlGlobalConst.h"
#include "platform/DataFault.h"
#include "platform/DataStore.h"
#include "platform/Database.h"
#include "platform/DiskSync.h"
#include "startup/StartUp.h"
#include "support/HeldFile.h"
#include "support/ProgramFixture.h"
#include "support/ScopedDialogSeams.h"
#include "support/ScopedFileSizeLimit.h"
#include "support/ScopedFullDisk.h"
#include "support/ScopedImmutable.h"
#include "support/TestEnvironment.h"
#include "support/ToldCommand.h"

// Named, so that the build's batches of test files do not mix its helpers with others'.
namespace causes {
namespace {

using platform::DataFault;

// The account that owns another account's file where this test may make one (as root).
constexpr uid_t kOtherAccount = 65534;

QString Named() { return mdlGlobalConst::LearnersFileAsNamed(); }
QString Folder() { return QFileInfo(Named()).absolutePath(); }

// What is at path, told without following a link or opening a pipe: its kind and what it holds.
QString Signature(const QString& path) {
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0) return "missing";
    if (S_ISLNK(st.st_mode)) return "link to " + QFileInfo(path).symLinkTarget();
    if (S_ISFIFO(st.st_mode)) return "pipe";
    if (S_ISDIR(st.st_mode)) return "folder " + QDir(path).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).join(",");
    QFile file(path);
    return "file " + (file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll().toHex()) : "unreadable");
}

// The start as the program makes it, up to its first window: the lock, then the learners' file prepared and
// joined to the connection. Gives the one message that stops it ("" when it goes on); a lock that asks the
// learner anything fails the row.
QString Start() {
    const SingleInstance lock(mdlGlobalConst::LearnersDatabasePath());
    EXPECT_FALSE(lock.LockUnusable()) << "the learner is asked about the lock";
    auto firstSteps = std::async(std::launch::deferred, StartUp::RunFirstSteps);
    auto learners = std::async(std::launch::deferred, StartUp::PrepareLearners);
    const StartUp::Outcome outcome = StartUp::PrepareRun(firstSteps);
    if (!outcome.Failure.isEmpty()) return outcome.Failure;
    const QString failure = StartUp::JoinLearners(learners).Failure;
    mdlGlobalConst::CloseDB();
    return failure;
}

void ByTheTool(const QString& file, const char* statement) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(file).constData(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, statement, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

void Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Moves what is at path into a folder of the learner's beside it, as the learner moves a thing aside.
void MoveAside(const QString& path) {
    const QString kept = QFileInfo(path).absolutePath() + "/kept aside";
    ASSERT_TRUE(QDir().mkpath(kept));
    ASSERT_EQ(::rename(QFile::encodeName(path).constData(),
                       QFile::encodeName(kept + "/" + QFileInfo(path).fileName()).constData()),
              0);
}

// One row's state while it lasts, and what it names.
struct Case {
    std::function<void()> end; // ends a state of the system: the learner lifts it
    QString inTheWay;          // the file the message names besides the learners' file
    QString theirs;            // another account's file
};

int FailFolderSyncs(int fd, platform::Synced what) {
    if (what == platform::Synced::FolderNames) {
        errno = EIO;
        return -1;
    }
    return ::fdatasync(fd);
}

// Another account's whole learners' file that any account may write, in that account's folder; "" where this
// account cannot make one, and then a file of another account's that the system has.
QString TheirFile() {
    if (::geteuid() != 0) return QStringLiteral("/etc/passwd");
    const QString folder = testsupport::MakeTempDir("their-data");
    const QString file = folder + "/learners.sqlite";
    platform::PrepareLearnersFile(mdlGlobalConst::ContentDatabasePath(), file);
    ::chmod(QFile::encodeName(file).constData(), 0666);
    EXPECT_EQ(::chown(QFile::encodeName(file).constData(), kOtherAccount, kOtherAccount), 0);
    EXPECT_EQ(::chown(QFile::encodeName(folder).constData(), kOtherAccount, kOtherAccount), 0);
    ::chmod(QFile::encodeName(folder).constData(), 0755);
    return file;
}

// A folder of another account's that this account may not enter, as another account keeps its folders; "" where
// there is none.
QString TheirClosedFolder() {
    if (::geteuid() == 0) {
        // Root enters it all the same: the file is found to be another account's by its owner.
        const QString file = TheirFile();
        const QString folder = QFileInfo(file).absolutePath();
        ::chmod(QFile::encodeName(folder).constData(), 0700);
        return folder;
    }
    struct stat st {};
    const QString folder = QStringLiteral("/root");
    const bool closed = ::stat(QFile::encodeName(folder).constData(), &st) == 0 && st.st_uid != ::geteuid() &&
                        ::access(QFile::encodeName(folder).constData(), X_OK) != 0;
    return closed ? folder : QString();
}

// What lies in the learners' file's folder, by name.
QStringList Entries() {
    return QDir(Folder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

struct Row {
    const char* name;
    // The cause told; none when the start goes on.
    std::optional<DataFault> told;
    // Words the message holds besides the cause's own.
    QString says;
    // Makes the state; false when it cannot be made for this account or file system.
    std::function<bool(Case&)> make;
    // Follows the advice as the learner does; none when it asks what the test cannot give (a newer Tolvane).
    std::function<void(Case&)> follow;
    // The program whose command the message tells, which the learner follows by running it; "" for none.
    QString command;
};

void PrintTo(const Row& row, std::ostream* os) { *os << row.name; }

// An earlier start's whole file.
bool EarlierStart() {
    const QString failure = Start();
    EXPECT_EQ(failure, "");
    return failure.isEmpty();
}

void Lift(Case& c) { c.end(); }

// A link at the learners' file's name to another account's file at theirs, and the learner's way to be rid of it.
bool LinkTo(Case& c, const QString& theirs) {
    c.theirs = c.inTheWay = theirs;
    return QFile::link(theirs, Named());
}
void RemoveTheLink(Case&) { ASSERT_TRUE(QFile::remove(Named())); }

// Gives the learner's own file or folder at path the mode that lets it only be read, as the learner may (chmod), until
// the case ends; false for root, which writes it all the same. The learner gives the right back alone, by the
// command told.
bool MayOnlyBeRead(Case& c, const QString& path, mode_t readOnly, mode_t usual) {
    if (::geteuid() == 0) return false;
    const QByteArray bytes = QFile::encodeName(path);
    ::chmod(bytes.constData(), readOnly);
    c.end = [bytes, usual] { ::chmod(bytes.constData(), usual); };
    return true;
}

const Row kRows[] = {
    // The states of the file's name.
    {"AFile", std::nullopt, {}, [](Case&) { return EarlierStart(); }, {}, {}},
    {"AFolder",
     DataFault::Folder,
     "stands a folder",
     [](Case&) {
         EXPECT_TRUE(QDir().mkpath(Named()));
         Write(Named() + "/essay.txt", "The learner's own words.");
         return true;
     },
     [](Case&) { MoveAside(Named()); },
     {}},
    {"ALinkToAFileOfOnesOwn",
     std::nullopt,
     {},
     [](Case&) {
         if (!EarlierStart()) return false;
         const QString real = testsupport::MakeTempDir("own-data") + "/learners.sqlite";
         EXPECT_TRUE(QFile::rename(Named(), real));
         EXPECT_TRUE(QFile::link(real, Named()));
         return true;
     },
     {},
     {}},
    {"ALinkToAnotherAccountsFile",
     DataFault::OthersFile,
     "a file of another account's, which Tolvane does not write",
     [](Case& c) { return LinkTo(c, TheirFile()); },
     RemoveTheLink,
     {}},
    // As another account keeps its folders: this account cannot even see what lies in it.
    {"ALinkIntoAFolderOfAnotherAccountsThatTheLearnerCannotEnter",
     DataFault::OthersFile,
     "a file of another account's, which Tolvane does not write",
     [](Case& c) {
         const QString folder = TheirClosedFolder();
         return !folder.isEmpty() && LinkTo(c, folder + "/learners.sqlite");
     },
     RemoveTheLink,
     {}},
    // The usual case: the file lies in folders of that account's own, below the one this account cannot enter
    // (root enters them all, and would find no file there).
    {"ALinkDeepIntoAFolderOfAnotherAccountsThatTheLearnerCannotEnter",
     DataFault::OthersFile,
     "a file of another account's, which Tolvane does not write",
     [](Case& c) {
         const QString folder = ::geteuid() == 0 ? QString() : TheirClosedFolder();
         return !folder.isEmpty() && LinkTo(c, folder + "/Kelmor/TolvaneDemo/learners.sqlite");
     },
     RemoveTheLink,
     {}},
    {"APipe",
     DataFault::NotAFile,
     "a pipe",
     [](Case&) { return ::mkfifo(QFile::encodeName(Named()).constData(), 0600) == 0; },
     [](Case&) { MoveAside(Named()); },
     {}},
    // The states of the system.
    {"AFullDisk",
     DataFault::DiskFull,
     "is full",
     [](Case& c) {
         if (!EarlierStart()) return false;
         auto full = std::make_shared<std::optional<testsupport::ScopedFullDisk>>();
         full->emplace();
         c.end = [full] { full->reset(); };
         return true;
     },
     Lift,
     {}},
    {"ASizeLimit",
     DataFault::SizeLimit,
     "ulimit -f",
     [](Case& c) {
         auto limit = std::make_shared<std::optional<testsupport::ScopedFileSizeLimit>>();
         limit->emplace(10 * 1024);
         c.end = [limit] { limit->reset(); };
         return true;
     },
     Lift,
     {}},
    {"AFolderThatMayOnlyBeRead",
     DataFault::NotWritable,
     "is yours, but its own rights do not let your account change it",
     [](Case& c) { return MayOnlyBeRead(c, Folder(), 0500, 0700); },
     {},
     "chmod"},
    {"AFileThatMayOnlyBeRead",
     DataFault::NotWritable,
     "is yours, but its own rights do not let your account write it",
     [](Case& c) { return EarlierStart() && MayOnlyBeRead(c, Named(), 0400, 0600); },
     {},
     "chmod"},
    {"AFolderLockedAgainstChanges",
     DataFault::NotWritable,
     "make it writable for your account",
     [](Case& c) {
         if (!testsupport::SetImmutable(Folder(), true)) return false;
         c.end = [] { testsupport::SetImmutable(Folder(), false); };
         return true;
     },
     Lift,
     {}},
    {"AFolderWhoseSyncFailsOnceTheFileIsNamed",
     std::nullopt,
     {},
     [](Case& c) {
         const platform::SyncCall before = platform::SetSyncCall(&FailFolderSyncs);
         c.end = [before] { platform::SetSyncCall(before); };
         return true;
     },
     {},
     {}},
    // The other causes of the program's list.
    {"HeldByAnotherProgram",
     DataFault::InUse,
     "Close that program",
     [](Case& c) {
         if (!EarlierStart()) return false;
         const int usualWait = platform::Database::SetBusyWaitMs(0);
         auto held = std::make_shared<testsupport::HeldFile>(Named());
         c.end = [held, usualWait] {
             held->Release();
             platform::Database::SetBusyWaitMs(usualWait);
         };
         return true;
     },
     Lift,
     {}},
    {"NoDatabaseAtAll",
     DataFault::Damaged,
     "move the file to another folder",
     [](Case&) {
         Write(Named(), QByteArray(4096, 'x'));
         return true;
     },
     [](Case&) { MoveAside(Named()); },
     {}},
    {"OfALaterLayout",
     DataFault::Newer,
     "Start the newer version",
     [](Case&) {
         if (!EarlierStart()) return false;
         ByTheTool(Named(), "PRAGMA user_version = 99");
         return true;
     },
     {},
     {}},
    {"AStrangerAtTheJournal",
     DataFault::InTheWay,
     "Move that one to another folder",
     [](Case& c) {
         if (!EarlierStart()) return false;
         c.inTheWay = Named() + "-journal";
         Write(c.inTheWay, "The learner's own notes.");
         return true;
     },
     [](Case& c) { MoveAside(c.inTheWay); },
     {}},
    {"InWriteAheadMode",
     DataFault::WriteAhead,
     "sqlite3 '",
     [](Case&) {
         if (!EarlierStart()) return false;
         ByTheTool(Named(), "PRAGMA journal_mode=WAL");
         return true;
     },
     {},
     "sqlite3"},
    {"OfALaterEngine",
     DataFault::LaterEngine,
     "Start a newer version of Tolvane",
     [](Case&) {
         if (!EarlierStart()) return false;
         QFile file(Named());
         EXPECT_TRUE(file.open(QIODevice::ReadWrite));
         file.seek(18);
         file.write("\x03\x03", 2);
         return true;
     },
     {},
     {}},
};

// Empties the learners' folder, giving back what a row took.
void Clear() {
    testsupport::SetImmutable(Folder(), false);
    ::chmod(QFile::encodeName(Folder()).constData(), 0700);
    QDir(Folder()).removeRecursively();
}

TEST(LearnersFileCauseRows, EveryCauseOfTheProgramsListHasARow) {
    for (const DataFault kind : platform::DataFaults()) {
        // A failure of no cause the data layer knows: no state is made for it on purpose.
        if (kind == DataFault::Other) continue;
        bool found = false;
        for (const Row& row : kRows) found = found || row.told == kind;
        EXPECT_TRUE(found) << "no row for the cause " << int(kind);
    }
}

class LearnersFileCauses : public ::testing::TestWithParam<Row> {};

TEST_P(LearnersFileCauses, TheStartTellsTheCauseAndStartsOnceTheAdviceIsFollowed) {
    const Row& row = GetParam();
    testsupport::ProgramFixture fx({}, false);
    platform::ScopedDialogSeams dialogs;
    Clear();
    ASSERT_TRUE(QDir().mkpath(Folder()));
    const auto cleared = qScopeGuard([] { Clear(); });

    Case c;
    const bool made = row.make(c);
    const auto ended = qScopeGuard([&c] {
        if (c.end) c.end();
    });
    if (!made) GTEST_SKIP() << row.name << " cannot be made for this account or file system";
    const QString there = Signature(Named());
    const QString theirs = c.theirs.isEmpty() ? QString() : Signature(c.theirs);

    const QStringList before = Entries();
    const QString told = Start();

    EXPECT_TRUE(dialogs.PlatformMsgBoxes().empty());
    if (!row.told) {
        EXPECT_EQ(told, "");
        EXPECT_TRUE(QFileInfo(mdlGlobalConst::LearnersDatabasePath()).isFile());
        return;
    }
    // Another account's file is told by the name the program gives the learners' file, and where it lies.
    const QString learners = *row.told == DataFault::OthersFile ? Named() : mdlGlobalConst::LearnersDatabasePath();
    EXPECT_EQ(told, "Tolvane cannot start: " + platform::LearnersFileMessage(*row.told, learners, c.inTheWay));
    EXPECT_TRUE(told.contains(row.says)) << told.toStdString();
    EXPECT_EQ(told.contains("chmod"), row.command == "chmod") << told.toStdString();
    EXPECT_EQ(told.contains("full"), *row.told == DataFault::DiskFull) << told.toStdString();
    EXPECT_EQ(Signature(Named()), there) << "what stands at the name was changed";
    if (!c.theirs.isEmpty()) {
        EXPECT_EQ(Signature(c.theirs), theirs) << "another account's file was changed";
    }

    EXPECT_EQ(Entries(), before) << "what lies beside the learners' file was changed";

    if (!row.command.isEmpty()) {
        testsupport::RunToldCommands(told, row.command);
    } else if (row.follow) {
        row.follow(c);
    } else {
        return;
    }
    c.end = {};
    EXPECT_EQ(Start(), "") << "the advice followed, the start goes on";
    if (!c.theirs.isEmpty()) {
        EXPECT_EQ(Signature(c.theirs), theirs);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryCause, LearnersFileCauses, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row>& info) { return std::string(info.param.name); });

} // namespace
} // namespace causes

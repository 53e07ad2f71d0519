#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstring>
#include <functional>
#include <future>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <utility>

#include "FilesUnder.h"
#include "app/CurrentUserSetting.h"
#include "app/mdlAudio.h"
#include "app/mdlDB.h"
#include "app/mdlGlobalConst.h"
#include "navigation/mdlMenuHide.h"
#include "platform/AudioDevices.h"
#include "platform/DataFault.h"
#include "platform/DataStore.h"
#include "platform/Database.h"
#include "platform/Settings.h"
#include "startup/EndSignals.h"
#include "startup/StartUp.h"
#include "support/ProgramFixture.h"
#include "support/ScopedDialogSeams.h"
#include "support/TestEnvironment.h"

using mdlGlobalConst::kAppName;
using mdlGlobalConst::kSection;

namespace {

void WriteAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray WholeBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The first steps and the learners' file's preparation run here, or on threads of their own while the
// application is made (as the program runs them): a failure there is the run's one message all the same.
StartUp::Outcome PrepareRunOpening(bool onThread) {
    const std::launch where = onThread ? std::launch::async : std::launch::deferred;
    auto firstSteps = std::async(where, StartUp::RunFirstSteps);
    auto learners = std::async(where, StartUp::PrepareLearners);
    StartUp::Outcome outcome = StartUp::PrepareRun(firstSteps);
    if (outcome.Failure.isEmpty()) outcome.Failure = StartUp::JoinLearners(learners).Failure;
    return outcome;
}

TEST(StartUp, FirstRunRecordsTheInstallFolderAndReadsTheDefaults) {
    testsupport::ProgramFixture fx({}, false);
    platform::DeleteSetting(kAppName, kSection);
    platform::SetWaveOutDeviceCounter([] { return 1; });
    const StartUp::Outcome outcome = PrepareRunOpening(false);
    platform::SetWaveOutDeviceCounter({});

    EXPECT_EQ(outcome.Failure, "");
    EXPECT_EQ(outcome.Notice, "");
    ASSERT_NE(mdlGlobalConst::gDatabase, nullptr);
    EXPECT_EQ(mdlGlobalConst::gCurrentUser, "DefaultUser");
    QString folder = fx.Folder();
    folder.chop(1);
    EXPECT_EQ(platform::GetSetting(kAppName, kSection, "InstallPath", "0"), folder);
    EXPECT_EQ(platform::GetSetting(kAppName, kSection, "Version", "0"), "0");
    EXPECT_TRUE(mdlAudio::SoundCardPresent());
    EXPECT_EQ(mdlGlobalConst::gDicoLanguage, "GERMAN");
    EXPECT_GT(mdlMenuHide::gScreenWidthPx, 0);
}

TEST(StartUp, AnInstallFolderOnceRecordedIsKeptAndTheStoredUserIsTaken) {
    testsupport::ProgramFixture fx({}, false);
    platform::SaveSetting(kAppName, kSection, "InstallPath", "/opt/elsewhere");
    platform::SaveSetting(kAppName, kSection, "CurrentUser", "Zoë O'Neil");
    EXPECT_EQ(PrepareRunOpening(false).Failure, "");
    EXPECT_EQ(platform::GetSetting(kAppName, kSection, "InstallPath"), "/opt/elsewhere");
    // A name without a row is taken as stored; the sign-in decides later.
    EXPECT_EQ(mdlGlobalConst::gCurrentUser, "Zoë O'Neil");
    EXPECT_EQ(mdlGlobalConst::gDicoLanguage, "GERMAN");
    platform::DeleteSetting(kAppName, kSection);
}

TEST(StartUp, AMissingContentFileStopsTheRunWithOneMessageNamingIt) {
    for (const bool onThread : {false, true}) {
        SCOPED_TRACE(onThread ? "opened on a thread" : "opened in the start");
        testsupport::ProgramFixture fx({}, false);
        QFile::remove(mdlGlobalConst::ContentDatabasePath());
        const StartUp::Outcome outcome = PrepareRunOpening(onThread);
        EXPECT_TRUE(outcome.Failure.startsWith("Tolvane cannot start: ")) << outcome.Failure.toStdString();
        EXPECT_TRUE(outcome.Failure.contains(mdlGlobalConst::ContentDatabasePath()));
        EXPECT_FALSE(QFile::exists(mdlGlobalConst::ContentDatabasePath()));
    }
}

TEST(StartUp, AContentFileWithoutTheProgramsTablesStopsTheRunWithOneMessageNamingIt) {
    for (const bool onThread : {false, true}) {
        SCOPED_TRACE(onThread ? "opened on a thread" : "opened in the start");
        testsupport::ProgramFixture fx({}, false);
        const QString content = mdlGlobalConst::ContentDatabasePath();
        QFile::remove(content);
        {
            auto db = platform::Database::Open(content, platform::Database::Mode::ReadWriteCreate);
            db->Execute("CREATE TABLE Users (UserName TEXT)");
        }
        const StartUp::Outcome outcome = PrepareRunOpening(onThread);
        EXPECT_TRUE(outcome.Failure.startsWith("Tolvane cannot start: ")) << outcome.Failure.toStdString();
        EXPECT_TRUE(outcome.Failure.contains(content)) << outcome.Failure.toStdString();
        EXPECT_TRUE(outcome.Failure.contains("not a Tolvane content database")) << outcome.Failure.toStdString();
    }
}

// Overwrites the header of the page that holds the Users table of the learners' file, and marks the file
// changed, so that a connection open on it reads the page again.
void DamageTheUsersTable(const QString& learners) {
    int page = 0;
    int pageSize = 0;
    {
        auto file = platform::Database::Open(learners, platform::Database::Mode::ReadOnly);
        page = file->OpenRecordset("SELECT rootpage FROM sqlite_master WHERE name = 'Users'").Fields(0).ToInt();
        pageSize = file->OpenRecordset("PRAGMA page_size").Fields(0).ToInt();
    }
    QFile file(learners);
    ASSERT_TRUE(page > 1 && file.open(QIODevice::ReadWrite));
    file.seek(qint64(page - 1) * pageSize);
    file.write(QByteArray(8, '\xff'));
    // The file change counter.
    file.seek(24);
    file.write(QByteArray("\x7f\x7f\x7f\x7f", 4));
}

// A learners' file damaged after it was checked: the start's read of the user's row names the file, says it
// is damaged and what to do, and shows no statement.
TEST(StartUp, ALearnersFileFoundDamagedWhenTheUserIsReadStopsTheRunWithOneMessageNamingIt) {
    testsupport::ProgramFixture fx({}, false);
    // The start reads the reserved account, whose row is in the damaged table (a name without a row is
    // looked up in the index alone).
    platform::DeleteSetting(kAppName, kSection);
    const QString learners = mdlGlobalConst::LearnersDatabasePath();
    auto firstSteps = std::async(std::launch::deferred, StartUp::RunFirstSteps);
    auto prepared = std::async(std::launch::deferred, [&learners] {
        StartUp::PrepareLearners();
        DamageTheUsersTable(learners);
    });
    EXPECT_EQ(StartUp::PrepareRun(firstSteps).Failure, "");
    EXPECT_EQ(StartUp::JoinLearners(prepared).Failure,
              "Tolvane cannot start: " + platform::LearnersFileMessage(platform::DataFault::Damaged, learners));
}

// A learners' file its check refuses: the steps of the content file go on (the first window shows), and the
// learners' file stops the run with one message naming it in the words of what was found, left as it was.
// Only a damaged file is to be moved aside for a new, empty one; a whole file a database tool put in
// write-ahead mode is to be turned back, and one that asks for a later engine is for a newer Tolvane.
TEST(StartUp, ALearnersFileRefusedByItsCheckStopsTheRunOnceTheWindowIsShownToldByItsCause) {
    // A whole learners' file of the program's, then changed as the case says.
    const auto whole = [](const QString& learners) {
        platform::PrepareLearnersFile(mdlGlobalConst::ContentDatabasePath(), learners);
    };
    const auto byTheTool = [](const QString& learners, const char* statement) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(QFile::encodeName(learners).constData(), &db), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db, statement, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        sqlite3_close(db);
    };
    const struct {
        const char* name;
        std::function<void(const QString&)> make;
        platform::DataFault told;
    } cases[] = {
        {"no database at all",
         [](const QString& learners) {
             QFile file(learners);
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
             file.write(QByteArray(4096, 'x'));
         },
         platform::DataFault::Damaged},
        {"a whole file in write-ahead mode",
         [&](const QString& learners) {
             whole(learners);
             byTheTool(learners, "PRAGMA journal_mode=WAL");
         },
         platform::DataFault::WriteAhead},
        {"a whole file that asks for a later engine",
         [&](const QString& learners) {
             whole(learners);
             QFile file(learners);
             ASSERT_TRUE(file.open(QIODevice::ReadWrite));
             file.seek(18);
             file.write("\x03\x03", 2);
         },
         platform::DataFault::LaterEngine},
    };
    for (const auto& c : cases) {
        for (const bool onThread : {false, true}) {
            SCOPED_TRACE(c.name);
            SCOPED_TRACE(onThread ? "checked on a thread" : "checked in the start");
            testsupport::ProgramFixture fx({}, false);
            const QString learners = mdlGlobalConst::LearnersDatabasePath();
            QDir().mkpath(QFileInfo(learners).absolutePath());
            c.make(learners);
            QFile file(learners);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            const QByteArray bytes = file.readAll();
            file.close();
            const std::launch where = onThread ? std::launch::async : std::launch::deferred;
            auto firstSteps = std::async(where, StartUp::RunFirstSteps);
            auto prepared = std::async(where, StartUp::PrepareLearners);
            EXPECT_EQ(StartUp::PrepareRun(firstSteps).Failure, "");
            EXPECT_EQ(StartUp::JoinLearners(prepared).Failure,
                      "Tolvane cannot start: " + platform::LearnersFileMessage(c.told, learners));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            EXPECT_EQ(file.readAll(), bytes);
        }
    }
}

// The start's own save sets the unreadable file aside: the notice says where it was kept.
TEST(StartUp, AnUnreadableSettingsFileGivesOneNoticeAndTheDefaults) {
    testsupport::ProgramFixture fx({}, false);
    const QString ini = testsupport::TestRoot() + "/config/Kelmor/Kelmor.ini";
    QDir().mkpath(QFileInfo(ini).absolutePath());
    QFile f(ini);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    const QByteArray text = "[TolvaneDemo\nCurrentUser=Somebody\n\x01\x02\xff garbage [[[";
    f.write(text);
    f.close();
    const StartUp::Outcome outcome = PrepareRunOpening(false);
    EXPECT_EQ(outcome.Failure, "");
    EXPECT_EQ(mdlGlobalConst::gCurrentUser, "DefaultUser");
    EXPECT_TRUE(outcome.Notice.contains("could not be read. It was kept as '" + ini + ".unreadable'"))
        << outcome.Notice.toStdString();
    QFile kept(ini + ".unreadable");
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), text);
    QFile::remove(ini + ".unreadable");
}

TEST(StartUp, ASettingsStoreThatCannotBeWrittenGivesOneNoticeAndTheRunGoesOn) {
    testsupport::ProgramFixture fx({}, false);
    // A plain file where the application's settings folder belongs: nobody, root included, can write there.
    const QString folder = testsupport::TestRoot() + "/config/Kelmor";
    QDir(folder).removeRecursively();
    QFile blocker(folder);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const StartUp::Outcome outcome = PrepareRunOpening(false);
    QFile::remove(folder);
    EXPECT_EQ(outcome.Failure, "");
    EXPECT_TRUE(outcome.Notice.contains("could not be saved")) << outcome.Notice.toStdString();
    // Why, and where: the learner or the person who looks after the computer can act on it.
    EXPECT_TRUE(outcome.Notice.contains(folder + "/Kelmor.ini")) << outcome.Notice.toStdString();
    EXPECT_EQ(mdlGlobalConst::gCurrentUser, "DefaultUser");
    EXPECT_NE(mdlGlobalConst::gDatabase, nullptr);
}

// A link at the settings file's name, as the start finds it: the run is the user the file it leads to names, and a
// file no save replaces is told once, with how to keep changes (a sign-in's save failing for the cause the start
// told says nothing more); where no settings can be read through it, the learner is told whose run it is before
// anything is stored under it. A link to a place not there is told as what it is: a file not there yet, or a folder
// missing on the way, which the learner makes.
TEST(StartUp, ALinkedSettingsFileGivesTheRunItsUserOrTellsWhoseRunItIs) {
    const QString ini = testsupport::TestRoot() + "/config/Kelmor/Kelmor.ini";
    const QByteArray theirs = "[TolvaneDemo]\nCurrentUser=Alice\nInstallPath=/opt/tolvane\n";
    const QString whoseRun = "\r\n\r\nThis run goes on as the user 'DefaultUser': the results of its papers are stored "
                             "under that user until you switch to another.";
    const QString notKept = "\r\n\r\nThe program goes on, but changes to the settings will not be kept until then.";
    enum class Told { Nothing, NotKept, WhoseRun, NotKeptAndWhoseRun };
    const bool root = ::geteuid() == 0;
    const struct {
        const char* name;
        std::function<void(const QString& file)> make;
        const char* user;
        Told told;
        bool needsLearner; // a mode refuses only an account other than root
        bool needsRoot;    // only root makes a file of another account's
    } links[] = {
        {"to the learner's own file", [&](const QString& file) { WriteAll(file, theirs); }, "Alice", Told::Nothing,
         false, false},
        {"to the learner's own read-only file",
         [&](const QString& file) {
             WriteAll(file, theirs);
             ::chmod(QFile::encodeName(file).constData(), 0400);
         },
         "Alice", Told::NotKept, true, false},
        {"to a file of another account's",
         [&](const QString& file) {
             WriteAll(file, theirs);
             EXPECT_EQ(::chown(QFile::encodeName(file).constData(), 65534, 65534), 0);
         },
         "Alice", Told::NotKept, false, true},
        {"that leads to no file", [](const QString&) {}, "DefaultUser", Told::WhoseRun, false, false},
        {"into a folder that is not there",
         [](const QString& file) { QDir(QFileInfo(file).absolutePath()).removeRecursively(); }, "DefaultUser",
         Told::NotKeptAndWhoseRun, false, false},
        {"to a folder", [](const QString& file) { QDir().mkpath(file); }, "DefaultUser", Told::NotKeptAndWhoseRun,
         false, false},
    };
    for (const auto& link : links) {
        if ((link.needsLearner && root) || (link.needsRoot && !root)) continue;
        SCOPED_TRACE(link.name);
        testsupport::ProgramFixture fx({}, false);
        const QString file = testsupport::MakeTempDir("start-dotfiles") + "/Kelmor.ini";
        link.make(file);
        // The last save of this process worked, as before any start: what the start tells is what it finds.
        ASSERT_TRUE(platform::SaveSetting(kAppName, kSection, "InstallPath", "/opt/tolvane"));
        QFile::remove(ini);
        ASSERT_TRUE(QFile::link(file, ini));

        const StartUp::Outcome outcome = PrepareRunOpening(false);
        EXPECT_EQ(outcome.Failure, "");
        EXPECT_EQ(mdlGlobalConst::gCurrentUser, link.user);
        switch (link.told) {
        case Told::Nothing:
            EXPECT_EQ(outcome.Notice, "");
            break;
        case Told::NotKept:
            EXPECT_EQ(outcome.Notice, platform::SettingsNotSavedMessage(kAppName) + notKept);
            EXPECT_TRUE(outcome.Notice.contains("install -m 600 '" + file + "' '" + ini + "'"))
                << outcome.Notice.toStdString();
            EXPECT_EQ(WholeBytes(file), theirs);
            break;
        case Told::WhoseRun:
            EXPECT_EQ(outcome.Notice, platform::SettingsLinkToNoFileMessage(kAppName) + whoseRun);
            EXPECT_FALSE(outcome.Notice.contains("could not be read")) << outcome.Notice.toStdString();
            break;
        case Told::NotKeptAndWhoseRun:
            EXPECT_EQ(outcome.Notice, platform::SettingsNotSavedMessage(kAppName) + notKept + whoseRun);
            break;
        }
        if (link.told == Told::NotKept || link.told == Told::NotKeptAndWhoseRun) {
            platform::ScopedDialogSeams dialogs;
            EXPECT_FALSE(mdlUser::SaveCurrentUser(nullptr));
            EXPECT_TRUE(dialogs.MessageBoxes().empty()) << "the cause the start told is told again";
        }
        mdlUser::SettingsNotSavedWasTold(std::nullopt);
        EXPECT_TRUE(QFileInfo(ini).isSymLink());
        QFile::remove(ini);
    }
}

// While the start waits for the learners' file's check, the window just shown is exposed (and so painted),
// but no timer runs: the main window's first tick would read the learners' file before it has joined.
TEST(StartUp, WhileTheLearnersFileIsCheckedTheShownWindowIsPaintedAndNoTimerRuns) {
    QWidget window;
    window.show();
    bool ticked = false;
    QTimer tick;
    tick.setSingleShot(true);
    QObject::connect(&tick, &QTimer::timeout, [&ticked] { ticked = true; });
    tick.start(1);
    // The check ends only once the window is shown, or after a while should it never be: the test never
    // hangs.
    std::promise<void> checked;
    std::promise<void> returned;
    std::future<void> learners = checked.get_future();
    auto guard = std::async(std::launch::async, [&checked, done = returned.get_future()] {
        done.wait_for(std::chrono::seconds(10));
        checked.set_value();
    });
    StartUp::ShowWhilePreparing(window, learners);
    returned.set_value();
    guard.get();
    ASSERT_NE(window.windowHandle(), nullptr);
    EXPECT_TRUE(window.windowHandle()->isExposed());
    EXPECT_FALSE(ticked);
    EXPECT_TRUE(QTest::qWaitFor([&ticked] { return ticked; }));
}

TEST(StartUp, CloseDBAndEndClosesTheDatabaseAndEndsTheLoopWithCodeZero) {
    testsupport::ProgramFixture fx;
    QTimer::singleShot(0, [] { mdlDB::CloseDBAndEnd(); });
    EXPECT_EQ(QCoreApplication::exec(), 0);
    EXPECT_EQ(mdlGlobalConst::gDatabase, nullptr);
}

// The real program, started with the test's environment.
class ProgramRun {
public:
    explicit ProgramRun(const QString& program = testsupport::ProgramDir() + "/Tolvane-Zedu",
                        const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
        process.setProcessEnvironment(environment);
        process.setProgram(program);
        process.start();
        EXPECT_TRUE(process.waitForStarted(10000));
    }
    ~ProgramRun() {
        if (process.state() == QProcess::NotRunning) return;
        process.kill();
        process.waitForFinished(10000);
    }
    ProgramRun(const ProgramRun&) = delete;
    ProgramRun& operator=(const ProgramRun&) = delete;

    // Whether the program ended by itself within a while, with code 0 and nothing written.
    ::testing::AssertionResult EndsSilently() {
        if (!process.waitForFinished(20000)) return ::testing::AssertionFailure() << "still running";
        if (process.exitStatus() != QProcess::NormalExit) return ::testing::AssertionFailure() << "killed";
        // Qt itself says so when the runtime folder is not set, before the program runs code of its own.
        const QString errors = QString::fromLocal8Bit(process.readAllStandardError())
                                   .remove(QRegularExpression("^QStandardPaths: XDG_RUNTIME_DIR not set[^\n]*\n",
                                                              QRegularExpression::MultilineOption));
        const QByteArray output = process.readAllStandardOutput();
        if (process.exitCode() != 0 || !errors.isEmpty() || !output.isEmpty()) {
            return ::testing::AssertionFailure() << "code " << process.exitCode() << ", said \"" << output.constData()
                                                 << errors.toStdString() << "\"";
        }
        return ::testing::AssertionSuccess();
    }

    QProcess process;
};

// The lock a running copy holds: it is kept beside the learners' file, which every copy of the program
// started with this environment uses.
QString LockFile() { return mdlGlobalConst::LearnersDatabasePath() + ".lock"; }

// Whether a process holds the system's lock (flock) on the file at path, as the kernel lists it: its device as
// hexadecimal major and minor numbers, then its inode.
bool Flocked(const QString& path) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return false;
    const QString file = QString::asprintf("%02x:%02x:%lu", major(st.st_dev), minor(st.st_dev), ulong(st.st_ino));
    QFile locks("/proc/locks");
    if (!locks.open(QIODevice::ReadOnly)) return false;
    for (const QByteArray& line : locks.readAll().split('\n')) {
        const QStringList fields = QString::fromLatin1(line).simplified().split(' ');
        if (fields.value(1) == "FLOCK" && fields.contains(file)) return true;
    }
    return false;
}

// Waits until a starting copy holds its lock: it takes it before it opens anything, the learners' file's own where
// that file is there, else a lock file beside it.
bool LockTaken() {
    return QTest::qWaitFor([] { return QFile::exists(LockFile()) || Flocked(mdlGlobalConst::LearnersDatabasePath()); },
                           20000);
}

// Whether the program's end-signal watcher exists, the start's last piece of wiring before its windows: the
// watcher's pipe joins the three the program was started with.
bool WatchesEndSignals(const ProgramRun& run) {
    return QTest::qWaitFor(
        [&] {
            const QDir fds(QStringLiteral("/proc/%1/fd").arg(run.process.processId()));
            int pipes = 0;
            for (const QFileInfo& fd : fds.entryInfoList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
                if (fd.symLinkTarget().contains(QLatin1String("pipe:"))) ++pipes;
            }
            return pipes >= 5;
        },
        20000);
}

// The real program: a second start ends at once, silently and with code 0, while the first runs; also where
// one of them was started without a runtime folder (su, ssh without a login session).
TEST(StartUp, ASecondCopyOfTheProgramEndsAtOnceAndSilently) {
    const struct {
        const char* name;
        bool firstHasRuntime;
        bool secondHasRuntime;
    } cases[] = {
        {"both in a session", true, true},
        {"neither in a session", false, false},
        {"the first in a session", true, false},
        {"the second in a session", false, true},
    };
    const auto environment = [](bool runtime) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        if (!runtime) environment.remove("XDG_RUNTIME_DIR");
        return environment;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A copy killed by an earlier run leaves its lock file behind.
        QFile::remove(LockFile());
        ProgramRun first(testsupport::ProgramDir() + "/Tolvane-Zedu", environment(c.firstHasRuntime));
        EXPECT_TRUE(LockTaken());

        ProgramRun second(testsupport::ProgramDir() + "/Tolvane-Zedu", environment(c.secondHasRuntime));
        EXPECT_TRUE(second.EndsSilently());
        EXPECT_EQ(first.process.state(), QProcess::Running);
    }
}

// Two installed copies of the program, one learners' file: the second ends at once as well.
TEST(StartUp, AnotherInstalledCopyOnTheSameLearnersFileEndsAtOnce) {
    const QString installed = testsupport::ProgramDir();
    const QString other = testsupport::MakeTempDir("other-install");
    for (const QFileInfo& entry : QDir(installed).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        const QString target = other + "/" + entry.fileName();
        // The program is linked, not copied: where it runs from names its folder.
        const bool placed = entry.fileName() == "Tolvane-Zedu"
                                ? ::link(QFile::encodeName(entry.absoluteFilePath()).constData(),
                                         QFile::encodeName(target).constData()) == 0 ||
                                      QFile::copy(entry.absoluteFilePath(), target)
                                : QFile::link(entry.absoluteFilePath(), target);
        ASSERT_TRUE(placed) << target.toStdString();
    }
    const QString lockFile = LockFile();
    QFile::remove(lockFile);
    ProgramRun first;
    ASSERT_TRUE(LockTaken());
    ProgramRun second(other + "/Tolvane-Zedu");
    EXPECT_TRUE(second.EndsSilently());
    EXPECT_EQ(first.process.state(), QProcess::Running);
}

// Qt's print support is loaded with the first print, never by a start: not at exec, nor while the start
// builds its screen and shows its splash.
TEST(StartUp, AStartThatNeverPrintsLeavesQtsPrintSupportUnloaded) {
    const QString lockFile = LockFile();
    QFile::remove(lockFile);
    ProgramRun run;
    ASSERT_TRUE(LockTaken());
    ASSERT_TRUE(WatchesEndSignals(run));
    const auto mapped = [&run] {
        QFile maps(QStringLiteral("/proc/%1/maps").arg(run.process.processId()));
        return maps.open(QIODevice::ReadOnly) ? maps.readAll() : QByteArray();
    };
    EXPECT_TRUE(mapped().contains("libQt6Widgets")) << "the program's libraries are mapped by now";
    EXPECT_FALSE(QTest::qWaitFor(
        [&] {
            const QByteArray now = mapped();
            return now.contains("libQt6PrintSupport") || now.contains("libtvprint");
        },
        1500));
}

// Ended by a signal (the session's end, a closed terminal, Ctrl+C), the program ends in order: code 0, its
// lock given back; once its watcher exists, through its "exit" command. What happens to a running paper
// then is tested with the exam papers.
TEST(StartUp, ASignalToEndTheProgramEndsItInOrder) {
    const QString lockFile = LockFile();
    for (const bool started : {false, true}) {
        for (const int signal : EndSignals::Signals()) {
            SCOPED_TRACE(started ? "once its watcher exists" : "as soon as it holds its lock");
            SCOPED_TRACE(strsignal(signal));
            QFile::remove(lockFile);
            ProgramRun run;
            ASSERT_TRUE(LockTaken());
            if (started) {
                ASSERT_TRUE(WatchesEndSignals(run));
            }
            ::kill(pid_t(run.process.processId()), signal);
            EXPECT_TRUE(run.EndsSilently());
            EXPECT_FALSE(QFile::exists(lockFile));
        }
    }
}

// A display number no X server here answers on.
QString AbsentDisplay() {
    for (int n = 990;; ++n) {
        if (!QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n)) &&
            !QFileInfo::exists(QStringLiteral("/tmp/.X%1-lock").arg(n))) {
            return ':' + QString::number(n);
        }
    }
}

// The test's environment with fresh data and config folders under home.
QProcessEnvironment FreshFolders(const QString& home) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_DATA_HOME", home + "/data");
    environment.insert("XDG_CONFIG_HOME", home + "/config");
    return environment;
}

// Whether a first start in FreshFolders(home) has made, within a while, the files a first start makes: the
// learners' file and the settings file, each written whole before it is given its name. The window does not
// wait for them, so a start that shows it may not have made them yet.
bool MadeItsFiles(const QString& home) {
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    const QStringList files{home + "/data" + mdlGlobalConst::LearnersFileAsNamed().mid(data.size()),
                            home + "/config" + platform::SettingsFolder(kAppName).mid(config.size()) + '/' + kAppName +
                                ".ini"};
    return QTest::qWaitFor(
        [&files] {
            return std::all_of(files.cbegin(), files.cend(), [](const QString& file) { return QFile::exists(file); });
        },
        20000);
}

// A start that can reach no display, by every road the program looks for one on: none named, an X display
// that does not answer, the X platform asked for with no display named. It ends at once with code 1 and tells
// so in one line, Qt's own lines kept back; of the program's files it leaves only what a finished first start
// leaves (never its lock, nor anything half written).
TEST(StartUp, AStartThatCanReachNoDisplaySaysSoInOneLineAndLeavesOnlyWhatAFinishedStartLeaves) {
    const QString finishedHome = testsupport::MakeTempDir("finished-start");
    {
        ProgramRun finished(testsupport::ProgramDir() + "/Tolvane-Zedu", FreshFolders(finishedHome));
        ASSERT_TRUE(WatchesEndSignals(finished));
        ASSERT_TRUE(MadeItsFiles(finishedHome));
        ::kill(pid_t(finished.process.processId()), SIGTERM);
        ASSERT_TRUE(finished.EndsSilently());
    }
    const QStringList leftByAFinishedStart = startuptest::FilesUnder(finishedHome);
    ASSERT_FALSE(leftByAFinishedStart.isEmpty());
    // A file a finished start leaves, or a folder it leaves (with files in it).
    const auto leftByAFinishedStartToo = [&leftByAFinishedStart](const QString& left) {
        return std::any_of(leftByAFinishedStart.cbegin(), leftByAFinishedStart.cend(), [&left](const QString& each) {
            return each == left || (left.endsWith('/') && each.startsWith(left));
        });
    };

    const struct {
        const char* name;
        QString display;
        QString platform;
    } roads[] = {
        {"no display named", {}, {}},
        {"an X display that does not answer", AbsentDisplay(), "xcb"},
        {"the X platform with no display named", {}, "xcb"},
    };
    for (const auto& road : roads) {
        SCOPED_TRACE(road.name);
        const QString home = testsupport::MakeTempDir("no-display");
        QProcessEnvironment environment = FreshFolders(home);
        environment.remove("WAYLAND_DISPLAY");
        for (const auto& [variable, value] : {std::pair{"DISPLAY", road.display}, {"QT_QPA_PLATFORM", road.platform}}) {
            if (value.isEmpty()) {
                environment.remove(variable);
            } else {
                environment.insert(variable, value);
            }
        }
        ProgramRun run(testsupport::ProgramDir() + "/Tolvane-Zedu", environment);
        ASSERT_TRUE(run.process.waitForFinished(20000));
        EXPECT_EQ(run.process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(run.process.exitCode(), 1);
        EXPECT_EQ(QString::fromLocal8Bit(run.process.readAllStandardError()),
                  StartUp::NoDisplayMessage(environment) + '\n');
        EXPECT_EQ(run.process.readAllStandardOutput(), QByteArray());
        for (const QString& left : startuptest::FilesUnder(home)) {
            EXPECT_TRUE(leftByAFinishedStartToo(left))
                << left.toStdString() << " is left, which a finished start does not leave";
        }
    }
}

// Qt ends a start for causes other than a display it cannot reach (here a platform it has no plugin for): that
// end is told in Qt's own words, never as no display, and it too leaves nothing a finished start would not.
TEST(StartUp, AStartThatQtEndsForAnotherCauseIsToldInQtsWordsAndLeavesNothing) {
    const QString home = testsupport::MakeTempDir("no-plugin");
    QProcessEnvironment environment = FreshFolders(home);
    environment.insert("QT_QPA_PLATFORM", "nosuchplatform");
    ProgramRun run(testsupport::ProgramDir() + "/Tolvane-Zedu", environment);
    ASSERT_TRUE(run.process.waitForFinished(20000));
    EXPECT_EQ(run.process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(run.process.exitCode(), 1);
    const QString told = QString::fromLocal8Bit(run.process.readAllStandardError());
    EXPECT_TRUE(told.contains("nosuchplatform")) << told.toStdString();
    EXPECT_FALSE(told.contains(StartUp::NoDisplayMessage(environment))) << told.toStdString();
    for (const QString& left : startuptest::FilesUnder(home)) {
        EXPECT_FALSE(left.endsWith(".lock")) << left.toStdString() << " is left";
    }
}

} // namespace

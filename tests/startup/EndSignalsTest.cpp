// A signal to end the program, sent while a paper runs: the paper is ended as its clock would end it, its
// points stored, and the program ends in order.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QScopeGuard>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <csignal>
#include <cstring>
#include <functional>
#include <memory>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

#include "exams/ExamFixture.h"

#include "app/frmMsg.h"
#include "app/frmSplash.h"
#include "controls/UcMenuTolvane.h"
#include "exams/ExamStart.h"
#include "exams/PaperEnd.h"
#include "navigation/mdlMenuClick.h"
#include "platform/DataFault.h"
#include "platform/Database.h"
#include "platform/Settings.h"
#include "startup/EndSignals.h"
#include "startup/StartUp.h"
#include "support/HeldFile.h"
#include "support/TestEnvironment.h"

namespace {

class EndBySignal : public examtest::ExamTest {
protected:
    // Runs the event loop until the program ends, at most a few seconds; its exit code.
    static int RunUntilTheEnd() {
        QObject scope;
        QTimer::singleShot(5000, &scope, [] { QCoreApplication::exit(2); });
        return QCoreApplication::exec();
    }
};

TEST_F(EndBySignal, ARunningPaperIsStoredAndTheProgramEndsInOrder) {
    for (const int signal : EndSignals::Signals()) {
        SCOPED_TRACE(strsignal(signal));
        mdlGlobalConst::EnsureDBOpen();
        fx.Db().Execute("DELETE FROM ExamResults");
        mdlExams::StartPaper(1, 3, 1, 3, *MainScreen());
        // Two right answers on the part in front, not yet taken into the paper.
        Front()->Type(1, "1");
        Front()->Type(2, "3");
        {
            const EndSignals watching(StartUp::EndRun);
            ::raise(signal);
            EXPECT_EQ(RunUntilTheEnd(), 0);
        }
        EXPECT_EQ(Forms::Count(), 0);
        EXPECT_EQ(mdlGlobalConst::gDatabase, nullptr);
        EXPECT_FALSE(mdlExams::GetExamState().IsActive);
        EXPECT_TRUE(Messages().isEmpty());
        EXPECT_TRUE(seams.ErrorReports().isEmpty());
        mdlGlobalConst::EnsureDBOpen();
        EXPECT_EQ(StoredRows(), QStringList({"Anna Berg|1||2||open"}));
        navtest::ScopedOpenWindows::RunDeferredDeletes();
    }
}

// A paper ended by a signal keeps its answers with its points: at the next start "exam results" opens its
// review, with each answer beside the right one.
TEST_F(EndBySignal, APapersAnswersAreInItsReviewAtTheNextStart) {
    for (const int signal : EndSignals::Signals()) {
        SCOPED_TRACE(strsignal(signal));
        mdlGlobalConst::EnsureDBOpen();
        fx.Db().Execute("DELETE FROM ExamResults");
        mdlExams::StartPaper(1, 3, 1, 3, *MainScreen());
        // Question 1 right, question 2 wrong, question 3 left.
        Front()->Type(1, "1");
        Front()->Type(2, "2");
        {
            const EndSignals watching(StartUp::EndRun);
            ::raise(signal);
            EXPECT_EQ(RunUntilTheEnd(), 0);
        }
        navtest::ScopedOpenWindows::RunDeferredDeletes();

        mdlGlobalConst::EnsureDBOpen();
        ExerciseScreen* main = MainScreen();
        QObject scope;
        QList<QStringList> reviewed;
        QString total;
        examtest::WhenListShown(&scope, [&](frmExamResults& list) {
            examtest::WhenShown<frmPaperReview>(&scope, [&](frmPaperReview& review) {
                total = review.Total()->text();
                reviewed = review.ShownLines();
                QTest::keyClick(&review, Qt::Key_Escape);
            });
            QTest::keyClick(list.Lines(), Qt::Key_Return);
            QTest::keyClick(&list, Qt::Key_Escape);
        });
        main->mnTV(1)->setParentMenu("0:exam results");
        mdlMenu::MenuClick(main, 1, 0, "all exam results", false, 0, 0);
        EXPECT_EQ(total, "Use of English, exam 1: 1 of 7 points");
        ASSERT_GE(reviewed.size(), 3);
        EXPECT_EQ(reviewed[0], QStringList({"1", "Question 1", "1", "1", "1 / 1"}));
        EXPECT_EQ(reviewed[1], QStringList({"2", "Question 2", "2", "3", "0 / 1"}));
        EXPECT_EQ(reviewed[2], QStringList({"3", "Question 3", "(nothing answered)", "2", "0 / 1"}));
        EXPECT_TRUE(seams.ErrorReports().isEmpty()) << seams.ErrorReports().join("\n").toStdString();
        windows.Clear();
    }
}

// The settings file is a link (as a dotfile manager makes it) to a file naming the user: the run the start
// makes is that user's, and a paper it ends on a signal is stored under that user's account.
TEST_F(EndBySignal, APaperOfARunWhoseSettingsALinkLeadsToIsStoredUnderTheUserTheyName) {
    mdlGlobalConst::EnsureDBOpen();
    fx.Db().Execute("DELETE FROM ExamResults");
    fx.Db().Execute("INSERT INTO Users (Username, Password, FirstName, LastName) VALUES (?, ?, ?, ?)",
                    {"alice", "none", "Alice", "Lund"});
    const QString settings = platform::SettingsFolder(mdlGlobalConst::kAppName);
    const QString ini = settings + '/' + mdlGlobalConst::kAppName + ".ini";
    const QString dotfile = testsupport::MakeTempDir("dotfiles") + "/Kelmor.ini";
    const QByteArray theirs =
        "[TolvaneDemo]\nCurrentUser=alice\nInstallPath=" + QFile::encodeName(fx.Folder().chopped(1)) +
        "\n\n[TolvaneDemo\\printing]\nTopMargin=7\n";
    {
        QFile file(dotfile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(theirs);
    }
    ASSERT_TRUE(QDir().mkpath(settings));
    QFile::remove(ini);
    ASSERT_TRUE(QFile::link(dotfile, ini));
    // The link goes with the test even where an assertion ends it, so that no later test reads its user.
    const auto unlink = qScopeGuard([&] { QFile::remove(ini); });
    mdlGlobalConst::gCurrentUser = mdlGlobalConst::kDefaultUser;

    const StartUp::FirstSteps steps = StartUp::RunFirstSteps();
    EXPECT_EQ(steps.Notice, "");
    mdlGlobalConst::gCurrentUser = steps.CurrentUser;
    mdlExams::StartPaper(1, 3, 1, 3, *MainScreen());
    Front()->Type(1, "1");
    {
        const EndSignals watching(StartUp::EndRun);
        ::raise(SIGTERM);
        EXPECT_EQ(RunUntilTheEnd(), 0);
    }
    mdlGlobalConst::EnsureDBOpen();
    platform::Recordset rows = fx.Db().OpenRecordset("SELECT Account FROM ExamResults");
    ASSERT_EQ(rows.RecordCount(), 1);
    EXPECT_EQ(rows.Fields("Account").ToString(), "alice");
    EXPECT_EQ(StoredRows(), QStringList({"Alice Lund|1||1||open"}));
    EXPECT_TRUE(QFileInfo(ini).isSymLink());
    QFile file(dotfile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), theirs) << "the file the link leads to is left as it was";
    navtest::ScopedOpenWindows::RunDeferredDeletes();
}

TEST_F(EndBySignal, APaperThatCannotBeStoredIsSaidSoInPlainWordsAndTheProgramEndsWithAFailure) {
    const int usualStoreWait = std::exchange(mdlExams::gPaperRun.storeWaitMs, 0);
    mdlExams::StartPaper(1, 3, 1, 3, *MainScreen());
    Front()->Type(1, "1");
    testsupport::HeldFile hold(mdlGlobalConst::LearnersDatabasePath());
    int code = 0;
    testing::internal::CaptureStderr();
    {
        const EndSignals watching(StartUp::EndRun);
        ::raise(SIGTERM);
        code = StartUp::ExitCode(RunUntilTheEnd());
    }
    const QString said = QString::fromStdString(testing::internal::GetCapturedStderr());
    hold.Release();
    mdlExams::gPaperRun.storeWaitMs = usualStoreWait;
    EXPECT_EQ(code, mdlExams::kResultNotStoredExitCode);
    EXPECT_EQ(said,
              "Tolvane: the result of the Use of English paper was not stored. " +
                  platform::LearnersFileMessage(platform::DataFault::InUse, mdlGlobalConst::LearnersDatabasePath()) +
                  "\nTolvane has kept a note of it and tells you of it at the next start.\n");
    EXPECT_EQ(Forms::Count(), 0);
    EXPECT_FALSE(mdlExams::GetExamState().IsActive);
    mdlGlobalConst::EnsureDBOpen();
    EXPECT_TRUE(StoredRows().isEmpty());
    navtest::ScopedOpenWindows::RunDeferredDeletes();
}

TEST_F(EndBySignal, WithoutAPaperTheProgramJustEndsAndTheSignalsAreGivenBack) {
    MainScreen();
    {
        const EndSignals watching(StartUp::EndRun);
        ::raise(SIGTERM);
        EXPECT_EQ(RunUntilTheEnd(), 0);
    }
    mdlGlobalConst::EnsureDBOpen();
    EXPECT_TRUE(StoredRows().isEmpty());
    for (const int signal : EndSignals::Signals()) {
        struct sigaction handling {};
        ::sigaction(signal, nullptr, &handling);
        EXPECT_EQ(handling.sa_handler, SIG_DFL) << strsignal(signal);
    }
    navtest::ScopedOpenWindows::RunDeferredDeletes();
}

// The start's early end hands over to the watcher: once both are gone the signals are handled as before
// the start, never by the early end again (it would remove a lock file another copy may hold by then).
TEST(EarlyEnd, HandsOverToTheWatcherAndNeverComesBack) {
    {
        auto early = std::make_unique<EarlyEnd>();
        early->Arm(QStringLiteral("/nonexistent/tolvane-test.lock"));
        const EndSignals watching([] {});
        early.reset();
    }
    for (const int signal : EndSignals::Signals()) {
        struct sigaction handling {};
        ::sigaction(signal, nullptr, &handling);
        EXPECT_EQ(handling.sa_handler, SIG_DFL) << strsignal(signal);
    }
}

// A signal to end before the watcher exists removes the lock the start holds, and only that: a file of
// someone else's put at its name stays.
TEST(EarlyEnd, RemovesItsOwnLockAndNothingPutInItsPlace) {
    const struct {
        const char* name;
        QByteArray found; // what lies at the lock's name when the signal comes
        bool removed;
    } cases[] = {
        {"the lock", QByteArray::number(qint64(::getpid())) + '\n', true},
        {"a file of the learner's", "The learner's own words.\n", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString lock = testsupport::MakeTempDir("early-lock") + "/learners.sqlite.lock";
        QFile file(lock);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.found);
        file.close();
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            EarlyEnd early;
            early.Arm(lock);
            ::raise(SIGTERM);
            ::_exit(3);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0);
        EXPECT_EQ(QFileInfo::exists(lock), !c.removed);
        if (!c.removed) {
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            EXPECT_EQ(file.readAll(), c.found);
        }
    }
}

// A signal that arrives while modal windows are open closes them as Escape would, the innermost first, and
// the end runs from the outermost loop once the code that opened them has had its answers.
class EndDuringAModalWindow : public ::testing::Test {
protected:
    // The end as the program runs it, noted.
    void End() {
        events << "end";
        QCoreApplication::exit(0);
    }

    // Asks a question whose focused button is "Yes", depth questions deep; the innermost raises the signal.
    void Ask(int depth) {
        QTimer::singleShot(0, [this, depth] {
            if (depth > 1) {
                Ask(depth - 1);
            } else {
                ::raise(SIGTERM);
            }
        });
        platform::MessageBoxRequest question;
        question.yes = true;
        question.no = true;
        question.message = QStringLiteral("Would you really like to delete user anna?");
        const platform::MsgButton answer = frmMsg::Show(question);
        events << QStringLiteral("question %1 answered %2").arg(depth).arg(answer == platform::MsgYes ? "yes" : "no");
    }

    // Runs the event loop until the end, at most a few seconds; its exit code.
    static int RunUntilTheEnd() {
        QObject scope;
        QTimer::singleShot(5000, &scope, [] { QCoreApplication::exit(2); });
        return QApplication::exec();
    }

    QStringList events;
};

TEST_F(EndDuringAModalWindow, TheQuestionsAreAnsweredAsEscapeWouldAndTheEndRunsFromTheOutermostLoop) {
    for (const int depth : {1, 2}) {
        SCOPED_TRACE(depth);
        events.clear();
        const EndSignals watching([this] { End(); });
        QTimer::singleShot(0, [this, depth] { Ask(depth); });
        EXPECT_EQ(RunUntilTheEnd(), 0);
        QStringList expected;
        for (int level = 1; level <= depth; ++level) expected << QStringLiteral("question %1 answered no").arg(level);
        EXPECT_EQ(events.join(" / "), (expected << "end").join(" / "));
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
}

TEST_F(EndDuringAModalWindow, AnEndDuringTheSplashRunsOnceTheMainLoopHasStarted) {
    const EndSignals watching([this] { End(); });
    {
        frmSplash splash;
        QTimer::singleShot(0, &splash, [] { ::raise(SIGHUP); });
        splash.exec();
        events << "splash closed";
        EXPECT_EQ(splash.result(), QDialog::Rejected) << "closed by the signal, before its bar was full";
    }
    EXPECT_EQ(RunUntilTheEnd(), 0) << "the main loop ends without waiting for a second signal";
    EXPECT_EQ(events.join(" / "), "splash closed / end");
}

TEST_F(EndDuringAModalWindow, AWaitWithoutAWindowDoesNotHoldTheEndBack) {
    const EndSignals watching([this] { End(); });
    QTimer::singleShot(0, [this] {
        // A loop of its own, as a recording waits for its device, with no window to close.
        QEventLoop wait;
        QTimer::singleShot(0, [] { ::raise(SIGINT); });
        QTimer::singleShot(3000, &wait, &QEventLoop::quit);
        wait.exec();
        events << "wait returned";
    });
    EXPECT_EQ(RunUntilTheEnd(), 0);
    EXPECT_EQ(events.join(" / "), "end / wait returned");
}

// A question closed by the signal, after which its caller waits in a loop of its own (a recording's wait):
// the end waits for that loop without taking the processor from it.
TEST_F(EndDuringAModalWindow, AnEndHeldBackByAWaitAboveLooksAgainOnlyNowAndThen) {
    // Counts the looks the end queues on the watcher at once (a zero delay): an end that looked again at
    // every round of the wait shows here; its later looks, after a delay, run from a timer and do not.
    struct LookCounter : QObject {
        int looks = 0;
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::MetaCall) ++looks;
            return false;
        }
    } counter;
    EndSignals watching([this] { End(); });
    watching.installEventFilter(&counter);
    int looksDuringTheWait = -1;
    QTimer::singleShot(0, [&] {
        Ask(1);
        // The wait lasts a fixed number of rounds of its loop, not a time.
        QEventLoop wait;
        const int looksBefore = counter.looks;
        int rounds = 0;
        std::function<void()> round = [&] {
            if (++rounds == 200) return wait.quit();
            QTimer::singleShot(0, &wait, round);
        };
        QTimer::singleShot(0, &wait, round);
        wait.exec();
        looksDuringTheWait = counter.looks - looksBefore;
        events << "wait returned";
    });
    EXPECT_EQ(RunUntilTheEnd(), 0);
    EXPECT_EQ(events.join(" / "), "question 1 answered no / wait returned / end");
    EXPECT_LE(looksDuringTheWait, 2) << "not once for every round of the wait";
}

} // namespace

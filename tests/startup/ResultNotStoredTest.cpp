// A paper whose result cannot be stored as it ends, on every road out of the paper: the learners' file
// fails the write, the result is given up, and the next start tells the learner which paper of which day
// was not stored and its points, once; where no note can keep it, the learner is told at once to write it
// down, and nothing is promised for the next start.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QScopeGuard>
#include <QSessionManager>
#include <QTemporaryDir>
#include <QTimer>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

#include "exams/ExamFixture.h"
#include "exams/FileFaults.h"
#include "support/ScopedFolderSyncFailure.h"

#include "common/mdlError.h"
#include "exams/ExamStart.h"
#include "exams/PaperEnd.h"
#include "exams/UnstoredResults.h"
#include "platform/OwnFiles.h"
#include "platform/PrivateFiles.h"
#include "platform/Settings.h"
#include "startup/EndSignals.h"
#include "startup/SessionEnd.h"
#include "startup/StartUp.h"
#include "support/ScopedFileSizeLimit.h"
#include "support/ScopedImmutable.h"

// Named, so that the build's batches of test files do not mix its helpers with others'.
namespace notstored {
namespace {

const QString kNotToldAgain = "These results are not told again.";
const QString kOnePaper = "Tolvane could not store the result of this paper, so it is not among your exam results "
                          "and has no review:";

class ResultNotStoredDeathTest : public examtest::ExamTest {
protected:
    // A try to store waits for no other program here: the held file would be waited for in vain.
    ResultNotStoredDeathTest() : usualStoreWait_(std::exchange(mdlExams::gPaperRun.storeWaitMs, 0)) {
        for (const QString& folder : UnstoredResults::Folders(mdlExams::gPaperRun.learnersFile())) {
            QDir(folder).removeRecursively();
        }
        GTEST_FLAG_SET(death_test_style, "fast");
    }
    ~ResultNotStoredDeathTest() override { mdlExams::gPaperRun.storeWaitMs = usualStoreWait_; }

    // Paper 3 of exam 1 with two right answers on the part in front, not yet taken into the paper.
    void AnswerTwoPoints() {
        mdlGlobalConst::EnsureDBOpen();
        fx.Db().Execute("DELETE FROM ExamResults");
        mdlExams::StartPaper(1, 3, 1, 3, *MainScreen());
        Front()->Type(1, "1");
        Front()->Type(2, "3");
    }

    // Paper 3 with two points, ended by the clock while another program holds the learners' file; the learner
    // gives the result up.
    void LoseTwoPointsAtTheEnd() {
        AnswerTwoPoints();
        auto hold = std::make_unique<testsupport::HeldFile>(mdlGlobalConst::LearnersDatabasePath());
        seams.AnswerMessageBox(platform::MsgOK);
        seams.AnswerMessageBox(platform::MsgNo);
        mdlExams::EndPaper(false);
        hold.reset();
        PutAwayThePaper();
    }

    // The program's next start, as far as it tells what an earlier run could not store: what it showed.
    QStringList NextStart() {
        const std::size_t before = seams.PlatformMsgBoxes().size();
        StartUp::TellUnstoredResults();
        QStringList shown;
        for (std::size_t i = before; i < seams.PlatformMsgBoxes().size(); ++i) {
            shown << seams.PlatformMsgBoxes()[i].prompt;
        }
        return shown;
    }

    // A process that ended during the paper ended its own copy of it; here it still runs and is put away
    // unstored, with every window the test opened, and what it had still to tell.
    void PutAwayThePaper() {
        mdlExams::gExamState = ExamState{};
        mdlExams::gPaperRun.keptNowhere.clear();
        mdlMenu::ReturnToMainScreen(Forms::Front());
        navtest::ScopedOpenWindows::RunDeferredDeletes();
    }

private:
    int usualStoreWait_;
};

// Where a road out of a running paper may still tell the learner of a result no note could keep, besides the
// standard error stream, on which every road says it: in the message that ends the paper after the learner's
// answer to the question, in a message the program's end shows before the process ends, or both.
struct Telling {
    bool endsMessage;
    bool atTheEnd;
};
constexpr Telling kInTheEndsMessage{true, false};
constexpr Telling kAtTheEnd{false, true};
constexpr Telling kOnStandardErrorAlone{false, false};

// The roads out of a running paper on which its result is given up when the learners' file fails the
// write; each ends the paper as the learner or the desktop would. What the road said (on the standard error
// stream, and "shown: " and the text of each message it showed) must match said; a road run in a child
// process checks it there.
struct LosingRoad {
    std::string name;
    std::function<void(platform::ScopedDialogSeams&, const testing::Matcher<const std::string&>& said)> end;
    // The paper's points as the result kept them.
    std::optional<qint32> points;
    Telling telling;
};

// The standard error stream of this process while it lives, read through a pipe: a full disk (a file-size
// limit) lets no file take it.
class StandardErrorPipe {
public:
    StandardErrorPipe() : saved_(::dup(STDERR_FILENO)) {
        if (::pipe2(pipe_, O_CLOEXEC | O_NONBLOCK) == 0) ::dup2(pipe_[1], STDERR_FILENO);
    }
    ~StandardErrorPipe() {
        Restore();
        ::close(pipe_[0]);
    }
    StandardErrorPipe(const StandardErrorPipe&) = delete;
    StandardErrorPipe& operator=(const StandardErrorPipe&) = delete;

    // What was written, once the stream is its own again.
    std::string Read() {
        Restore();
        std::string text;
        char buffer[4096];
        for (ssize_t got; (got = ::read(pipe_[0], buffer, sizeof buffer)) > 0;) text.append(buffer, size_t(got));
        return text;
    }

private:
    void Restore() {
        if (saved_ < 0) return;
        std::fflush(stderr);
        ::dup2(saved_, STDERR_FILENO);
        ::close(std::exchange(saved_, -1));
        ::close(pipe_[1]);
    }
    int saved_;
    int pipe_[2] = {-1, -1};
};

// Words as the standard error stream says them: its lines end in LF alone, so a command copied from it carries
// no CR.
std::string OnStandardError(std::string text) {
    for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at)) text.erase(at, 1);
    return text;
}

// What the road said: the standard error stream, and each message shown, while it lives.
class Said {
public:
    explicit Said(const platform::ScopedDialogSeams& seams) : seams_(seams), before_(seams.MessageBoxes().size()) {}
    std::string Text() {
        std::string text = stream_.Read();
        for (std::size_t i = before_; i < seams_.MessageBoxes().size(); ++i) {
            text += "shown: " + seams_.MessageBoxes()[i].message.toStdString() + "\n";
        }
        return text;
    }

private:
    StandardErrorPipe stream_;
    const platform::ScopedDialogSeams& seams_;
    std::size_t before_;
};

// Runs end, which ends the process, in a child process whose messages go to its standard error stream; what
// that stream said, and how the child ended.
struct ChildEnd {
    int status = 0;
    std::string said;
};
ChildEnd InAChild(const std::function<void()>& end) {
    ChildEnd ended;
    int stream[2];
    if (::pipe2(stream, O_CLOEXEC) != 0) return ended;
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(stream[1], STDERR_FILENO);
        platform::SetMessageBoxHandler([](const platform::MessageBoxRequest& request) {
            std::fprintf(stderr, "shown: %s\n", qPrintable(request.message));
            return platform::MsgOK;
        });
        end();
        ::_exit(99);
    }
    ::close(stream[1]);
    char buffer[4096];
    for (ssize_t got; (got = ::read(stream[0], buffer, sizeof buffer)) > 0;) ended.said.append(buffer, size_t(got));
    ::close(stream[0]);
    ::waitpid(child, &ended.status, 0);
    return ended;
}

void EndBySignal(int signal) {
    const EndSignals watching(StartUp::EndRun);
    ::raise(signal);
    QObject scope;
    QTimer::singleShot(5000, &scope, [] { QCoreApplication::exit(2); });
    EXPECT_EQ(QCoreApplication::exec(), 0);
}

// Every road: the end of each signal of the program's list, the session's, the display's, the error
// report's Exit (also while the paper is being ended), and the learner's No or close at the question.
std::vector<LosingRoad> Roads() {
    std::vector<LosingRoad> roads;
    for (const int signal : EndSignals::Signals()) {
        roads.push_back({std::string("the signal ") + sigabbrev_np(signal),
                         [signal](auto& seams, const auto& said) {
                             Said saying(seams);
                             EndBySignal(signal);
                             EXPECT_THAT(saying.Text(), said);
                         },
                         2, kAtTheEnd});
    }
    const auto learnerAnswers = [](platform::MsgButton answer) {
        return [answer](platform::ScopedDialogSeams& seams, const testing::Matcher<const std::string&>& said) {
            Said saying(seams);
            const std::size_t asked = seams.MessageBoxes().size() + 1;
            seams.AnswerMessageBox(platform::MsgOK);
            seams.AnswerMessageBox(answer);
            mdlExams::EndPaper(false);
            ASSERT_GT(seams.MessageBoxes().size(), asked);
            // The question promises nothing the learner may not get.
            EXPECT_FALSE(seams.MessageBoxes()[asked].message.contains("next start"))
                << seams.MessageBoxes()[asked].message.toStdString();
            EXPECT_THAT(saying.Text(), said);
        };
    };
    const auto inAChild = [](std::function<void(platform::ScopedDialogSeams&)> end, int code) {
        return [end, code](platform::ScopedDialogSeams& seams, const testing::Matcher<const std::string&>& said) {
            const ChildEnd ended = InAChild([&] { end(seams); });
            EXPECT_TRUE(WIFEXITED(ended.status) && WEXITSTATUS(ended.status) == code) << ended.status;
            EXPECT_THAT(ended.said, said);
        };
    };
    roads.push_back({"the session manager's end",
                     [](auto& seams, const auto& said) {
                         Said saying(seams);
                         const SessionEnd watcher;
                         auto* manager = qGuiApp->findChild<QSessionManager*>();
                         ASSERT_NE(manager, nullptr);
                         emit qGuiApp->commitDataRequest(*manager);
                         EXPECT_THAT(saying.Text(), said);
                     },
                     // The session manager here lets no program speak to the learner.
                     2, kOnStandardErrorAlone});
    roads.push_back({"the display lost (the toolkit calls exit)", inAChild([](auto&) { std::exit(1); }, 1), 2,
                     kOnStandardErrorAlone});
    roads.push_back({"the error report's Exit",
                     inAChild(examtest::ExitFromAnErrorReport, mdlError::kExitFromReportCode), 2, kAtTheEnd});
    roads.push_back({"the error report's Exit while the paper is being ended",
                     inAChild(
                         [](platform::ScopedDialogSeams& seams) {
                             mdlError::SetBeforeExit([] { mdlExams::EndPaperAtExit(mdlExams::EndWindow::MayShow); });
                             seams.AnswerErrorReport(platform::ErrorReportChoice::Exit);
                             dynamic_cast<examtest::AnswerSheet*>(Forms::Front())->refuseAnswers = true;
                             mdlExams::EndPaper(false);
                         },
                         mdlError::kExitFromReportCode),
                     std::nullopt, kAtTheEnd});
    roads.push_back({"the learner says No to trying again", learnerAnswers(platform::MsgNo), 2, kInTheEndsMessage});
    // The end's Escape closes the question, then the message that tells the result given up, before the end
    // runs: the end tells it once more.
    roads.push_back({"a signal while the learner is asked to try again",
                     [](platform::ScopedDialogSeams& seams, const testing::Matcher<const std::string&>& said) {
                         Said saying(seams);
                         seams.AnswerMessageBox(platform::MsgOK);
                         seams.AnswerMessageBox(platform::MsgCancel);
                         mdlExams::EndPaper(false);
                         EndBySignal(SIGTERM);
                         EXPECT_THAT(saying.Text(), said);
                     },
                     2, Telling{true, true}});
    roads.push_back({"the learner closes the question", learnerAnswers(platform::MsgCancel), 2, kInTheEndsMessage});
    return roads;
}

// A failure of the learners' file, and where the note of the result given up may then go.
struct Fault {
    std::string name;
    // Makes the fault, and gives what ends it; nothing where this account cannot make it.
    std::function<std::function<void()>(testsupport::ProgramFixture&)> make;
    // How a note keeps the result for the next start.
    UnstoredResults::Keeping keeping;
    // Where none keeps it: the system error each notes folder refuses the note with, as the learner is told it.
    int refusedWith = 0;
};

// The folder locked against changes as the system lets this account lock it: by the flag that binds even
// root, or, for an account without that right, by its own rights. Nothing where neither holds.
std::function<void()> Locked(const QString& folder) {
    QDir().mkpath(folder);
    if (testsupport::SetImmutable(folder, true)) return [folder] { testsupport::SetImmutable(folder, false); };
    if (::geteuid() == 0) return {};
    const QByteArray name = QFile::encodeName(folder);
    ::chmod(name.constData(), 0500);
    return [name] { ::chmod(name.constData(), 0700); };
}

std::vector<Fault> Faults() {
    std::vector<Fault> faults;
    using UnstoredResults::Keeping;
    for (const examtest::FileFault& fault : examtest::kFileFaults) {
        faults.push_back({fault.name, fault.make, Keeping::Kept});
    }
    faults.push_back({"held by another program, and the disk fails to sync the notes folder",
                      [](testsupport::ProgramFixture& fx) -> std::function<void()> {
                          const QString folder = UnstoredResults::Folders(mdlGlobalConst::LearnersDatabasePath())[0];
                          platform::MakePrivatePath(folder);
                          auto failing = std::make_shared<testsupport::ScopedFolderSyncFailure>(folder);
                          const std::function<void()> held = examtest::kFileFaults[0].make(fx);
                          return [failing, held]() mutable {
                              held();
                              failing.reset();
                          };
                      },
                      Keeping::NotSynced});
    const auto learnersFolder = [] { return QFileInfo(mdlGlobalConst::LearnersDatabasePath()).absolutePath(); };
    faults.push_back({"no file may grow (a size limit of no bytes)",
                      [](auto&) -> std::function<void()> {
                          auto limit = std::make_shared<testsupport::ScopedFileSizeLimit>(0);
                          return [limit]() mutable { limit.reset(); };
                      },
                      Keeping::Nowhere, EFBIG});
    faults.push_back({"the learners' folder locked against changes",
                      [learnersFolder](auto&) { return Locked(learnersFolder()); }, Keeping::Kept});
    faults.push_back({"the learners' and the settings' folders locked against changes",
                      [learnersFolder](auto&) -> std::function<void()> {
                          const std::function<void()> learners = Locked(learnersFolder());
                          const std::function<void()> settings =
                              Locked(platform::SettingsFolder(mdlGlobalConst::kAppName));
                          if (!learners || !settings) {
                              if (learners) learners();
                              if (settings) settings();
                              return {};
                          }
                          return [learners, settings] {
                              settings();
                              learners();
                          };
                      },
                      // The flag's refusal (EPERM) is told in the same words.
                      Keeping::Nowhere, EACCES});
    return faults;
}

// On every road, whatever fails the learners' file: the result kept for the next start is told there once,
// and the learner was told it would be, and that a power cut may still lose it where the note's folder could not
// be synced; one no note could keep is told on the road, with its points to write down, in a window wherever one
// may still show, and the next start promises nothing.
TEST_F(ResultNotStoredDeathTest, OnEveryRoadAResultIsToldAtTheNextStartOnceOrAtOnceToWriteDown) {
    using testing::AllOf;
    using testing::HasSubstr;
    using testing::Not;
    for (const LosingRoad& road : Roads()) {
        for (const Fault& fault : Faults()) {
            SCOPED_TRACE(road.name);
            SCOPED_TRACE(fault.name);
            for (const QString& folder : UnstoredResults::Folders(mdlGlobalConst::LearnersDatabasePath())) {
                QDir(folder).removeRecursively();
            }
            AnswerTwoPoints();
            const UnstoredResults::Unstored result{"anna", 1, 3, platform::Now(), road.points};
            const bool kept = fault.keeping != UnstoredResults::Keeping::Nowhere;
            const bool synced = fault.keeping == UnstoredResults::Keeping::Kept;
            QList<UnstoredResults::Refusal> refused;
            if (!kept) {
                for (const QString& folder : UnstoredResults::Folders(mdlGlobalConst::LearnersDatabasePath())) {
                    refused << UnstoredResults::Refusal{folder, false, fault.refusedWith};
                }
            }
            // Told as the folders are while the fault lasts.
            const std::function<void()> end = fault.make(fx);
            if (!end) {
                PutAwayThePaper();
                continue;
            }
            const std::string keptNowhere = UnstoredResults::ToldKeptNowhere({{result, refused}}).toStdString();
            const std::string notSynced = UnstoredResults::kNotSynced.toStdString();
            testing::Matcher<const std::string&> said =
                AllOf(HasSubstr("Tolvane: the result of the Use of English paper was not stored."),
                      kept ? testing::Matcher<const std::string&>(Not(HasSubstr("kept nowhere else")))
                           : HasSubstr(OnStandardError(keptNowhere)),
                      kept && !synced ? testing::Matcher<const std::string&>(HasSubstr(notSynced))
                                      : Not(HasSubstr(notSynced)));
            const std::string shownAtTheEnd = "shown: " + keptNowhere;
            said = AllOf(said, road.telling.atTheEnd && !kept
                                   ? testing::Matcher<const std::string&>(HasSubstr(shownAtTheEnd))
                                   : Not(HasSubstr(shownAtTheEnd)));
            if (road.telling.endsMessage) {
                const auto ending = !kept    ? mdlExams::PaperEnding::LostKeptNowhere
                                    : synced ? mdlExams::PaperEnding::Lost
                                             : mdlExams::PaperEnding::LostNotSynced;
                said = AllOf(
                    said,
                    HasSubstr("shown: " +
                              mdlExams::ToldOfEnd(ending, "Use of English: 2 of 7 points", refused).toStdString()));
            }
            if (!road.telling.endsMessage && !road.telling.atTheEnd) said = AllOf(said, Not(HasSubstr("shown: ")));

            road.end(seams, said);
            end();
            mdlGlobalConst::EnsureDBOpen();
            EXPECT_TRUE(StoredRows().isEmpty());
            PutAwayThePaper();

            const QStringList told = NextStart();
            if (!kept) {
                EXPECT_TRUE(told.isEmpty()) << told.join('\n').toStdString();
                continue;
            }
            ASSERT_EQ(told.size(), 1);
            EXPECT_EQ(told[0], UnstoredResults::Told({result}));
            EXPECT_TRUE(NextStart().isEmpty()) << "told once";
        }
    }
}

// One account with two data folders (two XDG_DATA_HOMEs) and one settings folder. A result given up on the first,
// whose own notes folder cannot be used (a pipe at its name), is kept beside the settings: a start on the second
// neither tells nor removes it, and the next start on the first tells it.
TEST_F(ResultNotStoredDeathTest, ANoteBesideTheSettingsIsToldOnlyAtAStartOnItsOwnLearnersFile) {
    const QString notes = UnstoredResults::Folders(mdlGlobalConst::LearnersDatabasePath())[0];
    ASSERT_EQ(::mkfifo(QFile::encodeName(notes).constData(), 0600), 0);
    const auto pipeGone = qScopeGuard([&notes] { QFile::remove(notes); });
    LoseTwoPointsAtTheEnd();
    const QString besideTheSettings = UnstoredResults::Folders(mdlGlobalConst::LearnersDatabasePath())[1];
    const auto notesBesideTheSettings = [&besideTheSettings] {
        return platform::OwnEntriesIn(platform::OwnFile::Note, besideTheSettings);
    };
    const QStringList kept = notesBesideTheSettings();
    ASSERT_EQ(kept.size(), 1);

    {
        const QByteArray firstData = qgetenv("XDG_DATA_HOME");
        const auto back = qScopeGuard([&firstData] { qputenv("XDG_DATA_HOME", firstData); });
        const QTemporaryDir secondData;
        qputenv("XDG_DATA_HOME", QFile::encodeName(secondData.path()));
        EXPECT_TRUE(NextStart().isEmpty());
    }
    EXPECT_EQ(notesBesideTheSettings(), kept);

    const QStringList told = NextStart();
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told[0].startsWith(UnstoredResults::Told({{"anna", 1, 3, platform::Now(), 2}})))
        << told[0].toStdString();
    EXPECT_TRUE(notesBesideTheSettings().isEmpty());
}

TEST_F(ResultNotStoredDeathTest, TwoLostPapersAreToldTogetherAndAFileThatIsNoNoteStays) {
    LoseTwoPointsAtTheEnd();
    std::unique_ptr<testsupport::HeldFile> hold;

    clock.AdvanceMs(26LL * 3600 * 1000);
    AnswerTwoPoints();
    Front()->Type(2, "");
    hold = std::make_unique<testsupport::HeldFile>(mdlGlobalConst::LearnersDatabasePath());
    EndBySignal(SIGTERM);
    hold.reset();
    PutAwayThePaper();

    QFile garbage(UnstoredResults::Folders(mdlExams::gPaperRun.learnersFile())[0] + "/garbage");
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
    garbage.write("\x7f"
                  "ELF and other bytes");
    garbage.close();

    EXPECT_EQ(
        NextStart(),
        QStringList(
            {"Tolvane could not store the results of these papers, so they are not among your exam "
             "results and have no review:\r\n\r\nUse of English paper of exam 1, 1 March 2024 at 09:00, user anna: 2 "
             "points\r\nUse of English paper of exam 1, 2 March 2024 at 11:00, user anna: 1 point\r\n\r\n" +
             kNotToldAgain}));
    EXPECT_TRUE(NextStart().isEmpty());
    EXPECT_EQ(QDir(UnstoredResults::Folders(mdlExams::gPaperRun.learnersFile())[0])
                  .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
              QStringList{"garbage"});
}

} // namespace
} // namespace notstored

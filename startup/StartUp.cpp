#include "startup/StartUp.h"

#include <QApplication>
#include <QPointer>
#include <QScopeGuard>
#include <QThread>
#include <QWindow>
#include <chrono>
#include <csignal>
#include <optional>

#include "app/CurrentUserSetting.h"
#include "app/OwnedDialog.h"
#include "app/SingleInstance.h"
#include "app/frmErrorReport2.h"
#include "app/frmSplash.h"
#include "app/mdlAudio.h"
#include "app/mdlCommon.h"
#include "app/mdlDictionary.h"
#include "app/mdlGlobalConst.h"
#include "app/mdlUser.h"
#include "common/mdlError.h"
#include "dictionary/frmPrintSettings.h"
#include "dictionary/frmVocPrint.h"
#include "exams/ExamLeaves.h"
#include "exams/PaperEnd.h"
#include "exams/UnstoredResults.h"
#include "help/frmHelpChoice.h"
#include "navigation/ExerciseScreen.h"
#include "navigation/ScreenSwitch.h"
#include "navigation/frmMain.h"
#include "navigation/mdlMenuClick.h"
#include "navigation/mdlMenuHide.h"
#include "platform/AppError.h"
#include "platform/DataFault.h"
#include "platform/DataStore.h"
#include "platform/DialogSeams.h"
#include "platform/Fonts.h"
#include "platform/Random.h"
#include "platform/Settings.h"
#include "startup/EndSignals.h"
#include "startup/FontWarmUp.h"
#include "startup/NoDisplayEnd.h"
#include "startup/ProgramScreens.h"
#include "startup/SessionBus.h"
#include "startup/SessionEnd.h"

using mdlGlobalConst::kAppName;
using mdlGlobalConst::kSection;

namespace StartUp {

FirstSteps RunFirstSteps() {
    FirstSteps steps;
    steps.Data = platform::OpenContentFile(mdlGlobalConst::ContentDatabasePath());
    platform::CheckContentTables(*steps.Data);

    steps.CurrentUser = platform::GetSetting(kAppName, kSection, "CurrentUser", mdlGlobalConst::kDefaultUser);
    // Asked before the first save: saving sets an unreadable file aside and starts a fresh one, and makes the file a
    // link leads to.
    const platform::SettingsState before = platform::SettingsStatus(kAppName);
    const bool linkToNoFile = before == platform::SettingsState::LinkToNoFile;
    const bool unreadable = before == platform::SettingsState::Unreadable || linkToNoFile;
    bool saved = true;
    if (platform::GetSetting(kAppName, kSection, "InstallPath", "0") == "0") {
        QString folder = mdlGlobalConst::AppPath();
        folder.chop(1);
        saved = platform::SaveSetting(kAppName, kSection, "InstallPath", folder);
    }
    if (!saved || platform::SettingsStatus(kAppName) == platform::SettingsState::NotWritable) {
        steps.SettingsNotSaved = platform::SettingsNotSavedCause(kAppName);
        steps.Notice = platform::SettingsNotSavedMessage(kAppName) +
                       "\r\n\r\nThe program goes on, but changes to the settings will not be kept until then.";
    } else if (const QString told = platform::SettingsSavedMessage(kAppName); !told.isEmpty()) {
        steps.Notice = told;
    } else if (linkToNoFile) {
        steps.Notice = platform::SettingsLinkToNoFileMessage(kAppName);
    } else if (unreadable) {
        steps.Notice = "Your Tolvane settings could not be read. The program goes on with its default settings.";
    }
    // Whose run it is comes from the settings: the learner hears whose it is before anything is stored under it.
    if (unreadable) {
        steps.Notice += "\r\n\r\nThis run goes on as the user '" + steps.CurrentUser +
                        "': the results of its papers are stored under that user until you switch to another.";
    }
    return steps;
}

void PrepareLearners() {
    platform::PrepareLearnersFile(mdlGlobalConst::ContentDatabasePath(), mdlGlobalConst::LearnersDatabasePath(),
                                  mdlGlobalConst::LearnersFileAsNamed());
}

Outcome PrepareRun(std::future<FirstSteps>& firstSteps) {
    Outcome outcome;
    FirstSteps steps;
    try {
        steps = firstSteps.get();
    } catch (const platform::AppError& e) {
        outcome.Failure = "Tolvane cannot start: " + e.Description();
        return outcome;
    }
    mdlGlobalConst::UseDatabase(std::move(steps.Data));
    mdlGlobalConst::gCurrentUser = steps.CurrentUser;
    outcome.Notice = steps.Notice;
    mdlUser::SettingsNotSavedWasTold(steps.SettingsNotSaved);

    mdlMenuHide::InitScreenMetrics();
    mdlAudio::gSoundCardPresent = mdlAudio::DetectSoundCard();
    return outcome;
}

void ShowWhilePreparing(QWidget& window, const std::future<void>& learners) {
    // A window is painted as it is exposed; waiting a moment at a time keeps the loop from spinning. No timer
    // runs meanwhile: the window's own would read the learners' file. The window may be closed meanwhile (a
    // window manager's close request).
    const QPointer<QWidget> open(&window);
    while (learners.wait_for(std::chrono::milliseconds(2)) != std::future_status::ready) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::X11ExcludeTimers);
        if (!open || (open->windowHandle() && open->windowHandle()->isExposed())) return;
    }
}

Outcome JoinLearners(std::future<void>& learners) {
    Outcome outcome;
    try {
        learners.get();
        platform::AttachLearnersFile(*mdlGlobalConst::gDatabase, mdlGlobalConst::LearnersDatabasePath());
    } catch (const platform::AppError& e) {
        outcome.Failure = "Tolvane cannot start: " + e.Description();
        return outcome;
    }
    try {
        mdlGlobalConst::gDicoLanguage = mdlDictionary::ReadDicoLanguage("");
    } catch (const platform::AppError& e) {
        // The user's row is read from the learners' file: the failure is told as that file's, without the
        // statement.
        outcome.Failure = "Tolvane cannot start: " +
                          platform::LearnersFileMessage(platform::FaultOf(e), mdlGlobalConst::LearnersDatabasePath());
    }
    return outcome;
}

void TellUnstoredResults() {
    UnstoredResults::TellKept(mdlGlobalConst::LearnersDatabasePath(), [](const QString& message) {
        platform::PlatformMsgBox(message, platform::vbExclamation, "Tolvane");
    });
}

void WritesPastTheSizeLimitFail() { std::signal(SIGXFSZ, SIG_IGN); }

bool HasDisplay() {
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

QString NoDisplayMessage(const QProcessEnvironment& environment) {
    QStringList looked;
    for (const QString& variable : {QStringLiteral("DISPLAY"), QStringLiteral("WAYLAND_DISPLAY")}) {
        const QString value = environment.value(variable);
        looked << (value.isEmpty() ? variable + " is not set" : variable + " is '" + value + "'");
    }
    // The platform a learner named is the only one Qt tried.
    if (const QString platform = environment.value("QT_QPA_PLATFORM"); !platform.isEmpty()) {
        looked << "QT_QPA_PLATFORM is '" + platform + "'";
    }
    return "Tolvane needs a graphical display and could reach none: " + looked.join(", ") + '.';
}

void EndRun() {
    mdlExams::EndPaperAtExit(mdlExams::EndWindow::MayShow);
    mdlMenu::RunCommand("exit");
}

int ExitCode(int loopCode) {
    return loopCode == 0 && mdlExams::ResultLost() ? mdlExams::kResultNotStoredExitCode : loopCode;
}

} // namespace StartUp

namespace mdlUser {

int Main(int argc, char** argv) {
    StartUp::WritesPastTheSizeLimitFail();
    const auto tellNoDisplay = [] {
        platform::TellOnStandardError(StartUp::NoDisplayMessage(QProcessEnvironment::systemEnvironment()));
    };
    if (!StartUp::HasDisplay()) {
        tellNoDisplay();
        return 1;
    }
    SessionBus::DeclareWhenMissing();
    // Before any thread reads a font: the font warm-up resolves the families as the screens will.
    platform::InstallFontSubstitutions();
    // Qt takes the first thread that makes a Qt object for the main thread; the start's threads make some.
    QThread::currentThread();
    auto earlyEnd = std::make_unique<EarlyEnd>();
    SingleInstance instance(mdlGlobalConst::LearnersDatabasePath());
    if (!instance.IsFirst()) return 0;
    earlyEnd->Arm(instance.LockPath());
    // The data is opened and the settings read, the learners' file checked, and the fonts read, while the
    // application connects to the display; with a lock that cannot be used, the data is opened only once the
    // learner chose to run on.
    std::future<StartUp::FirstSteps> firstSteps;
    std::future<void> learners;
    const auto openData = [&firstSteps, &learners] {
        firstSteps = std::async(std::launch::async, StartUp::RunFirstSteps);
        learners = std::async(std::launch::async, StartUp::PrepareLearners);
    };
    if (!instance.LockUnusable()) openData();
    FontWarmUp fonts;
    // With no display to reach, Qt ends the process as it makes the application: what the start began ends
    // first, as it would in a run, and the lock is given back, so that nothing is left half done.
    std::optional<NoDisplayEnd> noDisplay(std::in_place, [&](bool unreached) {
        if (unreached) tellNoDisplay();
        if (firstSteps.valid()) firstSteps.wait();
        if (learners.valid()) learners.wait();
        earlyEnd->EndNow(1);
    });
    QApplication app(argc, argv);
    noDisplay.reset();
    const auto fontsRead = qScopeGuard([&fonts] { fonts.Wait(); });
    // The name alone, no display name: Qt would add that to the title of every dialog, whose own title
    // already names the program.
    QApplication::setApplicationName("Tolvane");
    if (instance.LockUnusable()) {
        if (!instance.AskToRunOn()) return 0;
        openData();
    }

    fonts.ApplicationReady(QApplication::font());

    platform::Randomize();
    frmErrorReport2::Install();
    // The error report's Exit ends a running paper as its clock would before the process ends.
    mdlError::SetBeforeExit([] { mdlExams::EndPaperAtExit(mdlExams::EndWindow::MayShow); });
    mdlCommon::InstallMessageBox();
    frmHelpChoice::Install();
    // The screens the menus open by their layout.
    for (const StartUp::NamedScreen& screen : StartUp::ProgramScreens()) {
        mdlMenu::RegisterScreen(screen.Name, screen.Factory);
        mdlExams::RegisterQuestionReader(screen.Name, screen.ExamQuestions);
    }
    // The leaves whose windows live above the menus.
    mdlMenu::RegisterLeafHandler(mdlMenu::LeafKind::PrintSettings,
                                 [](ExerciseScreen& Screen, const mdlMenu::LeafAction&) {
                                     OwnedDialog<frmPrintSettings> dialog(Screen.Window());
                                     dialog.exec();
                                 });
    mdlMenu::RegisterLeafHandler(mdlMenu::LeafKind::VocabularyPrint,
                                 [](ExerciseScreen& Screen, const mdlMenu::LeafAction& Action) {
                                     OwnedDialog<frmVocPrint> dialog(Screen.Window());
                                     dialog->setTitle(Action.Title);
                                     dialog.exec();
                                 });
    mdlExams::RegisterExamLeaves();

    // Why the run stops, told in the terminal and in a message.
    const auto tellStop = [](const QString& failure) {
        platform::TellOnStandardError(failure);
        platform::PlatformMsgBox(failure, platform::vbCritical, "Tolvane");
    };
    const StartUp::Outcome outcome = StartUp::PrepareRun(firstSteps);
    if (!outcome.Failure.isEmpty()) {
        tellStop(outcome.Failure);
        return 1;
    }
    if (!outcome.Notice.isEmpty()) platform::PlatformMsgBox(outcome.Notice, platform::vbExclamation, "Tolvane");
    StartUp::TellUnstoredResults();

    auto* main = new frmMain();
    main->setAttribute(Qt::WA_DeleteOnClose);
    main->Load();
    main->showFullScreen();
    // The main window shows the content alone: it is shown while the learners' file is still checked, and
    // nothing reads or writes that file before it has joined the connection. Until then a signal to end
    // ends the process at once, as before the application: nothing of the learner's is open yet.
    const QPointer<frmMain> shown(main);
    StartUp::ShowWhilePreparing(*main, learners);
    const StartUp::Outcome joined = StartUp::JoinLearners(learners);
    if (!joined.Failure.isEmpty()) {
        // The window goes before the message: its timer would read the learners' file while the message is
        // shown.
        delete shown.data();
        tellStop(joined.Failure);
        return 1;
    }
    // A first start has made the learners' file: its own lock keeps off every copy from now on. A copy that took
    // it meanwhile, through another name of the file, runs on it, and this one ends as the second.
    if (!instance.HoldLearnersFile()) {
        delete shown.data();
        return 0;
    }
    // Closed meanwhile (a window manager's close request): the learner asked to end before anything began.
    if (!shown) return 0;

    // From here on a signal to end is an orderly end, run by the event loop.
    const EndSignals endSignals(StartUp::EndRun);
    const SessionEnd sessionEnd;
    earlyEnd.reset();
    {
        // The splash closes itself once its bar is full; start-up is over then.
        frmSplash splash(main);
        splash.exec();
    }
    return StartUp::ExitCode(QApplication::exec());
}

} // namespace mdlUser

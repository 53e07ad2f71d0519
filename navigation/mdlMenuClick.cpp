#include "navigation/mdlMenuClick.h"

#include <QPointer>
#include <QStringList>
#include <QVariant>
#include <QWidget>

#include <optional>

#include "app/Forms.h"
#include "app/LearnersFile.h"
#include "app/OwnedDialog.h"
#include "app/frmChangePassword.h"
#include "app/frmNewUser.h"
#include "app/frmSoundProperties.h"
#include "app/mdlAudio.h"
#include "app/mdlCommon.h"
#include "app/mdlDB.h"
#include "app/mdlGlobalConst.h"
#include "app/mdlUser.h"
#include "common/mdlError.h"
#include "controls/TolvaneMenu.h"
#include "controls/TopButtons.h"
#include "controls/UcMenuTolvane.h"
#include "help/mdlHelp.h"
#include "navigation/AccountLeaves.h"
#include "navigation/ExerciseRow.h"
#include "navigation/ExerciseScreen.h"
#include "navigation/ScreenEvents.h"
#include "navigation/ScreenSwitch.h"
#include "navigation/mdlMenu.h"
#include "platform/AppError.h"
#include "platform/DialogSeams.h"

namespace mdlMenu {

void ShowFunctionNotAvailable(const QString& Caption) {
    platform::PlatformMsgBox("The function (" + Caption + ") is not available", platform::vbOKOnly);
}

void ShowExerciseTypeNotAvailable(QWidget* Owner, const QString& Exercise, const QString& Layout) {
    mdlCommon::ShowMessage(Owner, "Exercises of the type \"" + Layout + "\" are not available yet, so \"" + Exercise +
                                      "\" cannot be opened.");
}

namespace {

// A topic of the help menus: the help document its catalogue row names.
void ShowHelpTopic(const QString& caption) {
    const QVariant stored =
        GetField("SELECT * FROM Exercises WHERE Theme = 'Help' AND Description_1 = ?", "Help_ID", true, {caption});
    short helpID = 0;
    try {
        helpID = mdlHelp::ToHelpNumber(stored);
    } catch (const platform::AppError&) {}
    if (helpID <= 0) return ShowFunctionNotAvailable(caption);
    mdlHelp::ShowHelpByID(caption, helpID);
}

// Opens the exercise named by the leaf on the screen of its row's layout, in the leaf's theme (demo
// exercises) or the row's; the screen takes the row as read here.
void OpenExercise(ExerciseScreen& screen, ExerciseTable table, const LeafAction& action) {
    mdlGlobalConst::EnsureDBOpen();
    const std::optional<ExerciseRow> row = FindExerciseRow(*mdlGlobalConst::gDatabase, table, action.Text);
    if (!row) {
        mdlCommon::ReportExerciseLoadError(action.Text);
        return;
    }
    const QString theme = table == ExerciseTable::DemoExercises ? action.Theme : row->Theme;
    const QString target = FindLayoutForm(row->Layout, action.IsListening, true);
    if (!IsScreenAvailable(target)) return ShowExerciseTypeNotAvailable(screen.Window(), action.Text, row->Layout);
    displayForm(&screen, target, action.Text, theme, {}, row);
}

void RunLeaf(ExerciseScreen& screen, const LeafAction& action) {
    QWidget* owner = screen.Window();
    switch (action.Kind) {
    case LeafKind::Nothing:
        return;
    case LeafKind::OpenDemoExercise:
        return OpenExercise(screen, ExerciseTable::DemoExercises, action);
    case LeafKind::OpenExercise:
        return OpenExercise(screen, ExerciseTable::Exercises, action);
    case LeafKind::SoundProperties: {
        if (!mdlAudio::SoundCardPresent()) {
            mdlCommon::ShowMessage(owner, "Could not initialize sound card. Please check your settings.");
            return;
        }
        OwnedDialog<frmSoundProperties> dialog(owner);
        dialog.exec();
        return;
    }
    case LeafKind::NewUser:
        return RunCommand("newUser");
    case LeafKind::SwitchUser:
        return SwitchUser(screen, action.Text);
    case LeafKind::ModifySettings:
        return ModifySettings(screen);
    case LeafKind::DeleteUser:
        return DeleteCurrentUser(screen);
    case LeafKind::ChangePassword: {
        frmChangePassword dialog(owner);
        dialog.exec();
        return;
    }
    case LeafKind::Exit:
        return RunCommand("exit");
    case LeafKind::Translation: {
        const QString settings = QStringLiteral("frmDicoSettingsTransl");
        bool international = false;
        if (!LearnersFile::Telling(owner, [&international] { international = mdlUser::IsInternationalMode(); })) {
            return;
        }
        if (international) {
            mdlCommon::ShowMessage(owner, "You cannot run translation exercises in the international mode.");
            return;
        }
        if (!IsScreenAvailable(settings)) return ShowFunctionNotAvailable(action.Text);
        // The settings show like a screen, not modal, and the screen the menu was used from goes.
        displayForm(&screen, settings, action.Text, QStringLiteral("Dictionary"));
        return;
    }
    case LeafKind::Dictionary:
        if (owner->objectName() == QLatin1String("frmDictionary")) return;
        if (!IsScreenAvailable("frmDictionary")) return ShowFunctionNotAvailable(action.Text);
        // The browser takes no exercise; the switch's exercise name and theme only tell a failure apart.
        displayForm(&screen, "frmDictionary", action.Text, "Dictionary");
        return;
    case LeafKind::HelpTopic:
        return mdlHelp::ShowHelpByID(action.Text, static_cast<short>(action.HelpID));
    case LeafKind::HelpDocument:
        return ShowHelpTopic(action.Text);
    case LeafKind::PrintSettings:
    case LeafKind::VocabularyPrint:
    case LeafKind::ExamPaper:
    case LeafKind::ExamResults:
        if (RunLeafHandler(screen, action)) return;
        return ShowFunctionNotAvailable(action.Text);
    case LeafKind::NotAvailable:
    // The crosswords are not part of the program.
    case LeafKind::Crossword:
        return ShowFunctionNotAvailable(action.Text);
    }
}

QString ClickDetail(ExerciseScreen* screen, const QString& path, bool active) {
    const QWidget* front = Forms::Front();
    return QStringList{
        "Top form name     : " + (front ? front->objectName() : QString()),
        "lcl form name     : " + (screen && screen->Window() ? screen->Window()->objectName() : QString()),
        "Menu path         : " + path,
        QStringLiteral("Has submenu       : ") + (active ? "yes" : "no"),
    }
        .join("\r\n");
}

} // namespace

void MenuClick(ExerciseScreen* Screen, int Index, int LocalIndex, const QString& Button, bool Active, float /*posLeft*/,
               float posTop) {
    QString pathText;
    try {
        pathText = (Screen->mnTV(Index)->ParentMenu() + ":" + Button).toLower();
        const QStringList path = mdlCommon::SplitAtChars(pathText, ":");
        if (Button.isEmpty() || Button == NoEntryCaption()) return;
        if (Active) return OpenSubmenu(*Screen, Index, LocalIndex, Button, posTop);

        Screen->clearMenu();
        const QPointer<TolvaneMenu> bar = Screen->Menu();
        bar->clearField();
        // The menus are closed, so the bar is at rest. clearField keeps the hover state of the selected
        // button; left set, the auto-close rule would find the pointer away from the closed menus and take
        // the selection off the button, also off the one this leaf's exercise selects on a reused screen.
        bar->setIsSet(false);
        const short screensButton = bar->Locked();
        const short leafButton = TopButtonOfPath(path.value(0)).value_or(TopButtons::ProductName);
        bar->setLocked(leafButton);
        const QPointer<QWidget> window = Screen->Window();
        if (!DoEventsKeepsScreen(window)) return;
        RunLeaf(*Screen, ChooseLeafAction(path, Button, LocalIndex));
        // The leaf's button shows as selected while the leaf acts. A leaf that leaves this screen in front (a
        // dialog, a message) gives the bar back what it showed, so that no button stays lit for a screen
        // that is not its own; a leaf that selected another button itself keeps it.
        if (window && !window->isHidden() && bar && bar->Locked() == leafButton) bar->setLocked(screensButton);
    } catch (...) {
        mdlError::ReportError("MenuClick", ClickDetail(Screen, pathText, Active));
    }
}

void RunCommand(const QString& Command, const QString& /*Unused*/) {
    if (Command == QLatin1String("newUser")) {
        frmNewUser dialog;
        dialog.exec();
    } else if (Command == QLatin1String("exit")) {
        Forms::UnloadAll();
        mdlDB::CloseDBAndEnd();
    }
}

} // namespace mdlMenu

/*
 * Builds the parts every exercise screen shares and carries one exercise from loading to its first
 * display. LoadLayout makes header2, the centred loading label and, when the screen asks for it,
 * the help list, then lets the screen's LayOut place its own controls. BeginLoading clears both
 * first-tick flags. AwaitFirstTick or ReturnOnFirstTick then sets one of them, and
 * ScheduleFirstTick asks for an early tmrClear_Timer once the screen is visible. Tick either
 * returns to the main screen or runs BeforeFirstPage and FinishDisplay. Answers go through
 * CountAnswer or CountResult, which may turn the page before the item is counted on the menu bar.
 */
#include "exercises/ExerciseScreenShell.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>

#include "common/mdlError.h"
#include "controls/AnswerItemControl.h"
#include "controls/DesignArea.h"
#include "controls/LabelText.h"
#include "controls/Palette.h"
#include "controls/SafeFocus.h"
#include "controls/TolvaneMenu.h"
#include "controls/Uc2ndHeader.h"
#include "controls/UcMenuTolvane.h"
#include "controls/UcPageControl.h"
#include "controls/models/MenuEntryList.h"
#include "exams/ExamState.h"
#include "exams/PaperEnd.h"
#include "help/mdlHelp.h"
#include "navigation/ScreenSwitch.h"
#include "navigation/mdlMenuClick.h"
#include "navigation/mdlMenuHide.h"

namespace {

// The interval handed to ScreenFrame; while the help list is open, every tick checks whether it
// should hide.
constexpr int kShellTickMs = 100;
// header2 reports the button pressed as an index, and index 0 is the help button.
constexpr short kHelpButton = 0;
// An item's result above this is not scored.
constexpr short kLastScoredResult = 2;
// The help list opens under header2's help button.
constexpr int kHelpListLeftPx = 587;

} // namespace

ExerciseScreenShell::ExerciseScreenShell(const Looks& looks)
    : ScreenFrame({looks.Name, Palette::LightGrey, true, kShellTickMs}), looks_(looks) {
    setFont(QFont("Verdana", 10));
}

void ExerciseScreenShell::LoadLayout() {
    using namespace mdlMenuHide;
    header2_ = new Uc2ndHeader(this);
    header2_->setObjectName("header2");
    // Positions are in twips: one pixel in from the design area's left edge, directly under the
    // menu bar.
    header2_->Move(gAreaLeftTwips + gTwipsPerPixelX, Menu()->Top() + Menu()->Height());
    connect(header2_, &Uc2ndHeader::Click, this, &ExerciseScreenShell::header2_Click);

    // Centred in the part of the design area under the two headers.
    lblLoad_ = new QLabel("Loading ...", this);
    lblLoad_->setObjectName("lblLoad");
    SetTextColour(lblLoad_, Palette::Navy);
    lblLoad_->adjustSize();
    // Pixel height of the menu bar and header2 together. For example, with 30 and 40 px, an area
    // 600 px high and a 20 px label, y = 70 + (600 - 70 - 20) / 2 = 325.
    const int headers = DesignArea::MenuBarHeight + header2_->height();
    lblLoad_->move(InArea(QPoint((DesignArea::Width - lblLoad_->width()) / 2,
                                 headers + (DesignArea::Height - headers - lblLoad_->height()) / 2)));

    // The paper is ended with false, and any error is reported under this handler's name together
    // with the form's name.
    connect(Menu(), &TolvaneMenu::EndExam, this, [this] {
        mdlError::Guarded("TolvaneMenu_EndExam", mdlError::FormDetail(objectName()), [] { mdlExams::EndPaper(false); });
    });

    // Mouse tracking lets moves arrive without a button held, so eventFilter can clear the hover
    // looks.
    lblSpecialBG()->setMouseTracking(true);
    lblSpecialBG()->installEventFilter(this);

    if (looks_.HelpList) {
        mnHelp_ = new UcMenuTolvane(this);
        mnHelp_->setObjectName("mnHelp");
        mnHelp_->hide();
        // Keys meant for the list pass through eventFilter to HelpListKey.
        mnHelp_->installEventFilter(this);
        connect(mnHelp_, &UcMenuTolvane::Click, this, [this](short LocalIndex) {
            mdlError::Guarded("mnHelp_Click", mdlError::FormDetail(objectName()), [&] {
                // Closing first hands the focus back to header2 before the help opens.
                CloseHelpList();
                // LocalIndex indexes the snapshot taken when the list opened; QList::value gives
                // an empty Reference for an index outside it.
                ShowHelp(listedQuestions_.value(LocalIndex).Reference, mdlHelp::ItemHelp);
            });
        });
    }

    // header2 is raised after the screen's own controls, so it stays above them.
    LayOut();
    header2_->raise();
    header2_->show();
}

void ExerciseScreenShell::clearMenu() {
    ScreenFrame::clearMenu();
    // Both checks are needed: clearMenu can run before LoadLayout, and a screen without pages has
    // no Page_.
    if (header2_) header2_->Clean();
    if (Page_) Page_->Clean();
}

bool ExerciseScreenShell::eventFilter(QObject* watched, QEvent* event) {
    // This does not return, so the mouse move still reaches ScreenFrame.
    if (watched == lblSpecialBG() && event->type() == QEvent::MouseMove) clearMenu();
    // Only keys that HelpListKey handled are swallowed; all other events go on to ScreenFrame.
    if (watched == mnHelp_ && event->type() == QEvent::KeyPress && HelpListKey(static_cast<QKeyEvent*>(event)->key())) {
        return true;
    }
    return ScreenFrame::eventFilter(watched, event);
}

void ExerciseScreenShell::BeginLoading() {
    BeforeLoading();
    // Both flags are cleared, so a deferred first tick left over from the previous exercise finds
    // nothing to do.
    displayPending_ = false;
    returnToMain_ = false;
    currentReference_.clear();
    if (mnHelp_) mnHelp_->hide();
    lblLoad_->raise();
    lblLoad_->show();
}

void ExerciseScreenShell::ShowHeading(const QString& Title, const QString& Task) {
    TolvaneMenu* bar = Menu();
    bar->setTitel(Title);
    header2_->setMiddleText(Task);
    bar->setMistakes(0);
    bar->setOk(0);
}

void ExerciseScreenShell::AwaitFirstTick() {
    displayPending_ = true;
    ScheduleFirstTick();
}

void ExerciseScreenShell::ReturnOnFirstTick() {
    returnToMain_ = true;
    ScheduleFirstTick();
}

void ExerciseScreenShell::showEvent(QShowEvent* event) {
    ScreenFrame::showEvent(event);
    ScheduleFirstTick();
}

void ExerciseScreenShell::ScheduleFirstTick() {
    // The condition is checked again when the deferred call runs, because BeginLoading or hiding
    // the screen may have changed it in between.
    const auto firstTickDue = [this] { return isVisible() && (displayPending_ || returnToMain_); };
    if (!firstTickDue()) return;
    QTimer::singleShot(0, this, [this, firstTickDue] {
        if (firstTickDue()) tmrClear_Timer();
    });
}

void ExerciseScreenShell::Tick() {
    // When the list hides itself, header2's hover looks are cleaned with it.
    if (mnHelp_ && mnHelp_->Visible()) {
        mdlMenuHide::AutoHideHelpMenu(mnHelp_, header2_, [this] { header2_->Clean(); });
    }
    // A pending return takes priority over a pending display, and its flag is cleared before the
    // switch.
    if (returnToMain_) {
        returnToMain_ = false;
        mdlMenu::ReturnToMainScreen(this);
        return;
    }
    if (!displayPending_) return;
    // Cleared first: the screen's own steps may let events run, and a tick arriving then must not repeat them.
    displayPending_ = false;
    // When BeforeFirstPage returns false, the display is not finished and "Loading ..." stays up.
    if (BeforeFirstPage()) FinishDisplay();
}

void ExerciseScreenShell::FinishDisplay() {
    // The order is: lock the top button, switch off header2's buttons, show the first page, and
    // only then hide the loading label.
    mdlError::IgnoringFailure([this] { Menu()->setLocked(ShownTopButton()); });
    mdlError::IgnoringFailure([this] {
        header2_->setEnableClear(false);
        header2_->setEnablePrint(false);
        header2_->setEnableMail(false);
        // When HelpButton is true, the help button keeps whatever state it already had.
        if (!looks_.HelpButton) header2_->setEnableHelp(false);
    });
    mdlError::IgnoringFailure([this] { ShowFirstPage(); });
    lblLoad_->hide();
}

void ExerciseScreenShell::header2_Click(short Button) {
    // Cases are tried in order: paper active gives exercise help; no list gives the current item's
    // help; a help-file-only exercise gives exercise help; otherwise the list opens or closes.
    if (Button != kHelpButton || !looks_.HelpButton) return;
    mdlError::Guarded("header2_Click", mdlError::FormDetail(objectName()), [this] {
        // A paper measures the learner: there help tells how the part works, and no question's own help,
        // which may single out one option, is shown.
        if (mdlExams::GetExamState().IsActive) return ShowHelp({}, mdlHelp::ExerciseHelp);
        // Before any item has had the focus, the reference is empty.
        if (!looks_.HelpList) return ShowHelp(currentReference_, mdlHelp::ItemHelp);
        if (mdlHelp::IsHelpFileOnly(helpPlace_.Theme, helpPlace_.UnitID, helpPlace_.ExerciseID)) {
            return ShowHelp({}, mdlHelp::ExerciseHelp);
        }
        ToggleHelpList();
    });
}

void ExerciseScreenShell::ToggleHelpList() {
    if (mnHelp_->Visible()) {
        mnHelp_->hide();
        return;
    }
    // The snapshot stays in place until the next opening, so a click maps back to the captions
    // actually shown.
    listedQuestions_ = HelpQuestions();
    MenuEntryList list;
    for (const HelpQuestion& question : listedQuestions_) list.Append({question.Caption, false});
    mnHelp_->SetEntries(list);
    mnHelp_->setMenuLayer(0);
    mnHelp_->setTop(header2_->Top() + header2_->Height());
    // 587 px converted to twips; at 15 twips per pixel, for example, that is 8805 twips right of
    // the area's left edge.
    mnHelp_->setLeft(mdlMenuHide::gAreaLeftTwips + kHelpListLeftPx * mdlMenuHide::gTwipsPerPixelX);
    mnHelp_->raise();
    mnHelp_->show();
    // The first entry highlighted, whichever was when the list last closed.
    if (header2_->hasFocus() && GiveFocus(mnHelp_)) mnHelp_->StepRow(-MenuPanelModel::MaxEntries);
}

bool ExerciseScreenShell::HelpListKey(int Key) {
    switch (Key) {
    case Qt::Key_Up:
    case Qt::Key_Down:
        mnHelp_->StepRow(Key == Qt::Key_Up ? -1 : 1);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        mnHelp_->PressRow();
        return true;
    case Qt::Key_Escape:
        CloseHelpList();
        return true;
    default:
        return false;
    }
}

void ExerciseScreenShell::CloseHelpList() {
    // Read before hiding, because hiding a focused widget moves Qt's focus elsewhere.
    const bool keys = mnHelp_->hasFocus();
    mnHelp_->hide();
    if (keys) GiveFocus(header2_);
}

void ExerciseScreenShell::ShowHelp(const QString& Reference, short Mode) {
    // The help rows name their themes in lower case.
    const QString theme = helpPlace_.Theme.toLower();
    mdlHelp::ShowExerciseHelp(this, theme, QString::number(helpPlace_.UnitID), QString::number(helpPlace_.ExerciseID),
                              Reference, mdlHelp::GetHelpColumn(theme), Mode);
}

UcPageControl* ExerciseScreenShell::AddPager(const char* Name) {
    // Each call replaces Page_, so a screen makes its pager once.
    Page_ = new UcPageControl(this);
    Page_->setObjectName(Name);
    return Page_;
}

UcPageControl* ExerciseScreenShell::AddPages(const QList<QWidget*>& Frames) {
    pageFrames_ = Frames;
    AddPager();
    Page_->setNumberOfPages(short(Frames.size()));
    connect(Page_, &UcPageControl::Click, this, &ExerciseScreenShell::ShowPage);
    return Page_;
}

void ExerciseScreenShell::ShowPage(short Page) {
    // Page is 1-based: frame i shows only when i == Page - 1. A Page outside 1..size, such as 0,
    // hides every frame.
    for (int i = 0; i < pageFrames_.size(); ++i) pageFrames_[i]->setVisible(i == Page - 1);
    // The pager is set only when it differs, so a Click coming from the pager itself leaves it
    // untouched.
    if (Page_->CurrentPage() != Page) Page_->setCurrentPage(Page);
    // The frame hidden gave the focus to whatever came next; the learner goes on with the page's first question.
    if (Page >= 1 && Page <= pageFrames_.size()) {
        mdlExercises::FocusFirstQuestion(pageFrames_[Page - 1]->findChildren<AnswerItemControl*>());
    }
}

void ExerciseScreenShell::ShowFirstOf(short Pages) {
    Page_->setNumberOfPages(Pages);
    Page_->setCurrentPage(1);
    ShowPage(1);
    // With Pages 1, the pager is hidden and only the single frame shows.
    Page_->setVisible(Pages > 1);
    Page_->raise();
}

void ExerciseScreenShell::TurnToNext(mdlExercises::ItemAndNext Answered, bool MoveOn) {
    if (!looks_.PageFollowsFocus || !mdlExercises::MovesOn(Answered, MoveOn)) return;
    // next is null when Next is not a QWidget, and the function then returns below.
    const auto* next = dynamic_cast<const QWidget*>(Answered.Next);
    // An item the exercise does not use stays hidden, and so does its page.
    if (next == nullptr || next->isHidden()) return;
    for (int i = 0; i < pageFrames_.size(); ++i) {
        // Only a hidden frame holding next is turned to; if next is already on the front page,
        // nothing changes.
        if (pageFrames_[i]->isHidden() && pageFrames_[i]->isAncestorOf(next)) return ShowPage(short(i + 1));
    }
}

void ExerciseScreenShell::CountAnswer(mdlExercises::ItemAndNext Answered, bool Success, bool MoveOn) {
    // The page turns before the item is counted.
    TurnToNext(Answered, MoveOn);
    mdlExercises::CountAnsweredItem(*Menu(), Answered, Success, MoveOn);
}

void ExerciseScreenShell::CountResult(mdlExercises::ItemAndNext Answered, short Success, bool MoveOn) {
    // Success 3 or more only moves on; 1 is counted right; 0 and 2 are counted wrong.
    if (Success > kLastScoredResult) {
        TurnToNext(Answered, MoveOn);
        return mdlExercises::MoveFocusOn(Answered, MoveOn);
    }
    CountAnswer(Answered, Success == 1, MoveOn);
}

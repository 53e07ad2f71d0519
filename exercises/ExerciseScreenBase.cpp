#include "exercises/ExerciseScreenBase.h"

#include <QEvent>
#include <QLabel>
#include <QTimer>

#include "app/ExamState.h"
#include "app/mdlCommon.h"
#include "app/mdlGlobalConst.h"
#include "common/mdlError.h"
#include "controls/DesignArea.h"
#include "controls/LabelText.h"
#include "controls/Palette.h"
#include "controls/TolvaneMenu.h"
#include "controls/Uc2ndHeader.h"
#include "controls/UcMenuTolvane.h"
#include "controls/UcPageControl.h"
#include "exercises/clsExercise.h"
#include "exercises/mdlExams.h"
#include "exercises/mdlExercises.h"
#include "help/mdlHelp.h"
#include "navigation/mdlMenuClick.h"
#include "navigation/mdlMenuHide.h"

namespace {

constexpr int kTickMs = 100;
constexpr short kExamButton = 3;
constexpr short kHelpButton = 0;
// An item's result above this is not scored.
constexpr short kLastScoredResult = 2;
// The help list opens under header2's help button.
constexpr int kHelpListLeftPx = 587;

platform::Database& ContentDatabase() {
    mdlGlobalConst::EnsureDBOpen();
    return *mdlGlobalConst::gDatabase;
}

} // namespace

ExerciseScreenBase::ExerciseScreenBase(const Kind& kind)
    : ScreenFrame({kind.Name, Palette::LightGrey, true, kTickMs}), kind_(kind) {
    setFont(QFont("Verdana", 10));
}

void ExerciseScreenBase::LoadLayout() {
    using namespace mdlMenuHide;
    header2_ = new Uc2ndHeader(this);
    header2_->setObjectName("header2");
    header2_->Move(gAreaLeftTwips + gTwipsPerPixelX, Menu()->Top() + Menu()->Height());
    connect(header2_, &Uc2ndHeader::Click, this, &ExerciseScreenBase::header2_Click);

    // Centred in the part of the design area under the two headers.
    lblLoad_ = new QLabel("Loading ...", this);
    lblLoad_->setObjectName("lblLoad");
    SetTextColour(lblLoad_, Palette::Navy);
    lblLoad_->adjustSize();
    const int headers = DesignArea::MenuBarHeight + header2_->height();
    lblLoad_->move(InArea(QRect((DesignArea::Width - lblLoad_->width()) / 2,
                                headers + (DesignArea::Height - headers - lblLoad_->height()) / 2, 0, 0))
                       .topLeft());

    connect(Menu(), &TolvaneMenu::EndExam, this, [this] {
        mdlError::Guarded("TolvaneMenu_EndExam", mdlError::FormDetail(objectName()), [] { mdlExams::EndPaper(false); });
    });

    lblSpecialBG()->setMouseTracking(true);
    lblSpecialBG()->installEventFilter(this);

    if (kind_.HelpList) {
        mnHelp_ = new UcMenuTolvane(this);
        mnHelp_->setObjectName("mnHelp");
        mnHelp_->hide();
        connect(mnHelp_, &UcMenuTolvane::Click, this, [this](short LocalIndex) {
            mdlError::Guarded("mnHelp_Click", mdlError::FormDetail(objectName()), [&] {
                mnHelp_->hide();
                ShowHelp(listedQuestions_.value(LocalIndex).Reference, mdlHelp::ItemHelp);
            });
        });
    }

    LayOut();
    header2_->raise();
    header2_->show();
}

void ExerciseScreenBase::clearMenu() {
    ScreenFrame::clearMenu();
    if (header2_) header2_->Clean();
    if (Page_) Page_->Clean();
}

bool ExerciseScreenBase::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lblSpecialBG() && event->type() == QEvent::MouseMove) clearMenu();
    return ScreenFrame::eventFilter(watched, event);
}

void ExerciseScreenBase::SetData(const QString& ExName, const QString& Section, const QString& SpecialString) {
    theme_ = Section;
    exName_ = ExName;
    specialString_ = SpecialString;
    BeforeLoading();
    displayPending_ = false;
    returnToMain_ = false;
    currentReference_.clear();
    boundExercise_.reset();
    if (mnHelp_) mnHelp_->hide();
    lblLoad_->raise();
    lblLoad_->show();

    platform::Database& db = ContentDatabase();
    const std::optional<ExerciseCatalogue::Exercise> row = ExerciseCatalogue::FindExercise(db, theme_, exName_);
    if (!row) mdlCommon::RaiseError("SetData", "No catalogue row for the exercise : " + exName_);
    exercise_ = *row;

    TolvaneMenu* bar = Menu();
    bar->setTitel(ExerciseCatalogue::UnitTitle(db, theme_, exercise_.UnitID).trimmed() + " : " + exName_);
    header2_->setMiddleText(exercise_.Description2);
    bar->setMistakes(0);
    bar->setOk(0);
    header2_->setLeftText(IdPrefix() + QString::number(exercise_.UnitID) + "." +
                          QString::number(exercise_.ExerciseID));

    platform::Recordset rows = InitializeRS();
    if (rows.RecordCount() == 0) {
        mdlCommon::ReportExerciseLoadError(bar->Titel());
        returnToMain_ = !mdlExams::GetExamState().IsActive;
        ScheduleFirstTick();
        return;
    }
    FillInDetails(rows);
    displayPending_ = true;
    ScheduleFirstTick();
}

void ExerciseScreenBase::showEvent(QShowEvent* event) {
    ScreenFrame::showEvent(event);
    ScheduleFirstTick();
}

void ExerciseScreenBase::ScheduleFirstTick() {
    const auto firstTickDue = [this] { return isVisible() && (displayPending_ || returnToMain_); };
    if (!firstTickDue()) return;
    QTimer::singleShot(0, this, [this, firstTickDue] {
        if (firstTickDue()) tmrClear_Timer();
    });
}

platform::Recordset ExerciseScreenBase::InitializeRS() {
    return ExerciseCatalogue::ContentRows(ContentDatabase(), theme_, exercise_.UnitID, exercise_.ExerciseID);
}

void ExerciseScreenBase::Tick() {
    if (mnHelp_ && mnHelp_->Visible()) {
        mdlMenuHide::AutoHideHelpMenu(mnHelp_, header2_, [this] { header2_->Clean(); });
    }
    if (returnToMain_) {
        returnToMain_ = false;
        mdlMenu::ReturnToMainScreen(this);
        return;
    }
    if (displayPending_) FinishDisplay();
}

void ExerciseScreenBase::FinishDisplay() {
    // Cleared first: the screen's own steps may let events run, and a tick arriving then must not repeat them.
    displayPending_ = false;
    mdlError::IgnoringFailure([this] { Menu()->setLocked(mdlExams::GetExamState().IsActive ? kExamButton : TopButton()); });
    mdlError::IgnoringFailure([this] {
        header2_->setEnableClear(false);
        header2_->setEnablePrint(false);
        header2_->setEnableMail(false);
        if (!kind_.HelpButton) header2_->setEnableHelp(false);
    });
    mdlError::IgnoringFailure([this] { ShowFirstPage(); });
    lblLoad_->hide();
}

void ExerciseScreenBase::header2_Click(short Button) {
    if (Button != kHelpButton || !kind_.HelpButton) return;
    mdlError::Guarded("header2_Click", mdlError::FormDetail(objectName()), [this] {
        if (!kind_.HelpList) return ShowHelp(currentReference_, mdlHelp::ItemHelp);
        if (mdlHelp::IsHelpFileOnly(theme_, exercise_.UnitID, exercise_.ExerciseID)) {
            return ShowHelp({}, mdlHelp::ExerciseHelp);
        }
        ToggleHelpList();
    });
}

void ExerciseScreenBase::ToggleHelpList() {
    if (mnHelp_->Visible()) {
        mnHelp_->hide();
        return;
    }
    listedQuestions_ = HelpQuestions();
    QList<mdlMenu::FixedEntry> entries;
    for (const HelpQuestion& question : listedQuestions_) entries.append({question.Caption, 0});
    const MenuEntryList list = mdlMenu::ToEntryList(entries);
    mnHelp_->SetEntries(list.Entries, list.Count);
    mnHelp_->setMenuLayer(0);
    mnHelp_->setTop(header2_->Top() + header2_->Height());
    mnHelp_->setLeft(mdlMenuHide::gAreaLeftTwips + kHelpListLeftPx * mdlMenuHide::gTwipsPerPixelX);
    mnHelp_->raise();
    mnHelp_->show();
}

void ExerciseScreenBase::ShowHelp(const QString& Reference, short Mode) {
    // The help rows name their themes in lower case.
    const QString theme = theme_.toLower();
    mdlHelp::ShowExerciseHelp(this, theme, QString::number(exercise_.UnitID), QString::number(exercise_.ExerciseID),
                              Reference, mdlHelp::GetHelpColumn(theme), Mode);
}

UcPageControl* ExerciseScreenBase::AddPages(const QList<QWidget*>& Frames) {
    pageFrames_ = Frames;
    Page_ = new UcPageControl(this);
    Page_->setObjectName("Page");
    Page_->setNumberOfPages(short(Frames.size()));
    connect(Page_, &UcPageControl::Click, this, &ExerciseScreenBase::ShowPage);
    return Page_;
}

void ExerciseScreenBase::ShowPage(short Page) {
    for (int i = 0; i < pageFrames_.size(); ++i) pageFrames_[i]->setVisible(i == Page - 1);
    if (Page_->CurrentPage() != Page) Page_->setCurrentPage(Page);
}

void ExerciseScreenBase::CountAnswer(mdlExercises::ItemAndNext Answered, bool Success, bool MoveOn) {
    mdlExercises::CountAnsweredItem(*Menu(), Answered, Success, MoveOn);
}

void ExerciseScreenBase::CountResult(mdlExercises::ItemAndNext Answered, short Success, bool MoveOn) {
    if (Success > kLastScoredResult) return mdlExercises::MoveFocusOn(Answered, MoveOn);
    CountAnswer(Answered, Success == 1, MoveOn);
}

void ExerciseScreenBase::FillInAnswers(const std::shared_ptr<clsExercise>& aExercise) {
    boundExercise_ = aExercise;
    const QList<ExamSlot> examSlots = ExamSlots();
    for (const ExamSlot& slot : examSlots) {
        clsQuestion& question = aExercise->Questions(slot.Question);
        question.setKind(slot.Kind);
        if (question.IsInitialized()) {
            slot.setAnswer(question.UserAnswer());
        } else {
            question.InitQuestion(slot.Question, slot.Solution, {});
        }
    }
    for (const ExamSlot& slot : examSlots) {
        if (slot.IsExample) aExercise->Questions(slot.Question).setIsExample(true);
    }
}

void ExerciseScreenBase::FetchAnswers() {
    const std::shared_ptr<clsExercise> exercise = boundExercise_.lock();
    if (!exercise) return;
    for (const ExamSlot& slot : ExamSlots()) exercise->Questions(slot.Question).setUserAnswer(slot.Answer());
}

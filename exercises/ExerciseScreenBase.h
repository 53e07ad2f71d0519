#pragma once

#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <ranges>

#include "common/clsQuestion.h"
#include "exercises/ExerciseCatalogue.h"
#include "exercises/mdlExercises.h"
#include "navigation/ScreenFrame.h"
#include "navigation/ScreenSwitch.h"

class clsExercise;
class Uc2ndHeader;
class UcPageControl;

// What every exercise screen shares, on the screen frame (light grey work area, counters shown, 100 ms
// ticks): the second header `header2` under the menu bar, "Loading ..." from SetData until the first tick,
// taking an exercise (SetData), the first tick that finishes the display, the help button with the
// optional help list `mnHelp`, page turning and counting each item once. A screen adds its controls,
// fills its items from the content rows and shows its first page; see the hooks below.
//
// A screen with no content rows tells the user, and the next tick returns to the main screen; during an
// exam paper it stays, so that its clock runs on and the "Exam" menu leads to the paper's other parts.
//
// On an exam paper the screen is bound to the paper's exercise (FillInAnswers) and gives its answers back
// to it (FetchAnswers), through the questions the screen lists in ExamSlots; the menu bar's EndExam ends
// the paper.
class ExerciseScreenBase : public ScreenFrame {
    Q_OBJECT

public:
    // What the screen switch registers for a screen: a new, loaded Screen.
    template <class Screen>
    static mdlMenu::ScreenFactory Factory() {
        return [] {
            auto* screen = new Screen();
            screen->Load();
            return screen;
        };
    }

    // Hides the menu layers and drops the hover looks of header2 and the pager; the help list keeps to
    // its own rule.
    void clearMenu() override;

    // Takes the exercise ExName of theme Section: the screen's BeforeLoading, then "Loading ..." shows; the
    // catalogue row (none raises AppError), the bar's title "<unit title> : <ExName>", the task text,
    // counters at 0, the identifier "<IdPrefix()><unit>.<exercise>", the content rows and the screen's
    // FillInDetails; the next tick then finishes the display. No content rows: the load-error message, and
    // the next tick returns to the main screen.
    void SetData(const QString& ExName, const QString& Section, const QString& SpecialString = {}) override;

    UcMenuTolvane* mnHelp() override { return mnHelp_; }
    Uc2ndHeader* header2() const { return header2_; }
    QLabel* lblLoad() const { return lblLoad_; }
    // nullptr on a screen without pages.
    UcPageControl* Page() const { return Page_; }

    const QString& Theme() const { return theme_; }
    const QString& ExName() const { return exName_; }
    const QString& SpecialString() const { return specialString_; }
    const ExerciseCatalogue::Exercise& CatalogueRow() const { return exercise_; }
    // Set by SetData once the items are filled; the next tick finishes the display and clears it.
    bool DisplayPending() const { return displayPending_; }

    // The Reference of the item that last took the focus: the help button opens its help. "" for a new
    // exercise.
    const QString& CurrentReference() const { return currentReference_; }
    void setCurrentReference(const QString& Reference) { currentReference_ = Reference; }

    // Binds the screen to the exam exercise it shows: a question answered before gives its answer back to
    // its item, a question seen first takes the item's solution; then the examples are marked. Taking
    // another exercise (SetData) unbinds the screen.
    void FillInAnswers(const std::shared_ptr<clsExercise>& aExercise);
    // Copies the items' answers into the questions of the bound exercise; nothing when none is bound or it
    // is gone.
    void FetchAnswers();
    // The exam exercise the screen is bound to; none outside an exam.
    std::shared_ptr<clsExercise> BoundExercise() const { return boundExercise_.lock(); }

protected:
    struct Kind {
        const char* Name;      // the screen's name, e.g. "frmGrammar"
        const char* IdPrefix = "";  // of header2's LeftText, e.g. "ID: gr.", unless the screen's IdPrefix() says
        bool HelpList = false; // the help button opens a list of the page's questions
        bool HelpButton = true; // false: the first tick switches the help button off too, and it opens nothing
    };
    explicit ExerciseScreenBase(const Kind& kind);

    // --- What a screen adds ---------------------------------------------------------------------------

    // Its own controls, placed with InArea; runs once, at load, before the menu bar is brought to the front.
    virtual void LayOut() {}
    // The first step of taking an exercise, with Theme, ExName and SpecialString already the new ones: hides
    // what the earlier exercise showed and sets up what does not depend on the content rows.
    virtual void BeforeLoading() {}
    // The start of header2's identifier; the Kind's IdPrefix unless the screen names it by the theme.
    virtual QString IdPrefix() const { return QString::fromLatin1(kind_.IdPrefix); }
    // Fills the items from the content rows (at least one; positioned on the first).
    virtual void FillInDetails(platform::Recordset& Rows) = 0;
    // On the first tick after SetData: shows the first page and gives the first focus.
    virtual void ShowFirstPage() {}
    // The content rows of the exercise; a screen that draws on other rows replaces it.
    virtual platform::Recordset InitializeRS();
    // The top button shown as the current one once the exercise shows (during an exam it is "Exam").
    virtual short TopButton() const { return 1; }

    // One entry of the help list: its caption and the Reference of the item whose help it opens.
    struct HelpQuestion {
        QString Caption;
        QString Reference;
    };
    // A screen made with HelpList: the entries for its current page.
    virtual QList<HelpQuestion> HelpQuestions() { return {}; }

    // --- The exam road ---------------------------------------------------------------------------------

    // One question of the bound exam exercise and the item that answers it.
    struct ExamSlot {
        int Question = 0;                               // the question's number in the exercise
        QString Solution;                               // the item's solution, for a question seen first
        std::function<QString()> Answer;                // the item's answer as text
        std::function<void(const QString&)> setAnswer;  // gives a stored answer back to the item
        bool IsExample = false;
        clsQuestion::AnswerKind Kind = clsQuestion::AnswerKind::Text;  // how the item is answered
    };
    // The screen's questions of an exam paper; empty on a screen that takes no part in exams.
    virtual QList<ExamSlot> ExamSlots() { return {}; }

    // --- What the base gives --------------------------------------------------------------------------

    // Makes the pager over the screen's page frames (page 1 first) and returns it for the screen to place.
    // A page chosen on it shows its frame and hides the others.
    UcPageControl* AddPages(const QList<QWidget*>& Frames);
    // Shows page Page (1-based) as the pager would.
    void ShowPage(short Page);
    // Item Index of Items reported an answer: moves the focus and counts the item once on the menu bar.
    // Items is any random-access range of pointers to answer items (see mdlExercises::At).
    template <std::ranges::random_access_range Items>
    void CountAnswer(const Items& items, int Index, bool Success, bool MoveOn) {
        CountAnswer(mdlExercises::At(items, Index), Success, MoveOn);
    }
    // The same for items that report a number: 1 right, 0 or 2 wrong; a result above 2 only moves the focus
    // and leaves the item to be counted by a later result.
    template <std::ranges::random_access_range Items>
    void CountResult(const Items& items, int Index, short Success, bool MoveOn) {
        CountResult(mdlExercises::At(items, Index), Success, MoveOn);
    }

    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void LoadLayout() final;
    void Tick() final;
    // The first tick after SetData runs as soon as the screen has been shown, not a whole interval later.
    // It stays deferred, so that "Loading ..." is drawn first; the timer keeps its interval.
    void ScheduleFirstTick();
    void FinishDisplay();
    void header2_Click(short Button);
    void ToggleHelpList();
    void ShowHelp(const QString& Reference, short Mode);
    void CountAnswer(mdlExercises::ItemAndNext Answered, bool Success, bool MoveOn);
    void CountResult(mdlExercises::ItemAndNext Answered, short Success, bool MoveOn);

    Kind kind_;
    Uc2ndHeader* header2_ = nullptr;
    QLabel* lblLoad_ = nullptr;
    UcMenuTolvane* mnHelp_ = nullptr;
    UcPageControl* Page_ = nullptr;
    QList<QWidget*> pageFrames_;
    QList<HelpQuestion> listedQuestions_;

    QString theme_;
    QString exName_;
    QString specialString_;
    ExerciseCatalogue::Exercise exercise_;
    QString currentReference_;
    std::weak_ptr<clsExercise> boundExercise_;
    bool displayPending_ = false;
    bool returnToMain_ = false;
};

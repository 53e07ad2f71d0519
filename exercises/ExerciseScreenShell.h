#pragma once

#include <QList>
#include <QString>

#include <ranges>

#include "controls/TopButtons.h"
#include "exercises/mdlExercises.h"
#include "navigation/ScreenFrame.h"

class Uc2ndHeader;
class UcPageControl;

// What every exercise screen shows, wherever its rows come from, on the screen frame (light grey work
// area, counters shown, 100 ms ticks): the second header `header2` under the menu bar, "Loading ..." until
// the first tick, the first tick that finishes the display, the help button with the optional help list
// `mnHelp`, page turning, counting each item once, and the hover looks cleaned when the pointer moves over
// the work area. How a screen finds its rows is the business of the class above: ExerciseScreenBase takes
// an exercise of the catalogue and its content rows; the translation exercise runs the statement its
// settings built.
class ExerciseScreenShell : public ScreenFrame {
    Q_OBJECT

public:
    // Hides the menu layers and drops the hover looks of header2 and the pager; the help list keeps to
    // its own rule.
    void clearMenu() override;

    UcMenuTolvane* mnHelp() override { return mnHelp_; }
    Uc2ndHeader* header2() const { return header2_; }
    QLabel* lblLoad() const { return lblLoad_; }
    // nullptr on a screen without pages.
    UcPageControl* Page() const { return Page_; }
    // Set once the items are filled; the next tick finishes the display and clears it.
    bool DisplayPending() const { return displayPending_; }

    // The Reference of the item that last took the focus: the help button opens its help. "" for a new
    // exercise.
    const QString& CurrentReference() const { return currentReference_; }
    void setCurrentReference(const QString& Reference) { currentReference_ = Reference; }

protected:
    struct Looks {
        const char* Name;       // the screen's name, e.g. "frmGrammar"
        bool HelpList = false;  // the help button opens a list of the page's questions
        bool HelpButton = true; // false: the first tick switches the help button off too, and it opens nothing
        // Moving on to an item on a page not in front turns to that page; otherwise the focus stays on the
        // item that was answered.
        bool PageFollowsFocus = false;
    };
    explicit ExerciseScreenShell(const Looks& looks);

    // The exercise whose help the help button opens, as the help rows name it.
    struct HelpPlace {
        QString Theme;
        int UnitID = 0;
        int ExerciseID = 0;
    };

    // --- What a screen adds ---------------------------------------------------------------------------

    // Its own controls, placed with InArea; runs once, at load, before the menu bar is brought to the front.
    virtual void LayOut() {}
    // The first step of taking an exercise: hides what the earlier exercise showed and sets up what does not
    // depend on the rows.
    virtual void BeforeLoading() {}
    // The first tick's own step before the display is finished, for a screen that finds its rows only
    // then; a failure in it is reported as the tick's. False: the display is not finished (the screen has
    // gone, or has nothing to show).
    virtual bool BeforeFirstPage() { return true; }
    // On the first tick: shows the first page and gives the first focus.
    virtual void ShowFirstPage() {}
    // The top button shown as the current one once the exercise shows.
    virtual short TopButton() const { return TopButtons::Practice; }
    // The one the first tick shows: TopButton, unless the way the rows are found says otherwise.
    virtual short ShownTopButton() const { return TopButton(); }

    // One entry of the help list: its caption and the Reference of the item whose help it opens.
    struct HelpQuestion {
        QString Caption;
        QString Reference;
    };
    // A screen made with HelpList: the entries for its current page.
    virtual QList<HelpQuestion> HelpQuestions() { return {}; }

    // --- What the shell gives -------------------------------------------------------------------------

    // Starts taking an exercise: the screen's BeforeLoading, then "Loading ..." shows, the help list closes
    // and the current reference is forgotten; nothing is pending.
    void BeginLoading();
    // The menu bar's title, header2's task text, and the bar's counters at 0.
    void ShowHeading(const QString& Title, const QString& Task);
    // The exercise whose help the help button opens (a screen made without HelpButton needs none).
    void setHelpPlace(HelpPlace Place) { helpPlace_ = std::move(Place); }
    // The items are filled: the first tick finishes the display; it runs as soon as the screen is shown.
    void AwaitFirstTick();
    // Nothing to show: the first tick returns to the main screen.
    void ReturnOnFirstTick();

    // Makes the pager (object name Name, no page chosen on it does anything yet) and returns it for the
    // screen to place and connect.
    UcPageControl* AddPager(const char* Name = "Page");
    // Makes the pager over the screen's page frames (page 1 first) and returns it for the screen to place.
    // A page chosen on it shows its frame and hides the others.
    UcPageControl* AddPages(const QList<QWidget*>& Frames);
    // Shows page Page (1-based) as the pager would, with the focus on its first question (see
    // mdlExercises::FocusFirstQuestion): a worked example never takes it.
    void ShowPage(short Page);
    // Shows page 1 of Pages with the pager set to them, in front, as ShowPage does; the pager shows only when
    // there is more than one page.
    void ShowFirstOf(short Pages);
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
    // The first tick runs as soon as the screen has been shown, not a whole interval later. It stays
    // deferred, so that "Loading ..." is drawn first; the timer keeps its interval.
    void ScheduleFirstTick();
    void FinishDisplay();
    void header2_Click(short Button);
    // Opened from the header's help button by keys, the list takes the focus; Up and Down move through its
    // entries, Return opens the help of the one highlighted and Escape closes it, the focus going back to the
    // header either way.
    void ToggleHelpList();
    // A key on the help list; true when the list took it.
    bool HelpListKey(int Key);
    void CloseHelpList();
    void ShowHelp(const QString& Reference, short Mode);
    void CountAnswer(mdlExercises::ItemAndNext Answered, bool Success, bool MoveOn);
    void CountResult(mdlExercises::ItemAndNext Answered, short Success, bool MoveOn);
    // On a screen whose page follows the focus: the page of the item the focus moves on to comes to the front.
    void TurnToNext(mdlExercises::ItemAndNext Answered, bool MoveOn);

    Looks looks_;
    Uc2ndHeader* header2_ = nullptr;
    QLabel* lblLoad_ = nullptr;
    UcMenuTolvane* mnHelp_ = nullptr;
    UcPageControl* Page_ = nullptr;
    QList<QWidget*> pageFrames_;
    QList<HelpQuestion> listedQuestions_;

    HelpPlace helpPlace_;
    QString currentReference_;
    bool displayPending_ = false;
    bool returnToMain_ = false;
};

/*
 * Tests the shared exercise screen base through DrillScreen, a minimal subclass that records which
 * hooks the base calls and what it passes them. The ScreenTest fixture supplies the content
 * database, the seams that capture message boxes and error reports, and the short helps shown.
 * SetData looks up an exercise by name and theme, fills the header titles, counters and items, and
 * leaves the display pending. The first timer tick after that finishes the display once. Further
 * tests cover answer counting, load failures during a navigation switch, the help button and its
 * question list, paging, and closing the menus.
 */
#include "exercises/ExerciseScreenBase.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "ScreenTest.h"

#include <deque>
#include <stdexcept>
#include <vector>

#include "app/Forms.h"
#include "controls/AnswerItemContract.h"
#include "controls/Palette.h"
#include "controls/TolvaneMenu.h"
#include "controls/Uc2ndHeader.h"
#include "controls/UcMenuTolvane.h"
#include "controls/UcPageControl.h"
#include "exams/ExamState.h"
#include "help/ShortHelp.h"
#include "navigation/ExerciseRow.h"
#include "navigation/ScopedNavigation.h"
#include "navigation/frmMain.h"
#include "navigation/mdlMenuHide.h"
#include "platform/AppError.h"
#include "platform/Colour.h"
#include "platform/DialogSeams.h"
#include "support/ProgramFixture.h"
#include "support/TestEnvironment.h"

namespace {

// Exercise 3.2 has help texts on its first two rows and none on the third. Exercise 3.5 stores its
// rows in reverse key order, and exercise 3.6 is marked HELP_FILE_ONLY, so its row help must never
// be offered. Exercise 3.4 has no content rows at all.
QString ExerciseScreenBaseContentSql() {
    return testsupport::ContentSchema() + QStringLiteral(R"sql(
INSERT INTO Units (Theme, UnitID, Description_1) VALUES ('Grammar', 3, '  Verb Patterns ');
INSERT INTO DemoExercises (Theme, UnitID, ExerciseID, Description_1, Description_2, HELP_FILE_ONLY) VALUES
  ('Grammar', 3, 2, 'Don''t stop', 'Put the verbs into the right form.', 0),
  ('Grammar', 3, 5, 'Second round', 'Again, with other verbs.', 0),
  ('Grammar', 3, 6, 'Read the help first', 'Help as a document.', 1),
  ('Grammar', 3, 4, 'Empty exercise', 'Nothing here.', 0);
INSERT INTO Grammar (ID, UnitID, ExerciseID, Key, Quest, HELP_ID) VALUES
  (21, 3, 2, 1, 'first', 'Use the past simple here.'), (22, 3, 2, 2, 'second', 'Mind the time word.'),
  (23, 3, 2, 3, 'third', NULL),
  (31, 3, 5, 2, 'later', NULL), (32, 3, 5, 1, 'earlier', NULL),
  (41, 3, 6, 1, 'only', 'Not shown: the exercise has a help document.');
)sql");
}

// An answer item as the counting sees it.
struct ExerciseScreenBaseFakeItem : AnswerItem {
    // Counted lives in a plain field that the base can set through setCounted. Every item reports
    // itself shown and none as an example, so only the counted flag varies between items.
    bool Counted() const override { return counted; }
    void setCounted(bool Counted) override { counted = Counted; }
    bool Shown() const override { return true; }
    bool IsExample() const override { return false; }
    void SetFocus() override {}
    bool counted = false;
};

// The smallest exercise screen: three items, two pages, and a note of what the base asked of it.
class DrillScreen : public ExerciseScreenBase {
public:
    // "frmDrill" is the name the navigation tests register the factory under. items never changes
    // size after construction, so the pointers taken here stay valid for the screen's life.
    explicit DrillScreen(bool helpList = false) : ExerciseScreenBase({"frmDrill", "ID: dr.", helpList}) {
        for (ExerciseScreenBaseFakeItem& item : items) pointers.push_back(&item);
    }

    // Hands the base the whole item list together with the index of the item answered, as a real
    // item would.
    void Solve(int index, bool success) { CountAnswer(pointers, index, success, true); }
    // Stands for the item that takes the focus.
    void Focus(int index) { setCurrentReference(references.value(index)); }

    // Quest texts of the last load, in the order FillInDetails received the rows.
    QStringList filled;
    // Row IDs matching filled, used as the items' references for focus and help.
    QStringList references;
    QList<QWidget*> frames;
    // Counts ShowFirstPage calls, including calls that then throw.
    int firstPagesShown = 0;
    // Makes ShowFirstPage throw, to test that the first tick survives a failing page.
    bool failFirstPage = false;
    std::deque<ExerciseScreenBaseFakeItem> items{3};
    std::vector<AnswerItem*> pointers;

protected:
    // Two hidden frames are placed in design-area coordinates and handed to AddPages, whose pager
    // is moved under them. Pages are numbered from 1, as ShowPage(1) and the pager test show.
    void LayOut() override {
        for (int page = 0; page < 2; ++page) {
            auto* frame = new QWidget(this);
            frame->setGeometry(InArea(QRect(88, 150, 600, 300)));
            frame->hide();
            frames << frame;
        }
        AddPages(frames)->move(InArea(QPoint(610, 456)));
    }
    // All rows are read in the order they arrive. The counted flags are cleared so the next
    // exercise starts with no item answered.
    void FillInDetails(platform::Recordset& Rows) override {
        filled.clear();
        references.clear();
        for (; !Rows.IsEOF(); Rows.MoveNext()) {
            filled << Rows.Fields("Quest").ToString();
            references << Rows.Fields("ID").ToString();
        }
        for (ExerciseScreenBaseFakeItem& item : items) item.counted = false;
    }
    // The counter rises before the possible throw, so a failing call still counts as one call.
    void ShowFirstPage() override {
        ++firstPagesShown;
        if (failFirstPage) throw std::runtime_error("the first page cannot be shown");
        ShowPage(1);
    }
    // Always offers three questions. Their references come from the loaded rows, and an index past
    // the rows gives an empty reference.
    QList<HelpQuestion> HelpQuestions() override {
        QList<HelpQuestion> questions;
        for (int i = 0; i < 3; ++i) questions.append({"Question " + QString::number(i + 1), references.value(i)});
        return questions;
    }
};

// A drill whose identifier prefix follows the theme and that notes its step before loading.
class ThemedDrillScreen : public DrillScreen {
public:
    QStringList stepsBeforeLoading;

protected:
    // Runs before the rows are loaded, so it still sees the previous exercise's items alongside
    // the new theme.
    void BeforeLoading() override {
        // What the earlier exercise filled is still there, and the new theme already is.
        stepsBeforeLoading << Theme() + ": " + filled.join(",");
    }
    // For the theme "GRaMMAR" the first two letters lower-cased give "ID: gr.".
    QString IdPrefix() const override { return "ID: " + Theme().left(2).toLower() + "."; }
};

class ExerciseScreenTest : public exertest::ScreenTest {
protected:
    ExerciseScreenTest() : ScreenTest(ExerciseScreenBaseContentSql()) {}
    // Some tests set the global exam state active, so it is reset here to keep it from reaching
    // later tests.
    ~ExerciseScreenTest() override { mdlExams::gExamState = ExamState{}; }

    // A loaded screen whose ticks the test gives.
    DrillScreen* Open(bool helpList = false) { return ShowScreen(new DrillScreen(helpList)); }
};

TEST_F(ExerciseScreenTest, TheFrameHasTheHeaderUnderTheBarAndLoadingCentredBelowThem) {
    DrillScreen* screen = Open();
    const QRect area = screen->DesignAreaRect();
    // The screen fills 1024 by 768 and the timer ticks every 100 ms. Until an exercise is set, the
    // menu is locked at 99 with no title.
    EXPECT_EQ(screen->geometry(), QRect(0, 0, 1024, 768));
    EXPECT_EQ(screen->tmrClear()->interval(), 100);
    EXPECT_TRUE(screen->Menu()->showframe());
    EXPECT_EQ(screen->Menu()->Locked(), 99);
    EXPECT_EQ(screen->Menu()->Titel(), "");
    EXPECT_EQ(screen->Menu()->geometry().topLeft(), area.topLeft() + QPoint(1, 1));
    EXPECT_EQ(screen->header2()->geometry().topLeft(), area.topLeft() + QPoint(1, 101));
    EXPECT_TRUE(screen->header2()->Visible());
    EXPECT_EQ(screen->mnHelp(), nullptr) << "made without a help list";

    const QRect loading = screen->lblLoad()->geometry();
    const int headersBottom = screen->header2()->geometry().bottom() + 1;
    EXPECT_EQ(screen->lblLoad()->text(), "Loading ...");
    EXPECT_NEAR(loading.center().x(), area.center().x(), 1);
    // The loading label must leave equal gaps above it, to the second header, and below it, to the
    // area's bottom, within one pixel.
    EXPECT_NEAR(loading.top() - headersBottom, area.bottom() + 1 - (loading.bottom() + 1), 1);

    // Pending paint events must run before grab, or the shot would not show the finished frame.
    QApplication::processEvents();
    const QImage shot = screen->grab().toImage();
    // Points inside the design area show navy, a point just outside shows the screen background,
    // and a point near the area's bottom shows light grey.
    EXPECT_EQ(shot.pixelColor(area.topLeft() + QPoint(0, 300)), platform::BgrColor(Palette::Navy));
    EXPECT_EQ(shot.pixelColor(area.bottomRight() - QPoint(300, 0)), platform::BgrColor(Palette::Navy));
    EXPECT_EQ(shot.pixelColor(area.topLeft() - QPoint(5, 5)), platform::BgrColor(Palette::ScreenBack));
    EXPECT_EQ(shot.pixelColor(area.topLeft() + QPoint(20, 580)), platform::BgrColor(Palette::LightGrey));
}

TEST_F(ExerciseScreenTest, SetDataTakesTheExerciseWithItsTitlesAndCountersAtZero) {
    DrillScreen* screen = Open();
    screen->SetData("Don't stop", "Grammar");
    // The title is the stored unit title, with its blanks trimmed, followed by " : " and the
    // exercise name. The left text is the prefix followed by unit.exercise.
    EXPECT_EQ(screen->Menu()->Titel(), "Verb Patterns : Don't stop");
    EXPECT_EQ(screen->header2()->MiddleText(), "Put the verbs into the right form.");
    EXPECT_EQ(screen->header2()->LeftText(), "ID: dr.3.2");
    EXPECT_EQ(screen->filled, (QStringList{"first", "second", "third"}));
    EXPECT_TRUE(screen->DisplayPending());
    EXPECT_FALSE(screen->lblLoad()->isHidden());

    // The tick finishes the display first. Then one right and one wrong answer give Ok 1 before
    // the reload.
    screen->tmrClear_Timer();
    screen->Solve(0, true);
    screen->Solve(1, false);
    screen->Focus(0);
    ASSERT_EQ(screen->Menu()->Ok(), 1);

    // The next exercise on the same screen starts afresh.
    screen->SetData("Second round", "grammar");
    // The lower-case theme still finds the exercise. Keys 1 and 2 belong to rows 32 and 31, giving
    // "earlier" before "later", and the focused reference is cleared.
    EXPECT_EQ(screen->Menu()->Titel(), "Verb Patterns : Second round");
    EXPECT_EQ(screen->header2()->LeftText(), "ID: dr.3.5");
    EXPECT_EQ(screen->Menu()->Ok(), 0);
    EXPECT_EQ(screen->Menu()->Mistakes(), 0);
    EXPECT_EQ(screen->filled, (QStringList{"earlier", "later"}));
    EXPECT_EQ(screen->CurrentReference(), "");
    EXPECT_FALSE(screen->lblLoad()->isHidden()) << "Loading ... shows again until the next tick";
    EXPECT_TRUE(seams.MessageBoxes().empty());
}

TEST_F(ExerciseScreenTest, ARowHandedWithTheExerciseIsTakenWithoutLookingItUpAgain) {
    DrillScreen* screen = Open();
    // Not the stored row of the name: what the screen shows can only come from the row handed.
    screen->SetData("Don't stop", "GRAMMAR", {}, ExerciseRow{"Grammar", 3, 5, "Handed task.", "sentences"});
    // The title still comes from the name and the stored unit title, while the task text and the
    // exercise number come from the handed row, which is why exercise 5's rows are filled.
    EXPECT_EQ(screen->Menu()->Titel(), "Verb Patterns : Don't stop");
    EXPECT_EQ(screen->header2()->MiddleText(), "Handed task.");
    EXPECT_EQ(screen->header2()->LeftText(), "ID: dr.3.5");
    EXPECT_EQ(screen->CatalogueRow().Layout, "sentences");
    EXPECT_EQ(screen->filled, (QStringList{"earlier", "later"}));

    // A row of another theme is no row of the screen's theme: the same failure as a name without a row.
    auto failure = [&](const QString& name, const std::optional<ExerciseRow>& row) {
        // Returns the AppError's source and description, or "taken" if SetData throws nothing.
        try {
            screen->SetData(name, "Grammar", {}, row);
        } catch (const platform::AppError& error) {
            return error.Source() + ": " + error.Description();
        }
        return QString("taken");
    };
    EXPECT_EQ(failure("Nowhere", ExerciseRow{"Vocgames", 3, 2, "Elsewhere.", "sentences"}),
              "SetData: No catalogue row for the exercise : Nowhere");
    EXPECT_EQ(failure("Nowhere", std::nullopt), "SetData: No catalogue row for the exercise : Nowhere");
}

TEST_F(ExerciseScreenTest, AScreenGivesItsOwnPrefixAndStepBeforeLoading) {
    auto* screen = ShowScreen(new ThemedDrillScreen());
    screen->SetData("Don't stop", "Grammar");
    EXPECT_EQ(screen->header2()->LeftText(), "ID: gr.3.2");
    screen->SetData("Second round", "GRaMMAR");
    EXPECT_EQ(screen->header2()->LeftText(), "ID: gr.3.5");
    // The first load sees nothing filled. The second sees exercise 2's items and the new theme
    // spelled exactly as it was passed.
    EXPECT_EQ(screen->stepsBeforeLoading, (QStringList{"Grammar: ", "GRaMMAR: first,second,third"}));
    EXPECT_EQ(screen->filled, (QStringList{"earlier", "later"}));

    // The step runs even when the exercise then fails to load.
    EXPECT_ANY_THROW(screen->SetData("Nowhere", "Grammar"));
    // A third entry means BeforeLoading ran for the failing exercise too.
    EXPECT_EQ(screen->stepsBeforeLoading.size(), 3);
}

TEST_F(ExerciseScreenTest, TheFirstTickAfterSetDataFinishesTheDisplayOnce) {
    DrillScreen* screen = Open();
    // With no exercise set, a tick shows no page and leaves the lock at 99.
    screen->tmrClear_Timer();
    EXPECT_EQ(screen->firstPagesShown, 0) << "no exercise yet";
    EXPECT_EQ(screen->Menu()->Locked(), 99);

    screen->SetData("Don't stop", "Grammar");
    screen->tmrClear_Timer();
    // Outside an exam, the finished display locks the menu at 1 and enables only the help button
    // of the second header.
    EXPECT_EQ(screen->Menu()->Locked(), 1);
    EXPECT_TRUE(screen->header2()->EnableHelp());
    EXPECT_FALSE(screen->header2()->EnableClear());
    EXPECT_FALSE(screen->header2()->EnablePrint());
    EXPECT_FALSE(screen->header2()->EnableMail());
    EXPECT_EQ(screen->firstPagesShown, 1);
    EXPECT_TRUE(screen->frames[0]->isVisible());
    EXPECT_TRUE(screen->lblLoad()->isHidden());
    EXPECT_FALSE(screen->DisplayPending());

    // Both values are changed by hand, so a repeated finishing step would overwrite them and show
    // up.
    screen->Menu()->setLocked(99);
    screen->header2()->setEnableClear(true);
    screen->tmrClear_Timer();
    screen->tmrClear_Timer();
    EXPECT_EQ(screen->Menu()->Locked(), 99) << "later ticks do not repeat it";
    EXPECT_TRUE(screen->header2()->EnableClear());
    EXPECT_EQ(screen->firstPagesShown, 1);
}

TEST_F(ExerciseScreenTest, TheFirstTickRunsOnceTheShownScreenHasItsExerciseNotAnIntervalLater) {
    DrillScreen* screen = Open();
    screen->SetData("Don't stop", "Grammar");
    // SetData does not finish the display itself; the label stays up until the event loop runs.
    EXPECT_FALSE(screen->lblLoad()->isHidden()) << "the tick is deferred: Loading ... is drawn first";
    EXPECT_EQ(screen->firstPagesShown, 0);

    // The first pass of the event loop runs the deferred tick once, and the second pass must not
    // run it again.
    QApplication::processEvents();
    EXPECT_EQ(screen->firstPagesShown, 1);
    EXPECT_TRUE(screen->lblLoad()->isHidden());
    EXPECT_EQ(screen->tmrClear()->interval(), 100) << "the timer keeps its interval";

    QApplication::processEvents();
    EXPECT_EQ(screen->firstPagesShown, 1);
}

TEST_F(ExerciseScreenTest, TheFirstTickShowsTheExamButtonDuringAnExamAndIgnoresAFailingPage) {
    DrillScreen* screen = Open();
    mdlExams::gExamState.IsActive = true;
    screen->failFirstPage = true;
    screen->SetData("Don't stop", "Grammar");
    screen->tmrClear_Timer();
    // During an exam the lock is 3. The page throws, yet the display still finishes with no error
    // report, and the next tick does not call the page again.
    EXPECT_EQ(screen->Menu()->Locked(), 3);
    EXPECT_FALSE(screen->header2()->EnableClear());
    EXPECT_TRUE(screen->lblLoad()->isHidden());
    EXPECT_FALSE(screen->DisplayPending());
    EXPECT_TRUE(seams.ErrorReports().empty());
    screen->tmrClear_Timer();
    EXPECT_EQ(screen->firstPagesShown, 1);
}

TEST_F(ExerciseScreenTest, AnItemCountsOnlyItsFirstAnswer) {
    DrillScreen* screen = Open();
    screen->SetData("Don't stop", "Grammar");
    // Item 1 is first wrong and then right, which counts one mistake. Item 0 is right twice, which
    // counts one correct answer.
    screen->Solve(1, false);
    screen->Solve(1, true);
    screen->Solve(0, true);
    screen->Solve(0, true);
    EXPECT_EQ(screen->Menu()->Mistakes(), 1);
    EXPECT_EQ(screen->Menu()->Ok(), 1);
}

TEST_F(ExerciseScreenTest, AnExerciseWithoutRowsIsReportedAndTheNextTickReturnsToTheMainScreen) {
    // A factory is registered under frmDrill so displayForm can build the drill screen. Both
    // timers are stopped so that ticks run only when the test calls them.
    navtest::ScopedScreens screens;
    screens.Register("frmDrill", ExerciseScreenBase::Factory<DrillScreen>());
    auto* main = new frmMain();
    main->Load();
    main->tmrClear()->stop();
    QPointer<QWidget> caller(main);

    mdlMenu::displayForm(main, "frmDrill", "Empty exercise", "Grammar");
    auto* screen = dynamic_cast<DrillScreen*>(Forms::Find("frmDrill"));
    ASSERT_NE(screen, nullptr);
    screen->tmrClear()->stop();
    QPointer<QWidget> drill(screen);
    // Exercise 3.4 exists in the catalogue but has no rows. The user gets a message box rather
    // than an error report, nothing is filled, and no display is pending.
    EXPECT_EQ(Messages(),
              QStringList{"Could not load exercise Verb Patterns : Empty exercise. Please report this error."});
    EXPECT_TRUE(seams.ErrorReports().empty());
    EXPECT_TRUE(screen->filled.isEmpty());
    EXPECT_FALSE(screen->DisplayPending());

    // The tick returns to the main screen without showing a first page. Deferred deletes then
    // destroy both the caller and the drill.
    screen->tmrClear_Timer();
    EXPECT_EQ(screen->firstPagesShown, 0);
    navtest::ScopedOpenWindows::RunDeferredDeletes();
    EXPECT_TRUE(caller.isNull()) << "the switch unloaded the screen it came from";
    EXPECT_TRUE(drill.isNull()) << "the empty exercise's screen is unloaded";
    // The frmMain found here is a new one, since the caller was deleted. It must be shown and in
    // front.
    QWidget* back = Forms::Find("frmMain");
    ASSERT_NE(back, nullptr);
    EXPECT_FALSE(back->isHidden());
    EXPECT_EQ(Forms::Front(), back);
    EXPECT_TRUE(seams.ErrorReports().empty());
}

TEST_F(ExerciseScreenTest, AnExerciseMissingFromTheCatalogueFailsTheSwitch) {
    navtest::ScopedScreens screens;
    screens.Register("frmDrill", ExerciseScreenBase::Factory<DrillScreen>());
    DrillScreen* caller = Open();
    caller->setObjectName("frmCaller");
    // An exercise missing from the catalogue fails the switch itself. It is reported through the
    // error seam naming displayForm, and the caller stays open.
    mdlMenu::displayForm(caller, "frmDrill", "Nowhere", "Grammar");
    ASSERT_EQ(seams.ErrorReports().size(), 1);
    EXPECT_TRUE(seams.ErrorReports().front().contains("displayForm"));
    EXPECT_TRUE(seams.ErrorReports().front().contains("No catalogue row for the exercise : Nowhere"));
    EXPECT_TRUE(Forms::All().contains(caller));
    EXPECT_TRUE(seams.MessageBoxes().empty());
}

TEST_F(ExerciseScreenTest, TheHelpButtonOpensTheHelpOfTheItemThatLastTookTheFocus) {
    DrillScreen* screen = Open();
    screen->SetData("Don't stop", "Grammar");
    // Buttons 1 to 3 are clicked first to show that they produce no help.
    for (const short button : {1, 2, 3}) emit screen->header2()->Click(button);
    EXPECT_TRUE(shortHelps.isEmpty()) << "only the help button acts";

    // With no item focused there is no reference, which gives "No help available for the topic".
    // Focusing rows 21 and 22 then gives their help texts.
    emit screen->header2()->Click(0);
    screen->Focus(0);
    emit screen->header2()->Click(0);
    screen->Focus(1);
    emit screen->header2()->Click(0);
    EXPECT_EQ(shortHelps,
              (QStringList{"No help available for the topic", "Use the past simple here.", "Mind the time word."}));
    EXPECT_TRUE(seams.ErrorReports().empty());
}

TEST_F(ExerciseScreenTest, TheHelpListOffersThePagesQuestionsUnlessTheHelpIsADocument) {
    DrillScreen* screen = Open(true);
    screen->SetData("Don't stop", "Grammar");
    UcMenuTolvane* list = screen->mnHelp();
    ASSERT_NE(list, nullptr);
    // The list exists because the screen was made with a help list, but it stays hidden until the
    // help button is clicked.
    EXPECT_TRUE(list->isHidden());

    emit screen->header2()->Click(0);
    EXPECT_FALSE(list->isHidden());
    QStringList captions;
    for (const MenuEntry& entry : list->Model().Entries()) captions << entry.caption;
    EXPECT_EQ(captions, (QStringList{"Question 1", "Question 2", "Question 3"}));
    // The list opens 587 pixels right of the design area's left edge, directly under the second
    // header.
    EXPECT_EQ(list->geometry().topLeft(),
              QPoint(screen->DesignAreaRect().left() + 587, screen->header2()->geometry().bottom() + 1));
    emit screen->header2()->Click(0);
    EXPECT_TRUE(list->isHidden()) << "a second click closes it";

    emit screen->header2()->Click(0);
    // Choosing Question 2 closes the list and shows the help of reference 22.
    emit list->Click(1, "Question 2", false, 0, 0);
    EXPECT_TRUE(list->isHidden());
    EXPECT_EQ(shortHelps, QStringList{"Mind the time word."});

    // Exercise 3.6 has a help document, so the list stays closed and the exercise's own help is
    // shown. value(1) skips the entry left by Question 2.
    screen->SetData("Read the help first", "Grammar");
    emit screen->header2()->Click(0);
    EXPECT_TRUE(list->isHidden());
    EXPECT_EQ(shortHelps.value(1), "No help available for the topic") << "the exercise's own help";
    EXPECT_TRUE(seams.ErrorReports().empty());
}

TEST_F(ExerciseScreenTest, TheHelpListOpenedByKeysTakesTheArrowsReturnAndEscape) {
    DrillScreen* screen = Open(true);
    screen->SetData("Don't stop", "Grammar");
    UcMenuTolvane* list = screen->mnHelp();
    Uc2ndHeader* header = screen->header2();
    // Each key goes to whichever widget has the focus at that moment, as a real key press would.
    const auto key = [](int k) { QTest::keyClick(QApplication::focusWidget(), Qt::Key(k)); };
    struct Road {
        const char* what;
        QList<int> keys;
        QStringList helps;
    };
    const Road roads[] = {
        {"Return on the second question", {Qt::Key_Down, Qt::Key_Return}, {"Mind the time word."}},
        {"Up stops at the first",
         {Qt::Key_Up, Qt::Key_Down, Qt::Key_Up, Qt::Key_Return},
         {"Use the past simple here."}},
        {"Escape", {Qt::Key_Down, Qt::Key_Escape}, {}},
    };
    // Every road starts from the header holding the focus. Return opens the list on its first
    // entry, and the road's keys must close it again with the focus back on the header. Up on the
    // first entry stays there, and Escape shows no help.
    for (const Road& road : roads) {
        SCOPED_TRACE(road.what);
        shortHelps.clear();
        header->setFocus();
        ASSERT_TRUE(header->hasFocus());
        key(Qt::Key_Return);
        ASSERT_FALSE(list->isHidden()) << "Return on the help button opens the list";
        ASSERT_TRUE(list->hasFocus()) << "the list takes the focus";
        EXPECT_EQ(list->KeyRow(), 0) << "its first entry highlighted";
        for (const int k : road.keys) key(k);
        EXPECT_TRUE(list->isHidden());
        EXPECT_EQ(shortHelps, road.helps);
        EXPECT_TRUE(header->hasFocus()) << "the focus back on the header";
    }

    // Opened by the pointer, the list leaves the focus where it was.
    header->clearFocus();
    emit header->Click(0);
    EXPECT_FALSE(list->isHidden());
    EXPECT_FALSE(list->hasFocus());
    EXPECT_TRUE(seams.ErrorReports().empty());
}

TEST_F(ExerciseScreenTest, DuringAPaperTheHelpButtonOpensTheExercisesOwnHelpAndNoQuestionsHelp) {
    // The test runs with and without a help list. Each pass builds its own screen and clears the
    // shown helps first.
    for (const bool helpList : {false, true}) {
        SCOPED_TRACE(helpList ? "with a help list" : "without a help list");
        shortHelps.clear();
        DrillScreen* screen = Open(helpList);
        mdlExams::gExamState.IsActive = true;
        screen->SetData("Don't stop", "Grammar");
        screen->Focus(0);
        emit screen->header2()->Click(0);
        // During an exam the list must stay closed even though an item has the focus.
        if (screen->mnHelp() != nullptr) {
            EXPECT_TRUE(screen->mnHelp()->isHidden());
        }
        EXPECT_EQ(shortHelps, QStringList{"No help available for the topic"}) << "the exercise's own help";

        // Out of the paper the same exercise offers its questions' help again.
        mdlExams::gExamState.IsActive = false;
        // With the exam over, the no-list screen shows the focused item's help at once. The list
        // screen needs Question 1 chosen, and both paths lead to row 21's help.
        emit screen->header2()->Click(0);
        if (screen->mnHelp() != nullptr) emit screen->mnHelp()->Click(0, "Question 1", false, 0, 0);
        EXPECT_EQ(shortHelps.value(1), "Use the past simple here.");
        EXPECT_TRUE(seams.ErrorReports().empty());
    }
}

TEST_F(ExerciseScreenTest, ThePagerShowsTheChosenPageAndTheWorkAreaClosesTheMenus) {
    DrillScreen* screen = Open();
    screen->SetData("Don't stop", "Grammar");
    screen->tmrClear_Timer();
    // Choosing page 2 must hide the first frame and show the second.
    emit screen->Page()->Click(2);
    EXPECT_TRUE(screen->frames[0]->isHidden());
    EXPECT_FALSE(screen->frames[1]->isHidden());
    EXPECT_EQ(screen->Page()->CurrentPage(), 2);

    screen->mnTV(0)->show();
    screen->mnTV(1)->show();
    // A mouse move over the special background must close both menus that the test opened.
    const QPoint inside = screen->lblSpecialBG()->rect().center();
    QMouseEvent move(QEvent::MouseMove, inside, screen->lblSpecialBG()->mapToGlobal(inside), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(screen->lblSpecialBG(), &move);
    EXPECT_TRUE(screen->mnTV(0)->isHidden());
    EXPECT_TRUE(screen->mnTV(1)->isHidden());
}

} // namespace

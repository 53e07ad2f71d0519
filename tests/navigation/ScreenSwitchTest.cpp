/*
 * Tests two parts of navigation. The first is FindLayoutForm, which maps a layout name plus
 * listening and flag values to a screen name from LayoutFormTable or raises AppError. The second
 * is mdlMenu::displayForm, which moves from a caller screen to a named target. TestScreen writes
 * every LoadControls, SetData and deletion into a shared log, and the fixture registers factories
 * for it through ScopedScreens, which puts back the earlier registrations afterwards. Each test
 * starts a screen, switches, runs deferred deletes so the caller's pending deletion happens, and
 * then checks Forms, the log and the error reports that ScopedDialogSeams captured.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <QWidget>

#include <stdexcept>

#include "app/Forms.h"
#include "controls/TolvaneMenu.h"
#include "navigation/ExerciseScreen.h"
#include "navigation/ScreenSwitch.h"
#include "platform/AppError.h"
#include "platform/Clock.h"
#include "support/ScopedDialogSeams.h"

#include "ScopedExamMode.h"
#include "ScopedNavigation.h"

namespace {

// --- Finding the screen of a layout ----------------------------------------------------------------------

TEST(FindLayoutForm, NamesAndFlags) {
    // An empty screen means the layout is in the table but has no screen for that combination. For
    // example, dDrillAA gives frmHalfSound only when listening, and shortDrill gives frmShortDrill
    // only when not listening; such a combination gives "" rather than raising.
    const struct {
        QString layout;
        bool listening;
        bool flag;
        QString screen;
    } cases[] = {
        {"Multiple Choice", false, false, "frmMultipleChoice"},
        {"multiCloze", true, true, "frmMultiCloze"},
        {"sentences", false, true, "frmGrammar"},
        {"dDrillAA", true, true, "frmHalfSound"},
        {"dDrillAA", false, true, ""},
        {"shortDrill", false, true, "frmShortDrill"},
        {"shortDrill", true, true, ""},
        {"wAssoc", true, false, "frmSndWordAssociation"},
        {"wAssoc", false, false, ""},
        {"dNat", false, true, "frmNationalities"},
        {"dNat", true, true, ""},
        {"wAssocG", true, true, "frmNationalities"},
        {"Nationalities", false, false, "frmNationalities"},
        {"sentenceTransformation", false, true, ""},
        {"sentenceTransformation", false, false, ""},
        {"2SingleLine", true, true, ""},
        {"Composition", false, true, ""},
        {"FindLetter", false, true, "frmFindLetter"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(mdlMenu::FindLayoutForm(c.layout, c.listening, c.flag), c.screen)
            << c.layout.toStdString() << " listening " << c.listening << " flag " << c.flag;
    }
}

TEST(FindLayoutForm, NamesOutsideTheTableRaise) {
    // Matching is exact: a change of case, an empty name or a trailing space all fall outside the
    // table.
    for (const QString layout : {"multiple choice", "Multiple choice", "MultiCloze", "", "sentences "}) {
        try {
            mdlMenu::FindLayoutForm(layout, false, true);
            // This line is reached only if FindLayoutForm returned instead of raising.
            ADD_FAILURE() << "no error for '" << layout.toStdString() << "'";
        } catch (const platform::AppError& e) {
            EXPECT_EQ(e.Number(), platform::ObjectErrorBase + 1);
            EXPECT_EQ(e.Source(), "FindLayoutForm");
            // The description ends with the layout exactly as it was passed, including an empty
            // name or a trailing space.
            EXPECT_EQ(e.Description(), "Unkown layout : " + layout);
        }
    }
}

TEST(FindLayoutForm, TableReachesThirteenScreensUnderDistinctNames) {
    QSet<QString> layouts;
    QSet<QString> screens;
    for (const mdlMenu::LayoutForm& row : mdlMenu::LayoutFormTable) {
        layouts.insert(row.Layout);
        // Only the pairs (false, false) and (true, true) are tried, so the count covers the
        // screens reachable through those two pairs.
        for (const bool set : {false, true}) {
            const QString screen = mdlMenu::FindLayoutForm(row.Layout, set, set);
            if (!screen.isEmpty()) screens.insert(screen);
        }
    }
    // Because the names go into a set, a repeated layout name in the table would count once and
    // lower this number.
    EXPECT_EQ(layouts.size(), 38);
    EXPECT_EQ(screens.size(), 13);
}

// --- Switching screens -----------------------------------------------------------------------------------

// A screen that writes down what the switch asks of it.
class TestScreen : public QWidget, public ExerciseScreen {
public:
    // These are static so that screens made by the factories and the test itself share them; the
    // fixture constructor resets them because they outlive each test.
    static inline QStringList Log;
    static inline bool FailLoadControls = false;
    static inline bool FailSetData = false;

    // The bar is a Qt child of the screen, so it is deleted with it.
    TestScreen() : bar_(new TolvaneMenu(this)) {}
    // Logging the deletion lets a test see when the switch has destroyed a screen and in what
    // order relative to filling. The name is the one set by Start, or the registered name, as the
    // frmSecond entries show.
    ~TestScreen() override { Log.append(objectName() + " deleted"); }

    QWidget* Window() override { return this; }
    TolvaneMenu* Menu() override { return bar_; }
    UcMenuTolvane* mnTV(int) override { return nullptr; }
    QLabel* lblSpecialBG() override { return nullptr; }
    QTimer* tmrClear() override { return nullptr; }
    void clearMenu() override {}
    void LoadControls() override {
        Log.append(objectName() + " LoadControls");
        // The entry is logged before throwing, so the log shows that LoadControls was called even
        // when it fails.
        if (FailLoadControls) throw std::runtime_error("no items");
    }
    void SetData(const QString& ExName, const QString& Section, const QString& SpecialString,
                 const std::optional<ExerciseRow>& Row) override {
        // The visibility flag appears as 1 or 0 and shows whether the screen was already shown
        // when it was filled. The catalogue row, if any, is appended as UnitID.ExerciseID, for
        // example " row 5.2".
        Log.append(QString("%1 SetData %2|%3|%4 visible %5")
                       .arg(objectName(), ExName, Section, SpecialString)
                       .arg(isVisible()) +
                   (Row ? QString(" row %1.%2").arg(Row->UnitID).arg(Row->ExerciseID) : QString()));
        if (FailSetData) throw platform::AppError(5, "test", "no rows");
    }

private:
    TolvaneMenu* bar_;
};

// A screen that has no LoadControls of its own.
class PlainScreen : public TestScreen {
public:
    // Calls the base class's default LoadControls, so FailLoadControls has no effect on this
    // screen and nothing is logged for it.
    void LoadControls() override { ExerciseScreen::LoadControls(); }
};

class ScreenSwitch : public ::testing::Test {
protected:
    navtest::ScopedOpenWindows openWindows_;
    navtest::ScopedScreens screens_;
    platform::ScopedDialogSeams seams_;
    navtest::ScopedExamMode exam_;
    // Counts only the frmFirst and frmSecond factory calls, so it tells whether the switch built a
    // new screen or reused the one that was listed.
    int created_ = 0;

    ScreenSwitch() {
        TestScreen::Log.clear();
        TestScreen::FailLoadControls = TestScreen::FailSetData = false;
        for (const char* name : {"frmFirst", "frmSecond"}) {
            screens_.Register(name, [this] {
                ++created_;
                return new TestScreen;
            });
        }
        screens_.Register("frmPlain", [] { return new PlainScreen; });
    }

    // The first screen, loaded the way the program loads its start screen.
    TestScreen* Start() {
        // Start makes the screen directly, not through a factory, so created_ stays 0 and it is
        // added to Forms and shown as an already-open caller.
        auto* screen = new TestScreen;
        screen->setObjectName("frmFirst");
        Forms::Add(screen);
        screen->show();
        return screen;
    }
    // dynamic_cast gives null both when no window has that name and when the window is not an
    // ExerciseScreen.
    static ExerciseScreen* Open(const QString& name) { return dynamic_cast<ExerciseScreen*>(Forms::Find(name)); }
    static void RunDeferredDeletes() { navtest::ScopedOpenWindows::RunDeferredDeletes(); }
};

TEST_F(ScreenSwitch, LoadsShowsBuildsFillsTheTargetThenUnloadsTheCaller) {
    QPointer<TestScreen> first = Start();
    // The caller is the frmFirst screen, and the target is built by the registered frmSecond
    // factory.
    ExerciseScreen* handed = mdlMenu::displayForm(first, "frmSecond", "Present Simple", "Grammar");

    auto* second = Open("frmSecond");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(handed, second) << "the switch hands back the screen it filled";
    EXPECT_TRUE(second->Window()->isVisible());
    EXPECT_EQ(Forms::All(), QList<QWidget*>({second->Window()}));
    // The frame is set on the new bar whether or not exam mode is on, while the remaining-time
    // heading stays hidden outside exam mode.
    EXPECT_TRUE(second->Menu()->showframe()); // exam mode was set on the new bar, exam or not
    const auto heading = second->Menu()->Element("lblRemainingTime");
    ASSERT_TRUE(heading.has_value());
    EXPECT_FALSE(heading->visible);
    // LoadControls comes before SetData, and SetData already sees the screen visible, so the
    // switch shows the target before building and filling it.
    EXPECT_EQ(TestScreen::Log,
              QStringList({"frmSecond LoadControls", "frmSecond SetData Present Simple|Grammar| visible 1"}));
    EXPECT_TRUE(seams_.ErrorReports().isEmpty());

    // The caller is hidden and only scheduled for deletion, so it stays alive until posted
    // deletions run.
    ASSERT_FALSE(first.isNull()); // still inside its own event handler: deleted once back in the event loop
    EXPECT_FALSE(first->isVisible());
    RunDeferredDeletes();
    EXPECT_TRUE(first.isNull());
}

TEST_F(ScreenSwitch, HandsOnTheThirdValueAndTheCatalogueRowOnlyWhenGiven) {
    // ExerciseRow fields here give UnitID 5 and ExerciseID 2, which is why the expected log ends
    // in "row 5.2".
    const ExerciseRow row{"Vocgames", 5, 2, "Drag the tiles.", "puzzleLarge"};
    const struct {
        const char* special;
        std::optional<ExerciseRow> row;
        const char* filled;
    } cases[] = {
        {"large", std::nullopt, "frmSecond SetData Word Puzzle|Vocgames|large visible 1"},
        {"large", row, "frmSecond SetData Word Puzzle|Vocgames|large visible 1 row 5.2"},
        {"", row, "frmSecond SetData Word Puzzle|Vocgames| visible 1 row 5.2"},
    };
    for (const auto& c : cases) {
        TestScreen* first = Start();
        // The special text and the optional row are passed through to SetData unchanged; an empty
        // special text leaves an empty field before " visible".
        mdlMenu::displayForm(first, "frmSecond", "Word Puzzle", "Vocgames", c.special, c.row);
        EXPECT_EQ(TestScreen::Log.last(), c.filled) << c.special;
        // This runs the deletion of the caller left behind by the previous switch before the next
        // case starts another one.
        RunDeferredDeletes();
    }
}

TEST_F(ScreenSwitch, ReopeningTheOpenScreenFillsItAgainAndUnloadsNothing) {
    QPointer<TestScreen> first = Start();
    // When the target is the caller itself, the same object comes back. Nothing is created or
    // deleted, yet it is built and filled again.
    ExerciseScreen* handed = mdlMenu::displayForm(first, "frmFirst", "Second Exercise", "Grammar");
    RunDeferredDeletes();
    ASSERT_FALSE(first.isNull());
    EXPECT_EQ(handed, first.data());
    EXPECT_EQ(created_, 0);
    EXPECT_EQ(Forms::All(), QList<QWidget*>({first.data()}));
    EXPECT_EQ(TestScreen::Log,
              QStringList({"frmFirst LoadControls", "frmFirst SetData Second Exercise|Grammar| visible 1"}));
}

// A screen builds its items for the mode it is loaded in; a paper's part opened on a practice screen would
// show its practice cells and marks, a practice exercise on a paper's screen none.
TEST_F(ScreenSwitch, AScreenLoadedInTheOtherExamModeIsNotReused) {
    for (const bool examFirst : {false, true}) {
        SCOPED_TRACE(examFirst);
        // Only IsActive is changed here; the first switch loads frmSecond in this mode.
        exam_.Mode().IsActive = examFirst;
        mdlMenu::displayForm(Start(), "frmSecond", "First", "Reading");
        RunDeferredDeletes();
        QPointer<QWidget> before = Forms::Find("frmSecond");
        const int createdBefore = created_;
        const qsizetype logged = TestScreen::Log.size();

        exam_.Mode().IsActive = !examFirst;
        // The caller and the target are the same screen, but it was loaded in the other mode, so a
        // fresh one is built instead of reusing it.
        ExerciseScreen* handed = mdlMenu::displayForm(Open("frmSecond"), "frmSecond", "Second", "Reading");
        RunDeferredDeletes();
        EXPECT_EQ(created_, createdBefore + 1);
        EXPECT_TRUE(before.isNull());
        ASSERT_NE(handed, nullptr);
        EXPECT_EQ(Forms::All(), QList<QWidget*>({handed->Window()}));
        // The heading follows the mode the new screen was loaded in, which is !examFirst.
        EXPECT_EQ(handed->Menu()->Element("lblRemainingTime")->visible, !examFirst);
        // The new screen is built and filled before the old frmSecond is deleted, so the deletion
        // is logged last.
        EXPECT_EQ(TestScreen::Log.mid(logged),
                  QStringList(
                      {"frmSecond LoadControls", "frmSecond SetData Second|Reading| visible 1", "frmSecond deleted"}));

        // Within the mode it was loaded in, it is reused.
        mdlMenu::displayForm(handed, "frmSecond", "Third", "Reading");
        // Switching again in the same mode creates nothing, so created_ stays at its earlier
        // value.
        RunDeferredDeletes();
        EXPECT_EQ(created_, createdBefore + 1);
        EXPECT_EQ(Forms::All(), QList<QWidget*>({handed->Window()}));
        // Unloading here means the next loop pass starts with no frmSecond to reuse.
        Forms::UnloadAll();
        RunDeferredDeletes();
    }
    EXPECT_TRUE(seams_.ErrorReports().isEmpty());
}

TEST_F(ScreenSwitch, TheExamStateReachesTheNewMenuBar) {
    exam_.Mode().IsActive = true;
    // A start time of now and a limit of 3600 put the exam inside its time, so the remaining-time
    // heading is shown on the new bar.
    exam_.Mode().StartTime = platform::CurrentClock().MonotonicMs();
    exam_.Mode().TimeLimit = 3600;
    TestScreen* first = Start();
    mdlMenu::displayForm(first, "frmSecond", "Paper part", "Reading");
    const auto heading = Open("frmSecond")->Menu()->Element("lblRemainingTime");
    ASSERT_TRUE(heading.has_value());
    EXPECT_TRUE(heading->visible);
}

// The switch goes on, but a screen whose items could not be built is not left to the learner without a word.
TEST_F(ScreenSwitch, FailuresWhileBuildingItemsAreReportedAndTheSwitchGoesOn) {
    QPointer<TestScreen> first = Start();
    // LoadControls now throws, but the switch reports the error and still fills and keeps the
    // target.
    TestScreen::FailLoadControls = true;
    mdlMenu::displayForm(first, "frmSecond", "Exercise", "Grammar");
    EXPECT_EQ(TestScreen::Log.last(), "frmSecond SetData Exercise|Grammar| visible 1");
    // There is exactly one report, naming displayForm and carrying the exception's text.
    ASSERT_EQ(seams_.ErrorReports().size(), 1);
    EXPECT_TRUE(seams_.ErrorReports()[0].contains("displayForm"));
    EXPECT_TRUE(seams_.ErrorReports()[0].contains("no items"));
    RunDeferredDeletes();
    // The caller is deleted as in a normal switch, even though the target's items failed.
    EXPECT_TRUE(first.isNull());

    QPointer<QWidget> second = Forms::Find("frmSecond");
    // The flag stays set, but PlainScreen does not reach TestScreen::LoadControls, so this switch
    // runs without failure and replaces frmSecond.
    mdlMenu::displayForm(Open("frmSecond"), "frmPlain", "Cloze", "Use of English");
    EXPECT_EQ(TestScreen::Log.last(), "frmPlain SetData Cloze|Use of English| visible 1");
    RunDeferredDeletes();
    EXPECT_TRUE(second.isNull());
}

TEST_F(ScreenSwitch, FailuresAreReportedAndLeaveTheCallerOpen) {
    const struct {
        const char* why;
        QString target;
        QString exName, section;
        bool failSetData;
        QString inReport;
    } cases[] = {
        {"screen not in the program", "frmGrammar", "Exercise", "Grammar", false, "frmGrammar"},
        {"layout without a screen", "", "Exercise", "Grammar", false, "displayForm"},
        {"nothing to present", "frmSecond", "", "", false, "Sorry could not load exercise, insufficient parameters"},
        {"filling fails", "frmSecond", "Exercise", "Grammar", true, "no rows"},
    };
    for (const auto& c : cases) {
        QPointer<TestScreen> first = Start();
        TestScreen::FailSetData = c.failSetData;
        const qsizetype reportsBefore = seams_.ErrorReports().size();
        // In every case the switch returns null, adds one report and keeps the caller listed.
        EXPECT_EQ(mdlMenu::displayForm(first, c.target, c.exName, c.section), nullptr) << c.why;
        RunDeferredDeletes();

        ASSERT_EQ(seams_.ErrorReports().size(), reportsBefore + 1) << c.why;
        const QString report = seams_.ErrorReports().last();
        EXPECT_TRUE(report.contains("displayForm")) << c.why;
        // The report lists the form name and then the exercise name on lines separated by \r\n, so
        // the target "" still appears in the report for a layout with no screen.
        EXPECT_TRUE(report.contains("Form name         : " + c.target + "\r\nExercise name     : " + c.exName))
            << c.why << "\n"
            << report.toStdString();
        EXPECT_TRUE(report.contains(c.inReport)) << c.why << "\n" << report.toStdString();
        ASSERT_FALSE(first.isNull()) << c.why;
        EXPECT_TRUE(Forms::All().contains(first.data())) << c.why;
        // A target that was loaded before the failure stays open.
        EXPECT_EQ(Forms::Find("frmSecond") != nullptr, c.failSetData) << c.why;
        // This clears the caller and any loaded target, so each case starts with no open windows.
        Forms::UnloadAll();
    }
}

} // namespace

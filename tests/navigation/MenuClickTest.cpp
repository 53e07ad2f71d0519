/*
 * Checks the menu navigation of mdlMenu at three levels: the pure choice functions, given tables
 * of cases; MenuClick run on a FrameScreen whose layers are opened and named by hand; and exercise
 * leaves that switch to registered screens. Positions and sizes passed to the menus are in units
 * of 15 per pixel, as the bar's one-pixel offset of 15 and the many "* 15" values show. A layer's
 * path, such as "0:user", joins the top button's number and the captions above it; it decides
 * which list a row opens and what a leaf does. Scoped helpers and the dialog seams hold windows,
 * screens and dialogs for one case; handlers replaced for a leaf kind are put back afterwards.
 */
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>

#include <gtest/gtest.h>
#include <optional>
#include <vector>

#include "app/Forms.h"
#include "app/mdlGlobalConst.h"
#include "controls/LabelText.h"
#include "controls/Palette.h"
#include "controls/TolvaneMenu.h"
#include "controls/TopButtons.h"
#include "controls/UcMenuTolvane.h"
#include "navigation/ExerciseScreen.h"
#include "navigation/frmMenuWidth.h"
#include "navigation/mdlMenuClick.h"
#include "navigation/mdlMenuHide.h"
#include "platform/Colour.h"
#include "platform/DialogSeams.h"
#include "support/ProgramFixture.h"
#include "support/ScopedDialogSeams.h"

#include "FrameScreen.h"
#include "MenuClicks.h"
#include "ScopedNavigation.h"

using mdlMenu::LeafKind;
using mdlMenu::SubmenuSource;

namespace {

// --- Which list a row opens ---------------------------------------------------------------------------

struct SubmenuCase {
    // Caption of the row clicked.
    const char* caption;
    // Path of the layer holding the row; its first element is the top button's number.
    const char* parentPath;
    // Button under which layer 0 was opened.
    short topButton; // of layer 0
    // Path of layer 1, read with layer1Shown.
    const char* layer1;
    bool layer1Shown;
    // Row index inside its own layer.
    int localIndex;
    SubmenuSource::Kind kind;
    // For FixedList and NoList cases it is left empty and never compared.
    QVariant param; // Entries: the value; UnitEntries: the first bound value
    // Expected entry kind, compared for Entries and UnitEntries only.
    const char* entryKind;
    // Only a substring is checked, so the full statement can carry more conditions.
    const char* sqlPart; // UnitEntries: a piece of the unit statement
    // Compared only for UnitEntries; defaults to true.
    bool forceSingle = true;
};

// Each case becomes a SubmenuContext for user "Ann". The path decides as much as the caption:
// "Tenses" under "1:grammar" gives UnitEntries filtering Theme = 'Grammar' with "Tenses" bound
// first and ForceSingle false, while "Tenses" under "1:elsewhere" gives NoList. A row with
// children that no rule names, such as "mystery" at index 3, gives NotActive.
TEST(SubmenuChoice, FirstMatchingRuleGivesTheList) {
    const SubmenuCase cases[] = {
        {"demo helps", "0", TopButtons::ProductName, "0", false, 1, SubmenuSource::FixedList, {}, "", ""},
        {"demo exercises", "0", TopButtons::ProductName, "0", false, 0, SubmenuSource::Entries, "0:11", "demoExercises",
         ""},
        {"word games", "0:demo exercises", TopButtons::ProductName, "0:demo exercises", true, 5, SubmenuSource::Entries,
         "Vocgames", "demEX2", ""},
        {"use of english", "0:demo exercises", TopButtons::ProductName, "0:demo exercises", true, 4,
         SubmenuSource::Entries, "Use of English", "demEX2", ""},
        {"Phrasal Verbs", "0:demo exercises", TopButtons::ProductName, "0:demo exercises", true, 6,
         SubmenuSource::Entries, "Phrasal Verbs", "demEX2", ""},
        {"grammar", "1", TopButtons::Practice, "0", false, 0, SubmenuSource::Entries, "grammar", "", ""},
        {"Tenses", "1:grammar", TopButtons::Practice, "1:grammar", true, 0, SubmenuSource::UnitEntries, "Tenses",
         "grammar", "Theme = 'Grammar' AND Description_1 = ?", false},
        {"Peter's Words", "1:vocabulary", TopButtons::Practice, "1:vocabulary", true, 0, SubmenuSource::UnitEntries,
         "Peter's Words", "vocabulary", "Theme = 'Vocabulary' AND Description_1 LIKE ?", false},
        {"Word Association", "1:vocabulary", TopButtons::Practice, "1:vocabulary", true, 0, SubmenuSource::UnitEntries,
         "Word Association", "vocabulary", "Theme = 'Listening' AND Description_1 = ?", false},
        {"Unit A", "1:multiple choice", TopButtons::Practice, "1:multiple choice", true, 0, SubmenuSource::UnitEntries,
         "Unit A", "mex", "Theme = 'mixed exercises'"},
        {"Sounds", "1:listening drills", TopButtons::Practice, "1:listening drills", true, 0,
         SubmenuSource::UnitEntries, "Sounds", "drills", "Theme = 'Listening'"},
        {"Tenses", "1:elsewhere", TopButtons::Practice, "1:elsewhere", true, 0, SubmenuSource::NoList, {}, "", ""},
        // The papers menu: layer 0 picks the paper by row; the second row reads the composition units.
        {"paper 2 writing", "2", TopButtons::Papers, "0", false, 1, SubmenuSource::UnitEntries, "Composition",
         "Writing", "Theme = ?"},
        {"paper 1 reading", "2", TopButtons::Papers, "0", false, 0, SubmenuSource::UnitEntries, "Reading", "Reading",
         "Theme = ?"},
        {"Ann's Story", "2:paper 1 reading", TopButtons::Papers, "2:paper 1 reading", true, 0,
         SubmenuSource::UnitEntries, "Ann's Story", "read", "Theme = 'Reading' AND Description_1 LIKE ?"},
        {"Talks", "2:paper 4 listening", TopButtons::Papers, "2:paper 4 listening", true, 0, SubmenuSource::UnitEntries,
         "Talks", "list", "Theme = 'Listening' AND Description_1 = ?"},
        {"Ann's Essay", "2:paper 2 writing", TopButtons::Papers, "2:paper 2 writing", true, 0,
         SubmenuSource::UnitEntries, "Ann's Essay", "writingEx", "Theme = 'Composition' AND Description_1 = ?"},
        {"Games 1", "5:word games", TopButtons::PuzzlesAndGames, "5:word games", true, 0, SubmenuSource::UnitEntries,
         "Games 1", "wordgames", "Theme = 'Vocgames'"},
        {"Games 1",
         "5:crosswords",
         TopButtons::PuzzlesAndGames,
         "5:crosswords",
         true,
         0,
         SubmenuSource::NoList,
         {},
         "",
         ""},
        {"practice exam 1", "3", TopButtons::Exam, "0", false, 0, SubmenuSource::Entries, "pexam", "", ""},
        {"Reading", "3:practice exam 2", TopButtons::Exam, "3:practice exam 2", true, 0, SubmenuSource::Entries,
         "Reading2", "pexam", ""},
        {"Tenses", "0:grammar help", TopButtons::ProductName, "0:grammar help", true, 0, SubmenuSource::UnitEntries,
         "Tenses", "grammarHelpSubmenu", "UnitID < 50 AND Description_1 = ?"},
        {"Letters", "0:writing help", TopButtons::ProductName, "0:writing help", true, 0, SubmenuSource::UnitEntries,
         "Letters", "writingHelpSubmenu", "UnitID >= 100 AND UnitID < 150"},
        // Vocabulary help ends where writing help begins, as its list does.
        {"Word Building", "0:vocabulary help", TopButtons::ProductName, "0:vocabulary help", true, 0,
         SubmenuSource::UnitEntries, "Word Building", "grammarHelpSubmenu",
         "UnitID >= 50 AND UnitID < 100 AND Description_1 = ?"},
        {"grammar help", "0", TopButtons::ProductName, "0", false, 2, SubmenuSource::Entries, "grammarHelp", "", ""},
        {"multiple choice", "0:elsewhere", TopButtons::ProductName, "0:elsewhere", true, 0, SubmenuSource::UnitEntries,
         QVariant(), "mex", "Theme = 'mixed exercises';"},
        {"user", "0", TopButtons::ProductName, "0", false, 6, SubmenuSource::UserEntries, {}, "", ""},
        {"switch user", "0:user", TopButtons::ProductName, "0:user", true, 1, SubmenuSource::Entries, "switch user", "",
         ""},
        {"current user: Ann",
         "0:user",
         TopButtons::ProductName,
         "0:user",
         true,
         2,
         SubmenuSource::FixedList,
         {},
         "",
         ""},
        {"exercises", "4", TopButtons::Dictionary, "0", false, 1, SubmenuSource::Entries, "exercisesDico", "", ""},
        {"exercises", "0", TopButtons::ProductName, "0", false, 1, SubmenuSource::NoList, {}, "", ""},
        {"settings", "0", TopButtons::ProductName, "0", false, 8, SubmenuSource::Entries, "mainSettings", "", ""},
        {"exam properties", "0:settings", TopButtons::ProductName, "0:settings", true, 2, SubmenuSource::Entries,
         "examSettings", "", ""},
        {"mystery", "0", TopButtons::ProductName, "0", false, 3, SubmenuSource::NotActive, {}, "", ""},
    };
    for (const SubmenuCase& c : cases) {
        mdlMenu::SubmenuContext context{c.caption,     c.parentPath, c.topButton, c.layer1,
                                        c.layer1Shown, c.localIndex, "Ann"};
        const SubmenuSource source = mdlMenu::ChooseSubmenu(context);
        const QString what = QString("%1 under %2").arg(c.caption, c.parentPath);
        // ASSERT, so a wrong kind skips the field checks that would only add noise.
        ASSERT_EQ(source.kind, c.kind) << what.toStdString();
        if (c.kind == SubmenuSource::Entries) {
            EXPECT_EQ(source.Param, c.param) << what.toStdString();
            EXPECT_EQ(source.EntryKind, c.entryKind) << what.toStdString();
        }
        if (c.kind == SubmenuSource::UnitEntries) {
            EXPECT_EQ(source.EntryKind, c.entryKind) << what.toStdString();
            EXPECT_TRUE(source.UnitSql.contains(c.sqlPart)) << source.UnitSql.toStdString();
            // value(0) on an empty parameter list gives an invalid QVariant, which matches the
            // empty param of cases that bind nothing.
            EXPECT_EQ(source.UnitParams.value(0), c.param) << what.toStdString();
            EXPECT_EQ(source.ForceSingle, c.forceSingle) << what.toStdString();
            // The caption must reach the statement only as a bound value; "Peter's Words" would
            // break a pasted literal.
            EXPECT_FALSE(source.UnitSql.contains(c.caption)) << "values are bound, never pasted";
        }
    }
}

// Demo helps has ten fixed topics, the first with children and the last without; "Adverbs /
// Adjectives" opens seven more. The account entry of the user menu builds exactly three actions,
// none with children.
TEST(SubmenuChoice, FixedListsHoldTheTopicsAndTheAccountActions) {
    const auto topics =
        mdlMenu::ChooseSubmenu({"demo helps", "0", TopButtons::ProductName, "0", false, 1, "Ann"}).Fixed;
    // ASSERT, as front() and back() below need a non-empty list.
    ASSERT_EQ(topics.size(), 10);
    EXPECT_EQ(topics.front(), (MenuEntry{"Adverbs / Adjectives", true}));
    EXPECT_EQ(topics.back(), (MenuEntry{"Verbs, Nouns and Adjectives", false}));
    const auto adverbs = mdlMenu::ChooseSubmenu({"Adverbs / Adjectives", "0:demo helps", TopButtons::ProductName,
                                                 "0:demo helps", true, 0, "Ann"})
                             .Fixed;
    ASSERT_EQ(adverbs.size(), 7);
    EXPECT_EQ(adverbs.back(), (MenuEntry{"'ing and 'ed", false}));

    const MenuEntryList account = mdlMenu::BuildSubmenuEntries(
        mdlMenu::ChooseSubmenu({"current user: Ann", "0:user", TopButtons::ProductName, "0:user", true, 2, "Ann"}),
        "Ann");
    EXPECT_EQ(account.Count, 3);
    EXPECT_EQ(account.Entries,
              (std::vector<MenuEntry>{{"modify settings", false}, {"change password", false}, {"delete user", false}}));
}

// Only an exact single digit from 0 to 5 names a button; "6", a leading zero or space, an empty
// string and a word give nullopt.
TEST(MenuPath, TheFirstElementNamesATopButtonByItsNumber) {
    const struct {
        const char* first;
        std::optional<short> button;
    } cases[] = {
        {"0", TopButtons::ProductName},
        {"1", TopButtons::Practice},
        {"5", TopButtons::PuzzlesAndGames},
        {"6", std::nullopt},
        {"01", std::nullopt},
        {" 1", std::nullopt},
        {"", std::nullopt},
        {"user", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(mdlMenu::TopButtonOfPath(c.first), c.button) << c.first;
    }
}

// --- What a leaf does ---------------------------------------------------------------------------------

TEST(LeafChoice, PathGivesTheAction) {
    // Leaf path as split on ':', button caption, row index, expected kind and expected text.
    struct Case {
        const char* path;
        const char* button;
        int localIndex;
        LeafKind kind;
        const char* text;
    };
    // The path is lower case while the button caption keeps its case. A leaf under "exam
    // properties" reports "exam properties" as its text, not the leaf's own caption; an account
    // action such as "change password" is chosen by caption, and an unknown one under the account
    // row falls to NotAvailable.
    const Case cases[] = {
        {"0:demo exercises:grammar:tenses 1", "Tenses 1", 0, LeafKind::OpenDemoExercise, "Tenses 1"},
        {"0:demo helps:colours", "Colours", 2, LeafKind::HelpTopic, "Colours"},
        {"0:demo helps:adverbs / adjectives:so", "So", 5, LeafKind::HelpTopic, "So"},
        {"0:settings:sound properties", "sound properties", 0, LeafKind::SoundProperties, "sound properties"},
        {"0:settings:printer properties", "printer properties", 1, LeafKind::PrintSettings, "printer properties"},
        {"0:settings:exam properties:time limits", "time limits", 0, LeafKind::NotAvailable, "exam properties"},
        {"0:user:new user", "new user", 0, LeafKind::NewUser, ""},
        {"0:user:switch user:Bob", "Bob", 1, LeafKind::SwitchUser, "Bob"},
        {"0:user:current user: ann:modify settings", "modify settings", 0, LeafKind::ModifySettings, ""},
        {"0:user:current user: ann:change password", "change password", 1, LeafKind::ChangePassword, ""},
        {"0:user:current user: ann:delete user", "delete user", 2, LeafKind::DeleteUser, ""},
        {"0:user:current user: ann:other", "other", 3, LeafKind::NotAvailable, "other"},
        {"0:user:strange", "strange", 3, LeafKind::Nothing, ""},
        {"0:exit", "exit", 9, LeafKind::Exit, ""},
        {"0:grammar help:tenses:the present", "The Present", 0, LeafKind::HelpDocument, "The Present"},
        {"0:exam results:all exam results", "all exam results", 0, LeafKind::ExamResults, "all exam results"},
        {"0:mystery", "Mystery", 3, LeafKind::NotAvailable, "mystery"},
        {"1:grammar:tenses:tenses 1", "Tenses 1", 0, LeafKind::OpenExercise, "Tenses 1"},
        {"2:paper 5 speaking:talk 1", "Talk 1", 0, LeafKind::OpenExercise, "Talk 1"},
        {"3:practice exam 1:reading:part 2", "part 2", 1, LeafKind::ExamPaper, "part 2"},
        {"4:dictionary", "dictionary", 0, LeafKind::Dictionary, "dictionary"},
        {"4:exercises:translation", "translation", 0, LeafKind::Translation, "translation"},
        {"4:exercises:other", "other", 1, LeafKind::Nothing, ""},
        {"4:print-out:learning cards", "learning cards", 0, LeafKind::VocabularyPrint, "learning cards"},
        {"4:other", "other", 3, LeafKind::Nothing, ""},
        {"5:word games:games 1:anagrams", "Anagrams", 0, LeafKind::OpenExercise, "Anagrams"},
        {"5:crosswords:animals", "Animals", 0, LeafKind::Crossword, "Animals"},
        {"5:other", "other", 2, LeafKind::Nothing, ""},
    };
    for (const Case& c : cases) {
        const mdlMenu::LeafAction action =
            mdlMenu::ChooseLeafAction(QString(c.path).split(':'), c.button, c.localIndex);
        EXPECT_EQ(action.Kind, c.kind) << c.path;
        // Text is compared only for kinds other than Nothing and when a text is expected, so ""
        // marks a case whose text is not checked.
        if (action.Kind != LeafKind::Nothing && *c.text) {
            EXPECT_EQ(action.Text, c.text) << c.path;
        }
    }
}

TEST(LeafChoice, CarriesWhatTheTargetNeeds) {
    auto leaf = [](const char* path, const char* button, int index = 0) {
        return mdlMenu::ChooseLeafAction(QString(path).split(':'), button, index);
    };
    // The theme comes from the path element after "demo exercises": "listening" gives "Listening"
    // with the listening flag, "word games" gives "Vocgames", and an unknown element gives "".
    const auto listening = leaf("0:demo exercises:listening:sounds 1", "Sounds 1");
    EXPECT_EQ(listening.Theme, "Listening");
    EXPECT_TRUE(listening.IsListening);
    const auto games = leaf("0:demo exercises:word games:anagrams", "Anagrams");
    EXPECT_EQ(games.Theme, "Vocgames");
    EXPECT_FALSE(games.IsListening);
    EXPECT_EQ(leaf("0:demo exercises:other:x", "X").Theme, "");

    // Demo help leaf path, row index and the help ID expected for it.
    struct Help {
        const char* path;
        int index;
        int helpId;
    };
    // IDs follow the row index within the ten topics or the seven adverb topics; indexes outside
    // those lists (-1, 10 for the topics, 7 for the adverb topics) and unknown topics give 0.
    for (const Help& h :
         {Help{"0:demo helps:avoid and prevent", 1, 161}, Help{"0:demo helps:verbs", 9, 179},
          Help{"0:demo helps:adverbs / adjectives:x", 0, 1}, Help{"0:demo helps:adverbs / adjectives:x", 6, 57},
          Help{"0:demo helps:x", 0, 0}, Help{"0:demo helps:x", 10, 0},
          Help{"0:demo helps:adverbs / adjectives:x", 7, 0}, Help{"0:demo helps:x", -1, 0}}) {
        EXPECT_EQ(leaf(h.path, "x", h.index).HelpID, h.helpId) << h.path << " " << h.index;
    }

    // The print leaves carry a window title built from the list's name.
    EXPECT_EQ(leaf("4:print-out:learning cards", "learning cards").Title, "Tolvane - Learning Cards - Print settings");
    EXPECT_EQ(leaf("4:print-out:vocabulary list", "vocabulary list").Title,
              "Tolvane - Vocabulary List - Print settings");
}

// --- The click on a screen's menu frame ------------------------------------------------------------------

const char* kMenus = R"sql(
CREATE TABLE Menu (ID INTEGER PRIMARY KEY, MenuID TEXT, Key INTEGER, Caption TEXT, Submenu INTEGER);
INSERT INTO Menu (MenuID, Key, Caption, Submenu) VALUES
  ('0:6', 1, 'new user', 0), ('0:6', 2, 'switch user', 1),
  ('4:1', 1, 'translation', 0);
CREATE TABLE Exercises (ID INTEGER PRIMARY KEY, Theme TEXT, UnitID INTEGER, ExerciseID INTEGER,
                        Description_1 TEXT, Description_2 TEXT, Layout TEXT, ExamMode TEXT DEFAULT 'Nein');
CREATE TABLE DemoExercises AS SELECT * FROM Exercises;
)sql";

// One menu row, 18 pixels tall, in the 15-per-pixel units: 270.
const int kRowTwips = 18 * 15;

// Each case gets a FrameScreen on an 800 x 600 design area with "Ann" signed in; derived fixtures
// hand longer menu content to the constructor.
class MenuClickOnScreen : public ::testing::Test {
protected:
    // Declared first so it is destroyed last, after the screen and fixture have gone.
    navtest::ScopedOpenWindows openWindows;
    testsupport::ProgramFixture fx;
    platform::ScopedDialogSeams seams;
    navtest::FrameScreen screen;

    explicit MenuClickOnScreen(const QString& content = kMenus) : fx(content) {
        mdlMenuHide::InitScreenMetrics(800, 600);
        mdlGlobalConst::gCurrentUser = "Ann";
    }
    // Sends a click on row LocalIndex of layer Index; posTop is the row's top inside its layer,
    // and 13 * 15 is passed unchanged for every click.
    void Click(int Index, int LocalIndex, const QString& Button, bool Active, float posTop) {
        mdlMenu::MenuClick(&screen, Index, LocalIndex, Button, Active, 13 * 15, posTop);
    }
};

// posTop = 270 + 15 = 285. The child opens 30 units above the row's top, at layer0 Top + 255, and
// one pixel inside the parent's right edge, at its Left + Width - 15; its path joins "0" with the
// caption.
TEST_F(MenuClickOnScreen, OpensTheChildBesideTheRowAndFillsIt) {
    UcMenuTolvane* layer0 = screen.OpenLayer0(0, {"demo exercises", "user", "settings"});
    const float posTop = 1 * kRowTwips + 15;
    Click(0, 1, "user", true, posTop);

    UcMenuTolvane* child = screen.mnTV(1);
    ASSERT_TRUE(child->Visible());
    EXPECT_EQ(child->MenuLayer(), 1);
    EXPECT_EQ(child->Top(), layer0->Top() + int(posTop) - 30);
    EXPECT_EQ(child->Left(), layer0->Left() + layer0->Width() - 15);
    EXPECT_EQ(child->ParentMenu(), "0:user");
    EXPECT_TRUE(layer0->SubMenuActive());
    // The user list always ends with the current user's entry, which opens the account actions.
    const auto& rows = child->Model().PendingEntries();
    // Three rows: the two Menu rows stored under '0:6' and the current user's entry.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows.back().caption, "current user: Ann");
    EXPECT_TRUE(seams.ErrorReports().isEmpty());
}

TEST_F(MenuClickOnScreen, ChildNearTheRightEdgeOpensLeftOfItsParent) {
    UcMenuTolvane* layer0 = screen.OpenLayer0(5, {"user"});
    // At 700 pixels the parent leaves too little room on its right, so the child goes to the left.
    layer0->setLeft(700 * 15);
    Click(0, 0, "user", true, 15);
    UcMenuTolvane* child = screen.mnTV(1);
    ASSERT_TRUE(child->Visible());
    EXPECT_LT(child->Left(), layer0->Left());
}

// posTop = 7500 leaves fewer than three rows below. MaxHeight becomes 7500 - 270 = 7230, and the
// child's bottom is set at the clicked row's bottom, layer0 Top + 7500 + 270, so it grows upward.
TEST_F(MenuClickOnScreen, RowLowInTheWorkAreaOpensItsChildUpward) {
    UcMenuTolvane* layer0 = screen.OpenLayer0(0, {"user"});
    const float posTop = 500 * 15; // fewer than three rows fit below
    Click(0, 0, "user", true, posTop);
    UcMenuTolvane* child = screen.mnTV(1);
    ASSERT_TRUE(child->Visible());
    EXPECT_EQ(child->MaxHeight(), posTop - kRowTwips);
    const int rowBottom = layer0->Top() + int(posTop) + kRowTwips;
    EXPECT_EQ(child->Top(), rowBottom - int(child->getHeight()));
    EXPECT_LE(child->Top() + child->Height(), rowBottom) << "a short list ends higher";
}

// The row claims children but ChooseSubmenu names none, so no layer opens and the platform message
// names the caption.
TEST_F(MenuClickOnScreen, RowWithChildrenThatNoRuleNamesOpensNothing) {
    screen.OpenLayer0(0, {"mystery"});
    Click(0, 0, "mystery", true, 15);
    EXPECT_FALSE(screen.mnTV(1)->Visible());
    ASSERT_EQ(seams.PlatformMsgBoxes().size(), 1u);
    EXPECT_EQ(seams.PlatformMsgBoxes()[0].prompt, "The function (mystery) is not active yet1");
}

// The placeholder row "No entry found" is ignored: the menus stay open and clearMenu is not
// called.
TEST_F(MenuClickOnScreen, NoEntryFoundDoesNothing) {
    screen.OpenLayer0(0, {"No entry found"});
    const int cleared = screen.clearMenuCalls;
    Click(0, 0, "No entry found", false, 0);
    EXPECT_TRUE(screen.mnTV(0)->Visible());
    EXPECT_EQ(screen.clearMenuCalls, cleared);
    EXPECT_TRUE(seams.PlatformMsgBoxes().empty());
    EXPECT_TRUE(seams.MessageBoxes().empty());
}

// The leaf's button shows as selected while the action runs (see the print dialog's test below); the message
// leaves the screen in front, which then shows its own selection again.
TEST_F(MenuClickOnScreen, LeafClosesTheMenusAndRunsItsAction) {
    screen.OpenLayer0(4, {"dictionary"});
    // Locked 99 selects no button on the bar; it must read 99 again once the leaf has run.
    screen.Menu()->setLocked(99);
    Click(0, 0, "dictionary", false, 0);
    EXPECT_FALSE(screen.mnTV(0)->Visible());
    EXPECT_EQ(screen.Menu()->Locked(), 99);
    ASSERT_EQ(seams.PlatformMsgBoxes().size(), 1u);
    EXPECT_EQ(seams.PlatformMsgBoxes()[0].prompt, "The function (dictionary) is not available");
}

// With button 4 locked, the pointer enters it, its menu opens and a leaf is picked. The bar leaves
// its entered state, and while the pointer rests on the work area for twelve auto-close ticks,
// button 4 stays locked and orange.
TEST_F(MenuClickOnScreen, ALeafFromTheSelectedButtonsMenuLeavesTheBarAtRestAndTheButtonSelected) {
    // The learner enters the selected button, opens its menu and picks a leaf, which on a reused screen shows
    // the next exercise under the same bar.
    TolvaneMenu* bar = screen.Menu();
    bar->setLocked(4);
    // The pointer enters at x = 4 * 117 + 40 = 508, inside the fifth button's 117-pixel slot.
    QMouseEvent enter(QEvent::MouseMove, QPointF(4 * 117 + 40, 40), QPointF(4 * 117 + 40, 40), Qt::NoButton,
                      Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(bar, &enter);
    ASSERT_TRUE(bar->isSet());
    screen.OpenLayer0(4, {"dictionary"});
    Click(0, 0, "dictionary", false, 0);
    EXPECT_FALSE(bar->isSet());

    // The pointer stays over the work area, away from the closed menus: the selection stays.
    const mdlMenuHide::CursorSource before = mdlMenuHide::SetCursorSource([] { return QPoint(400, 400); });
    // The first call passes true, the twelve that follow pass false.
    mdlMenuHide::AutoCloseMenus(screen, true);
    for (int tick = 0; tick < 12; ++tick) mdlMenuHide::AutoCloseMenus(screen, false);
    mdlMenuHide::SetCursorSource(before);
    EXPECT_EQ(bar->Locked(), 4);
    const auto button = bar->Element("lblMenuItem1(4)");
    ASSERT_TRUE(button);
    EXPECT_EQ(button->backColour, platform::BgrColor(Palette::Orange));
}

// The learner enters the Dictionary button from a screen of her own selection (none, another button, the
// Dictionary itself), opens "print-out" and picks a list; the print dialog runs over the same screen.
TEST_F(MenuClickOnScreen, ADialogOfALeafLeavesTheScreensOwnSelectionOnTheBarOnceItCloses) {
    TolvaneMenu* bar = screen.Menu();
    const auto orange = [bar](int button) {
        const auto look = bar->Element(QStringLiteral("lblMenuItem1(%1)").arg(button));
        return look && look->backColour == platform::BgrColor(Palette::Orange);
    };
    for (const short own : {short(99), short(1), short(4)}) {
        SCOPED_TRACE(own);
        bar->setLocked(own);
        QMouseEvent enter(QEvent::MouseMove, QPointF(4 * 117 + 40, 40), QPointF(4 * 117 + 40, 40), Qt::NoButton,
                          Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(bar, &enter);
        ASSERT_TRUE(orange(4));
        short whileOpen = -1;
        // RegisterLeafHandler returns the previous handler, which is put back after the click so
        // later cases use the usual one.
        const mdlMenu::LeafHandler before = mdlMenu::RegisterLeafHandler(
            LeafKind::VocabularyPrint, [&](ExerciseScreen&, const mdlMenu::LeafAction&) { whileOpen = bar->Locked(); });
        screen.mnTV(1)->setParentMenu("4:print-out");
        Click(1, 1, "vocabulary list", false, 0);
        mdlMenu::RegisterLeafHandler(LeafKind::VocabularyPrint, before);
        EXPECT_EQ(whileOpen, 4);

        // The dialog has closed and the pointer rests on the work area.
        const mdlMenuHide::CursorSource cursor = mdlMenuHide::SetCursorSource([] { return QPoint(400, 400); });
        mdlMenuHide::AutoCloseMenus(screen, true);
        for (int tick = 0; tick < 12; ++tick) mdlMenuHide::AutoCloseMenus(screen, false);
        mdlMenuHide::SetCursorSource(cursor);
        EXPECT_EQ(bar->Locked(), own);
        for (int button = 0; button < 6; ++button) EXPECT_EQ(orange(button), button == own) << button;
    }
}

// When the handler hides the screen, no tick restores its own selection, and button 4 of the
// picked leaf stays locked.
TEST_F(MenuClickOnScreen, ALeafThatTakesItsScreenAwayLeavesItsButtonSelected) {
    TolvaneMenu* bar = screen.Menu();
    bar->setLocked(1);
    const mdlMenu::LeafHandler before = mdlMenu::RegisterLeafHandler(
        LeafKind::VocabularyPrint, [](ExerciseScreen& on, const mdlMenu::LeafAction&) { on.Window()->hide(); });
    screen.mnTV(1)->setParentMenu("4:print-out");
    Click(1, 1, "vocabulary list", false, 0);
    mdlMenu::RegisterLeafHandler(LeafKind::VocabularyPrint, before);
    EXPECT_EQ(bar->Locked(), 4);
}

// The menus with a content row of 100,000 characters in the user menu.
class MenuWithALongRow : public MenuClickOnScreen {
protected:
    // Adds one row under '0:6' whose caption repeats an 18-character phrase 5600 times, 100,800
    // characters in all.
    MenuWithALongRow()
        : MenuClickOnScreen(
              QString::fromLatin1(kMenus) +
              QStringLiteral("INSERT INTO Menu (MenuID, Key, Caption, Submenu) VALUES ('0:6', 3, '%1', 0);")
                  .arg(QStringLiteral("a very long entry ").repeated(5600))) {}
};

// For parents at 1, 400 and 700 pixels, the user list and the switch-user names must both lie
// inside the 800 x 600 design area, and the 1000-character name must still be among the captions.
TEST_F(MenuWithALongRow, AListWithAnOverLongCaptionStillOpensInsideTheDesignArea) {
    // And a name stored before names had a limit.
    fx.Db().Execute("INSERT INTO Users (Username, Password) VALUES (?, 'none')", {QString(1000, u'W')});
    for (const int parentLeft : {1, 400, 700}) {
        UcMenuTolvane* layer0 = screen.OpenLayer0(0, {"user"});
        layer0->setLeft(parentLeft * 15);
        Click(0, 0, "user", true, 15);
        UcMenuTolvane* users = screen.mnTV(1);
        ASSERT_TRUE(users->Visible()) << parentLeft;
        EXPECT_TRUE(QRect(0, 0, 800, 600).contains(users->geometry())) << parentLeft;
        // "switch user" is row 1, one row height lower: posTop 15 + 270.
        Click(1, 1, "switch user", true, 15 + kRowTwips);
        UcMenuTolvane* names = screen.mnTV(2);
        ASSERT_TRUE(names->Visible()) << parentLeft;
        EXPECT_TRUE(QRect(0, 0, 800, 600).contains(names->geometry())) << parentLeft;
        EXPECT_TRUE(navtest::Captions(screen, 2).contains(QString(1000, u'W'))) << parentLeft;
        // Closing all layers before the next round lets each round open them fresh.
        screen.clearMenu();
    }
    EXPECT_TRUE(seams.ErrorReports().isEmpty());
}

// Inside the work area of the 800 x 600 design area at the window's corner, and not over the rows of the
// parent it hangs from but for the one pixel by which a child overlaps it.
void ExpectInsideTheWorkAreaBeside(const UcMenuTolvane& panel, const UcMenuTolvane* parent) {
    // The work area is the design area less one pixel on each side.
    const QRect shown = panel.geometry();
    EXPECT_TRUE(QRect(1, 1, 798, 598).contains(shown)) << shown.x() << "+" << shown.width();
    if (parent == nullptr) return;
    // The parent is narrowed by one pixel on each side, so the allowed one-pixel overlap of a
    // child does not count as covering its rows.
    const QRect rows = parent->geometry().adjusted(1, 0, -1, 0);
    EXPECT_FALSE(shown.intersects(rows)) << shown.x() << "+" << shown.width() << " over " << rows.x() << "+"
                                         << rows.width();
}

// A 303-character name must be cut, so the names list's default width is below the text's full
// width, while both lists stay in the work area and off their parents' rows.
TEST_F(MenuClickOnScreen, AVeryLongUserNameIsCutInsideTheRoomBesideTheUserMenu) {
    const QString name(303, u'M');
    fx.Db().Execute("INSERT INTO Users (Username, Password) VALUES (?, 'none')", {name});
    for (const int parentLeft : {1, 400, 700}) {
        UcMenuTolvane* layer0 = screen.OpenLayer0(0, {"demo exercises", "user", "settings"});
        layer0->setLeft(parentLeft * 15);
        Click(0, 1, "user", true, 1 * kRowTwips + 15);
        UcMenuTolvane* users = screen.mnTV(1);
        ASSERT_TRUE(users->Visible()) << parentLeft;
        Click(1, 1, "switch user", true, 1 * kRowTwips + 15);
        UcMenuTolvane* names = screen.mnTV(2);
        ASSERT_TRUE(names->Visible()) << parentLeft;
        ASSERT_TRUE(navtest::Captions(screen, 2).contains(name)) << parentLeft;
        ExpectInsideTheWorkAreaBeside(*users, layer0);
        ExpectInsideTheWorkAreaBeside(*names, users);
        EXPECT_LT(names->Model().DefWidth(), TextWidth(VerdanaFont(), name)) << "the name is cut";
        screen.clearMenu();
    }
    EXPECT_TRUE(seams.ErrorReports().isEmpty());
}

// The menus with a caption of 100,000 characters in the menu of the second top button.
class MenuWithALongTopRow : public MenuClickOnScreen {
protected:
    // Row 2 of top button 1 carries a 100,000-character caption; both rows have children.
    MenuWithALongTopRow()
        : MenuClickOnScreen(QString::fromLatin1(kMenus) +
                            QStringLiteral("INSERT INTO Menu (MenuID, Key, Caption, Submenu) VALUES "
                                           "('1', 1, 'grammar', 1), ('1', 2, '%1', 1);")
                                .arg(QString(100000, u'w'))) {}
};

TEST_F(MenuWithALongTopRow, TheLayerUnderItsButtonEndsAtTheWorkAreasRightEdge) {
    mdlMenuHide::OpenTopMenu(screen, TopButtons::Practice);
    UcMenuTolvane* layer0 = screen.mnTV(0);
    ASSERT_TRUE(layer0->Visible());
    ASSERT_EQ(navtest::Captions(screen, 0).size(), 2);
    ExpectInsideTheWorkAreaBeside(*layer0, nullptr);
    // Pixel 798 is the work area's last column: it starts at 1 and is 798 wide.
    EXPECT_EQ(layer0->geometry().right(), 798) << "as wide as the room it has";
    EXPECT_TRUE(seams.ErrorReports().isEmpty());
}

// An inactive leaf with no rule names its lowered caption in the platform message.
TEST_F(MenuClickOnScreen, UnnamedLeafOfTheProgramMenuIsNotAvailable) {
    screen.OpenLayer0(0, {"Mystery"});
    Click(0, 0, "Mystery", false, 0);
    ASSERT_EQ(seams.PlatformMsgBoxes().size(), 1u);
    EXPECT_EQ(seams.PlatformMsgBoxes()[0].prompt, "The function (mystery) is not available");
}

TEST_F(MenuClickOnScreen, RuleThatBuildsNoListIsReportedAsAFailedClick) {
    // The hidden measuring window is listed before the screen, as it is after a screen switch.
    frmMenuWidth::Instance();
    Forms::Add(&screen);
    screen.OpenLayer0(0, {"exercises"});
    // "exercises" under "0" is a NoList case in the table above, so the click opens nothing and is
    // reported.
    Click(0, 0, "exercises", true, 15);
    EXPECT_FALSE(screen.mnTV(1)->Visible());
    ASSERT_EQ(seams.ErrorReports().size(), 1);
    const QString report = seams.ErrorReports()[0];
    EXPECT_TRUE(report.contains("MenuClick"));
    EXPECT_TRUE(report.contains("Top form name     : frmFake\r\nlcl form name     : frmFake\r\n"
                                "Menu path         : 0:exercises\r\nHas submenu       : yes"))
        << report.toStdString();
}

TEST_F(MenuClickOnScreen, AnExerciseThatCannotBeLoadedIsReportedOverTheScreenInFront) {
    frmMenuWidth::Instance();
    // The message's owner must be the screen the click came from, not the active window.
    QWidget elsewhere; // a window the user is not working in, yet the active one
    elsewhere.show();
    QApplication::setActiveWindow(&elsewhere);
    Forms::Add(&screen);
    // The Exercises table of kMenus is empty, so no row matches the leaf.
    screen.mnTV(2)->setParentMenu("1:grammar:present tenses");
    Click(2, 0, "No Such Exercise", false, 0);
    ASSERT_EQ(seams.MessageBoxes().size(), 1u);
    EXPECT_EQ(seams.MessageBoxes()[0].message, "Could not load exercise No Such Exercise. Please report this error.");
    EXPECT_EQ(seams.MessageBoxes()[0].owner, &screen);
    EXPECT_TRUE(seams.ErrorReports().isEmpty());
}

TEST_F(MenuClickOnScreen, TranslationIsRefusedInTheInternationalMode) {
    // INTVER is the DefaultUser's dictionary setting that refuses translation.
    fx.Db().Execute("UPDATE Users SET DicoPref = 'INTVER' WHERE Username = 'DefaultUser'");
    mdlGlobalConst::gCurrentUser = "DefaultUser";
    screen.OpenLayer0(4, {"exercises"});
    screen.mnTV(0)->setParentMenu("4:exercises");
    Click(0, 0, "translation", false, 0);
    ASSERT_EQ(seams.MessageBoxes().size(), 1u);
    EXPECT_EQ(seams.MessageBoxes()[0].message, "You cannot run translation exercises in the international mode.");
    EXPECT_EQ(seams.MessageBoxes()[0].owner, &screen);
    EXPECT_TRUE(seams.PlatformMsgBoxes().empty());
}

// --- Exercise leaves ----------------------------------------------------------------------------------------

const char* kCatalogue = R"sql(
CREATE TABLE Exercises (ID INTEGER PRIMARY KEY, Theme TEXT, UnitID INTEGER, ExerciseID INTEGER,
                        Description_1 TEXT, Description_2 TEXT, Layout TEXT, ExamMode TEXT DEFAULT 'Nein');
INSERT INTO Exercises (Theme, UnitID, ExerciseID, Description_1, Layout) VALUES
  ('Grammar', 1, 4, 'Tenses Quiz', 'Multiple Choice'),
  ('Listening', 103, 1, 'Irregular Verb Table', 'dNat'),
  ('Listening', 103, 2, 'Spoken Verb Forms', 'dDrillAA'),
  ('Composition', 31, 1, 'A Letter', 'Composition');
CREATE TABLE DemoExercises AS SELECT * FROM Exercises;
)sql";

// Each click comes from a screen of its own, as a switch unloads the screen it came from.
class ExerciseLeaves : public ::testing::Test {
protected:
    // ScopedScreens holds the factories that Build registers for the duration of one case.
    navtest::ScopedOpenWindows openWindows;
    navtest::ScopedScreens screens;
    testsupport::ProgramFixture fx{kCatalogue};
    platform::ScopedDialogSeams seams;
    QStringList presented;

    ExerciseLeaves() { mdlMenuHide::InitScreenMetrics(800, 600); }

    // Makes the named screens loadable; each writes down what it presents.
    void Build(const QStringList& names) {
        // Each registered name makes a FrameScreen that appends to presented when handed an
        // exercise.
        for (const QString& name : names) {
            screens.Register(name, [this] { return new navtest::FrameScreen(&presented); });
        }
    }
    // A click on leaf Button in the layer whose path is parentPath; answers the screen it came from.
    QWidget* Leaf(const QString& parentPath, const QString& Button) {
        // The caller has no log of its own and is listed in Forms, so a switch can unload it; it
        // is owned by whatever closes it.
        auto* caller = new navtest::FrameScreen;
        Forms::Add(caller);
        caller->mnTV(2)->setParentMenu(parentPath);
        // Row 0 of layer 2, posTop 0: a leaf, so no layer is opened.
        mdlMenu::MenuClick(caller, 2, 0, Button, false, 0, 0);
        return caller;
    }
    // The exact text the program shows when a layout has no screen, built from the layout and the
    // exercise caption.
    static QString NotYet(const QString& layout, const QString& exercise) {
        return "Exercises of the type \"" + layout + "\" are not available yet, so \"" + exercise +
               "\" cannot be opened.";
    }
};

// Unregistered screens and layouts without a screen give one OK-only message owned by the caller,
// and the caller stays listed.
TEST_F(ExerciseLeaves, AnExerciseWhoseScreenIsNotBuiltSaysSoPlainlyAndEndsNothing) {
    const struct {
        const char* parentPath;
        const char* button;
        const char* layout;
    } cases[] = {
        {"1:grammar:present tenses", "Tenses Quiz", "Multiple Choice"}, // its screen is not registered
        {"0:demo exercises:grammar", "Tenses Quiz", "Multiple Choice"},
        {"2:paper 2 writing:formal letters", "A Letter", "Composition"}, // the layout has no screen
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.parentPath);
        const std::size_t before = seams.MessageBoxes().size();
        QWidget* caller = Leaf(c.parentPath, c.button);
        ASSERT_EQ(seams.MessageBoxes().size(), before + 1) << c.parentPath;
        const platform::MessageBoxRequest& box = seams.MessageBoxes().back();
        EXPECT_EQ(box.message, NotYet(c.layout, c.button));
        EXPECT_EQ(box.owner, caller);
        EXPECT_FALSE(box.yes || box.no || box.cancel) << "OK only";
        EXPECT_TRUE(Forms::All().contains(caller)) << "the screen stays open";
    }
    EXPECT_TRUE(seams.ErrorReports().isEmpty());
    EXPECT_TRUE(seams.PlatformMsgBoxes().empty());
}

TEST_F(ExerciseLeaves, AnExerciseOpensOnTheScreenOfItsLayout) {
    Build({"frmMultipleChoice"});
    // QPointer turns null if the caller is deleted by the switch, so the check below stays valid.
    QPointer<QWidget> caller = Leaf("1:grammar:present tenses", "Tenses Quiz");
    EXPECT_EQ(presented, QStringList{"frmMultipleChoice: Tenses Quiz | Grammar | row Grammar 1.4 Multiple Choice"})
        << "the screen takes the row the menu read";
    EXPECT_FALSE(Forms::All().contains(caller.data())) << "the screen it came from is unloaded";
    EXPECT_TRUE(seams.MessageBoxes().empty());
    EXPECT_TRUE(seams.ErrorReports().isEmpty());
}

// The same two listening exercises open or are refused depending on the path: under "1:drills" the
// dNat row opens frmNationalities, under "1:listening drills" the dDrillAA row has no screen, and
// under the demo listening path only dDrillAA opens, on frmHalfSound.
TEST_F(ExerciseLeaves, TheListeningFlagComesFromTheThirdWordOfTheMenuPath) {
    Build({"frmNationalities", "frmHalfSound"});
    const struct {
        const char* parentPath;
        const char* button;
        const char* opened; // "" when the layout has no screen on that path
        const char* layout;
    } cases[] = {
        {"1:drills:irregular verbs", "Irregular Verb Table",
         "frmNationalities: Irregular Verb Table | Listening | row Listening 103.1 dNat", "dNat"},
        {"1:listening drills:irregular verbs", "Spoken Verb Forms", "", "dDrillAA"},
        {"0:demo exercises:listening", "Spoken Verb Forms",
         "frmHalfSound: Spoken Verb Forms | Listening | row Listening 103.2 dDrillAA", "dDrillAA"},
        {"0:demo exercises:listening", "Irregular Verb Table", "", "dNat"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.parentPath);
        // Cleared per case, so each expects only its own entry.
        presented.clear();
        const std::size_t before = seams.MessageBoxes().size();
        Leaf(c.parentPath, c.button);
        if (*c.opened) {
            EXPECT_EQ(presented, QStringList{c.opened}) << c.parentPath << ":" << c.button;
            EXPECT_EQ(seams.MessageBoxes().size(), before) << c.parentPath << ":" << c.button;
        } else {
            EXPECT_TRUE(presented.isEmpty()) << c.parentPath << ":" << c.button;
            ASSERT_EQ(seams.MessageBoxes().size(), before + 1) << c.parentPath << ":" << c.button;
            EXPECT_EQ(seams.MessageBoxes().back().message, NotYet(c.layout, c.button));
        }
    }
    EXPECT_TRUE(seams.ErrorReports().isEmpty());
}

// An empty list is 25 pixels wide (375 units); a 100,000-character caption stops at 798 pixels
// (11970), the work area's width. A null measuring target gives a text width of 0.
TEST(MenuWidth, WidestCaptionPlusRoomForTheArrow) {
    const float empty = mdlMenu::GetMenuWidth(nullptr, {});
    EXPECT_EQ(empty, 25 * 15);
    EXPECT_EQ(mdlMenu::GetMenuWidth(nullptr, {{QString(100000, u'W'), false}}), 798 * 15)
        << "no wider than the panel that shows it";
    const float shortList = mdlMenu::GetMenuWidth(nullptr, {{"ab", false}});
    const float longList = mdlMenu::GetMenuWidth(nullptr, {{"ab", false}, {"a much longer caption", true}});
    EXPECT_GT(shortList, empty);
    EXPECT_GT(longList, shortList);
    EXPECT_EQ(mdlMenu::GetTextWidth(nullptr, "x"), 0);
}

} // namespace

// A handler registered for ExamResults runs with the screen and the leaf's action; registering an
// empty handler removes it, and the same leaf then falls back to the "not available" message.
TEST_F(MenuClickOnScreen, ALeafOfAHigherSubsystemRunsItsRegisteredHandlerUntilItIsRemoved) {
    QStringList ran;
    mdlMenu::RegisterLeafHandler(mdlMenu::LeafKind::ExamResults,
                                 [&](ExerciseScreen& on, const mdlMenu::LeafAction& action) {
                                     ran << on.Window()->objectName() + " " + action.Text;
                                 });
    screen.OpenLayer0(0, {"exam results"});
    Click(0, 0, "exam results", false, 0);
    EXPECT_EQ(ran, QStringList{screen.Window()->objectName() + " exam results"});
    EXPECT_TRUE(seams.PlatformMsgBoxes().empty());

    // The empty handler also leaves no handler behind for later cases.
    mdlMenu::RegisterLeafHandler(mdlMenu::LeafKind::ExamResults, {});
    screen.OpenLayer0(0, {"exam results"});
    Click(0, 0, "exam results", false, 0);
    EXPECT_EQ(ran.size(), 1);
    ASSERT_EQ(seams.PlatformMsgBoxes().size(), 1u);
    EXPECT_EQ(seams.PlatformMsgBoxes()[0].prompt, "The function (exam results) is not available");
}

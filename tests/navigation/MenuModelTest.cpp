/*
 * Tests how mdlMenu builds menu lists from a small seeded database and from the shipped content.
 * Each MenuModel test gets a fresh ProgramFixture seeded from kMenuModelContent, with exam state
 * held by exam_. RunExam must run before the mdlMenu call whose output depends on a running exam.
 * Checks compare the Entries, Count and More of the returned MenuEntryList, and expected entries
 * are written as {caption, hasChildren} pairs.
 */
#include <gtest/gtest.h>

#include <QStringList>
#include <QVariant>

#include <algorithm>
#include <vector>

#include "app/mdlDB.h"
#include "controls/models/MenuPanelModel.h"
#include "navigation/mdlMenu.h"
#include "platform/AppError.h"
#include "support/ProgramFixture.h"

#include "ScopedExamMode.h"

namespace {

// Nullable columns, so that the rows the real content never holds can be shown.
const char* kMenuModelContent = R"(
CREATE TABLE Menu (ID INTEGER PRIMARY KEY, MenuID TEXT, Key INTEGER, Caption TEXT COLLATE NOCASE, Submenu);
INSERT INTO Menu VALUES
  (1, '1', 2, 'second', 0), (2, '1', 1, 'first', 1), (3, '1', 3, NULL, 1),
  (10, '3', 0, 'close this paper', 0), (11, '3', 1, 'exam 1', 1), (12, '3', 2, 'exam 2', 1), (13, '3', 3, 'exam 3', 1),
  (20, '3:1', 1, 'Reading', 1), (21, '3:1', 2, 'Writing', 1),
  (30, '3:2', 1, 'part 1', 0), (31, '3:2', 2, 'part 2', 0), (32, '3:2', 3, 'part 3', 0), (33, '3:2', 4, 'part 4', 0),
  (34, '3:2', 5, 'part 5', 0),
  (40, '0:6', 1, 'new user', 0), (41, '0:6', 2, 'odd', NULL),
  (50, '0:8', 1, NULL, 1), (51, '0:8', 2, 'latest', 0),
  (60, '0:11', 1, 'vocabulary', 1), (61, '0:11', 2, 'Grammar', 1);
CREATE TABLE DemoExercises (ID INTEGER PRIMARY KEY, Theme TEXT, Description_1 TEXT COLLATE NOCASE, ExamMode TEXT,
                            Layout TEXT);
INSERT INTO DemoExercises VALUES
  (1, 'Grammar', 'b exercise', 'Nein', 'sentences'), (2, 'Grammar', 'A exercise', 'Nein', 'sentences'),
  (3, 'Vocabulary', 'words', 'Nein', 'shortDrill'), (4, 'Grammar', 'exam part', 'EXAM1', 'sentences'),
  (5, 'Listening', 'spoken', 'Nein', 'dDrillAA'), (6, 'Listening', 'written table', 'Nein', 'dNat'),
  (7, 'Listening', 'odd layout', 'Nein', 'mystery');
CREATE TABLE Exercises (ID INTEGER PRIMARY KEY, Theme TEXT, UnitID INTEGER, Description_1 TEXT, ExamMode TEXT,
                        Ranking INTEGER);
INSERT INTO Exercises VALUES
  (1, 'Grammar', 3, 'g3 last', 'Nein', 3), (2, 'Grammar', 3, 'g3 first', 'Nein', 1),
  (3, 'Listening', 7, 'l7', 'Nein', 2), (4, 'Grammar', 7, 'g7', 'Nein', 1),
  (5, 'Use of English', 11, 'practice', 'Nein', 1), (6, 'Use of English', 11, 'exam only', 'EXAM1', 2);
CREATE TABLE Units (ID INTEGER PRIMARY KEY, Theme TEXT, UnitID INTEGER, Description_1 TEXT, HasSub, Ranking INTEGER);
INSERT INTO Units VALUES (1, 'Help', 150, 'exam help', NULL, 2), (2, 'Help', 151, 'more exam help', 1, 1),
  (3, 'Help', 50, 'words', 1, 1), (4, 'Help', 99, 'more words', 1, 2), (5, 'Help', 100, 'letters', 1, 3);
CREATE TABLE Crossword (ID INTEGER PRIMARY KEY, CrosswordName TEXT, Key INTEGER);
INSERT INTO Crossword VALUES (1, 'Weather', 1), (2, 'Animals', 1), (3, 'Weather', 2);
)";

// Turns a braced list into a vector so that expected entries can be written inline and compared
// with Entries using ==.
std::vector<MenuEntry> Listed(std::initializer_list<MenuEntry> entries) { return entries; }

// The single leaf a list holds when its query finds no rows, as the cases below show for unknown
// themes and empty parameters.
const std::vector<MenuEntry> kNoEntry = Listed({{"No entry found", false}});

// The captions of a list.
QStringList Captions(const MenuEntryList& list) {
    // Keeps only the captions and drops hasChildren, so a check can test order and content alone.
    QStringList captions;
    for (const MenuEntry& entry : list.Entries) captions.append(entry.caption);
    return captions;
}

// Fields are built in declaration order, so the seeded database exists before exam_.
class MenuModel : public ::testing::Test {
protected:
    testsupport::ProgramFixture fx{kMenuModelContent};
    navtest::ScopedExamMode exam_;

    // The exam key selects a row by Key in menu 3, and the paper key selects a row in menu
    // "3:<exam key>". RunExam(1, 2), for example, leaves only row 21, "Writing".
    void RunExam(int examKey, int paperKey) {
        exam_.Mode().IsActive = true;
        exam_.Mode().ExamMenuKey = examKey;
        exam_.Mode().PaperMenuKey = paperKey;
    }
};

// Rows are stored with Key 2, 1, 3 and come back sorted by Key. The NULL caption of row 3 reads as
// an empty string here, unlike the NULL caption of menu "0:8" below.
TEST_F(MenuModel, TopMenuListsTheStoredValuesInKeyOrder) {
    const MenuEntryList list = mdlMenu::GetTopMenuEntries(1);
    EXPECT_EQ(list.Count, 3);
    EXPECT_EQ(list.Entries, Listed({{"first", true}, {"second", false}, {"", true}}));
}

// Outside an exam, the Key 0 row ("close this paper") is left out. With RunExam(2, 1), only Key 2
// is listed, followed by the Key 0 row.
TEST_F(MenuModel, ExamMenuHidesKeyZeroOutsideAnExamAndShowsOnlyTheRunningExamDuringOne) {
    EXPECT_EQ(Captions(mdlMenu::GetTopMenuEntries(3)), QStringList({"exam 1", "exam 2", "exam 3"}));
    RunExam(2, 1);
    EXPECT_EQ(Captions(mdlMenu::GetTopMenuEntries(3)), QStringList({"exam 2", "close this paper"}));
}

// The seed holds no MenuID "4" or "9", so both calls raise instead of returning an empty list.
TEST_F(MenuModel, TopMenuWithoutRowsRaises) {
    EXPECT_THROW(mdlMenu::GetTopMenuEntries(4), platform::AppError);
    EXPECT_THROW(mdlMenu::GetMenuRecordset("9"), platform::AppError);
}

// Row 50 has a NULL caption and comes back as "Error ID Menu 50". A NULL Submenu (row 41) or
// HasSub (unit 150) reads as having children.
TEST_F(MenuModel, NullCaptionsAndFlagsShowTheRowId) {
    EXPECT_EQ(mdlMenu::GetMenuEntries("examResults", "").Entries,
              Listed({{"Error ID Menu 50", true}, {"latest", false}}));
    EXPECT_EQ(mdlMenu::GetMenuEntries("user", "").Entries, Listed({{"new user", false}, {"odd", true}}));
    EXPECT_EQ(mdlMenu::GetMenuEntries("examinationHelp", "").Entries,
              Listed({{"more exam help", true}, {"exam help", true}}));
}

// Unit 100 is left out, while units 50 and 99 are kept.
TEST_F(MenuModel, VocabularyHelpListsItsOwnUnitsOnly) {
    // Units 100 and up belong to the writing and the examination help.
    EXPECT_EQ(Captions(mdlMenu::GetMenuEntries("vocabularyHelp", "")), QStringList({"more words", "words"}));
}

// The demEX2 Grammar case sorts without regard to case ("A" before "b") and drops the EXAM1 row 4.
// The list parameter {"3","7"} gives ranks 1, 2, 3 in order, without g7. The uoe case drops the
// EXAM1 row 6. "Reading1" lists four of the five rows of menu "3:2", and "use of english2" lists
// all five.
TEST_F(MenuModel, ListsWithAValue) {
    const struct {
        QVariant param;
        QString kind;
        std::vector<MenuEntry> entries;
    } cases[] = {
        {"Grammar", "demEX2", Listed({{"A exercise", false}, {"b exercise", false}})}, // practice only
        {"It's; DROP TABLE Menu;--", "demEX2", kNoEntry},
        // The demo listening list opens its exercises as listening ones: a drill whose screen exists only
        // outside the listening menus is left out; a layout nobody knows stays, to say what is missing.
        {"Listening", "demEX2", Listed({{"odd layout", false}, {"spoken", false}})},
        {"Vocabulary", "demEX2", Listed({{"words", false}})},
        {"ignored", "demoExercises", Listed({{"Grammar", true}, {"vocabulary", true}})},
        {3, "grammar", Listed({{"g3 first", false}, {"g3 last", false}})},
        {"3", "grammar", Listed({{"g3 first", false}, {"g3 last", false}})},
        {QStringList({"3", "7"}), "grammar", Listed({{"g3 first", false}, {"l7", false}, {"g3 last", false}})},
        {7, "list", Listed({{"l7", false}})},
        {11, "uoe", Listed({{"practice", false}})},
        {"", "uoe", kNoEntry},
        {"Reading1", "pexam", Listed({{"part 1", false}, {"part 2", false}, {"part 3", false}, {"part 4", false}})},
        {"use of english2", "pexam",
         Listed({{"part 1", false}, {"part 2", false}, {"part 3", false}, {"part 4", false}, {"part 5", false}})},
        {"Readin", "pexam", kNoEntry},
        {"", "pexam", kNoEntry},
    };
    // SCOPED_TRACE tags each failure with its kind. Count is checked against the expected size,
    // not only against Entries.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind.toStdString());
        const MenuEntryList list = mdlMenu::GetMenuEntries(c.param, c.kind);
        EXPECT_EQ(list.Entries, c.entries) << c.kind.toStdString() << " " << c.param.toString().toStdString();
        EXPECT_EQ(list.Count, int(c.entries.size()));
    }
    // Menu "1" still has its three rows, so the theme with SQL text in it was passed as a value
    // and not run.
    EXPECT_EQ(mdlMenu::GetMenuRecordset("1").RecordCount(), 3); // the hostile theme changed nothing
}

TEST_F(MenuModel, PapersOfTheExamMenuFollowTheExamState) {
    // Outside an exam, both papers of menu "3:1" are listed.
    EXPECT_EQ(Captions(mdlMenu::GetMenuEntries("pexam", "")), QStringList({"Reading", "Writing"}));
    RunExam(1, 2);
    EXPECT_EQ(mdlMenu::GetMenuEntries("pexam", "").Entries, Listed({{"Writing", true}}));
}

// DefaultUser is already in the fixture database. Names sort without regard to case, and the two
// "Weather" crosswords collapse into one leaf.
TEST_F(MenuModel, UsersAndCrosswordsAreLeavesInAlphabeticalOrder) {
    for (const char* name : {"bob", "Alice", "carol"}) {
        // The name is bound as a parameter, not spliced into the SQL.
        fx.Db().Execute("INSERT INTO Users (Username, Password) VALUES (?, 'none')", {name});
    }
    EXPECT_EQ(mdlMenu::GetMenuEntries("switch user", "").Entries,
              Listed({{"Alice", false}, {"bob", false}, {"carol", false}, {"DefaultUser", false}}));
    EXPECT_EQ(mdlMenu::GetMenuEntries("crosswords", "").Entries, Listed({{"Animals", false}, {"Weather", false}}));
}

TEST_F(MenuModel, AccountsAreReadAPageAtATimeWithoutSkippingOrRepeatingOne) {
    // Letter case mixed, as accounts match in any case and sort so.
    QStringList names{"DefaultUser", "O'Brien", "x'); DROP TABLE Users;--"};
    // Adds 2 * PageRows + 5 names that alternate case with a three-digit number, e.g.
    // "LEARNER000", "learner001". With the three fixed names, that makes three pages.
    for (int k = 0; k < 2 * MenuPanelModel::PageRows + 5; ++k) {
        names << QString(k % 2 ? "learner%1" : "LEARNER%1").arg(k, 3, 10, QLatin1Char('0'));
    }
    // mid(1) skips DefaultUser, which the database already holds.
    for (const QString& name : names.mid(1)) {
        fx.Db().Execute("INSERT INTO Users (Username, Password) VALUES (?, 'none')", {name});
    }
    // The expected order is case-insensitive, matching how accounts are compared.
    std::sort(names.begin(), names.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });

    const MenuEntryList first = mdlMenu::GetMenuEntries("switch user", "");
    // The first call returns exactly one page and a More callback to read the rest.
    EXPECT_EQ(first.Count, MenuPanelModel::PageRows);
    ASSERT_TRUE(first.More);
    std::vector<MenuEntry> all = first.Entries;
    // The loop starts from the first page only so that it is entered. Each call asks for the rows
    // after the last entry gathered so far and stops on an empty page.
    for (std::vector<MenuEntry> page = first.Entries; !page.empty();) {
        page = first.More(all.back(), MenuPanelModel::PageRows);
        all.insert(all.end(), page.begin(), page.end());
    }
    // Wraps all pages in a MenuEntryList so Captions can be reused. Equality with the sorted names
    // shows that no account was skipped or read twice.
    EXPECT_EQ(Captions({int(all.size()), all, {}}), names);
    EXPECT_TRUE(std::none_of(all.begin(), all.end(), [](const MenuEntry& e) { return e.hasChildren; }));
}

// The fixture holds only DefaultUser, which fits on one page, so More is left empty.
TEST_F(MenuModel, AShortListOfAccountsIsWhole) { EXPECT_FALSE(mdlMenu::GetMenuEntries("switch user", "").More); }

TEST_F(MenuModel, KindNamesCompareExactly) {
    // "Grammar" differs from the list kind "grammar" only in case, and it raises like an unknown
    // kind.
    EXPECT_THROW(mdlMenu::GetMenuEntries(3, "Grammar"), platform::AppError);
    EXPECT_THROW(mdlMenu::GetMenuEntries(3, "nothing"), platform::AppError);
    // A name with an empty kind that matches nothing returns an empty list with Count 0 instead of
    // raising.
    for (const char* name : {"Pexam", "switch User", "nothing"}) {
        const MenuEntryList list = mdlMenu::GetMenuEntries(name, "");
        EXPECT_EQ(list.Count, 0) << name;
        EXPECT_TRUE(list.Entries.empty()) << name;
    }
}

// Every list the menus can ask for reads the real content without failing.
TEST(MenuModelOnContent, EveryListReadsTheRealContent) {
    // Built without seed content, this fixture reads the shipped database.
    testsupport::ProgramFixture fx;
    const struct {
        QVariant param;
        QString kind;
    } lists[] = {
        {"Grammar", "demEX2"},
        {"", "demoExercises"},
        {QStringList({"1", "100"}), "grammar"},
        {1, "grammar"},
        {103, "drills"},
        {103, "list"},
        {QStringList({"1", "2"}), "vocabulary"},
        {1, "vocabulary"},
        {11, "uoe"},
        {1, "mex"},
        {31, "writingEx"},
        {21, "read"},
        {51, "Speaking"},
        {1, "wordgames"},
        {1, "grammarHelpSubmenu"},
        {50, "vocabularyHelpSubmenu"},
        {150, "examHelpSubmenu"},
        {100, "writingHelpSubmenu"},
        {"", "Reading"},
        {"", "Writing"},
        {"", "Use Of English"},
        {"", "Listening"},
        {"Reading1", "pexam"},
        {"writingHelp", ""},
        {"vocabularyHelp", ""},
        {"grammarHelp", ""},
        {"examinationHelp", ""},
        {"drills", ""},
        {"ldrills", ""},
        {"grammar", ""},
        {"wgames", ""},
        {"useofenglish", ""},
        {"vocab", ""},
        {"user", ""},
        {"switch user", ""},
        {"exercisesDico", ""},
        {"exercisesPrint", ""},
        {"pexam", ""},
        {"mainSettings", ""},
        {"examSettings", ""},
        {"crosswords", ""},
        {"examResults", ""},
    };
    for (const auto& l : lists) {
        SCOPED_TRACE(l.kind.toStdString());
        MenuEntryList list;
        EXPECT_NO_THROW(list = mdlMenu::GetMenuEntries(l.param, l.kind))
            << l.kind.toStdString() << " " << l.param.toString().toStdString();
        // Every list, even one with no rows, must hold at least one entry, and Count must match
        // the entries held.
        EXPECT_GE(list.Count, 1);
        EXPECT_EQ(int(list.Entries.size()), list.Count);
    }
    // Top menus 0 to 5 must each hold rows.
    for (int index = 0; index <= 5; ++index) {
        const MenuEntryList top = mdlMenu::GetTopMenuEntries(index);
        EXPECT_GE(top.Count, 1) << index;
        EXPECT_EQ(int(top.Entries.size()), top.Count);
    }
    // On the shipped content, the paper "Reading1" lists four parts.
    EXPECT_EQ(Captions(mdlMenu::GetMenuEntries("Reading1", "pexam")).size(), 4);
}

} // namespace

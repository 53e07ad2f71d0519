#include <gtest/gtest.h>

#include <QStringList>
#include <QVariant>

#include "app/ExamState.h"
#include "app/mdlDB.h"
#include "navigation/mdlMenu.h"
#include "platform/AppError.h"
#include "support/ProgramFixture.h"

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

QVariantList Slots(std::initializer_list<QVariant> entries) {
    QVariantList list(entries);
    list.append(QVariant());
    return list;
}

const QVariantList kNoEntry = Slots({"No entry found", 0});

// The caption slots of a list, as texts.
QStringList Captions(const MenuEntryList& list) {
    QStringList captions;
    for (int i = 0; i < list.Count; ++i) captions.append(list.Entries.value(2 * i).toString());
    return captions;
}

class MenuModel : public ::testing::Test {
protected:
    testsupport::ProgramFixture fx{kMenuModelContent};
    ExamState saved_ = mdlExams::gExamState;
    ~MenuModel() override { mdlExams::gExamState = saved_; }

    void RunExam(int examKey, int paperKey) {
        mdlExams::gExamState.IsActive = true;
        mdlExams::gExamState.ExamMenuKey = examKey;
        mdlExams::gExamState.PaperMenuKey = paperKey;
    }
};

TEST_F(MenuModel, TopMenuListsTheStoredValuesInKeyOrder) {
    const MenuEntryList list = mdlMenu::GetTopMenuEntries(1);
    EXPECT_EQ(list.Count, 3);
    EXPECT_EQ(list.Entries, Slots({"first", 1, "second", 0, QVariant(), 1}));
}

TEST_F(MenuModel, ExamMenuHidesKeyZeroOutsideAnExamAndShowsOnlyTheRunningExamDuringOne) {
    EXPECT_EQ(Captions(mdlMenu::GetTopMenuEntries(3)), QStringList({"exam 1", "exam 2", "exam 3"}));
    RunExam(2, 1);
    EXPECT_EQ(Captions(mdlMenu::GetTopMenuEntries(3)), QStringList({"exam 2", "close this paper"}));
}

TEST_F(MenuModel, TopMenuWithoutRowsRaises) {
    EXPECT_THROW(mdlMenu::GetTopMenuEntries(4), platform::AppError);
    EXPECT_THROW(mdlMenu::GetMenuRecordset("9"), platform::AppError);
}

TEST_F(MenuModel, NullCaptionsAndFlagsShowTheRowId) {
    EXPECT_EQ(mdlMenu::GetMenuEntries("examResults", "").Entries, Slots({"Error ID Menu 50", 1, "latest", 0}));
    EXPECT_EQ(mdlMenu::GetMenuEntries("user", "").Entries, Slots({"new user", 0, "odd", "Error ID Menu 41"}));
    EXPECT_EQ(mdlMenu::GetMenuEntries("examinationHelp", "").Entries,
              Slots({"more exam help", 1, "exam help", "Error ID Menu 1"}));
}

TEST_F(MenuModel, VocabularyHelpListsItsOwnUnitsOnly) {
    // Units 100 and up belong to the writing and the examination help.
    EXPECT_EQ(Captions(mdlMenu::GetMenuEntries("vocabularyHelp", "")), QStringList({"more words", "words"}));
}

TEST_F(MenuModel, ListsWithAValue) {
    const struct {
        QVariant param;
        QString kind;
        QVariantList entries;
    } cases[] = {
        {"Grammar", "demEX2", Slots({"A exercise", 0, "b exercise", 0})}, // practice only
        {"It's; DROP TABLE Menu;--", "demEX2", kNoEntry},
        // The demo listening list opens its exercises as listening ones: a drill whose screen exists only
        // outside the listening menus is left out; a layout nobody knows stays, to say what is missing.
        {"Listening", "demEX2", Slots({"odd layout", 0, "spoken", 0})},
        {"Vocabulary", "demEX2", Slots({"words", 0})},
        {"ignored", "demoExercises", Slots({"Grammar", 1, "vocabulary", 1})},
        {3, "grammar", Slots({"g3 first", 0, "g3 last", 0})},
        {"3", "grammar", Slots({"g3 first", 0, "g3 last", 0})},
        {QStringList({"3", "7"}), "grammar", Slots({"g3 first", 0, "l7", 0, "g3 last", 0})},
        {7, "list", Slots({"l7", 0})},
        {11, "uoe", Slots({"practice", 0})},
        {"", "uoe", kNoEntry},
        {"Reading1", "pexam", Slots({"part 1", 0, "part 2", 0, "part 3", 0, "part 4", 0})},
        {"use of english2", "pexam", Slots({"part 1", 0, "part 2", 0, "part 3", 0, "part 4", 0, "part 5", 0})},
        {"Readin", "pexam", kNoEntry},
        {"", "pexam", kNoEntry},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind.toStdString());
        const MenuEntryList list = mdlMenu::GetMenuEntries(c.param, c.kind);
        EXPECT_EQ(list.Entries, c.entries) << c.kind.toStdString() << " " << c.param.toString().toStdString();
        EXPECT_EQ(list.Count, (c.entries.size() - 1) / 2);
    }
    EXPECT_EQ(mdlMenu::GetMenuRecordset("1").RecordCount(), 3); // the hostile theme changed nothing
}

TEST_F(MenuModel, PapersOfTheExamMenuFollowTheExamState) {
    EXPECT_EQ(Captions(mdlMenu::GetMenuEntries("pexam", "")), QStringList({"Reading", "Writing"}));
    RunExam(1, 2);
    EXPECT_EQ(mdlMenu::GetMenuEntries("pexam", "").Entries, Slots({"Writing", 1}));
}

TEST_F(MenuModel, UsersAndCrosswordsAreLeavesInAlphabeticalOrder) {
    for (const char* name : {"bob", "Alice", "carol"}) {
        fx.Db().Execute("INSERT INTO Users (Username, Password) VALUES (?, 'none')", {name});
    }
    EXPECT_EQ(mdlMenu::GetMenuEntries("switch user", "").Entries,
              Slots({"Alice", 0, "bob", 0, "carol", 0, "DefaultUser", 0}));
    EXPECT_EQ(mdlMenu::GetMenuEntries("crosswords", "").Entries, Slots({"Animals", 0, "Weather", 0}));
}

TEST_F(MenuModel, KindNamesCompareExactly) {
    EXPECT_THROW(mdlMenu::GetMenuEntries(3, "Grammar"), platform::AppError);
    EXPECT_THROW(mdlMenu::GetMenuEntries(3, "nothing"), platform::AppError);
    for (const char* name : {"Pexam", "switch User", "nothing"}) {
        const MenuEntryList list = mdlMenu::GetMenuEntries(name, "");
        EXPECT_EQ(list.Count, 0) << name;
        EXPECT_TRUE(list.Entries.isEmpty()) << name;
    }
}

// Every list the menus can ask for reads the real content without failing.
TEST(MenuModelOnContent, EveryListReadsTheRealContent) {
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
        EXPECT_GE(list.Count, 1);
        EXPECT_EQ(list.Entries.size(), 2 * list.Count + 1);
    }
    for (int index = 0; index <= 5; ++index) {
        const MenuEntryList top = mdlMenu::GetTopMenuEntries(index);
        EXPECT_GE(top.Count, 1) << index;
        EXPECT_EQ(top.Entries.size(), 2 * top.Count + 1);
    }
    EXPECT_EQ(Captions(mdlMenu::GetMenuEntries("Reading1", "pexam")).size(), 4);
}

} // namespace

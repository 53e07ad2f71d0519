/*
 * These are screen tests for frmNationalities, a table of answer rows under a header row. Each row
 * shows a given word and takes two typed answers. Show loads an exercise by name and theme and
 * runs the first tmrClear tick by hand. Answer types into a row's column-2 box, then its column-3
 * box, each followed by Enter, the way a learner completes and checks a row. The theme chooses the
 * column titles, the source columns of a row, the identifier prefix, the top menu button and
 * whether help is on. The last fixture opens the shipped tables through their menus and answers
 * every row with the first alternative of each solution.
 */
#include "games/frmNationalities.h"

#include <QApplication>
#include <QFrame>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include "TableAndPuzzleSupport.h"
#include "app/Forms.h"
#include "common/CheckAnswer.h"
#include "controls/ItemState.h"
#include "controls/TolvaneMenu.h"
#include "controls/Uc2ndHeader.h"
#include "controls/UcNationalities.h"
#include "exercises/ScreenTest.h"

namespace {

// Unit 9 of five themes, each with a ten-row table whose row k of the theme with prefix p reads
// Quest " pq<k> ", Question " pv<k> ", Solution "ps<k>", SOL2 "pt<k>" and Hint "ph<k>"; the word games
// also have tables of three, twelve and Null rows and one without rows.
QString NationalitiesContentSql() {
    // Row IDs are 9000 + exercise × 100 + key. Exercise 1, key 1 is 9101, the Reference expected
    // of row 1, and exercise 3, key 12 is 9312. Exercise 4 gets row 941 with every text column
    // Null and row 942 with only Quest and Solution.
    QString sql = testsupport::ContentSchemaWith(QStringLiteral(R"sql(
INSERT INTO Units (Theme, UnitID, Description_1) VALUES ('Vocgames', 9, ' Places '), ('Listening', 9, 'Verbs'),
  ('Grammar', 9, 'Adjectives'), ('Use of English', 9, 'Forms'), ('Vocabulary', 9, 'Words');
INSERT INTO DemoExercises (Theme, UnitID, ExerciseID, Description_1, Description_2, Layout) VALUES
  ('Vocgames', 9, 1, 'City table', 'Write the country and the nationality.', 'wAssocG'),
  ('Listening', 9, 1, 'Verb table', 'Write the past forms.', 'dNat'),
  ('Grammar', 9, 1, 'Grammar table', 'Write the forms.', 'Nationalities'),
  ('Use of English', 9, 1, 'English table', 'Write the forms.', 'Nationalities'),
  ('Vocabulary', 9, 1, 'Vocabulary table', 'Write the forms.', 'Nationalities'),
  ('Vocgames', 9, 2, 'Three rows', 'Write.', 'wAssocG'),
  ('Vocgames', 9, 3, 'Twelve rows', 'Write.', 'wAssocG'),
  ('Vocgames', 9, 4, 'Null columns', 'Write.', 'wAssocG');
INSERT INTO Vocgames (ID, UnitID, ExerciseID, Key) VALUES (941, 9, 4, 1);
INSERT INTO Vocgames (ID, UnitID, ExerciseID, Key, Quest, Solution, Hint) VALUES (942, 9, 4, 2, 'Rome', 'Italy', NULL);
)sql"));
    struct Table {
        const char* Name;
        const char* Prefix;
        int Exercise;
        int Rows;
    };
    // The Use of English table name holds spaces, so it is quoted as an SQL identifier.
    const Table tables[] = {{"Vocgames", "vg", 1, 10},   {"Listening", "li", 1, 10},
                            {"Grammar", "gr", 1, 10},    {"\"Use of English\"", "ue", 1, 10},
                            {"Vocabulary", "vo", 1, 10}, {"Vocgames", "vg", 2, 3},
                            {"Vocgames", "vg", 3, 12}};
    for (const Table& t : tables) {
        for (int k = 1; k <= t.Rows; ++k) {
            // Quest and Question carry a space on each side. The tests expect them trimmed, as in
            // "vgq1".
            sql += QStringLiteral("INSERT INTO %1 (ID, UnitID, ExerciseID, Key, Quest, Question, Solution, SOL2, Hint) "
                                  "VALUES (%2, 9, %3, %4, ' %5q%4 ', ' %5v%4 ', '%5s%4', '%5t%4', '%5h%4');\n")
                       .arg(QLatin1String(t.Name))
                       .arg(9000 + t.Exercise * 100 + k)
                       .arg(t.Exercise)
                       .arg(k)
                       .arg(QLatin1String(t.Prefix));
        }
    }
    // Only Listening rows get a HELP text, "help " followed by the key, which the help test reads
    // back.
    return sql + "UPDATE Listening SET HELP = 'help ' || Key WHERE UnitID = 9;\n";
}

class NationalitiesTest : public exertest::ScreenTest {
protected:
    explicit NationalitiesTest(const QString& content = NationalitiesContentSql()) : ScreenTest(content) {}

    // The table after its first tick; the test gives the ticks.
    frmNationalities* Show(const QString& name, const QString& theme = "Vocgames") {
        frmNationalities* screen = ShowScreen(new frmNationalities());
        Forms::Add(screen);
        screen->SetData(name, theme);
        screen->tmrClear_Timer();
        return screen;
    }

    // Types the two answers into the row as a learner does: column 2, Enter, column 3, Enter.
    static void Answer(UcNationalities* row, const QString& column2, const QString& column3) {
        // Both boxes are cleared first, so a second Answer on the same row replaces the text
        // instead of adding to it.
        row->TextBox2()->clear();
        row->TextBox()->clear();
        QTest::keyClicks(row->TextBox2(), column2);
        QTest::keyClick(row->TextBox2(), Qt::Key_Return);
        QTest::keyClicks(row->TextBox(), column3);
        QTest::keyClick(row->TextBox(), Qt::Key_Return);
    }
    // True when the focused widget is inside the row, in either of its boxes.
    static bool HasFocus(UcNationalities* row) { return row->isAncestorOf(QApplication::focusWidget()); }
    static QList<int> ShownRows(frmNationalities* screen) {
        QList<int> shown;
        // Rows 1 to ItemCount are checked; row 0 is the header and is left out.
        for (int i = 1; i <= frmNationalities::ItemCount; ++i) {
            if (!screen->Nationalities(i)->isHidden()) shown << i;
        }
        return shown;
    }
};

TEST_F(NationalitiesTest, TheThemeTitlesTheColumnsAndChoosesWhereTheRowsComeFrom) {
    struct Case {
        const char* Theme;
        const char* Name;
        QStringList Titles;
        QStringList FirstRow; // given word, column 2's solution, column 3's solution
        const char* Identifier;
        const char* Title;
        short TopButton;
        bool Help;
    };
    // The first row's sources differ by theme. Vocgames shows Quest with Solution and Hint,
    // Listening shows Question with Solution and SOL2, and the others show Quest with Solution and
    // SOL2. Only Vocgames uses the "vg" prefix in its ID.
    const Case cases[] = {
        {"Vocgames",
         "City table",
         {"City", "Country", "Nationality"},
         {"vgq1", "vgs1", "vgh1"},
         "ID: vg.9.1",
         "Places : City table",
         5,
         false},
        {"Listening",
         "Verb table",
         {"Infinitive", "Past Simple", "Past Participle"},
         {"liv1", "lis1", "lit1"},
         "ID: list.9.1",
         "Verbs : Verb table",
         1,
         true},
        {"Grammar",
         "Grammar table",
         {"Base Form", "Comparative", "Superlative"},
         {"grq1", "grs1", "grt1"},
         "ID: list.9.1",
         "Adjectives : Grammar table",
         1,
         true},
        {"Use of English",
         "English table",
         {"Base Form", "Comparative", "Superlative"},
         {"ueq1", "ues1", "uet1"},
         "ID: list.9.1",
         "Forms : English table",
         5,
         false},
        {"Vocabulary",
         "Vocabulary table",
         {"Base Form", "Comparative", "Superlative"},
         {"voq1", "vos1", "vot1"},
         "ID: list.9.1",
         "Words : Vocabulary table",
         5,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Theme);
        frmNationalities* screen = Show(c.Name, c.Theme);
        UcNationalities* header = screen->Nationalities(0);
        EXPECT_TRUE(header->IsHeader());
        EXPECT_EQ((QStringList{header->Present(), header->TextBox2()->text(), header->TextBox()->text()}), c.Titles);
        UcNationalities* first = screen->Nationalities(1);
        EXPECT_EQ((QStringList{first->Present(), first->Solution2(), first->Solution()}), c.FirstRow);
        EXPECT_EQ(first->Reference(), "9101");
        // Row 10 reads like row 1 with its own number: "vgq1" becomes "vgq10". The prefixes hold
        // no 1, so the replace only touches the row number.
        EXPECT_EQ(screen->Nationalities(10)->Present(), QString(c.FirstRow[0]).replace("1", "10"));
        EXPECT_EQ(screen->header2()->LeftText(), c.Identifier);
        EXPECT_EQ(screen->Menu()->Titel(), c.Title);
        EXPECT_EQ(screen->Menu()->Locked(), c.TopButton);
        EXPECT_EQ(screen->header2()->EnableHelp(), c.Help);
        EXPECT_FALSE(screen->header2()->EnableClear() || screen->header2()->EnablePrint() ||
                     screen->header2()->EnableMail());
        EXPECT_TRUE(screen->frmHider()->isVisible());
        EXPECT_TRUE(screen->lblLoad()->isHidden());
        EXPECT_TRUE(HasFocus(first)) << "row 1 takes the first focus";
        // Closing the screen before the next case keeps one table open at a time.
        screen->close();
    }
    EXPECT_TRUE(seams.ErrorReports().empty());
}

TEST_F(NationalitiesTest, ElevenRowsStandInTheTableUnderTheHeader) {
    frmNationalities* screen = Show("City table");
    const QRect area = screen->DesignAreaRect();
    const QRect table = screen->frmHider()->geometry();
    // The table sits 88 px into the design area and 40 px below the second header. It is 11 × 24 +
    // 120 = 384 px high, and rows are 36 px apart, so row 10 stands at y 360.
    EXPECT_EQ(table.x() - area.x(), 88);
    EXPECT_EQ(table.y(), screen->header2()->geometry().bottom() + 1 + 40);
    EXPECT_EQ(table.size(), QSize(632, 11 * 24 + 120));
    for (int i = 0; i <= frmNationalities::ItemCount; ++i) {
        EXPECT_EQ(screen->Nationalities(i)->pos(), QPoint(0, 36 * i)) << i;
        EXPECT_EQ(screen->Nationalities(i)->Number(), i);
    }
}

TEST_F(NationalitiesTest, ARowCountsOnceByItsFirstResultAndTheFocusFollowsIt) {
    frmNationalities* screen = Show("City table");
    UcNationalities* first = screen->Nationalities(1);

    // The wrong first try counts one mistake, and the row keeps the focus until it is right.
    Answer(first, "vgs1", "wrong");
    EXPECT_EQ(screen->Menu()->Mistakes(), 1);
    EXPECT_TRUE(HasFocus(first)) << "a wrong row keeps the focus";
    // The corrected answer adds no Ok, since a row counts once by its first result. The focus then
    // moves on to row 2.
    Answer(first, "vgs1", "vgh1");
    EXPECT_EQ(screen->Menu()->Mistakes(), 1);
    EXPECT_EQ(screen->Menu()->Ok(), 0) << "the first result counts";
    EXPECT_TRUE(HasFocus(screen->Nationalities(2)));

    // Upper case and a trailing full stop are still accepted as right.
    Answer(screen->Nationalities(2), "VGS2", "vgh2.");
    EXPECT_EQ(screen->Menu()->Ok(), 1) << "letter case and a final mark are forgiven";

    UcNationalities* last = screen->Nationalities(10);
    // Row 10 has no row after it, so the focus stays there after a right answer.
    Answer(last, "vgs10", "vgh10");
    EXPECT_EQ(screen->Menu()->Ok(), 2);
    EXPECT_TRUE(HasFocus(last)) << "the last row keeps the focus";
    EXPECT_TRUE(seams.ErrorReports().empty());
}

TEST_F(NationalitiesTest, RowsPastTheContentStayHiddenAndOnlyTheFirstTenShow) {
    frmNationalities* screen = Show("Three rows");
    EXPECT_EQ(ShownRows(screen), (QList<int>{1, 2, 3}));
    // Row 3 is the last row with content, so a right answer leaves the focus on it.
    Answer(screen->Nationalities(3), "vgs3", "vgh3");
    EXPECT_EQ(screen->Menu()->Ok(), 1);
    EXPECT_TRUE(HasFocus(screen->Nationalities(3))) << "no row after it to take the focus";
    screen->close();

    screen = Show("Twelve rows");
    // With twelve rows of content only ten show, and row 10 holds key 10's word.
    EXPECT_EQ(ShownRows(screen).size(), 10);
    EXPECT_EQ(screen->Nationalities(10)->Present(), "vgq10");
    EXPECT_TRUE(seams.ErrorReports().empty());
    EXPECT_TRUE(Messages().isEmpty());

    // The same window takes another table afresh.
    screen->SetData("Three rows", "Vocgames");
    screen->tmrClear_Timer();
    EXPECT_EQ(ShownRows(screen), (QList<int>{1, 2, 3}));
    EXPECT_EQ(screen->Menu()->Ok() + screen->Menu()->Mistakes(), 0);
    EXPECT_TRUE(screen->Nationalities(3)->TextBox()->text().isEmpty());
}

// A Null word shows as "ErrorID: vg." plus the row's ID, with no space. A Null solution shows as
// "Error ID: " plus the ID.
TEST_F(NationalitiesTest, NullColumnsShowTheirRowsIdAndTheTableStillPlays) {
    frmNationalities* screen = Show("Null columns");
    UcNationalities* empty = screen->Nationalities(1);
    EXPECT_EQ(empty->Present(), "ErrorID: vg.941");
    EXPECT_EQ(empty->Solution2(), "Error ID: 941");
    EXPECT_EQ(empty->Solution(), "Error ID: 941");
    EXPECT_EQ(screen->Nationalities(2)->Solution(), "Error ID: 942");
    // Row 942's Hint is Null, so its column-3 solution is the error text. Typing that text exactly
    // is counted as right.
    Answer(screen->Nationalities(2), "Italy", "Error ID: 942");
    EXPECT_EQ(screen->Menu()->Ok(), 1);
    EXPECT_TRUE(seams.ErrorReports().empty());
}

TEST_F(NationalitiesTest, TheHelpButtonKnowsTheRowThatHadTheFocusLast) {
    frmNationalities* screen = Show("Grammar table", "Grammar");
    // The reference follows the row that took the focus last, and its value is the row's ID.
    EXPECT_EQ(screen->CurrentReference(), "9101") << "row 1 took the first focus";
    screen->Nationalities(4)->TextBox()->setFocus();
    EXPECT_EQ(screen->CurrentReference(), "9104");
    // Focusing the header row leaves the last item's reference in place.
    screen->Nationalities(0)->setFocus();
    EXPECT_EQ(screen->CurrentReference(), "9104") << "the header row is no item";
    screen->close();

    // The listening rows carry their own help texts: the help button shows the one of the row in use.
    screen = Show("Verb table", "Listening");
    screen->Nationalities(3)->TextBox2()->setFocus();
    // Clicking the header's help button with row 3 in use must show row 3's Listening help text,
    // "help 3".
    emit screen->header2()->Click(0);
    EXPECT_EQ(shortHelps, QStringList{"help 3"});
    EXPECT_EQ(screen->Theme(), "Listening") << "the help lookup leaves the theme as it was";
}

// The shipped tables, opened through the menus as a learner opens them and answered row by row.
class ShippedTables : public NationalitiesTest {
protected:
    // This fixture loads the shipped content and keeps a ScopedScreens for the menu to open tables
    // through.
    ShippedTables() : NationalitiesTest(testsupport::ShippedContentSql()) {}
    navtest::ScopedScreens screens;
};

TEST_F(ShippedTables, EachTableOpensFromItsMenuAndEveryRowTakesItsSolutions) {
    screens.Register("frmNationalities", ExerciseScreenBase::Factory<frmNationalities>());
    struct Case {
        int Top;
        QStringList Path;
        const char* Theme;
        const char* FirstTitle;
    };
    const Case cases[] = {
        {5, {"word games", "Countries and Nationalities", "Cities, Countries and Nationalities"}, "Vocgames", "City"},
        {1, {"vocabulary", "Word Association", "Verbs on the Move"}, "Listening", "Infinitive"},
        {1, {"listening drills", "Word Association", "Verbs at Home"}, "Listening", "Infinitive"},
        {1, {"drills", "Irregular Verbs", "Irregular Verb Table"}, "Listening", "Infinitive"},
        {1, {"grammar", "Comparing Things", "Comparative and Superlative Forms"}, "Grammar", "Base Form"},
        {2, {"paper 3 use of english", "Word Formation", "Comparing Adjectives"}, "Use of English", "Base Form"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Path.join(" > ").toStdString());
        // Opens the table by clicking through the captions of Path under top menu Top, then
        // returns the opened screen.
        auto* screen = gamestest::OpenFromMenu<frmNationalities>("frmNationalities", c.Top, c.Path);
        ASSERT_NE(screen, nullptr);
        // The screen is made the active window so that keyboard focus, which Answer and HasFocus
        // rely on, lands in it.
        QApplication::setActiveWindow(screen);
        screen->tmrClear_Timer();
        // The theme is compared without case, since only its letters matter here.
        EXPECT_EQ(screen->Theme().toLower(), QString(c.Theme).toLower());
        EXPECT_EQ(screen->Nationalities(0)->Present(), c.FirstTitle);
        EXPECT_TRUE(screen->Menu()->Titel().endsWith(" : " + c.Path.last()));
        for (int i = 1; i <= frmNationalities::ItemCount; ++i) {
            UcNationalities* row = screen->Nationalities(i);
            ASSERT_TRUE(row->isVisible()) << i;
            // Every alternative of both columns, read as the comparison reads them, is taken by it.
            const auto alternatives = [](const QString& solution) {
                // A solution is split on the alternative separator when it holds one, and on
                // commas otherwise. This is the same choice of separator the comparison below is
                // given.
                return mdlCommonObjects::SplitList(solution, solution.contains(mdlCommonObjects::kAlternativeSeparator)
                                                                 ? mdlCommonObjects::kAlternativeSeparator
                                                                 : mdlCommonObjects::kCommaSeparator);
            };
            for (const QString& solution : {row->Solution2(), row->Solution()}) {
                for (const QString& alternative : alternatives(solution)) {
                    EXPECT_TRUE(mdlCommonObjects::CheckAnswer(alternative, solution, mdlCommonObjects::kCommaSeparator,
                                                              mdlCommonObjects::kAlternativeSeparator,
                                                              mdlCommonObjects::CompareMode::Lenient,
                                                              mdlCommonObjects::AfterGap{}))
                        << i << ": " << alternative.toStdString();
                }
            }
            // Each row is answered with the first alternative of each column, which must leave it
            // right on the first try.
            Answer(row, alternatives(row->Solution2()).first(), alternatives(row->Solution()).first());
            EXPECT_EQ(row->State(), ItemState::Right) << i << ": " << row->Present().toStdString();
        }
        EXPECT_EQ(screen->Menu()->Ok(), frmNationalities::ItemCount);
        EXPECT_EQ(screen->Menu()->Mistakes(), 0);
        EXPECT_TRUE(Messages().isEmpty()) << Messages().join(" / ").toStdString();
        EXPECT_TRUE(seams.ErrorReports().empty());
        // Windows are cleared so the next case opens its table fresh from the menus.
        windows.Clear();
    }
}

} // namespace

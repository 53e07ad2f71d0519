// Checks the built content database against what the menus, the screens and the exam papers read from it:
// the menu tree, the catalogue, the content tables and the dictionary index.
#include <QStringList>
#include <QVariantList>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <memory>

#include "platform/Database.h"
#include "support/TestEnvironment.h"

using platform::Database;
using platform::Recordset;

namespace {

// The same file is opened by the fixture through Database and, in the collation test, straight
// through SQLite, so both read one built database.
QString ContentPath() { return testsupport::ProgramDir() + "/db/tvdb.sqlite"; }

// The layout names the screen switch knows, with whether each gives a screen outside and inside the
// listening menus.
struct LayoutScreens {
    const char* name;
    bool screenOutsideListening;
    bool screenInListening;
};
// Known layout names, with whether the screen switch gives each a screen outside and inside the
// listening menus. A name with both flags false is known but opens nothing, so the catalogue test
// rejects it. An exam part needs the first flag: "dDrillAA" has a screen only inside listening, so
// an exam part with that layout fails.
constexpr LayoutScreens kLayouts[] = {
    {"2SingleLine", false, false},
    {"3LineCond", false, false},
    {"3RowTable", false, false},
    {"AddLetter", false, false},
    {"BetterWord", false, false},
    {"Composition", false, false},
    {"dDrillAA", false, true},
    {"dNat", true, false},
    {"errorCorrection", true, true},
    {"gapFillingAZ", false, false},
    {"letterWP", false, false},
    {"LittleQuiz", false, false},
    {"Long1Line", false, false},
    {"multiCloze", true, true},
    {"Multiple Choice", true, true},
    {"openCloze", false, false},
    {"puzzle", true, true},
    {"puzzleLarge", true, true},
    {"puzzleLong", false, false},
    {"readMulti", false, false},
    {"readMulti2", true, true},
    {"RightWrong", false, false},
    {"sentences", true, true},
    {"sentenceTransformation", false, false},
    {"shortDrill", true, false},
    {"Countdown", true, true},
    {"SingleLineAdd", false, false},
    {"sMultiChoice", false, false},
    {"sMultiMatch", false, false},
    {"TrueFalse", false, false},
    {"wAssoc", false, true},
    {"wAssocG", true, true},
    {"word", false, false},
    {"words", false, false},
    {"wordTransformation", false, false},
    {"wTransEx", false, false},
    {"FindLetter", true, true},
    {"Nationalities", true, true},
};

// Linear search over the static table, returning a pointer into it, or nullptr for an unknown
// name; callers ASSERT_NE on the result before they read its flags.
const LayoutScreens* FindLayout(const QString& name) {
    // Layout names match exactly, letter case included.
    const auto* it = std::find_if(std::begin(kLayouts), std::end(kLayouts),
                                  [&](const LayoutScreens& l) { return name == QLatin1String(l.name); });
    return it == std::end(kLayouts) ? nullptr : it;
}

// The screens that keep an exam part's answers so that the paper can be scored.
const QStringList kExamCapableLayouts = {"multiCloze", "errorCorrection", "readMulti2", "sentences"};

// One exam paper. Its number is its Key in menu "3:1", parts is the number of part rows it reads
// from menu "3:2", and scored decides whether its layouts must keep answers. The name serves as
// the Theme in Units and Exercises and also as the content table's name.
struct Paper {
    int number;
    const char* name;
    int parts;
    bool scored;
};
// For example, Use of English is Key 3 in "3:1", takes the five "3:2" rows with Key 1 to 5, and is
// scored.
constexpr Paper kPapers[] = {
    {1, "Reading", 4, true},   {2, "Writing", 2, false},  {3, "Use of English", 5, true},
    {4, "Listening", 4, true}, {5, "Speaking", 4, false},
};

// One read-only connection is shared by every test of the suite: it is opened before the first
// test and released after the last.
class ContentDatabase : public ::testing::Test {
protected:
    static void SetUpTestSuite() { db_ = Database::Open(ContentPath(), Database::Mode::ReadOnly); }
    static void TearDownTestSuite() { db_.reset(); }

    // Values are bound as parameters rather than pasted into the SQL, so captions with quotes or
    // spaces need no escaping.
    static Recordset Rows(const QString& sql, const QVariantList& params = {}) {
        return db_->OpenRecordset(sql, params);
    }
    // The row count of the query's recordset, so a query with GROUP BY counts groups rather than
    // rows.
    static long Count(const QString& sql, const QVariantList& params = {}) { return Rows(sql, params).RecordCount(); }
    // The first column of every row, as text.
    static QStringList Column(const QString& sql, const QVariantList& params = {}) {
        Recordset rs = Rows(sql, params);
        QStringList values;
        for (; !rs.IsEOF(); rs.MoveNext()) values << rs.Fields(0).ToString();
        return values;
    }
    // SQLite's own tables, such as sqlite_sequence, are left out, and sorting by name keeps the
    // order of the traces stable.
    static QStringList Tables() {
        return Column("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite%' ORDER BY name");
    }

    static inline std::unique_ptr<Database> db_;
};

TEST_F(ContentDatabase, EveryMenuTheMenuCodeOpensHasEntries) {
    // Menu paths join the keys of the entries leading to a submenu with colons, so "0:31:1" lies
    // two levels below menu "0".
    for (const char* menu :
         {"0", "1", "2", "3", "4", "5", "0:6", "0:8", "0:11", "0:31", "0:31:1", "3:1", "3:2", "4:1", "4:2"}) {
        EXPECT_GT(Count("SELECT * FROM Menu WHERE MenuID = ? ORDER BY KEY", {menu}), 0) << "menu " << menu;
    }
}

TEST_F(ContentDatabase, CaptionsTheMenuCodeMatchesStandInTheirMenus) {
    struct Entry {
        const char* menu;
        const char* caption;
        bool opensSubmenu;
    };
    const Entry entries[] = {
        {"0", "demo exercises", true},
        {"0", "demo helps", true},
        {"0", "grammar help", true},
        {"0", "vocabulary help", true},
        {"0", "writing help", true},
        {"0", "examination help", true},
        {"0", "user", true},
        {"0", "exam results", true},
        {"0", "settings", true},
        {"0", "exit", false},
        {"0:6", "new user", false},
        {"0:6", "switch user", true},
        {"0:11", "grammar", true},
        {"0:11", "vocabulary", true},
        {"0:11", "listening", true},
        {"0:11", "reading", true},
        {"0:11", "use of english", true},
        {"0:11", "word games", true},
        {"0:31", "sound properties", false},
        {"0:31", "printer properties", false},
        {"0:31", "exam properties", true},
        {"1", "grammar", true},
        {"1", "vocabulary", true},
        {"1", "multiple choice", true},
        {"1", "drills", true},
        {"1", "listening drills", true},
        {"2", "paper 1 reading", true},
        {"2", "paper 2 writing", true},
        {"2", "paper 3 use of english", true},
        {"2", "paper 4 listening", true},
        {"4", "dictionary", false},
        {"4", "exercises", true},
        {"4", "print-out", true},
        {"4:1", "translation", false},
        {"4:2", "learning cards", false},
        {"5", "word games", true},
        {"5", "crosswords", true},
    };
    for (const Entry& e : entries) {
        // Menu paths are compared with their exact letter case.
        Recordset rs =
            Rows("SELECT Submenu FROM Menu WHERE MenuID = ? AND Caption = ? COLLATE BINARY", {e.menu, e.caption});
        // Exactly one row: a missing caption or a second row with the same caption in that menu
        // fails here and stops the test.
        ASSERT_EQ(rs.RecordCount(), 1) << e.menu << " / " << e.caption;
        // A nonzero Submenu marks an entry that opens a further menu, and zero one that acts
        // directly, as "exit" does.
        EXPECT_EQ(rs.Fields("Submenu").ToInt() != 0, e.opensSubmenu) << e.menu << " / " << e.caption;
    }
}

TEST_F(ContentDatabase, MenuCaptionsAreUniquePerMenuAndFitIntoMenuPaths) {
    // SQLite groups by the column's collation, and the text columns are NOCASE (see
    // EveryTextColumnComparesWithoutRegardToLetterCase), so "Exit" and "exit" in one menu would
    // count as a duplicate.
    EXPECT_EQ(Count("SELECT MenuID, Caption FROM Menu GROUP BY MenuID, Caption HAVING count(*) > 1"), 0);
    // A colon in a caption would split the menu path the dispatch builds from it.
    struct Names {
        const char* what;
        const char* sql;
    };
    for (const Names& n :
         {Names{"menu captions", "SELECT Caption FROM Menu WHERE instr(Caption, ':') > 0"},
          Names{"unit names", "SELECT Description_1 FROM Units WHERE instr(Description_1, ':') > 0"},
          Names{"exercise names", "SELECT Description_1 FROM Exercises WHERE instr(Description_1, ':') > 0"},
          Names{"crossword names", "SELECT CrosswordName FROM Crossword WHERE instr(CrosswordName, ':') > 0"}}) {
        // Comparing with an empty list rather than counting makes a failure print the offending
        // names.
        EXPECT_EQ(Column(n.sql), QStringList()) << n.what;
    }
}

TEST_F(ContentDatabase, PapersMenuListsThePapersInPaperOrder) {
    // The order of the captions comes from Key alone, so a paper whose Key is out of sequence
    // shows up here even if its caption is right.
    EXPECT_EQ(Column("SELECT Caption FROM Menu WHERE MenuID = '2' ORDER BY KEY"),
              QStringList({"paper 1 reading", "paper 2 writing", "paper 3 use of english", "paper 4 listening",
                           "paper 5 speaking"}));
}

TEST_F(ContentDatabase, ExamMenuShowsItsKeyZeroEntryOnlyDuringAnExam) {
    // Rows with Key above zero are the exams themselves; the Key 0 row is checked below as the
    // entry added during an exam.
    Recordset exams = Rows("SELECT * FROM Menu WHERE MenuID = '3' and Key>0 ORDER BY KEY;");
    ASSERT_GT(exams.RecordCount(), 0);
    for (; !exams.IsEOF(); exams.MoveNext()) {
        const int key = exams.Fields("Key").ToInt();
        const QString caption = exams.Fields("Caption").ToString();
        EXPECT_NE(exams.Fields("Submenu").ToInt(), 0) << caption.toStdString();
        // The parts menu finds the exam by the last character of its caption.
        EXPECT_EQ(caption.right(1), QString::number(key % 10)) << caption.toStdString();

        // Descending order puts the exam's own row first and the Key 0 row second. A count of two
        // means both exist and that Key 0 occurs once.
        Recordset during = Rows("SELECT * FROM Menu WHERE MenuID = '3' and Key IN (?,0) ORDER BY KEY desc;", {key});
        ASSERT_EQ(during.RecordCount(), 2) << caption.toStdString();
        EXPECT_EQ(during.Fields("Key").ToInt(), key);
        during.MoveNext();
        EXPECT_EQ(during.Fields("Key").ToInt(), 0);
        // The Key 0 entry acts directly and opens no submenu.
        EXPECT_EQ(during.Fields("Submenu").ToInt(), 0);
    }
}

TEST_F(ContentDatabase, ExamPapersAndPartsFollowThePaperTable) {
    for (const Paper& p : kPapers) {
        Recordset paper = Rows("Select * FROM Menu WHERE MenuID = '3:1' and Key=?;", {p.number});
        ASSERT_EQ(paper.RecordCount(), 1) << p.name;
        // Letter case is ignored, so a caption "READING" passes for paper "Reading".
        EXPECT_EQ(paper.Fields("Caption").ToString().compare(p.name, Qt::CaseInsensitive), 0) << p.name;
        EXPECT_NE(paper.Fields("Submenu").ToInt(), 0) << p.name;

        // Every paper reads the first rows of the shared parts menu. Reading takes Keys 1 to 4,
        // while Use of English also takes Key 5.
        Recordset parts = Rows("Select * FROM Menu WHERE MenuID = '3:2' and Key<=? ORDER BY Key;", {p.parts});
        ASSERT_EQ(parts.RecordCount(), p.parts) << p.name;
        // The counter advances with each row, so the Keys must run 1, 2, 3 and so on without gaps;
        // with Keys 1, 2, 4 the third comparison fails.
        for (int part = 1; !parts.IsEOF(); parts.MoveNext(), ++part) {
            EXPECT_EQ(parts.Fields("Key").ToInt(), part) << p.name;
            EXPECT_EQ(parts.Fields("Submenu").ToInt(), 0) << p.name;
        }
    }
}

TEST_F(ContentDatabase, EveryPartOfEveryExamHasItsUnitAndAnExerciseOnAFittingScreen) {
    // Every exam is checked against every paper and part: exams times the 19 parts of the paper
    // table.
    const QStringList exams = Column("SELECT Key FROM Menu WHERE MenuID = '3' and Key>0 ORDER BY KEY");
    ASSERT_FALSE(exams.isEmpty());
    for (const QString& exam : exams) {
        for (const Paper& p : kPapers) {
            for (int part = 1; part <= p.parts; ++part) {
                const std::string where =
                    "exam " + exam.toStdString() + ", " + p.name + " part " + std::to_string(part);
                // Each part of a paper is exactly one unit, found by the paper name as theme and
                // the part number.
                const QStringList units =
                    Column("select UnitID from Units where Theme=? and ExamPart=?", {p.name, part});
                ASSERT_EQ(units.size(), 1) << where;
                // The exam's Key becomes the ExamMode tag, so exam "2" must have exactly one
                // exercise tagged "EXAM2" in that unit.
                Recordset ex = Rows("select * from Exercises where Theme=? and UnitID=? and ExamMode=?",
                                    {p.name, units.front(), "EXAM" + exam});
                ASSERT_EQ(ex.RecordCount(), 1) << where;
                const QString layout = ex.Fields("Layout").ToString();
                const LayoutScreens* screen = FindLayout(layout);
                ASSERT_NE(screen, nullptr) << where << ": " << layout.toStdString();
                // Exam parts are opened outside the listening menus.
                EXPECT_TRUE(screen->screenOutsideListening) << where << ": " << layout.toStdString();
                // Only the scored papers, Reading, Use of English and Listening, must use layouts
                // that keep answers; Writing and Speaking may use any layout with a screen outside
                // listening.
                if (p.scored) {
                    EXPECT_TRUE(kExamCapableLayouts.contains(layout)) << where << ": " << layout.toStdString();
                }
            }
        }
    }
}

// A key that begins or ends with a separator holds an empty alternative, which an empty or stray answer
// could match; the scored keys of the exam parts hold none.
TEST_F(ContentDatabase, NoScoredKeyBeginsOrEndsWithASeparator) {
    // Counts the keys read, so a join that matches nothing cannot pass by checking no rows.
    long keys = 0;
    for (const Paper& p : kPapers) {
        if (!p.scored) continue;
        // The paper name is quoted as the content table's name, and the join keeps only rows of
        // exercises whose ExamMode starts with "EXAM".
        Recordset rows = Rows(QStringLiteral("SELECT t.UnitID, t.ExerciseID, t.Key, t.Solution FROM \"%1\" t "
                                             "JOIN Exercises e ON e.Theme = ? AND e.UnitID = t.UnitID "
                                             "AND e.ExerciseID = t.ExerciseID WHERE e.ExamMode LIKE 'EXAM%'")
                                  .arg(QLatin1String(p.name)),
                              {p.name});
        for (; !rows.IsEOF(); rows.MoveNext(), ++keys) {
            // Trimming first means a key such as " ;a" is still caught; "a;b;" is caught by its
            // trailing separator.
            const QString key = rows.Fields("Solution").ToString().trimmed();
            const bool stray = key.startsWith(u';') || key.startsWith(u',') || key.endsWith(u';') || key.endsWith(u',');
            EXPECT_FALSE(stray) << p.name << " " << rows.Fields("UnitID").ToInt() << "/"
                                << rows.Fields("ExerciseID").ToInt() << "/" << rows.Fields("Key").ToInt() << ": '"
                                << key.toStdString() << "'";
        }
    }
    // Guards against a vacuous pass when the join found no scored keys.
    EXPECT_GT(keys, 0) << "the exam parts' keys were read";
}

TEST_F(ContentDatabase, EveryUnitAMenuListsOpensToExercises) {
    struct UnitMenu {
        const char* menu;
        const char* units;     // first column: the UnitID of each listed unit
        const char* exercises; // one parameter: the UnitID
        bool firstUnitOnly;    // the menu reads one unit number from a list of several
    };
    // Each menu pairs the query that lists its units with the query a chosen unit opens. Both are
    // checked as written, so a unit the list shows must be found by the second query.
    const UnitMenu menus[] = {
        {"grammar", "Select UnitID FROM Units WHERE THEME = 'Grammar' ORDER BY ID;",
         "SELECT * From Exercises WHERE  Theme='Grammar' AND UnitID = ? ORDER BY Ranking;", false},
        {"vocabulary",
         "Select UnitID FROM Units WHERE THEME = 'Vocabulary' OR (Theme='Listening' AND UnitID= 100) ORDER BY ID;",
         "SELECT * From Exercises WHERE  (Theme='Vocabulary' OR Theme='Listening') AND UnitID = ? ORDER BY Ranking;",
         false},
        {"listening drills",
         "Select UnitID FROM Units WHERE Theme = 'Listening' AND ((UnitID >= 103 AND UnitID <= 109) OR UnitID = 100) "
         "ORDER BY ID;",
         "SELECT * From Exercises WHERE THEME = 'Listening' AND UnitID = ? ORDER BY Ranking;", false},
        {"multiple choice", "SELECT UnitID FROM Units WHERE  Theme = 'mixed exercises';",
         "SELECT * From Exercises WHERE THEME = 'Use of English' AND UnitID = ? AND ExamMode = 'Nein' ORDER BY "
         "Ranking;",
         true},
        {"paper 1 reading", "SELECT UnitID From Units WHERE THEME = 'Reading' ORDER BY Description_1;",
         "SELECT * From Exercises WHERE THEME = 'Reading' AND UnitID = ? ORDER BY Description_1;", false},
        {"paper 2 writing", "SELECT UnitID From Units WHERE THEME = 'Composition' ORDER BY Description_1;",
         "SELECT * From Exercises WHERE THEME = 'Composition' AND UnitID = ? AND ExamMode = 'Nein' ORDER BY Ranking;",
         false},
        {"paper 3 use of english", "SELECT UnitID From Units WHERE THEME = 'Use of English' ORDER BY UnitID;",
         "SELECT * From Exercises WHERE THEME = 'Use of English' AND UnitID = ? AND ExamMode = 'Nein' ORDER BY "
         "Ranking;",
         false},
        {"paper 4 listening",
         "SELECT UnitID From Units WHERE THEME = 'Listening' AND (UnitID = 101 OR UnitID =102) ORDER BY UnitID;",
         "SELECT * From Exercises WHERE THEME = 'Listening' AND UnitID = ? ORDER BY Ranking;", false},
        {"paper 5 speaking", "SELECT UnitID FROM Units WHERE Theme = 'Speaking';",
         "SELECT * From Exercises WHERE THEME = 'Speaking' AND UnitID = ? ORDER BY Description_1;", true},
        {"word games", "SELECT UnitID FROM Units WHERE THEME = 'Vocgames' ORDER BY ID",
         "SELECT * From Exercises WHERE THEME = 'Vocgames' AND UnitID = ? ORDER BY Description_1;", false},
        {"grammar help", "Select UnitID FROM Units WHERE Theme = 'Help' AND UnitID < 40 ORDER BY Description_1;",
         "SELECT * From Exercises WHERE THEME = 'Help' AND UnitID = ? ORDER BY Description_1;", false},
        {"vocabulary help",
         "Select UnitID FROM Units WHERE Theme = 'Help' AND UnitID >= 50 AND UnitID < 100 ORDER BY Description_1;",
         "SELECT * From Exercises WHERE THEME = 'Help' AND UnitID = ? ORDER BY Description_1;", false},
        {"writing help",
         "Select UnitID FROM Units WHERE Theme = 'Help' AND UnitID >= 100 AND UnitID <150 ORDER BY Description_1;",
         "SELECT * From Exercises WHERE THEME = 'Help' AND UnitID = ? ORDER BY Description_1;", false},
        {"examination help", "Select UnitID FROM Units WHERE Theme = 'Help' AND UnitID >= 150  ORDER BY Ranking;",
         "SELECT * From Exercises WHERE THEME = 'Help' AND UnitID = ? ORDER BY Description_1;", false},
    };
    for (const UnitMenu& m : menus) {
        QStringList units = Column(m.units);
        ASSERT_FALSE(units.isEmpty()) << m.menu;
        // A menu that reads one unit number uses only the first listed unit; the rest are not
        // checked for exercises.
        if (m.firstUnitOnly) units = units.mid(0, 1);
        for (const QString& unit : units) {
            // The UnitID is bound as an integer, so it compares as a number with the integer
            // column.
            EXPECT_GT(Count(m.exercises, {unit.toInt()}), 0) << m.menu << ", unit " << unit.toStdString();
        }
    }
}

TEST_F(ContentDatabase, UnitsListedAsLeavesAreExercisesOfTheSameName) {
    // The papers menu lists the listening tests, and the examination help its single-document units, as
    // leaves; a leaf opens the catalogue row that carries its caption.
    struct LeafUnits {
        const char* menu;
        const char* units;
        const char* theme;
    };
    const LeafUnits menus[] = {
        {"paper 4 listening",
         "SELECT Description_1 From Units WHERE THEME = 'Listening' AND (UnitID = 101 OR UnitID =102) ORDER BY UnitID;",
         "Listening"},
        {"examination help",
         "Select Description_1 FROM Units WHERE Theme = 'Help' AND UnitID >= 150 AND HasSub = 0 ORDER BY Ranking;",
         "Help"},
    };
    for (const LeafUnits& m : menus) {
        const QStringList captions = Column(m.units);
        ASSERT_FALSE(captions.isEmpty()) << m.menu;
        for (const QString& caption : captions) {
            // Exactly one row: a caption with no exercise, or with two of the same name in the
            // theme, makes the leaf ambiguous or empty.
            EXPECT_EQ(Count("SELECT * FROM Exercises WHERE Theme = ? AND Description_1 = ?", {m.theme, caption}), 1)
                << m.menu << ": " << caption.toStdString();
        }
    }
}

TEST_F(ContentDatabase, EachHelpUnitIsListedByOneHelpMenu) {
    // The four ranges of the help menus. UnitIDs 40 to 49 fall in none of them, so a help unit
    // there is listed by no menu.
    const char* menus[] = {
        "Select UnitID FROM Units WHERE Theme = 'Help' AND UnitID < 40",
        "Select UnitID FROM Units WHERE Theme = 'Help' AND UnitID >= 50 AND UnitID < 100",
        "Select UnitID FROM Units WHERE Theme = 'Help' AND UnitID >= 100 AND UnitID <150",
        "Select UnitID FROM Units WHERE Theme = 'Help' AND UnitID >= 150",
    };
    QStringList listed;
    for (const char* menu : menus) {
        const QStringList units = Column(menu);
        EXPECT_FALSE(units.isEmpty()) << menu;
        listed += units;
    }
    // Both lists are sorted and keep duplicates, so the comparison fails when a help unit falls
    // outside every range.
    listed.sort();
    QStringList all = Column("SELECT UnitID FROM Units WHERE Theme = 'Help'");
    all.sort();
    EXPECT_EQ(listed, all) << "every help unit in exactly one help menu";
}

TEST_F(ContentDatabase, DemoMenuAndCrosswordMenuOpenToEntries) {
    // The demo menu's captions name the themes of the exercises it lists.
    const QStringList captions = Column("SELECT Caption FROM Menu WHERE MenuID = '0:11' ORDER BY Caption;");
    ASSERT_FALSE(captions.isEmpty());
    for (const QString& caption : captions) {
        // Only "word games" differs from its theme's name; the other captions are used as themes
        // directly, which relies on Theme comparing without regard to case ("grammar" against
        // "Grammar").
        const QString theme = caption == "word games" ? QString("Vocgames") : caption;
        EXPECT_GT(
            Count("Select * FROM DemoExercises WHERE Theme = ? AND ExamMode = 'Nein' ORDER BY Description_1;", {theme}),
            0)
            << caption.toStdString();
    }
    // The crossword menu lists distinct names, so at least one crossword must exist.
    EXPECT_GT(Count("Select DISTINCT CrosswordName FROM Crossword ORDER BY CrosswordName;"), 0);
}

TEST_F(ContentDatabase, ThemesAndNamesMatchInAnyLetterCase) {
    struct Spellings {
        const char* sql;
        QStringList values;
    };
    const Spellings cases[] = {
        {"SELECT * FROM Exercises WHERE Theme = ?",
         {"Use of English", "use of english", "Use Of English", "USE OF ENGLISH"}},
        {"SELECT * FROM DemoExercises WHERE Theme = ?", {"Use of English", "use of english", "Use Of English"}},
        {"SELECT * FROM Units WHERE Theme = ?", {"Help", "HELP", "help"}},
        {"SELECT * FROM Exercises WHERE Theme = ?", {"Help", "HELP", "help"}},
        {"SELECT * FROM Units WHERE Theme='Use Of English' AND Description_1 = ?", {"Open Cloze", "open cloze"}},
    };
    for (const Spellings& c : cases) {
        // The first spelling sets the expected count, and every other spelling must find the same
        // rows, not just some.
        const long expected = Count(c.sql, {c.values.front()});
        EXPECT_GT(expected, 0) << c.sql;
        for (const QString& v : c.values)
            EXPECT_EQ(Count(c.sql, {v}), expected) << c.sql << " with " << v.toStdString();
    }
}

TEST_F(ContentDatabase, TextSortsWithoutRegardToLetterCase) {
    // Menu "0" captions are lower case, the paper names of "3:1" capitalised: a case-blind sort mixes them.
    const QStringList sorted = Column("SELECT Caption FROM Menu WHERE MenuID IN ('0', '3:1') ORDER BY Caption");
    // Both checks make sure the list holds capitalised and lower-case captions; without both, a
    // case-sensitive sort would give the same order and the test would prove nothing.
    ASSERT_TRUE(std::any_of(sorted.begin(), sorted.end(), [](const QString& s) { return s.front().isUpper(); }));
    ASSERT_TRUE(std::any_of(sorted.begin(), sorted.end(), [](const QString& s) { return s.front().isLower(); }));
    QStringList expected = sorted;
    // Sorting a copy with a case-blind comparison; if the database sorted by byte value, "Reading"
    // would come before "demo exercises" and the lists would differ.
    std::sort(expected.begin(), expected.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    EXPECT_EQ(sorted, expected);
}

TEST_F(ContentDatabase, EveryTextColumnComparesWithoutRegardToLetterCase) {
    sqlite3* raw = nullptr;
    // A raw handle is needed because a column's declared collation is read through
    // sqlite3_table_column_metadata, which takes the sqlite3 pointer.
    ASSERT_EQ(sqlite3_open_v2(ContentPath().toUtf8().constData(), &raw, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    // The handle is closed however the test ends, including when an ASSERT returns early.
    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> handle(raw, &sqlite3_close);
    for (const QString& table : Tables()) {
        SCOPED_TRACE(table.toStdString());
        Recordset columns = Rows("SELECT name, type FROM pragma_table_info(?)", {table});
        for (; !columns.IsEOF(); columns.MoveNext()) {
            // Only columns declared TEXT, in any case, are checked; other declared types are
            // skipped.
            if (columns.Fields("type").ToString().compare("TEXT", Qt::CaseInsensitive) != 0) continue;
            const QString column = columns.Fields("name").ToString();
            const char* collation = nullptr;
            ASSERT_EQ(sqlite3_table_column_metadata(raw, "main", table.toUtf8().constData(),
                                                    column.toUtf8().constData(), nullptr, &collation, nullptr, nullptr,
                                                    nullptr),
                      SQLITE_OK);
            EXPECT_STREQ(collation, "NOCASE") << table.toStdString() << "." << column.toStdString();
        }
    }
}

TEST_F(ContentDatabase, CatalogueLayoutsAreLayoutNamesWithAScreen) {
    for (const char* catalogue : {"Exercises", "DemoExercises"}) {
        // Help rows are left out, so their layouts are not checked here.
        Recordset rows = Rows(QString("SELECT Description_1, Layout FROM %1 WHERE Theme <> 'Help'").arg(catalogue));
        ASSERT_GT(rows.RecordCount(), 0) << catalogue;
        for (; !rows.IsEOF(); rows.MoveNext()) {
            const QString layout = rows.Fields("Layout").ToString();
            const std::string name = rows.Fields("Description_1").ToString().toStdString();
            const LayoutScreens* screen = FindLayout(layout);
            ASSERT_NE(screen, nullptr) << catalogue << ": " << name << " has layout '" << layout.toStdString() << "'";
            // A known layout name that has no screen in either place fails as well as an unknown
            // one.
            EXPECT_TRUE(screen->screenOutsideListening || screen->screenInListening)
                << catalogue << ": " << name << " has layout " << layout.toStdString();
        }
    }
}

TEST_F(ContentDatabase, EveryCatalogueThemeHasAContentTableWithTheColumnsTheScreensRead) {
    const QStringList itemColumns = {"ID",       "UnitID", "ExerciseID", "Key",  "Quest",  "Question",
                                     "Solution", "SOL2",   "Sol3",       "SOL4", "Desc",   "Ok",
                                     "Hint",     "RecKey", "SoundFile",  "HELP", "HELP_ID"};
    // Each theme of the catalogue other than Help must name a content table of its own.
    const QStringList themes = Column("SELECT DISTINCT Theme FROM Exercises WHERE Theme <> 'Help'");
    ASSERT_FALSE(themes.isEmpty());
    for (const QString& theme : themes) {
        const QStringList columns = Column("SELECT name FROM pragma_table_info(?)", {theme});
        ASSERT_FALSE(columns.isEmpty()) << "no content table for theme " << theme.toStdString();
        for (const QString& c : itemColumns) {
            EXPECT_TRUE(columns.contains(c, Qt::CaseInsensitive))
                << theme.toStdString() << " lacks " << c.toStdString();
        }
        // The screens name the table in brackets and order the rows by Key.
        EXPECT_NO_THROW(Rows("SELECT * FROM [" + theme + "] WHERE UnitID = ? AND ExerciseID = ? ORDER BY KEY;", {1, 1}))
            << theme.toStdString();
    }
}

TEST_F(ContentDatabase, CatalogueRowsPointAtExistingUnitsAndHelpTopics) {
    // Multiple-choice practice of Use of English is filed under the "mixed exercises" units.
    EXPECT_EQ(Column("SELECT Theme || ' ' || UnitID || ' ' || Description_1 FROM Exercises AS e WHERE NOT EXISTS "
                     "(SELECT 1 FROM Units AS u WHERE u.UnitID = e.UnitID AND (u.Theme = e.Theme OR "
                     "(e.Theme = 'Use of English' AND u.Theme = 'mixed exercises')))"),
              QStringList());
    // An exercise's help document leads to exactly one help topic, and through it to the topic's unit.
    EXPECT_EQ(Column("SELECT Description_1 FROM Exercises AS e WHERE Theme <> 'Help' AND Help_ID IS NOT NULL AND "
                     "(SELECT count(*) FROM Exercises AS h WHERE h.Theme = 'Help' AND h.Help_ID = e.Help_ID) <> 1"),
              QStringList());
    // Every Help row needs a Help_ID, or no exercise could lead to it.
    EXPECT_EQ(Column("SELECT Description_1 FROM Exercises WHERE Theme = 'Help' AND Help_ID IS NULL"), QStringList());
}

TEST_F(ContentDatabase, DemoExercisesHoldsEveryCatalogueRow) {
    const long catalogue = Count("SELECT * FROM Exercises");
    EXPECT_EQ(Count("SELECT * FROM DemoExercises"), catalogue);
    // IS makes two NULLs equal, so rows without a layout or help topic still match; with = they
    // would drop out of the join and the count would fall short.
    EXPECT_EQ(Count("SELECT * FROM Exercises AS e JOIN DemoExercises AS d ON d.Theme = e.Theme AND d.UnitID = e.UnitID "
                    "AND d.ExerciseID = e.ExerciseID AND d.Description_1 = e.Description_1 "
                    "AND d.Layout IS e.Layout AND d.ExamMode = e.ExamMode AND d.Help_ID IS e.Help_ID"),
              catalogue);
}

TEST_F(ContentDatabase, DictionarySearchRunsOnTheHeadwordIndex) {
    const QString searches[] = {
        "SELECT * FROM Dictionary WHERE ENGLISH LIKE ? ORDER BY ENGLISH;",
        "SELECT * FROM Dictionary WHERE ( TYPE = 'noun' OR TYPE = 'verb' ) AND ENGLISH LIKE ? ORDER BY ENGLISH;",
        "SELECT ID,ENGLISH,TYPE,FRENCH FROM Dictionary WHERE ENGLISH LIKE ? ORDER BY ENGLISH;",
    };
    for (const QString& sql : searches) {
        // The typed prefix arrives as a bound parameter; the search must not fall back to reading every row.
        Recordset steps = Rows("EXPLAIN QUERY PLAN " + sql, {"Ab%"});
        QStringList details;
        for (; !steps.IsEOF(); steps.MoveNext()) details << steps.Fields("detail").ToString();
        const QString plan = details.join(" | ");
        // SCAN in the plan means every row is read, and TEMP B-TREE means ORDER BY ENGLISH is
        // sorted separately rather than served by the index.
        EXPECT_TRUE(plan.contains("USING INDEX") || plan.contains("USING COVERING INDEX")) << plan.toStdString();
        EXPECT_FALSE(plan.contains("SCAN")) << plan.toStdString();
        EXPECT_FALSE(plan.contains("TEMP B-TREE")) << plan.toStdString();
    }
}

} // namespace

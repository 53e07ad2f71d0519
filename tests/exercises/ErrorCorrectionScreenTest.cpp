/*
 * Tests frmErrorCorrection against a database built by ContentSql, in which each unit 14 text
 * comes from Lines and a few rows hold gaps, nulls or too many lines. Open creates the screen and
 * then runs ShowScreen, Forms::Add, LoadControls and SetData, in that order. Show also runs
 * tmrClear_Timer, the first tick that lays out the lines and reveals frmHider. ExamProbe exposes
 * the screen's exam slots. ShippedErrorCorrection opens the shipped texts through the practice
 * menus, the way a learner does.
 */
#include "exercises/frmErrorCorrection.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include "ScreenTest.h"

#include "app/Forms.h"
#include "common/CheckAnswer.h"
#include "controls/ItemStatusCell.h"
#include "controls/Palette.h"
#include "controls/TolvaneMenu.h"
#include "controls/Uc2ndHeader.h"
#include "controls/UcErrorCorrection.h"
#include "controls/UcMenuTolvane.h"
#include "controls/models/MenuPanelModel.h"
#include "exams/ExamState.h"
#include "navigation/MenuClicks.h"
#include "navigation/ScopedNavigation.h"
#include "navigation/mdlMenuClick.h"
#include "navigation/mdlMenuHide.h"
#include "platform/Colour.h"
#include "support/TestEnvironment.h"

namespace {

// Use of English unit 14: texts whose line k reads "Line k wk here" with the extra word "wk", the help text
// "Help for line k" and the ID 100 * exercise + k; the lines listed as covered carry the solution "-1".
QString Lines(const QString& table, int unit, int exercise, int rows, const QList<int>& covered = {}) {
    QString sql;
    for (int k = 1; k <= rows; ++k) {
        sql += QStringLiteral("INSERT INTO \"%1\" (ID, UnitID, ExerciseID, Key, Question, Solution, HELP) "
                              "VALUES (%2, %3, %4, %5, '  Line %5 w%5 here  ', '%6', 'Help for line %5');\n")
                   .arg(table)
                   .arg(100 * exercise + k)
                   .arg(unit)
                   .arg(exercise)
                   .arg(k)
                   .arg(covered.contains(k) ? QStringLiteral("-1") : QStringLiteral("w%1").arg(k));
    }
    return sql;
}

// Exercise 7 holds a NULL question and solution for the placeholders, 8 has no rows, 6 has 21 rows
// (one more than the screen shows), and 'It''s time' puts an apostrophe into a catalogue name. The
// Vocabulary and Composition units let the top-button test vary the theme.
QString ContentSql() {
    return testsupport::ContentSchema() + QStringLiteral(R"sql(
INSERT INTO Units (Theme, UnitID, Description_1) VALUES ('Use of English', 14, ' Error Correction '),
  ('Vocabulary', 4, 'Work'), ('Composition', 31, 'Letters');
INSERT INTO DemoExercises (Theme, UnitID, ExerciseID, Description_1, Description_2, Layout, HELP_FILE_ONLY) VALUES
  ('Use of English', 14, 1, 'Six Lines', 'Find the extra word.', 'errorCorrection', 0),
  ('Use of English', 14, 2, 'Covered Start', 'Find the extra word.', 'errorCorrection', 0),
  ('Use of English', 14, 3, 'All Covered', 'Find the extra word.', 'errorCorrection', 0),
  ('Use of English', 14, 4, 'It''s time', 'Find the extra word.', 'errorCorrection', 0),
  ('Use of English', 14, 5, 'Seventeen Lines', 'Find the extra word.', 'errorCorrection', 0),
  ('Use of English', 14, 6, 'Too Many', 'Find the extra word.', 'errorCorrection', 0),
  ('Use of English', 14, 7, 'Nulls', 'Find the extra word.', 'errorCorrection', 0),
  ('Use of English', 14, 8, 'Nothing', 'No rows.', 'errorCorrection', 0),
  ('Use of English', 14, 9, 'Twenty Lines', 'Find the extra word.', 'errorCorrection', 0),
  ('Vocabulary', 4, 1, 'Vocabulary Lines', 'Find the extra word.', 'errorCorrection', 0),
  ('Composition', 31, 1, 'Letter Lines', 'Find the extra word.', 'errorCorrection', 0);
INSERT INTO "Use of English" (ID, UnitID, ExerciseID, Key, Question, Solution) VALUES
  (701, 14, 7, 1, NULL, NULL), (702, 14, 7, 2, 'Fine', '0');
)sql") + Lines("Use of English", 14, 1, 6, {4}) +
           Lines("Use of English", 14, 2, 6, {1, 2, 4}) + Lines("Use of English", 14, 3, 6, {1, 2, 3, 4, 5}) +
           Lines("Use of English", 14, 4, 3) + Lines("Use of English", 14, 5, 17) + Lines("Use of English", 14, 6, 21) +
           Lines("Use of English", 14, 9, 20) + Lines("Vocabulary", 4, 1, 3) + Lines("Composition", 31, 1, 3);
}

// The screen with its exam road open to the test.
class ExamProbe : public frmErrorCorrection {
public:
    using frmErrorCorrection::ExamSlot;
    using frmErrorCorrection::ExamSlots;
};

class ErrorCorrectionScreenTest : public exertest::ScreenTest {
protected:
    // Subclasses can pass other content; by default the fixture gets the unit 14 texts built
    // above.
    explicit ErrorCorrectionScreenTest(const QString& content = ContentSql()) : ScreenTest(content) {}

    // The screen opened as the screen switch opens it, before and after its first tick.
    ExamProbe* Open(const QString& name, const QString& theme = "Use of English") {
        auto* screen = ShowScreen(new ExamProbe());
        Forms::Add(screen);
        // LoadControls runs before SetData, the same order the reuse test repeats when it loads a
        // second text into an open screen.
        screen->LoadControls();
        screen->SetData(name, theme);
        return screen;
    }
    ExamProbe* Show(const QString& name, const QString& theme = "Use of English") {
        ExamProbe* screen = Open(name, theme);
        // Before this tick frmHider stays hidden and lblLoad shows; the first test checks both
        // states.
        screen->tmrClear_Timer();
        return screen;
    }
    // The lines the text fills.
    static QList<int> Present(frmErrorCorrection* screen) {
        QList<int> lines;
        for (int i = 1; i <= frmErrorCorrection::MostLines; ++i) {
            // Scans every slot up to MostLines, not just LineCount, so a slot left visible beyond
            // the text would show up in the result.
            if (!screen->errCorr(i)->isHidden()) lines << i;
        }
        return lines;
    }
    static QList<int> Range(int first, int last) {
        QList<int> numbers;
        for (int n = first; n <= last; ++n) numbers << n;
        return numbers;
    }
    static int FocusedLine(frmErrorCorrection* screen) {
        for (int i = 1; i <= frmErrorCorrection::MostLines; ++i) {
            // Returns 0 when no line's text box has the focus; the cases table uses that as its
            // "no line" value.
            if (screen->errCorr(i) && screen->errCorr(i)->TextBox()->hasFocus()) return i;
        }
        return 0;
    }
    static void Answer(UcErrorCorrection* line, const QString& text) {
        // The box gets the focus and is emptied first, so the typed text replaces any earlier
        // answer and Enter reaches this line.
        line->TextBox()->setFocus();
        line->TextBox()->clear();
        QTest::keyClicks(line->TextBox(), text);
        QTest::keyClick(line->TextBox(), Qt::Key_Return);
    }
};

TEST_F(ErrorCorrectionScreenTest, SixRowsFillSixLinesCentredUnderTheHeaderAndTheOthersAreHidden) {
    ExamProbe* screen = Open("Six Lines");
    EXPECT_EQ(screen->header2()->LeftText(), "ID: uoe.14.1");
    EXPECT_EQ(screen->Menu()->Titel(), "Error Correction : Six Lines");
    EXPECT_EQ(Present(screen), Range(1, 6));
    EXPECT_EQ(screen->frmHider()->findChildren<UcErrorCorrection*>().size(), frmErrorCorrection::MostLines);
    EXPECT_TRUE(screen->frmHider()->isHidden()) << "hidden until the first tick";
    EXPECT_FALSE(screen->lblLoad()->isHidden());
    UcErrorCorrection* second = screen->errCorr(2);
    EXPECT_EQ(second->Question(), "Line 2 w2 here ");
    EXPECT_EQ(second->Solution(), "w2");
    EXPECT_EQ(second->Reference(), "102");

    screen->tmrClear_Timer();
    const QRect area = screen->DesignAreaRect();
    const int headerBottom = screen->header2()->geometry().bottom() + 1;
    const int height = 23 * 5 + 24;
    EXPECT_EQ(screen->frmHider()->geometry(), QRect(area.left() + 58, headerBottom + (480 - height) / 2, 688, height));
    EXPECT_FALSE(screen->frmHider()->isHidden());
    EXPECT_TRUE(screen->lblLoad()->isHidden());
    for (int i = 1; i <= 6; ++i) {
        EXPECT_EQ(screen->errCorr(i)->geometry(), QRect(0, 23 * (i - 1), 688, 24)) << i;
        EXPECT_FALSE(screen->errCorr(i)->isHidden()) << i;
    }
    const QRect border = screen->Shape1()->geometry();
    // The border starts 4 px left of the lines, at 54 against 58, and is 4 px wider, 692 against
    // 688, with the same top and height.
    EXPECT_EQ(border, QRect(area.left() + 54, screen->frmHider()->y(), 692, height));
    EXPECT_FALSE(screen->Shape1()->isHidden());
    EXPECT_EQ(screen->pctLine(2)->geometry(), QRect(0, 0, 688, 1));
    EXPECT_EQ(screen->pctLine(3)->geometry(), QRect(0, height - 1, 688, 1));
    EXPECT_EQ(screen->pctLine(1)->geometry(), QRect(553, 23 * 3, 140, 1)) << "over the covered line 4";

    QApplication::processEvents();
    const QImage shot = screen->grab().toImage();
    const QPoint corner = screen->frmHider()->geometry().topLeft();
    EXPECT_EQ(shot.pixelColor(corner + QPoint(300, 0)), platform::BgrColor(Palette::Grey)) << "the top rule";
    EXPECT_EQ(shot.pixelColor(corner + QPoint(300, height - 1)), platform::BgrColor(Palette::Grey));
    EXPECT_EQ(shot.pixelColor(corner + QPoint(600, 23 * 3 + 12)), platform::BgrColor(Palette::White))
        << "line 4's answer side is covered";
    EXPECT_EQ(shot.pixelColor(corner + QPoint(300, height + 4)), platform::BgrColor(Palette::LightGrey));
    EXPECT_TRUE(seams.ErrorReports().empty());
}

TEST_F(ErrorCorrectionScreenTest, CoveredLinesArePassedOverWhenTheFocusIsGiven) {
    struct Case {
        const char* Name;
        QList<int> Covered;
        int Focused;
        int ShortRuleLine; // 0: the short rule stays white at its place
    };
    const Case cases[] = {
        {"Six Lines", {4}, 1, 4},
        {"Covered Start", {1, 2, 4}, 3, 2},
        {"All Covered", {1, 2, 3, 4, 5}, 0, 2},
        {"It's time", {}, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ExamProbe* screen = Show(c.Name);
        QList<int> covered;
        for (int i = 1; i <= screen->LineCount(); ++i) {
            UcErrorCorrection* line = screen->errCorr(i);
            if (line->HideRightSide()) {
                covered << i;
                EXPECT_FALSE(line->Cover()->isHidden()) << i;
            } else {
                EXPECT_TRUE(line->Cover()->isHidden()) << i;
            }
        }
        EXPECT_EQ(covered, c.Covered);
        EXPECT_EQ(FocusedLine(screen), c.Focused);
        EXPECT_EQ(screen->pctLine(1)->isHidden(), c.ShortRuleLine == 0);
        if (c.ShortRuleLine) {
            EXPECT_EQ(screen->pctLine(1)->y(), 23 * (c.ShortRuleLine - 1));
        }
        screen->close();
    }
    EXPECT_TRUE(seams.ErrorReports().empty());
    EXPECT_TRUE(seams.MessageBoxes().empty()) << "the name with an apostrophe finds its catalogue row";
}

TEST_F(ErrorCorrectionScreenTest, TheThemeChoosesTheHighlightedTopButton) {
    struct Case {
        const char* Name;
        const char* Theme;
        bool Exam;
        int Locked; // -1: as it was before the first tick
    };
    // The theme is matched with its exact case: the lower-case themes and Composition leave Locked
    // as it was, and any theme in exam mode gives 3.
    const Case cases[] = {
        {"Six Lines", "Use of English", false, 2},     {"Vocabulary Lines", "Vocabulary", false, 1},
        {"Vocabulary Lines", "vocabulary", false, -1}, {"Six Lines", "use of english", false, -1},
        {"Letter Lines", "Composition", false, -1},    {"Vocabulary Lines", "Vocabulary", true, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Name) + " | " + c.Theme);
        mdlExams::gExamState.IsActive = c.Exam;
        ExamProbe* screen = Open(c.Name, c.Theme);
        const short before = screen->Menu()->Locked();
        screen->tmrClear_Timer();
        // Exam mode is only needed while the tick runs; switching it off again keeps it from
        // reaching close and the next case.
        mdlExams::gExamState.IsActive = false;
        EXPECT_EQ(screen->Menu()->Locked(), c.Locked < 0 ? before : c.Locked);
        screen->close();
    }
    EXPECT_TRUE(seams.MessageBoxes().empty());
}

TEST_F(ErrorCorrectionScreenTest, EachLineCountsOnceAndARightOrShownLineMovesTheFocusOn) {
    ExamProbe* screen = Show("Twenty Lines");
    Answer(screen->errCorr(1), "w2");
    EXPECT_EQ(FocusedLine(screen), 1) << "a wrong word keeps the focus";
    EXPECT_EQ(screen->Menu()->Mistakes(), 1);
    Answer(screen->errCorr(1), "w1");
    EXPECT_EQ(FocusedLine(screen), 2);
    EXPECT_EQ(screen->Menu()->Ok(), 0) << "the line counted its first outcome";
    QTest::mouseClick(screen->errCorr(2)->findChild<ItemStatusCell*>(), Qt::LeftButton, Qt::NoModifier, QPoint(13, 10));
    EXPECT_EQ(screen->errCorr(2)->Answer(), "w2");
    EXPECT_EQ(screen->Menu()->Mistakes(), 2);
    EXPECT_EQ(FocusedLine(screen), 3);
    // "W3" against the solution "w3" is counted as right, so case does not matter.
    Answer(screen->errCorr(3), "W3");
    EXPECT_EQ(screen->Menu()->Ok(), 1);
    Answer(screen->errCorr(20), "w20");
    EXPECT_EQ(FocusedLine(screen), 20) << "the last line keeps the focus";
    EXPECT_EQ(screen->Menu()->Ok(), 2);
    EXPECT_TRUE(seams.ErrorReports().empty());
}

TEST_F(ErrorCorrectionScreenTest, TheHelpButtonAsksForTheLineThatLastHadTheFocus) {
    ExamProbe* screen = Show("All Covered");
    emit screen->header2()->Click(0);
    ASSERT_EQ(screen->CurrentReference(), "0");
    screen->errCorr(4)->TextBox()->setFocus();
    EXPECT_EQ(screen->CurrentReference(), "304");
    emit screen->header2()->Click(0);
    emit screen->header2()->Click(1);
    ASSERT_EQ(shortHelps.size(), 2);
    EXPECT_EQ(shortHelps.back(), "Help for line 4");
    EXPECT_NE(shortHelps.front(), "Help for line 4");
    EXPECT_TRUE(seams.ErrorReports().empty());
}

TEST_F(ErrorCorrectionScreenTest, InAnExamQuestionKIsLineKPlusTwoAndTheLinesShowNoResult) {
    mdlExams::gExamState.IsActive = true;
    ExamProbe* screen = Show("Seventeen Lines");
    // Exam mode is off again before the second screen opens, so that screen's lines are not in
    // exam mode.
    mdlExams::gExamState.IsActive = false;
    const QList<ExamProbe::ExamSlot> examSlots = screen->ExamSlots();
    const QList<ExamAnswerSource::Question> key = screen->Questions();
    ASSERT_EQ(examSlots.size(), 16) << "questions 0 to 15";
    ASSERT_EQ(key.size(), 16);
    for (int k = 0; k <= 15; ++k) {
        EXPECT_EQ(examSlots[k].Question, k);
        EXPECT_EQ(key[k].Number, k);
        EXPECT_EQ(key[k].Solution, QStringLiteral("w%1").arg(k + 2));
        EXPECT_EQ(key[k].IsExample, k <= 1);
    }
    UcErrorCorrection* line5 = screen->errCorr(5);
    EXPECT_TRUE(line5->IsInExamMode());
    Answer(line5, "");
    // In an exam a blank answer is stored as "-", and the line shows neither a result cell nor a
    // mark.
    EXPECT_EQ(examSlots[3].Answer(), "-") << "a blank box is the answer that the line is right";
    EXPECT_TRUE(line5->findChild<ItemStatusCell*>()->isHidden());
    EXPECT_TRUE(line5->Mark()->isHidden());
    examSlots[4].setAnswer("stored");
    EXPECT_EQ(screen->errCorr(6)->Answer(), "stored");
    EXPECT_EQ(screen->Menu()->Locked(), 3);

    ExamProbe* longest = Show("Twenty Lines");
    // Twenty lines give 19 questions, again one fewer than the number of lines.
    EXPECT_EQ(longest->ExamSlots().size(), 19) << "questions 0 to 18";
    EXPECT_EQ(longest->Questions().size(), 19);
    EXPECT_FALSE(longest->errCorr(1)->IsInExamMode());
    EXPECT_TRUE(seams.ErrorReports().empty());
}

// Texts one after the other on one screen, as the menus and an exam paper open them: the twenty lines are
// made once, and a line a shorter text leaves out comes back clean for a longer one.
TEST_F(ErrorCorrectionScreenTest, TextsInARowReuseTheLinesAndALongerTextGetsThemBackClean) {
    ExamProbe* screen = Show("Seventeen Lines");
    UcErrorCorrection* twelfth = screen->errCorr(12);
    Answer(twelfth, "wrong");
    const QList<UcErrorCorrection*> made = screen->frmHider()->findChildren<UcErrorCorrection*>();
    for (const char* name : {"Six Lines", "Seventeen Lines"}) {
        SCOPED_TRACE(name);
        // Each pass loads a text into the already open screen: first six lines, then seventeen
        // again. The set of line controls must stay the same objects each time.
        screen->LoadControls();
        screen->SetData(name, "Use of English");
        screen->tmrClear_Timer();
        EXPECT_EQ(screen->frmHider()->findChildren<UcErrorCorrection*>(), made);
    }
    EXPECT_EQ(Present(screen), Range(1, 17));
    EXPECT_EQ(screen->errCorr(12), twelfth);
    EXPECT_EQ(twelfth->Answer(), "");
    EXPECT_EQ(twelfth->Solution(), "w12");
    EXPECT_EQ(screen->Menu()->Mistakes(), 0);
    EXPECT_TRUE(seams.ErrorReports().empty());
}

TEST_F(ErrorCorrectionScreenTest, MissingTextsGetPlaceholdersAndRowsPastTwentyAreReported) {
    ExamProbe* screen = Show("Nulls");
    // The NULL row gets placeholder texts built from its ID 701. The solution "0" on the next row
    // is kept as given.
    EXPECT_EQ(screen->errCorr(1)->Question(), "ErrorID uoe: 701");
    EXPECT_EQ(screen->errCorr(1)->Solution(), "Error ID: 701");
    EXPECT_EQ(screen->errCorr(2)->Solution(), "0");
    EXPECT_TRUE(seams.ErrorReports().empty());

    ExamProbe* tooMany = Show("Too Many");
    EXPECT_EQ(Present(tooMany), Range(1, 20));
    EXPECT_EQ(tooMany->errCorr(20)->Solution(), "w20");
    ASSERT_EQ(seams.ErrorReports().size(), 1);
    // The 21st row is left out and reported once, in a report that names FillInDetails, while all
    // twenty lines still show.
    EXPECT_TRUE(seams.ErrorReports().front().contains("Tolvane.frmErrorCorrection.FillInDetails"));
    EXPECT_FALSE(tooMany->frmHider()->isHidden()) << "the twenty lines show";
}

TEST_F(ErrorCorrectionScreenTest, AnExerciseWithoutRowsSaysSoAndFillsNothing) {
    ExamProbe* screen = Show("Nothing");
    ASSERT_EQ(Messages().size(), 1);
    EXPECT_TRUE(Messages().front().startsWith("Could not load exercise"));
    EXPECT_TRUE(screen->frmHider()->isHidden());
    EXPECT_TRUE(screen->errCorr(1)->isHidden());
}

// The shipped texts, reached as a learner reaches them.
class ShippedErrorCorrection : public ErrorCorrectionScreenTest {
protected:
    ShippedErrorCorrection() : ErrorCorrectionScreenTest(QString()) {}

    // Clicks the entry caption of the layer open at Layer on screen.
    static void Choose(ExerciseScreen* screen, int Layer, const QString& caption, bool leaf = false) {
        UcMenuTolvane* layer = screen->mnTV(Layer);
        ASSERT_TRUE(layer && layer->Visible()) << caption.toStdString();
        // The leaf flag is negated before being passed to ClickCaption. The layer's visibility is
        // asserted first, so a closed layer fails here instead of inside the click.
        ASSERT_TRUE(navtest::ClickCaption(*screen, Layer, caption, !leaf));
    }
};

TEST_F(ShippedErrorCorrection, EachTextOpensFromItsPracticeMenuAndTakesEveryRightAnswer) {
    struct Case {
        int TopButton;
        const char* Menu;
        const char* Unit;
        const char* Exercise;
        short Locked;
    };
    const Case cases[] = {
        {2, "paper 3 use of english", "Error Correction", "Extra Words in a Letter", 2},
        {1, "vocabulary", "Work and Money", "Jobs and Workplaces", 1},
    };
    navtest::ScopedScreens screens;
    // Registering the factory lets the menu click create frmErrorCorrection, which Forms::Find
    // then locates.
    screens.Register("frmErrorCorrection", ExerciseScreenBase::Factory<frmErrorCorrection>());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Exercise);
        auto* main = dynamic_cast<ExerciseScreen*>(mdlMenu::ReturnToMainScreen(nullptr));
        ASSERT_NE(main, nullptr);
        mdlMenuHide::OpenTopMenu(*main, c.TopButton);
        Choose(main, 0, c.Menu);
        Choose(main, 1, c.Unit);
        Choose(main, 2, c.Exercise, true);
        // Running the deferred deletes before the screen is looked up lets the switch from the
        // main screen finish first.
        windows.RunDeferredDeletes();

        auto* screen = dynamic_cast<frmErrorCorrection*>(Forms::Find("frmErrorCorrection"));
        ASSERT_NE(screen, nullptr);
        screen->tmrClear_Timer();
        EXPECT_EQ(screen->ExName(), c.Exercise);
        EXPECT_EQ(screen->Menu()->Locked(), c.Locked);
        EXPECT_EQ(FocusedLine(screen), 2) << "the heading line is covered";
        int tasks = 0;
        for (int i = 1; i <= screen->LineCount(); ++i) {
            UcErrorCorrection* line = screen->errCorr(i);
            if (line->HideRightSide()) continue;
            ++tasks;
            // A line with several right words takes any one of them, typed alone.
            const QString solution =
                mdlCommonObjects::SplitList(line->Solution(), mdlCommonObjects::kAlternativeSeparator).front();
            Answer(line, solution == mdlCommonObjects::kNoWordSolution ? QString() : solution);
            EXPECT_EQ(line->State(), ItemState::Right) << i;
        }
        EXPECT_GE(tasks, 8);
        // Each uncovered line is answered right once, so Ok must equal the number of those lines
        // and Mistakes must stay 0.
        EXPECT_EQ(screen->Menu()->Ok(), tasks);
        EXPECT_EQ(screen->Menu()->Mistakes(), 0);
        // Clearing the windows lets the next case start again from the main screen.
        windows.Clear();
    }
    EXPECT_TRUE(seams.ErrorReports().empty());
    EXPECT_TRUE(seams.MessageBoxes().empty());
}

} // namespace

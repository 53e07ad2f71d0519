/*
 * Tests UcErrorCorrection, one line of an error-correction exercise laid out at a fixed size: the
 * line's text, an answer box and a status cell. Each test fills the item through Fill, types and
 * presses Enter through the fixture's helpers, then checks the item's State, the cell's picture,
 * the Solved signals, the answer's colour and the red strike-through mark laid over the extra
 * word. A solution of "0" means the line has no extra word and shows as "-". A ";" separates words
 * that are each right. Exam mode, the cover over the answer side, font tags, Clean and the
 * Activated signal get tests of their own.
 */
#include "controls/UcErrorCorrection.h"

#include <QLabel>
#include <QLineEdit>

#include "AnswerItemTestSupport.h"
#include "controls/ControlFactory.h"
#include "controls/LabelText.h"

namespace {

using itemtest::Raised;
using itemtest::Solved;

class ErrorCorrectionItemTest : public itemtest::ItemTest<UcErrorCorrection> {
protected:
    void SetUp() override {
        ItemTest::SetUp();
        // 720 pixels leave room for the item, which keeps a width of 688 whatever size it is
        // given.
        window.resize(720, 60);
    }
    // A line as the screen fills it.
    void Fill(const QString& line, const QString& solution, bool exam = false) {
        item->setIsInExamMode(exam);
        // Clean resets the answer, state, mark and cover but keeps the question, solution and
        // reference. The new values are therefore set after it, and exam mode before it.
        item->Clean();
        item->setQuestion(line);
        item->setSolution(solution);
        // Activated later reports this reference as the number 17.
        item->setReference("17");
    }
    // Grey after a right answer or a shown solution, Navy otherwise.
    QColor AnswerColour() const { return item->TextBox()->palette().color(QPalette::Text); }
    // The mark stays hidden unless a right word is struck through in the line.
    bool Marked() const { return !item->Mark()->isHidden(); }
};

TEST_F(ErrorCorrectionItemTest, IsAFixedLineOfTheLineTextTheAnswerBoxAndTheStatusCell) {
    EXPECT_TRUE(ControlFactory::Knows("tvObjDemo.UcErrorCorrection"));
    item->resize(300, 100);
    // The 300x100 resize is undone.
    EXPECT_EQ(item->size(), QSize(688, 24));
    Fill("I have went gone ", "went");
    EXPECT_EQ(item->Line()->geometry(), QRect(2, 3, 550, 19));
    EXPECT_EQ(item->TextBox()->geometry(), QRect(555, 3, 99, 19));
    // The cell spans x 660 to 686, right up to the item's right edge at 687.
    EXPECT_EQ(Cell()->geometry(), QRect(660, 1, 27, 22));
    EXPECT_EQ(Cell()->Picture(), ItemState::Open);
    EXPECT_FALSE(Cell()->isHidden());
    EXPECT_TRUE(item->Cover()->isHidden());
    EXPECT_FALSE(Marked());

    const QImage shot = controltest::Picture(item);
    EXPECT_EQ(shot.pixelColor(0, 0), controltest::Bgr(Palette::White)) << "the line's back reaches the corner";
    // The box starts at 555 and the line ends at 551, so x 553 falls in the grey gap between them.
    EXPECT_EQ(shot.pixelColor(553, 12), controltest::Bgr(Palette::Grey)) << "a grey pixel between line and box";
    // The box covers x 555 to 653, so the white at 656 is the answer's back reaching past the box.
    EXPECT_EQ(shot.pixelColor(656, 12), controltest::Bgr(Palette::White)) << "the answer's back";
    EXPECT_TRUE(itemtest::ShowsText(shot, QRect(2, 3, 60, 19)));
}

TEST_F(ErrorCorrectionItemTest, EnterJudgesTheTypedWordAgainstTheSolution) {
    struct Case {
        const char* Solution;
        const char* Typed;
        ItemState State;
        const char* Shown; // the box after Enter
    };
    // With solution "0", a blank box, spaces or a spaced dash are all right and shown as "-". Case
    // is ignored: "Went" is right and shown as the solution's "went". A wrong answer stays as
    // typed. For "the;a", "a" is right and the box then shows "the, a".
    const Case cases[] = {
        {"0", "", ItemState::Right, "-"},           {"0", "-", ItemState::Right, "-"},
        {"0", "  ", ItemState::Right, "-"},         {"0", "went", ItemState::Wrong, "went"},
        {"0", "- ", ItemState::Right, "-"},         {"0", " - ", ItemState::Right, "-"},
        {"went", "Went", ItemState::Right, "went"}, {"went", "gone", ItemState::Wrong, "gone"},
        {"went", "", ItemState::Wrong, ""},         {"the;a", "a", ItemState::Right, "the, a"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Solution) + " / '" + c.Typed + "'");
        Fill("I have went gone ", c.Solution);
        // The spy is made after Fill, so it records only this case's Enter.
        QSignalSpy solved(item, &UcErrorCorrection::Solved);
        Answer(c.Typed);
        EXPECT_EQ(item->State(), c.State);
        EXPECT_EQ(Cell()->Picture(), c.State);
        EXPECT_EQ(item->Answer(), c.Shown);
        const bool right = c.State == ItemState::Right;
        // Each Enter raises one Solved: (1, true) when right, (0, false) when wrong.
        EXPECT_EQ(Raised(solved), (Solved{{right ? 1 : 0, right}}));
        EXPECT_EQ(AnswerColour(), controltest::Bgr(right ? Palette::Grey : Palette::Navy));
    }
}

TEST_F(ErrorCorrectionItemTest, ARightWordIsStruckThroughInRedWhereItStandsInTheLineAndNowhereElse) {
    struct Case {
        const char* Line;
        const char* Solution;
        // The prefix gives where the mark starts; the mark never goes over a word the line does
        // not hold exactly.
        const char* Prefix; // "" at the line's start; nullptr: the line does not hold the word, no mark
    };
    // "it," in the first line is passed over and the later "it" is struck. "too." and "and" match
    // at the end of their lines. "WENT" differs in case, "some" is only part of "something",
    // "the;a" holds alternatives, and "of" and "dangerous" are not in the line, so none of these
    // are marked.
    const Case cases[] = {
        {"I have went gone ", "went", "I have"},
        {"We saw it, it was fine. ", "it", "We saw it,"},
        {"She sings well too.", "too.", "She sings well"},
        {"He is tall, and.", "and", "He is tall,"},
        {"Went we home ", "Went", ""},
        // Not in the line: the mark would hide the start of the line it lies over.
        {"I have went gone ", "WENT", nullptr},
        {"More than half (1) ..... the people live in cities. ", "of", nullptr},
        {"Her work was often (3) ......   DANGER ", "dangerous", nullptr},
        {"I saw the a dog ", "the;a", nullptr},
        {"They said something nice ", "some", nullptr},
        // No word, however its dash is spaced: nothing to strike through.
        {"We left - at last - at ten ", " - ", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Line);
        Fill(c.Line, c.Solution);
        // Showing the solution makes the line Corrected whatever was typed.
        item->check(UcErrorCorrection::Button::ShowSolution);
        EXPECT_EQ(item->State(), ItemState::Corrected);
        if (!c.Prefix) {
            EXPECT_FALSE(Marked());
            continue;
        }
        ASSERT_TRUE(Marked());
        QLabel* mark = item->Mark();
        EXPECT_EQ(mark->text(), QString(c.Solution).trimmed());
        EXPECT_TRUE(mark->font().strikeOut());
        EXPECT_EQ(mark->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        const int left = *c.Prefix ? TextWidth(VerdanaFont(), c.Prefix) + 7 : 2;
        // One pixel wider than the word's text, in the line's row at y 3 with height 19.
        EXPECT_EQ(mark->geometry(), QRect(left, 3, TextWidth(VerdanaFont(), mark->text()) + 1, 19));
    }
}

// A line with solution "0" has no extra word, so a right answer strikes nothing through.
TEST_F(ErrorCorrectionItemTest, ARightLineMarksNoWord) {
    Fill("All is well here ", "0");
    Answer("");
    EXPECT_EQ(item->State(), ItemState::Right);
    EXPECT_FALSE(Marked());
}

TEST_F(ErrorCorrectionItemTest, FollowsItsStatesThroughChecksAndReveals) {
    Fill("I have went gone ", "went");
    QSignalSpy solved(item, &UcErrorCorrection::Solved);

    // A wrong answer leaves the line Wrong with no mark and the box text unselected.
    Answer("gone");
    EXPECT_EQ(item->State(), ItemState::Wrong);
    EXPECT_FALSE(Marked());
    EXPECT_FALSE(item->TextBox()->hasSelectedText()) << "a wrong answer stays as typed, unselected";
    // Clicking the status cell reveals the solution: the line becomes Corrected, the box shows
    // "went" and the mark appears.
    ClickStatus();
    EXPECT_EQ(item->State(), ItemState::Corrected);
    EXPECT_EQ(item->Answer(), "went");
    EXPECT_TRUE(Marked());
    item->TextBox()->setText("x");
    // Once Corrected, an Enter overwrites any new text with the solution again.
    Enter();
    EXPECT_EQ(item->Answer(), "went") << "the solution is put back";
    EXPECT_EQ(item->State(), ItemState::Corrected);
    // Records each Solved raised over the wrong Enter, the reveal and the Enter after it; only the
    // middle one carries true.
    EXPECT_EQ(Raised(solved), (Solved{{0, false}, {0, true}, {0, false}}));

    Fill("I have went gone ", "went");
    solved.clear();
    // A right answer is final: a later edit, Enter and cell click neither change the state nor
    // raise another Solved.
    Answer("went");
    item->TextBox()->setText("y");
    Enter();
    ClickStatus();
    EXPECT_EQ(item->State(), ItemState::Right) << "a right line stays right";
    EXPECT_EQ(item->Answer(), "went");
    EXPECT_EQ(Raised(solved), (Solved{{1, true}}));

    Fill("I have went gone ", "went");
    solved.clear();
    Answer("gone");
    item->TextBox()->clear();
    // Right after a wrong try counts as Corrected and raises (1, true).
    Answer("went");
    EXPECT_EQ(item->State(), ItemState::Corrected) << "right after a wrong try";
    EXPECT_EQ(Raised(solved), (Solved{{0, false}, {1, true}}));
}

TEST_F(ErrorCorrectionItemTest, ShowingItRightPutsTheRawSolutionInWithoutAnEventOrANewState) {
    struct Case {
        const char* Solution;
        const char* Shown;
    };
    // Showing the right answer puts the solution in raw: "0" becomes "-", but "the;a" keeps its
    // ";", unlike after a right Enter.
    for (const Case& c : {Case{"0", "-"}, Case{"the;a", "the;a"}}) {
        SCOPED_TRACE(c.Solution);
        Fill("The a line ", c.Solution);
        QSignalSpy solved(item, &UcErrorCorrection::Solved);
        item->check(UcErrorCorrection::Button::ShowRight);
        EXPECT_EQ(item->Answer(), c.Shown);
        EXPECT_EQ(Cell()->Picture(), ItemState::Right);
        // Only the cell's picture says Right; the item's own State stays Open.
        EXPECT_EQ(item->State(), ItemState::Open);
        EXPECT_EQ(AnswerColour(), controltest::Bgr(Palette::Grey));
        Enter();
        // After ShowRight, an Enter raises no Solved.
        EXPECT_TRUE(solved.isEmpty());
    }
}

TEST_F(ErrorCorrectionItemTest, InExamModeNothingTellsRightFromWrong) {
    struct Case {
        const char* Solution;
        const char* Typed;
        const char* Answer;
        int Caret; // where the caret stands after Enter
    };
    // A blank box becomes "-" whether the line is right or not; any other answer is left as typed, the
    // caret and the undo history with it.
    const Case cases[] = {{"0", "", "-", 0},
                          {"0", "   ", "-", 0},
                          {"went", "", "-", 0},
                          {"went", "Went", "Went", 4},
                          {"went", "gone", "gone", 4},
                          {"that;which", "which", "which", 5},
                          {"extraordinarily", "extraordinarily", "extraordinarily", 15},
                          {"extraordinarily", "extraordinarity", "extraordinarity", 15}};
    // In exam mode the status cell stays hidden and the colour stays Navy whatever is typed; a
    // blank box alone is changed, to "-" with the caret at 0 and no undo.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Solution) + " / '" + c.Typed + "'");
        Fill("I have went gone ", c.Solution, true);
        EXPECT_TRUE(Cell()->isHidden());
        Answer(c.Typed);
        EXPECT_EQ(item->Answer(), c.Answer);
        EXPECT_EQ(item->TextBox()->cursorPosition(), c.Caret);
        EXPECT_EQ(item->TextBox()->isUndoAvailable(), c.Caret > 0);
        EXPECT_EQ(AnswerColour(), controltest::Bgr(Palette::Navy));
        EXPECT_FALSE(Marked());
        EXPECT_TRUE(Cell()->isHidden());
    }
    Fill("I have went gone ", "that;which", true);
    QSignalSpy solved(item, &UcErrorCorrection::Solved);
    // "Which" is right in any case, so it counts despite the capital letter.
    Answer("Which");
    Answer("");
    // Each Enter in exam mode judges the box anew, so the second Enter moves the line from Right
    // to Corrected.
    EXPECT_EQ(item->State(), ItemState::Corrected) << "each Enter compares again";
    Answer("");
    EXPECT_EQ(item->Answer(), "Which") << "the typed text stays, also where the solution would be put back";
    EXPECT_EQ(item->TextBox()->cursorPosition(), 5) << "and the caret with it";
    // Two right judgements and then a wrong one, while the box keeps "Which" each time.
    EXPECT_EQ(Raised(solved), (Solved{{1, true}, {1, true}, {0, false}}));
    const QImage shot = controltest::Picture(item);
    EXPECT_EQ(shot.pixelColor(684, 12), controltest::Bgr(Palette::White)) << "the answer's back covers the cell";
    // In exam mode the box grows from 99 to 127 pixels, reaching x 681 over the hidden cell; the
    // white at 684 is its back.
    EXPECT_EQ(item->TextBox()->geometry(), QRect(555, 3, 127, 19)) << "and the box reaches over it";
    Fill("I have went gone ", "went", false);
    // A later non-exam Fill gives the box its normal width again.
    EXPECT_EQ(item->TextBox()->geometry(), QRect(555, 3, 99, 19));
}

TEST_F(ErrorCorrectionItemTest, TheCoverHidesTheAnswerSideUntilTheNextShow) {
    Fill("Dear Sir, ", "-1");
    item->setHideRightSide(true);
    EXPECT_TRUE(item->HideRightSide());
    // The cover runs from the gap pixel at 553 to the item's right edge, over the box and the
    // cell, at full height.
    EXPECT_EQ(item->Cover()->geometry(), QRect(553, 0, 135, 24));
    EXPECT_FALSE(item->Cover()->isHidden());
    EXPECT_EQ(controltest::PixelAt(item, QPoint(670, 12)), controltest::Bgr(Palette::White));

    item->hide();
    item->show();
    // A show hides the cover, while HideRightSide still reads true.
    EXPECT_TRUE(item->Cover()->isHidden()) << "a show lifts the cover";
    EXPECT_TRUE(item->HideRightSide()) << "but the flag stays";
    item->setHideRightSide(false);
    // Clearing the flag leaves the cover hidden as well.
    EXPECT_TRUE(item->Cover()->isHidden());
}

TEST_F(ErrorCorrectionItemTest, AFontTagIsShownOnlyBySetfontAndKeptInTheQuestion) {
    // The "<csm>" tag is taken off the shown line but kept in Question.
    Fill("<csm>Hello there ", "there");
    EXPECT_EQ(item->Line()->text(), "Hello there ");
    EXPECT_EQ(item->Question(), "<csm>Hello there ");
    EXPECT_EQ(item->Line()->font().family(), "Verdana");
    // Only setfont applies the tag's Comic Sans MS; until then the line is in Verdana.
    item->setfont();
    EXPECT_EQ(item->Line()->font().family(), "Comic Sans MS");
    item->hide();
    // A show puts the line back in Verdana, so setfont must be called after each show.
    item->show();
    EXPECT_EQ(item->Line()->font().family(), "Verdana");

    item->Clean();
    // Clean empties the shown line but not the stored question.
    EXPECT_EQ(item->Line()->text(), "");
    EXPECT_EQ(item->Question(), "<csm>Hello there ") << "the stored line stays";
}

TEST_F(ErrorCorrectionItemTest, CleanStartsTheLineAfresh) {
    Fill("I have went gone ", "went");
    item->setHideRightSide(true);
    Answer("went");
    item->setCounted(true);
    // Clean clears the answer, Counted, HideRightSide, the cover, the mark, the state and the cell
    // picture, and brings back the Navy colour.
    item->Clean();
    EXPECT_EQ(item->Answer(), "");
    EXPECT_FALSE(item->Counted());
    EXPECT_FALSE(item->HideRightSide());
    EXPECT_TRUE(item->Cover()->isHidden());
    EXPECT_FALSE(Marked());
    EXPECT_EQ(item->State(), ItemState::Open);
    EXPECT_EQ(Cell()->Picture(), ItemState::Open);
    EXPECT_EQ(AnswerColour(), controltest::Bgr(Palette::Navy));
    // The solution and reference survive Clean, which is why Fill sets them afresh after it.
    EXPECT_EQ(item->Solution(), "went");
    EXPECT_EQ(item->Reference(), "17");
}

TEST_F(ErrorCorrectionItemTest, TheBoxTakingTheFocusReportsTheReference) {
    Fill("I have went gone ", "went");
    QSignalSpy activated(item, &UcErrorCorrection::Activated);
    // Focus is cleared first so that SetFocus is a real focus change into the box.
    item->TextBox()->clearFocus();
    item->SetFocus();
    ASSERT_EQ(activated.size(), 1);
    // The reference "17" arrives as the first argument, converted to an int.
    EXPECT_EQ(activated.front().front().toInt(), 17);

    item->TextBox()->clearFocus();
    // With an empty reference, taking the focus raises no Activated.
    item->setReference("");
    item->SetFocus();
    EXPECT_EQ(activated.size(), 1) << "no reference, no event";
}

} // namespace

/*
 * Tests one row of a find-the-letter game: a number cell, the word with each solution letter drawn
 * as a gap, an answer box and a status cell. The fixture, built on ItemTest, fills the row in the
 * game's order (Clean, then setSolution, then setPresent) and focuses it. ShowsWord decides what
 * the word label shows by comparing its pixels with a fresh row given the text outright. The tests
 * follow the Solved signal and the row's state through right, wrong, revealed and cleaned rows,
 * and they feed odd solutions and typed input to the answer check.
 */
#include "controls/UcFindLetter.h"
#include "controls/ControlFactory.h"
#include "controls/Palette.h"

#include "AnswerItemTestSupport.h"
#include "ControlTestSupport.h"
#include "support/TableRows.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

using namespace controltest;
using namespace itemtest;

namespace {

// The word label's area in the row, between the frame lines at x 29 and x 263.
const QRect WordLabel(33, 3, 227, 19);

// A row of the find-the-letter game as the screen fills it: Clean, Solution, then Present.
class UcFindLetterTest : public ItemTest<UcFindLetter> {
protected:
    void SetUp() override {
        ItemTest::SetUp();
        item->setNumber(4);
        // Word "letter" with solution "t", so both t's show as gaps.
        Fill(item, QStringLiteral("letter"), QStringLiteral("t"));
        item->SetFocus();
    }

    static void Fill(UcFindLetter* row, const QString& word, const QString& solution) {
        row->Clean();
        row->setSolution(solution);
        row->setPresent(word);
    }

    // Whether the row shows text as its word: compared with a row that is given that text and hides nothing.
    bool ShowsWord(const QString& text) {
        UcFindLetter reference(&window);
        reference.move(10, 40);
        reference.show();
        reference.setPresent(text);
        return SameImage(Picture(item).copy(WordLabel), Picture(&reference).copy(WordLabel));
    }

    // The answer box's text colour tells open (Navy) from solved (Grey).
    QColor AnswerColour() const { return item->TextBox()->palette().color(QPalette::Text); }
};

} // namespace

TEST_F(UcFindLetterTest, IsAFixedGreyRowOfWhiteBoxesWithTheStatusCellAtItsEnd) {
    item->resize(500, 60);
    // The resize is ignored; Width reports the size in units of 15 per pixel.
    EXPECT_EQ(item->size(), QSize(409, 24));
    EXPECT_EQ(item->Width(), 409 * 15);
    EXPECT_EQ(item->TextBox()->geometry(), QRect(267, 3, 111, 19));
    EXPECT_TRUE(item->TextBox()->alignment() & Qt::AlignHCenter);
    EXPECT_EQ(Cell()->geometry(), QRect(381, 1, 27, 22));
    const QImage picture = Picture(item);
    for (const int x : {0, 29, 263, 380, 408}) {
        EXPECT_EQ(picture.pixelColor(x, 12), Bgr(Palette::Grey)) << "frame line at " << x;
    }
    EXPECT_EQ(picture.pixelColor(200, 0), Bgr(Palette::Grey));
    EXPECT_EQ(picture.pixelColor(200, 23), Bgr(Palette::Grey));
    for (const QPoint white :
         {QPoint(1, 1), QPoint(28, 22), QPoint(30, 1), QPoint(262, 22), QPoint(264, 1), QPoint(379, 22)}) {
        EXPECT_EQ(picture.pixelColor(white), Bgr(Palette::White)) << white.x() << "," << white.y();
    }
    EXPECT_EQ(picture.pixelColor(381, 1), Bgr(Palette::BlueGrey));
    // ShowsText only finds some text in the rectangle, not which text.
    EXPECT_TRUE(ShowsText(picture, QRect(1, 3, 28, 19))) << "the number";
    EXPECT_TRUE(ShowsText(picture, WordLabel)) << "the word";
    EXPECT_EQ(AnswerColour(), Bgr(Palette::Navy));
    EXPECT_TRUE(item->TextBox()->hasFocus()) << "the row's focus goes to its answer box";

    // Created without a parent, so the unique_ptr deletes it.
    std::unique_ptr<QWidget> made(ControlFactory::Create(QStringLiteral("tvObjDemo.UcFindLetter")));
    EXPECT_STREQ(made->metaObject()->className(), "UcFindLetter");
}

TEST_F(UcFindLetterTest, TheWordIsDrawnWithTheSolutionCurrentWhenPresentIsWritten) {
    // Each t becomes " _ ", so "letter" shows as "le _  _ er", while Present still returns the
    // whole word.
    EXPECT_TRUE(ShowsWord(QStringLiteral("le _  _ er")));
    EXPECT_EQ(item->Present(), QStringLiteral("letter"));

    item->Clean();
    // Clean keeps the earlier solution "t", and setPresent draws the gaps with that solution, so
    // the t of "Elephant" is hidden and the later solution "e" is not applied.
    item->setPresent(QStringLiteral("Elephant"));
    item->setSolution(QStringLiteral("e"));
    EXPECT_TRUE(ShowsWord(QStringLiteral("Elephan _ "))) << "written before its solution: the old one's letter hides";
    item->setPresent(QStringLiteral("Elephant"));
    // Written again with "e" current: only the lower-case e becomes a gap, and the capital E
    // stays.
    EXPECT_TRUE(ShowsWord(QStringLiteral("El _ phant"))) << "the capital stays";
}

// A screen reader reads the word as the row shows it, with its gaps: the whole word would tell the answer.
TEST_F(UcFindLetterTest, AScreenReaderReadsTheWordWithItsGaps) {
    EXPECT_EQ(item->TextBox()->accessibleName(), "Question 4: le _  _ er");
    EXPECT_EQ(item->accessibleName(), "Question 4: le _  _ er");
}

TEST_F(UcFindLetterTest, ARightAnswerAtTheFirstTryShowsTheWholeWordGreysTheAnswerAndLocksTheRow) {
    QSignalSpy solved(item, &UcFindLetter::Solved);
    ItemState stateInHandler = ItemState::Open;
    QObject::connect(item, &UcFindLetter::Solved, item, [&] { stateInHandler = item->State(); });
    // Blanks and case are ignored, so " T " matches "t".
    Answer(QStringLiteral(" T "));
    EXPECT_EQ(Raised(solved), (Solved{{1, true}}));
    // The first argument of Solved is a short.
    EXPECT_EQ(solved.at(0).at(0).typeId(), QMetaType::Short);
    // The row is already Right when the Solved handler runs.
    EXPECT_EQ(stateInHandler, ItemState::Right);
    EXPECT_TRUE(SameImage(Picture(Cell()), ExpectedCell(QSize(27, 22), 0, ItemState::Right, false)));
    EXPECT_TRUE(ShowsWord(QStringLiteral("letter")));
    EXPECT_EQ(AnswerColour(), Bgr(Palette::Grey));
    EXPECT_EQ(item->TextBox()->text(), QStringLiteral(" T ")) << "the typed answer stays";

    // After a right answer, Enter, Tab, a status click and typing change nothing.
    Enter();
    QTest::keyClick(item->TextBox(), Qt::Key_Tab);
    ClickStatus();
    Type(QStringLiteral("x"));
    Enter();
    EXPECT_EQ(solved.count(), 1) << "a right row takes nothing more";
    EXPECT_EQ(item->State(), ItemState::Right);
    EXPECT_EQ(item->TextBox()->text(), QStringLiteral(" T ")) << "nor typing";
}

TEST_F(UcFindLetterTest, AWrongAnswerIsSelectedAfterTheHandlerAndARightOneThenEndsCorrected) {
    QSignalSpy solved(item, &UcFindLetter::Solved);
    // The helper answers "tt", which is wrong, so the word keeps its gaps.
    ExpectWrongSelectedAfterTheHandler(solved, QStringLiteral("tt"));
    EXPECT_TRUE(ShowsWord(QStringLiteral("le _  _ er"))) << "the word stays hidden";
    EXPECT_EQ(AnswerColour(), Bgr(Palette::Navy));

    Enter();
    // A second Enter on the same wrong text raises a second wrong result.
    EXPECT_EQ(Raised(solved), (Solved{{0, false}, {0, false}}));
    Answer(QStringLiteral("t"));
    // A right answer after a wrong one leaves the row Corrected rather than Right.
    EXPECT_EQ(Raised(solved), (Solved{{0, false}, {0, false}, {1, true}}));
    EXPECT_EQ(item->State(), ItemState::Corrected);
    EXPECT_TRUE(SameImage(Picture(Cell()), ExpectedCell(QSize(27, 22), 0, ItemState::Corrected, false)));
    EXPECT_TRUE(ShowsWord(QStringLiteral("letter")));
    EXPECT_EQ(AnswerColour(), Bgr(Palette::Grey));
    EXPECT_EQ(item->TextBox()->text(), QStringLiteral("t"));
}

TEST_F(UcFindLetterTest, TheQuestionMarkAndEveryLaterPictureClickShowTheStoredSolution) {
    item->setSolution(QStringLiteral(" t"));
    QSignalSpy solved(item, &UcFindLetter::Solved);
    // The solution goes into the box as stored.
    ExpectRevealThenAQuietPutBack(solved, QStringLiteral("x"), QStringLiteral(" t"), [this] {
        EXPECT_TRUE(ShowsWord(QStringLiteral("letter")));
        EXPECT_EQ(AnswerColour(), Bgr(Palette::Grey));
    });
    // Each later status click raises (0, true) again.
    ClickStatus();
    ClickStatus();
    EXPECT_EQ(Raised(solved), (Solved{{0, true}, {0, true}, {0, true}}));

    item->Clean();
    Answer(QStringLiteral("q"));
    // Clicking the status cell while it shows Wrong reveals the solution and leaves the row
    // Corrected.
    ClickStatus();
    EXPECT_EQ(Raised(solved).back(), (std::pair<int, bool>{0, true})) << "the Wrong picture shows the solution";
    EXPECT_EQ(item->State(), ItemState::Corrected);
}

TEST_F(UcFindLetterTest, CleanOpensTheRowAndLeavesItsValuesAndTheWordOnView) {
    Answer(QStringLiteral("t"));
    item->setCounted(true);
    item->setReference(QStringLiteral("R9"));
    // Clean resets the state, the box, the colour and Counted, but keeps the number, the solution
    // and the reference.
    item->Clean();
    EXPECT_EQ(item->State(), ItemState::Open);
    EXPECT_EQ(Cell()->Picture(), ItemState::Open);
    EXPECT_EQ(item->TextBox()->text(), QString());
    EXPECT_EQ(AnswerColour(), Bgr(Palette::Navy));
    EXPECT_FALSE(item->Counted());
    EXPECT_EQ(item->Number(), 4);
    EXPECT_EQ(item->Solution(), QStringLiteral("t"));
    EXPECT_EQ(item->Reference(), QStringLiteral("R9"));
    // The word stays whole because Clean does not redraw it; the gaps come back only with the next
    // setPresent.
    EXPECT_TRUE(ShowsWord(QStringLiteral("letter"))) << "the whole word until the next Present";
    QSignalSpy solved(item, &UcFindLetter::Solved);
    // The kept solution still checks answers after Clean.
    Answer(QStringLiteral("t"));
    EXPECT_EQ(Raised(solved), (Solved{{1, true}}));
}

TEST_F(UcFindLetterTest, CleanLeavesAnUnsolvedWordWithItsGap) {
    Answer(QStringLiteral("q"));
    const QImage gapped = Picture(item).copy(WordLabel);
    item->Clean();
    EXPECT_EQ(item->TextBox()->text(), QString());
    // The wrong answer left the gaps, and Clean leaves the label exactly as it was.
    EXPECT_TRUE(SameImage(Picture(item).copy(WordLabel), gapped)) << "emptying the box solves nothing";
    EXPECT_FALSE(ShowsWord(QStringLiteral("letter")));
}

TEST_F(UcFindLetterTest, EachShowReturnsToOpenInNavyAndKeepsTheTypedText) {
    Answer(QStringLiteral("t"));
    // Hiding and showing the window sets the row back to Open in Navy, but keeps the typed text.
    window.hide();
    window.show();
    EXPECT_EQ(item->State(), ItemState::Open);
    EXPECT_EQ(Cell()->Picture(), ItemState::Open);
    EXPECT_EQ(AnswerColour(), Bgr(Palette::Navy));
    EXPECT_EQ(item->TextBox()->text(), QStringLiteral("t"));
}

TEST_F(UcFindLetterTest, AwkwardAnswersAndSolutionsNeitherCrashNorMatchByAccident) {
    struct Case {
        QString solution;
        QString typed;
        int success;
    };
    // Each case gives the solution, the typed text and the expected first argument of Solved: a
    // blank solution matches an empty box, case folding works across Latin and Cyrillic, Cyrillic
    // е does not match Latin e, and "&amp;" is not decoded.
    const Case cases[] = {
        {QString(), QString(), 1},
        {QStringLiteral("  "), QString(), 1},
        {QStringLiteral("e"), QString(), 0},
        {QString(), QStringLiteral("e"), 0},
        {QStringLiteral("e"), QStringLiteral("ee"), 0},
        {QStringLiteral("\u00e9"), QStringLiteral("\u00c9"), 1},
        {QStringLiteral("\u0436"), QStringLiteral("\u0416"), 1},
        {QStringLiteral("e"), QStringLiteral("\u0435"), 0},
        {QStringLiteral("<b>"), QStringLiteral("<B>"), 1},
        {QStringLiteral("&"), QStringLiteral("&amp;"), 0},
        {QStringLiteral("e").repeated(3000), QStringLiteral("E").repeated(3000), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testsupport::RowName(cases, c));
        // Every case starts from a cleaned row, with the solution set before the word so the gaps
        // use it.
        item->Clean();
        item->setSolution(c.solution);
        item->setPresent(QStringLiteral("<i>elephant</i> & co"));
        // Set straight in the box so no key handling is involved; only Enter checks the text.
        item->TextBox()->setText(c.typed);
        QSignalSpy solved(item, &UcFindLetter::Solved);
        Enter();
        ASSERT_EQ(solved.count(), 1);
        EXPECT_EQ(solved.at(0).at(0).toInt(), c.success) << c.typed.left(10).toStdString();
    }
    item->Clean();
    item->setSolution(QString());
    ClickStatus();
    // With a null solution, the reveal puts nothing into the box, and the row keeps its fixed
    // size.
    EXPECT_EQ(item->TextBox()->text(), QString()) << "a Null solution shows as nothing";
    EXPECT_EQ(item->size(), QSize(409, 24));
}

TEST_F(UcFindLetterTest, TypedNonLatinLettersAndRapidKeysGiveOneResultEach) {
    item->setSolution(QStringLiteral("\u00f1"));
    item->setPresent(QStringLiteral("ma\u00f1ana"));
    EXPECT_TRUE(ShowsWord(QStringLiteral("ma _ ana")));
    QSignalSpy solved(item, &UcFindLetter::Solved);
    Type(QStringLiteral("\u00d1"));
    // Ctrl+J carrying a line feed checks the answer just as Enter does.
    QTest::sendKeyEvent(QTest::Click, item->TextBox(), Qt::Key_J, QStringLiteral("\n"), Qt::ControlModifier);
    EXPECT_EQ(Raised(solved), (Solved{{1, true}})) << "a line feed checks";
    // Twenty Enter and Tab presses on a solved row raise nothing, and none of the keys reaches the
    // box's text.
    for (int i = 0; i < 20; ++i) {
        Enter();
        QTest::keyClick(item->TextBox(), Qt::Key_Tab);
    }
    EXPECT_EQ(Raised(solved), (Solved{{1, true}}));
    EXPECT_EQ(item->TextBox()->text(), QStringLiteral("\u00d1")) << "no check key reached the text";
}

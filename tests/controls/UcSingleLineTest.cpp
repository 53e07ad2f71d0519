/*
 * Tests UcSingleLine, an answer row with a number box, one line edit that shows the question and
 * takes the answer, and a status cell that judges and reveals. It builds on
 * ItemTest<UcSingleLine>; SetUp also gives the item number 4, the solution "Mira" and the focus.
 * The tests cover the terminator that cuts the question, how typed text is judged, reveals from
 * the status cell, the header look, a closed box, the exam cover and Clean.
 */
#include "controls/UcSingleLine.h"
#include "controls/ControlFactory.h"
#include "controls/Palette.h"

#include "AnswerItemTestSupport.h"
#include "ControlTestSupport.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

using namespace controltest;
using namespace itemtest;

namespace {

class UcSingleLineTest : public ItemTest<UcSingleLine> {
protected:
    void SetUp() override {
        ItemTest::SetUp();
        item->setNumber(4);
        item->setSolution(QStringLiteral("Mira"));
        item->SetFocus();
    }

    // The edit's current text, whether typed, revealed or taken from the question.
    QString Box() const { return item->TextBox()->text(); }

    // The width of the number box: the light grey or white run along its bottom row.
    int NumberBoxWidth() {
        // Counts matching pixels in the first 30 columns of one row, row 23 for a header and row
        // 22 otherwise, so a one-pixel move of the number box shows as 27, 28 or 29.
        const QImage picture = Picture(item);
        const QColor back = item->IsHeader() ? Bgr(Palette::LightGrey) : Bgr(Palette::White);
        const int y = item->IsHeader() ? 23 : 22;
        int width = 0;
        for (int x = 0; x < 30; ++x) width += picture.pixelColor(x, y) == back;
        return width;
    }
};

} // namespace

// The resize is ignored and the row stays 632 by 24. The edit fills a container at (32, 4), and
// the status cell sits at (604, 1).
TEST_F(UcSingleLineTest, IsAFixedRowWhoseOneBoxShowsTheQuestionAndTakesTheAnswer) {
    item->resize(100, 100);
    EXPECT_EQ(item->size(), QSize(632, 24));
    EXPECT_EQ(item->TextBox()->parentWidget()->geometry(), QRect(32, 4, 571, 19));
    EXPECT_EQ(item->TextBox()->geometry(), QRect(0, 0, 571, 19));
    EXPECT_EQ(Cell()->geometry(), QRect(604, 1, 27, 22));
    const QImage picture = Picture(item);
    // Grey frame lines at the row's two ends and on both sides of the number box and the status
    // cell.
    for (const int x : {0, 29, 603, 631}) {
        EXPECT_EQ(picture.pixelColor(x, 12), Bgr(Palette::Grey)) << "frame line at " << x;
    }
    EXPECT_EQ(picture.pixelColor(30, 1), Bgr(Palette::White));
    EXPECT_EQ(picture.pixelColor(602, 22), Bgr(Palette::White));

    std::unique_ptr<QWidget> made(ControlFactory::Create(QStringLiteral("tvObjDemo.UcSingleLine")));
    EXPECT_STREQ(made->metaObject()->className(), "UcSingleLine");
}

// With no terminator set, Terminator reads ",". "Name, age" shows only "Name", while Question
// keeps the whole text.
TEST_F(UcSingleLineTest, TheTerminatorReadsAsACommaWhileEmptyAndCutsWhatTheBoxShows) {
    EXPECT_EQ(item->Terminator(), QStringLiteral(","));
    item->setQuestion(QStringLiteral("Name, age"));
    EXPECT_EQ(Box(), QStringLiteral("Name"));
    EXPECT_EQ(item->Question(), QStringLiteral("Name, age"));
    // With a leading "<u>" the box shows the whole question with a capital first letter and ';' as
    // ','.
    item->setQuestion(QStringLiteral("<u>name; age, sex"));
    EXPECT_EQ(Box(), QStringLiteral("Name, age, sex"));

    item->setTerminator(QStringLiteral("/"));
    EXPECT_EQ(item->Terminator(), QStringLiteral("/"));
    // With "/" as the terminator the box cuts before the '/', keeping the space before it.
    item->setQuestion(QStringLiteral("Name, age / sex"));
    EXPECT_EQ(Box(), QStringLiteral("Name, age "));
    // A reveal shows only "Mira", the part before the '/'. Typed "Mira" is judged wrong and
    // "Mira/Mara" right, because the solution is compared whole.
    item->setSolution(QStringLiteral("Mira/Mara"));
    ClickStatus();
    EXPECT_EQ(Box(), QStringLiteral("Mira"));
    QSignalSpy solved(item, &UcSingleLine::Solved);
    for (const QString& typed : {QStringLiteral("Mira"), QStringLiteral("Mira/Mara")}) {
        item->Clean();
        item->TextBox()->setText(typed);
        Enter();
    }
    EXPECT_EQ(Raised(solved), (Solved{{false, false}, {true, true}})) << "the terminator does not split the solution";

    // An empty terminator reads back as ",".
    item->setTerminator(QString());
    EXPECT_EQ(item->Terminator(), QStringLiteral(","));
}

// The typed text is kept as typed, spaces and case included, and Enter leaves it unselected.
// "Mara" gives the Wrong picture without a white back. " mira " then gives the Corrected picture
// on a white back.
TEST_F(UcSingleLineTest, TheTypedTextIsComparedAsItIsAndStaysUnselected) {
    QSignalSpy solved(item, &UcSingleLine::Solved);
    item->TextBox()->setText(QStringLiteral("Mara"));
    Enter();
    EXPECT_FALSE(item->TextBox()->hasSelectedText());
    EXPECT_EQ(Box(), QStringLiteral("Mara"));
    EXPECT_EQ(Cell()->Picture(), ItemState::Wrong);
    EXPECT_FALSE(Cell()->WhiteBack());
    item->TextBox()->setText(QStringLiteral(" mira "));
    Enter();
    EXPECT_EQ(Raised(solved), (Solved{{false, false}, {true, true}}));
    EXPECT_EQ(Box(), QStringLiteral(" mira "));
    EXPECT_TRUE(SameImage(Picture(Cell()), ExpectedCell(QSize(27, 22), 0, ItemState::Corrected, true)));
}

// A click on the Wrong picture reveals "Mira" and sets Corrected. A second click raises nothing,
// but Enter on typed-over text raises Solved again and puts "Mira" back.
TEST_F(UcSingleLineTest, OnlyTheQuestionMarkAndTheWrongPictureReveal) {
    QSignalSpy solved(item, &UcSingleLine::Solved);
    item->TextBox()->setText(QStringLiteral("x"));
    Enter();
    ClickStatus();
    EXPECT_EQ(Box(), QStringLiteral("Mira"));
    EXPECT_EQ(item->State(), ItemState::Corrected);
    ClickStatus();
    EXPECT_EQ(Raised(solved), (Solved{{false, false}, {false, true}})) << "a click on Corrected does nothing";
    item->TextBox()->setText(QStringLiteral("typed over"));
    Enter();
    EXPECT_EQ(Raised(solved), (Solved{{false, false}, {false, true}, {false, true}}));
    EXPECT_EQ(Box(), QStringLiteral("Mira"));

    // After Clean the status cell shows "?", and a click on it reveals as well.
    item->Clean();
    ClickStatus();
    EXPECT_EQ(item->State(), ItemState::Corrected) << "the \"?\" reveals";
}

// Once the state is Right, Enter neither raises Solved again nor reaches the line edit's
// returnPressed, and a status click changes nothing.
TEST_F(UcSingleLineTest, EnterInStateRightIsSwallowedAndChangesNothing) {
    QSignalSpy solved(item, &UcSingleLine::Solved);
    item->TextBox()->setText(QStringLiteral("Mira"));
    Enter();
    QSignalSpy reachedTheBox(item->TextBox(), &QLineEdit::returnPressed);
    Enter();
    ClickStatus();
    EXPECT_EQ(solved.count(), 1);
    EXPECT_EQ(reachedTheBox.count(), 0);
    EXPECT_EQ(item->State(), ItemState::Right);
}

// Each setIsHeader(true) while already a header widens the number box by a pixel: 28 after false
// then true, 29 after a second true. It also greys the number area, hides the number and closes
// the box.
TEST_F(UcSingleLineTest, TheHeaderLookMovesTheNumberBlockByOnePixelEachWriteUntilTheNextShow) {
    EXPECT_EQ(NumberBoxWidth(), 28);
    item->setIsHeader(false);
    item->setIsHeader(true);
    EXPECT_EQ(NumberBoxWidth(), 28) << "as the reading screen writes it";
    EXPECT_EQ(PixelAt(item, QPoint(0, 0)), Bgr(Palette::LightGrey));
    EXPECT_FALSE(ShowsText(Picture(item), QRect(0, 0, 29, 24))) << "no number";
    EXPECT_FALSE(item->Enable());
    item->setIsHeader(true);
    EXPECT_EQ(NumberBoxWidth(), 29);

    // A show keeps IsHeader true, after which setIsHeader(false) narrows the box to 27 and opens
    // it again.
    window.hide();
    window.show();
    EXPECT_TRUE(item->IsHeader());
    item->setIsHeader(false);
    EXPECT_EQ(NumberBoxWidth(), 27) << "a show restored the item look at 28 pixels";
    EXPECT_TRUE(item->Enable());

    item->setIsHeader(true);
    window.hide();
    window.show();
    // A show while a header keeps the box closed, while the corner pixel at (1, 1) reads white.
    EXPECT_FALSE(item->Enable()) << "a show leaves the box closed";
    EXPECT_EQ(PixelAt(item, QPoint(1, 1)), Bgr(Palette::White));
}

// With Enable false, typed keys change nothing, but the question text is still drawn in the box's
// area.
TEST_F(UcSingleLineTest, AClosedBoxTakesNoInputButShowsItsText) {
    item->setQuestion(QStringLiteral("Text"));
    item->setEnable(false);
    EXPECT_FALSE(item->Enable());
    QTest::keyClicks(item->TextBox(), QStringLiteral("abc"));
    EXPECT_EQ(Box(), QStringLiteral("Text"));
    EXPECT_TRUE(ShowsText(Picture(item), QRect(32, 4, 571, 19)));
    item->setEnable(true);
    EXPECT_TRUE(item->Enable());
}

// Exam mode paints the status cell's area light grey and swallows clicks there. Enter still
// judges, so the Wrong picture appears once the cover is lifted.
TEST_F(UcSingleLineTest, TheExamCoverHidesTheStatusCellWhichKeepsChanging) {
    item->setExamMode(true);
    EXPECT_TRUE(item->ExamMode());
    const QImage covered = Picture(item);
    for (const QPoint at : {QPoint(604, 0), QPoint(631, 23), QPoint(617, 12)}) {
        EXPECT_EQ(covered.pixelColor(at), Bgr(Palette::LightGrey)) << at.x() << "," << at.y();
    }
    QSignalSpy solved(item, &UcSingleLine::Solved);
    QTest::mouseClick(item, Qt::LeftButton, Qt::NoModifier, QPoint(617, 12));
    EXPECT_EQ(solved.count(), 0) << "the cover takes the click";
    item->TextBox()->setText(QStringLiteral("x"));
    Enter();
    EXPECT_EQ(solved.count(), 1);
    item->setExamMode(false);
    EXPECT_TRUE(SameImage(Picture(Cell()), ExpectedCell(QSize(27, 22), 0, ItemState::Wrong, false)));
    EXPECT_EQ(PixelAt(item, QPoint(604, 0)), Bgr(Palette::Grey));
}

// Clean empties the box, keeps the question, resets Counted and sets the status cell back to Open
// without a white back.
TEST_F(UcSingleLineTest, CleanEmptiesTheBoxAndKeepsTheQuestion) {
    item->setQuestion(QStringLiteral("Name"));
    item->setCounted(true);
    item->TextBox()->setText(QStringLiteral("x"));
    Enter();
    item->Clean();
    EXPECT_EQ(Box(), QString());
    EXPECT_EQ(item->Question(), QStringLiteral("Name"));
    EXPECT_FALSE(item->Counted());
    EXPECT_EQ(Cell()->Picture(), ItemState::Open);
    EXPECT_FALSE(Cell()->WhiteBack());
}

/*
 * Tests the two question headers, Uc2LineHeader and Uc2LineHeaderSmall, which share the
 * QuestionHeader interface. Each is a fixed-size grey-framed row with a number box, a question box
 * and an ItemStatusCell that shows a picture chosen by index. The tests check the layout pixels,
 * which picture indices set getPic2 and raise pctClick, what Clean resets and what it keeps, and
 * how exam mode covers or removes the cell. The fixture shows both headers in one window, and many
 * tests run the same checks on each through the base class.
 */
#include "controls/ItemStatusCell.h"
#include "controls/Palette.h"
#include "controls/Uc2LineHeader.h"
#include "controls/Uc2LineHeaderSmall.h"

#include "AnswerItemTestSupport.h"
#include "ChoiceItemTestSupport.h"
#include "ControlTestSupport.h"
#include "support/TableRows.h"

#include <QApplication>
#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace controltest;
using choicetest::ClickAt;
using itemtest::ExpectedCell;
using itemtest::SameImage;
using itemtest::ShowsText;

namespace {

// The middle of the "?" ring and of the Wrong picture, in the cell.
const QPoint OnPicture(13, 11);

class QuestionHeaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        window.resize(700, 120);
        large = new Uc2LineHeader(&window);
        large->move(10, 10);
        small = new Uc2LineHeaderSmall(&window);
        small->move(10, 70);
        window.show();
    }

    // Takes the first ItemStatusCell found under the header; each header here holds one.
    static ItemStatusCell* CellOf(QWidget* header) { return header->findChild<ItemStatusCell*>(); }

    QWidget window;
    Uc2LineHeader* large = nullptr;
    Uc2LineHeaderSmall* small = nullptr;
};

} // namespace

// Resizing never changes either header: the large one stays 643×40 and the small one 632×24. Grey
// lines at x 0, 29, 614 and 642 split the large header into number box, question box and cell. A
// long question fills two lines and draws no part of a third.
TEST_F(QuestionHeaderTest, BothAreFixedGreyRowsOfANumberBoxAQuestionBoxAndTheOpenStatusCell) {
    large->setNumber(QStringLiteral("12"));
    large->setQuestion(QStringLiteral("Which word completes the sentence? ") + QStringLiteral("word ").repeated(30));
    small->setNumber(0);
    large->resize(300, 90);
    small->resize(700, 10);
    EXPECT_EQ(large->size(), QSize(643, 40));
    EXPECT_EQ(small->size(), QSize(632, 24));
    EXPECT_EQ(CellOf(large)->geometry(), QRect(615, 1, 27, 38));
    EXPECT_EQ(CellOf(small)->geometry(), QRect(604, 1, 27, 22));

    const QColor grey = Bgr(Palette::Grey);
    const QColor white = Bgr(Palette::White);
    const QColor blueGrey = Bgr(Palette::BlueGrey);
    const QImage big = Picture(large);
    for (const int x : {0, 29, 614, 642}) EXPECT_EQ(big.pixelColor(x, 20), grey) << "large: frame line at " << x;
    EXPECT_EQ(big.pixelColor(100, 0), grey);
    EXPECT_EQ(big.pixelColor(100, 39), grey);
    for (const QPoint p : {QPoint(1, 1), QPoint(28, 38), QPoint(30, 1), QPoint(613, 38)}) {
        EXPECT_EQ(big.pixelColor(p), white) << "large: " << p.x() << "," << p.y();
    }
    EXPECT_EQ(big.pixelColor(616, 37), blueGrey) << "the Open picture fills the tall cell";
    EXPECT_TRUE(ShowsText(big, QRect(1, 3, 28, 16))) << "the number";
    EXPECT_TRUE(ShowsText(big, QRect(32, 3, 582, 16))) << "the question's first line";
    EXPECT_TRUE(ShowsText(big, QRect(32, 20, 582, 15))) << "and its second";
    EXPECT_FALSE(ShowsText(big, QRect(30, 36, 584, 3))) << "no cut-off tops of a third line";

    const QImage row = Picture(small);
    for (const int x : {0, 29, 603, 631}) EXPECT_EQ(row.pixelColor(x, 12), grey) << "small: frame line at " << x;
    for (const QPoint p : {QPoint(1, 1), QPoint(28, 22), QPoint(30, 1), QPoint(602, 22)}) {
        EXPECT_EQ(row.pixelColor(p), white) << "small: " << p.x() << "," << p.y();
    }
    EXPECT_EQ(row.pixelColor(605, 21), blueGrey);
    EXPECT_TRUE(ShowsText(row, QRect(1, 3, 28, 19))) << "0 shows as 0";
    EXPECT_FALSE(ShowsText(row, QRect(32, 3, 571, 19))) << "no question";
}

// Index 1 and 2 show on a white back, and index 3 shows on a non-white back and is the only one
// that sets getPic2. Index 0, the "?", has no image check here; the final case leaves it shown on
// blue-grey. The repeated 3 checks that setting it again gives the same result.
TEST_F(QuestionHeaderTest, EachPictureShowsOnItsBackAndOnlyTheWrongOneCountsForGetPic2) {
    struct Case {
        short index;
        bool white;
        bool pic2;
    };
    const Case cases[] = {{1, true, false}, {3, false, true}, {2, true, false}, {3, false, true}, {0, false, false}};
    for (QuestionHeader* header : {static_cast<QuestionHeader*>(large), static_cast<QuestionHeader*>(small)}) {
        ItemStatusCell* cell = CellOf(header);
        for (const Case& c : cases) {
            SCOPED_TRACE(testsupport::RowName(cases, c));
            header->setPicture(c.index);
            EXPECT_EQ(header->Picture(), ItemState(c.index));
            EXPECT_EQ(header->getPic2(), c.pic2) << "picture " << c.index;
            if (c.index != 0) {
                EXPECT_TRUE(SameImage(Picture(cell), ExpectedCell(cell->size(), 0, ItemState(c.index), c.white)))
                    << "picture " << c.index << " in a " << cell->height() << " px cell";
            }
        }
        EXPECT_EQ(PixelAt(cell, QPoint(1, 1)), Bgr(Palette::BlueGrey)) << "the \"?\" is back on blue-grey";
        // Clean after a Wrong picture resets it to Open and clears getPic2.
        header->setPicture(3);
        header->Clean();
        EXPECT_FALSE(header->getPic2()) << "Clean";
        EXPECT_EQ(header->Picture(), ItemState::Open);
    }
}

// Indices 0 to 3 are set in turn and the picture is clicked after each. Only 0 and 3 raise
// pctClick, so exactly two signals arrive, in that order. Clicks on the question and number boxes
// raise nothing, and the last index set, 3, stays because a click changes no picture.
TEST_F(QuestionHeaderTest, OnlyTheQuestionMarkAndTheWrongPictureReportAClick) {
    for (QuestionHeader* header : {static_cast<QuestionHeader*>(large), static_cast<QuestionHeader*>(small)}) {
        QSignalSpy clicks(header, &QuestionHeader::pctClick);
        const QPoint onPicture = CellOf(header)->pos() + OnPicture;
        for (const short index : {0, 1, 2, 3}) {
            header->setPicture(index);
            ClickAt(header, onPicture);
        }
        ClickAt(header, QPoint(100, 10));
        ClickAt(header, QPoint(10, 10));
        ASSERT_EQ(clicks.count(), 2) << "the question and the number box raise nothing either";
        EXPECT_EQ(clicks.at(0).at(0).value<short>(), 0);
        EXPECT_EQ(clicks.at(1).at(0).value<short>(), 3);
        EXPECT_EQ(header->Picture(), ItemState::Wrong) << "the header changes no picture itself";
    }
}

// Clean blanks the question on screen and resets Counted and the picture. The stored question,
// solution and reference are kept, and the number stays shown with its value unchanged.
TEST_F(QuestionHeaderTest, CleanEmptiesTheShownQuestionAndCountedAndKeepsTheStoredValues) {
    for (QuestionHeader* header : {static_cast<QuestionHeader*>(large), static_cast<QuestionHeader*>(small)}) {
        header->setQuestion(QStringLiteral("Where is she?"));
        header->setSolution(QStringLiteral("2"));
        header->setReference(QStringLiteral("R9"));
        header->setCounted(true);
        header->setPicture(2);
        const QRect question(32, 3, 560, 16);
        EXPECT_TRUE(ShowsText(Picture(header), question));
        header->Clean();
        EXPECT_FALSE(ShowsText(Picture(header), question));
        EXPECT_EQ(header->Question(), QStringLiteral("Where is she?"));
        EXPECT_EQ(header->Solution(), QStringLiteral("2"));
        EXPECT_EQ(header->Reference(), QStringLiteral("R9"));
        EXPECT_FALSE(header->Counted());
        EXPECT_EQ(header->Picture(), ItemState::Open);
        EXPECT_EQ(PixelAt(CellOf(header), QPoint(1, 1)), Bgr(Palette::BlueGrey));
    }
    large->setNumber(QStringLiteral("7"));
    small->setNumber(-3);
    large->Clean();
    small->Clean();
    EXPECT_EQ(large->Number(), QStringLiteral("7"));
    EXPECT_EQ(small->Number(), -3);
    EXPECT_TRUE(ShowsText(Picture(large), QRect(1, 3, 28, 16))) << "the number stays in view";
}

// Exam mode covers the whole cell in light grey while the frame line at x 614 stays grey. The
// cover takes clicks without raising pctClick, and the Wrong picture beneath keeps getPic2 true.
// Leaving exam mode shows the Wrong picture again and clicks report once more.
TEST_F(QuestionHeaderTest, TheLargeHeadersExamCoverHidesTheCellAndTakesItsClicks) {
    QSignalSpy clicks(large, &QuestionHeader::pctClick);
    large->setPicture(3);
    large->setExamMode(true);
    EXPECT_TRUE(large->ExamMode());
    const QImage covered = Picture(large);
    const QColor light = Bgr(Palette::LightGrey);
    for (const QPoint p : {QPoint(615, 0), QPoint(642, 39), QPoint(628, 20)}) {
        EXPECT_EQ(covered.pixelColor(p), light) << p.x() << "," << p.y();
    }
    EXPECT_EQ(covered.pixelColor(614, 20), Bgr(Palette::Grey));
    ClickAt(large, QPoint(628, 20));
    EXPECT_EQ(clicks.count(), 0);
    EXPECT_TRUE(large->getPic2()) << "the picture under the cover stays";

    large->setExamMode(false);
    EXPECT_TRUE(SameImage(Picture(CellOf(large)), ExpectedCell(QSize(27, 38), 0, ItemState::Wrong, false)));
    ClickAt(large, QPoint(628, 12));
    EXPECT_EQ(clicks.count(), 1);
}

// When exam mode is set before the first show, the small header has no status cell. Its question
// box runs on to x 630 with the frame at 631. Pictures then neither show nor set getPic2, and
// clicks raise nothing. Leaving exam mode brings the cell back with the last picture, 3, so
// getPic2 turns true and a click reports.
TEST(QuestionHeaderSmall, InExamModeBeforeItsShowItHasNoStatusCellAndAWiderQuestionBox) {
    QWidget window;
    window.resize(700, 40);
    auto* header = new Uc2LineHeaderSmall(&window);
    header->setIsInExamMode(true);
    QSignalSpy clicks(header, &QuestionHeader::pctClick);
    window.show();
    const QImage shown = Picture(header);
    for (const int x : {30, 602, 615, 630}) {
        EXPECT_EQ(shown.pixelColor(x, 12), Bgr(Palette::White)) << "the question box reaches " << x;
    }
    EXPECT_EQ(shown.pixelColor(631, 12), Bgr(Palette::Grey));
    for (const short index : {3, 1, 2}) {
        header->setPicture(index);
        EXPECT_FALSE(header->getPic2());
        EXPECT_FALSE(Shows(Picture(header), QRect(604, 1, 27, 22), Bgr(Palette::BlueGrey))) << "picture " << index;
    }
    header->Clean();
    EXPECT_FALSE(Shows(Picture(header), QRect(604, 1, 27, 22), Bgr(Palette::BlueGrey)));
    header->setPicture(3);
    ClickAt(header, QPoint(617, 11));
    EXPECT_EQ(clicks.count(), 0);

    header->setIsInExamMode(false);
    EXPECT_TRUE(header->getPic2()) << "out of exam mode the cell shows again";
    ClickAt(header, QPoint(617, 11));
    EXPECT_EQ(clicks.count(), 1);
}

// Hiding and showing the window again keeps each header's picture and its drawing, Right in the
// large cell and Wrong in the small one.
TEST_F(QuestionHeaderTest, ShowingTheHeaderAgainKeepsThePictureInView) {
    large->setPicture(1);
    small->setPicture(3);
    window.hide();
    window.show();
    EXPECT_EQ(large->Picture(), ItemState::Right);
    EXPECT_TRUE(SameImage(Picture(CellOf(large)), ExpectedCell(QSize(27, 38), 0, ItemState::Right, true)));
    EXPECT_TRUE(small->getPic2());
}

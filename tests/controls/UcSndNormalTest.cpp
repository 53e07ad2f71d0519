/*
 * Checks the sound answer row. It covers the fixed layout and frame, and the play button, which
 * raises play and then Activated with the reference before moving the focus into the answer box.
 * It also covers the button's hover look and the answer check that raises Solved. The ItemTest
 * fixture supplies item, window, Cell, Answer, ClickStatus and the pixel helpers. SetUp gives
 * every test number 2, solution "thirteen" and reference "S12"; later tests rely on these when
 * they type answers or compare Activated's argument.
 */
#include "controls/UcSndNormal.h"
#include "controls/ControlFactory.h"
#include "controls/LibraryPictures.h"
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

// Points in item coordinates. Play lies inside PlayArea, the 21 by 22 area where library pictures
// 30 and 31 are drawn. NumberBox lies at the left end of the row and AnswerBack on the back just
// inside the answer box's frame line. StatusCell lies over the status cell that starts at x 403.
const QPoint Play(391, 12);
const QRect PlayArea(381, 1, 21, 22);
const QPoint NumberBox(15, 12);
const QPoint AnswerBack(31, 12);
const QPoint StatusCell(416, 12);

class UcSndNormalTest : public ItemTest<UcSndNormal> {
protected:
    void SetUp() override {
        ItemTest::SetUp();
        item->setNumber(2);
        item->setSolution(QStringLiteral("thirteen"));
        item->setReference(QStringLiteral("S12"));
    }

    // Compares the drawn play area with the given library picture from the AUDIOCONTROL set; the
    // tests use 30 for the normal look and 31 for the lit one.
    bool ShowsPlayPicture(int id) {
        const QImage shown = Picture(item).copy(PlayArea);
        return SameImage(shown, LibraryPicture(id, QStringLiteral("AUDIOCONTROL")).toImage());
    }

    void MoveTo(QPoint pos) { PointerMove(item, pos); }
};

} // namespace

TEST_F(UcSndNormalTest, IsAFixedRowWithTheAnswerBoxThePlayButtonAndTheStatusCell) {
    // A resize to 200 by 50 is ignored and the row keeps 431 by 24, so the box, the play area and
    // the cell always sit at the same x positions.
    item->resize(200, 50);
    EXPECT_EQ(item->size(), QSize(431, 24));
    EXPECT_EQ(item->TextBox()->geometry(), QRect(32, 3, 345, 19));
    EXPECT_EQ(Cell()->geometry(), QRect(403, 1, 27, 22));
    const QImage picture = Picture(item);
    // Each x is a one-pixel grey frame line: the left edge, the line before the box, the line
    // before the play area, the line before the cell, and the right edge.
    for (const int x : {0, 29, 380, 402, 430}) {
        EXPECT_EQ(picture.pixelColor(x, 12), Bgr(Palette::Grey)) << "frame line at " << x;
    }
    EXPECT_EQ(picture.pixelColor(30, 1), Bgr(Palette::White));
    EXPECT_EQ(picture.pixelColor(379, 22), Bgr(Palette::White));
    EXPECT_TRUE(ShowsPlayPicture(30));
    EXPECT_EQ(LibraryPicture(30, QStringLiteral("AUDIOCONTROL")).size(), QSize(21, 22));
    EXPECT_EQ(LibraryPicture(31, QStringLiteral("AUDIOCONTROL")).size(), QSize(21, 22));

    // The factory builds the control from its registered name, and the unique_ptr takes ownership
    // of it.
    std::unique_ptr<QWidget> made(ControlFactory::Create(QStringLiteral("tvObjDemo.UcSndNormal")));
    EXPECT_STREQ(made->metaObject()->className(), "UcSndNormal");
}

TEST_F(UcSndNormalTest, APlayClickRaisesPlayThenPutsTheFocusIntoTheBox) {
    QLineEdit elsewhere(&window);
    elsewhere.show();
    elsewhere.setFocus();
    QStringList order;
    QWidget* focusAtPlay = nullptr;
    const auto playConnection = QObject::connect(item, &UcSndNormal::play, item, [&] {
        order << QStringLiteral("play");
        focusAtPlay = QApplication::focusWidget();
    });
    QObject::connect(item, &UcSndNormal::Activated, item, [&](const QString& id) { order << id; });
    // The click comes while another widget holds the focus. Play is raised first and still sees
    // that focus, then Activated is raised with the reference, and only after both does the box
    // take the focus.
    QTest::mouseClick(item, Qt::LeftButton, Qt::NoModifier, Play);
    EXPECT_EQ(order, (QStringList{QStringLiteral("play"), QStringLiteral("S12")}));
    EXPECT_EQ(focusAtPlay, &elsewhere);
    EXPECT_TRUE(item->TextBox()->hasFocus());
    QObject::disconnect(playConnection);

    // The play connection is gone, so this second click can add to the order list only through
    // Activated; with the focus already in the box, it adds nothing.
    QTest::mouseClick(item, Qt::LeftButton, Qt::NoModifier, Play);
    EXPECT_EQ(order.size(), 2) << "with the focus already there, no new Activated";

    // After a right answer the row no longer takes input, yet the play button still raises play.
    Answer(QStringLiteral("thirteen"));
    QSignalSpy played(item, &UcSndNormal::play);
    QTest::mouseClick(item, Qt::LeftButton, Qt::NoModifier, Play);
    EXPECT_EQ(played.count(), 1) << "playing is never locked";
    QTest::mouseClick(item, Qt::LeftButton, Qt::NoModifier, NumberBox);
    // A press on Play that is released over the number box is not a click on the button and raises
    // nothing.
    Press(item, Play);
    Release(item, NumberBox);
    EXPECT_EQ(played.count(), 1) << "only a click on the button plays";
}

TEST_F(UcSndNormalTest, ThePlayButtonLightsUpUnderThePointerUntilTheBoxOrTheStatusPictureIsReached) {
    MoveTo(Play);
    EXPECT_TRUE(item->PlayHighlighted());
    EXPECT_TRUE(ShowsPlayPicture(31));
    // Moving from the button to the number box, or to the frame line above the button, keeps the
    // lit picture; reaching the back of the answer box at x 31 restores picture 30.
    MoveTo(NumberBox);
    MoveTo(QPoint(391, 0));
    EXPECT_TRUE(ShowsPlayPicture(31)) << "the number box and the frame lines keep the look";
    MoveTo(AnswerBack);
    EXPECT_TRUE(ShowsPlayPicture(30));

    MoveTo(Play);
    PointerMove(Cell(), QPoint(13, 10));
    EXPECT_FALSE(item->PlayHighlighted()) << "over the status picture";

    MoveTo(Play);
    PointerMove(item->TextBox(), QPoint(50, 8));
    EXPECT_FALSE(item->PlayHighlighted()) << "over the answer box";

    // A wrong answer puts the smaller Wrong picture in the cell, so point (1, 1) of the cell is
    // the back around it and does not count as the status picture.
    MoveTo(Play);
    Answer(QStringLiteral("thirty"));
    PointerMove(Cell(), QPoint(1, 1));
    EXPECT_TRUE(item->PlayHighlighted()) << "beside the smaller Wrong picture lies only the back";
    // clean1 drops the lit look and redraws picture 30; Clean below drops it as well.
    item->clean1();
    EXPECT_FALSE(item->PlayHighlighted());
    EXPECT_TRUE(ShowsPlayPicture(30));

    MoveTo(Play);
    item->Clean();
    EXPECT_FALSE(item->PlayHighlighted());
}

TEST_F(UcSndNormalTest, TheCheckIsThePastFormCycleWithABooleanSuccess) {
    QSignalSpy solved(item, &UcSndNormal::Solved);
    // A wrong answer is left selected in the box so it can be typed over; the next answer differs
    // from the solution only in case and outer spaces and is still taken as right.
    Answer(QStringLiteral("thirty"));
    EXPECT_EQ(item->TextBox()->selectedText(), QStringLiteral("thirty"));
    Answer(QStringLiteral(" THIRTEEN "));
    EXPECT_EQ(Raised(solved), (Solved{{0, false}, {1, true}}));
    // The success argument of Solved is a real bool, not a number.
    EXPECT_EQ(solved.at(1).at(0).typeId(), QMetaType::Bool);
    EXPECT_EQ(item->State(), ItemState::Corrected);
    EXPECT_TRUE(SameImage(Picture(Cell()), ExpectedCell(QSize(27, 22), 0, ItemState::Corrected, false)));

    item->Clean();
    solved.clear();
    // A click on the status cell after Clean fills in the solution and raises Solved with true.
    ClickStatus();
    EXPECT_EQ(Raised(solved), (Solved{{0, true}}));
    EXPECT_EQ(item->TextBox()->text(), QStringLiteral("thirteen"));
    item->Clean();
    // Once the answer is right, neither the status cell nor Enter raises Solved again, so the
    // count stays at the two raised above.
    Answer(QStringLiteral("thirteen"));
    ClickStatus();
    Enter();
    EXPECT_EQ(solved.count(), 2) << "locked once right";
}

TEST_F(UcSndNormalTest, ValuesAreKeptForTheScreenAndActivatedHandsOverACopy) {
    const QImage before = Picture(item);
    item->setPresent(QStringLiteral("<b>listen</b>"));
    item->setSoundFile(QStringLiteral("sounds/13.ogg"));
    EXPECT_EQ(item->Present(), QStringLiteral("<b>listen</b>"));
    EXPECT_EQ(item->SoundFile(), QStringLiteral("sounds/13.ogg"));
    EXPECT_TRUE(SameImage(Picture(item), before)) << "Present shows nowhere";
    // Activated hands over its argument by value, so a handler that changes it leaves Reference as
    // it was when SetFocus raises the signal.
    QObject::connect(item, &UcSndNormal::Activated, item, [](QString id) { id = QStringLiteral("changed"); });
    item->SetFocus();
    EXPECT_EQ(item->Reference(), QStringLiteral("S12"));
}

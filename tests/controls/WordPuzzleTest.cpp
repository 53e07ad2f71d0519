/*
 * Checks the word-puzzle controls by painting them and sending them platform events: the joint and
 * tab pictures from the picture library, the draggable WordPuzzleSolution tile, and both row
 * kinds, UcWordPuzzleLarge and UcWordPuzzle, which share one typed suite. Drop and DropTile
 * deliver a tile the way a drag arrives, and RowResults turns the Solved signals a spy caught into
 * pairs that compare in one line. RowPlaces gives each row kind its size, the rectangles of its
 * joint, slot and status cell, and the pictures its joint shows when open and closed. Each typed
 * test reads its places from there. The fixtures build their controls in a shown window before
 * each test, so painting and hit-testing run on real geometry.
 */
#include "controls/ControlDrag.h"
#include "controls/ControlFactory.h"
#include "controls/ItemStatusCell.h"
#include "controls/LibraryPictures.h"
#include "controls/Palette.h"
#include "controls/UcWordPuzzle.h"
#include "controls/UcWordPuzzleLarge.h"
#include "controls/WordPuzzleSolution.h"

#include "AnswerItemTestSupport.h"
#include "ControlTestSupport.h"

#include <QDropEvent>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

using namespace controltest;
using namespace itemtest;

namespace {

// Loads a picture by its id from the WORDPUZZLE set as an image, so tests can compare its pixels
// with what a control paints.
QImage WordPuzzlePicture(int id) { return LibraryPicture(id, QStringLiteral("WORDPUZZLE")).toImage(); }

// A drag as the platform delivers it: entering at pos on target, then dropped there. Returns whether a
// control took the drop.
bool Drop(QWidget* target, QPoint pos, QMimeData* data) {
    // The enter is sent first and the drop only when the enter was accepted. A control that
    // refuses at enter is therefore never dropped on, just as in a real drag.
    QDragEnterEvent enter(pos, Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    if (!enter.isAccepted()) {
        // A refused enter is followed by a leave, which closes the drag on the target as the
        // platform would.
        QDragLeaveEvent leave;
        QApplication::sendEvent(target, &leave);
        return false;
    }
    QDropEvent drop(pos, Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    return drop.isAccepted();
}

bool DropTile(QWidget* target, QPoint pos, WordPuzzleSolution* tile) {
    // The drag data is made from the tile pointer and lives only for this one drop.
    ControlDragData data(tile);
    return Drop(target, pos, &data);
}

// The arguments of each Solved raised by a row, as (Success, Index1) pairs.
std::vector<std::pair<bool, int>> RowResults(const QSignalSpy& spy) {
    std::vector<std::pair<bool, int>> raised;
    for (const QList<QVariant>& arguments : spy) {
        // Index1 is raised as a short (the row tests check its type), and toInt widens it here.
        raised.emplace_back(arguments.at(0).toBool(), arguments.at(1).toInt());
    }
    return raised;
}
using RowSolved = std::vector<std::pair<bool, int>>;

} // namespace

// Each pixel row is scanned from the left. Its first grey pixel marks the edge, and every pixel
// that is not grey must be the left colour before the edge and the right colour after it.
TEST(WordPuzzlePictures, JointsAndTabAreOneGreyTornEdgeBetweenTheirTwoSides) {
    struct Case {
        int id;
        QSize size;
        long left;
        long right;
        int shownRows; // the rows a row shows; the edge must be whole in them
    };
    // Ids 11 and 21 pass from white to light grey, and 10 and 20 are white on both sides;
    // RowPlaces uses them as open and closed joints. Id 12 is the tile's tab, running light grey
    // to white. The taller pictures are 50 pixels high, but a large row shows only 38 of those
    // rows.
    const Case cases[] = {
        {11, {5, 22}, Palette::White, Palette::LightGrey, 22}, {10, {5, 22}, Palette::White, Palette::White, 22},
        {21, {6, 50}, Palette::White, Palette::LightGrey, 38}, {20, {6, 50}, Palette::White, Palette::White, 38},
        {12, {5, 24}, Palette::LightGrey, Palette::White, 24},
    };
    for (const Case& c : cases) {
        const QImage picture = WordPuzzlePicture(c.id);
        ASSERT_EQ(picture.size(), c.size) << c.id;
        int lastEdge = -1;
        for (int y = 0; y < c.size.height(); ++y) {
            int edge = -1;
            for (int x = 0; x < c.size.width(); ++x) {
                const QColor colour = picture.pixelColor(x, y);
                if (colour == Bgr(Palette::Grey)) {
                    if (edge < 0) edge = x;
                } else {
                    EXPECT_EQ(colour, Bgr(edge < 0 ? c.left : c.right)) << c.id << " at " << x << "," << y;
                }
            }
            // Within the rows shown, the edge must exist and lie in the first five columns, the
            // width of a joint. Below them, in the 50-pixel pictures, a row may lack the edge.
            if (y < c.shownRows) {
                ASSERT_GE(edge, 0) << c.id << " row " << y;
                ASSERT_LT(edge, 5) << c.id << " row " << y << " lies in the part shown";
            }
            // A row without grey sets lastEdge back to -1, so continuity is only compared between
            // adjacent rows that both have an edge.
            if (lastEdge >= 0 && edge >= 0) {
                EXPECT_LE(std::abs(edge - lastEdge), 1) << c.id << ": the line is unbroken at row " << y;
            }
            lastEdge = edge;
        }
    }
}

namespace {

// Puts one tile at 10,10 in a shown 200 by 60 window before each test, so painting and mouse
// positions use real geometry.
class WordPuzzleSolutionTest : public ::testing::Test {
protected:
    void SetUp() override {
        window.resize(200, 60);
        tile = new WordPuzzleSolution(&window);
        tile->move(10, 10);
        window.show();
    }

    QWidget window;
    WordPuzzleSolution* tile = nullptr;
};

} // namespace

// The requested 300 by 80 is ignored and the tile keeps 121 by 24. Its first five columns must
// match picture 12, the tab, and grey lines run along its top, bottom and right. Centring is
// checked by finding text only in the middle box and in neither stretch beside it.
TEST_F(WordPuzzleSolutionTest, IsAWhiteTileWithATabAndGreyLinesShowingItsTextCentred) {
    tile->resize(300, 80);
    EXPECT_EQ(tile->size(), QSize(121, 24));
    EXPECT_EQ(tile->Solution(), QStringLiteral("Label1"));
    tile->setSolution(QStringLiteral("cat"));
    const QImage picture = Picture(tile);
    EXPECT_TRUE(SameImage(picture.copy(0, 0, 5, 24), WordPuzzlePicture(12)));
    for (const QPoint line : {QPoint(5, 0), QPoint(120, 0), QPoint(5, 23), QPoint(120, 12), QPoint(60, 23)}) {
        EXPECT_EQ(picture.pixelColor(line), Bgr(Palette::Grey)) << line.x() << "," << line.y();
    }
    EXPECT_EQ(picture.pixelColor(119, 12), Bgr(Palette::White));
    EXPECT_EQ(picture.pixelColor(6, 1), Bgr(Palette::White));
    EXPECT_TRUE(ShowsText(picture, QRect(55, 4, 12, 18))) << "in the middle";
    EXPECT_FALSE(ShowsText(picture, QRect(8, 4, 35, 18)));
    EXPECT_FALSE(ShowsText(picture, QRect(80, 4, 38, 18)));

    // The factory builds the tile from its registered name, and the class name shows that the
    // right type was made.
    std::unique_ptr<QWidget> made(ControlFactory::Create(QStringLiteral("tvObjDemo.WordPuzzleSolution")));
    EXPECT_STREQ(made->metaObject()->className(), "WordPuzzleSolution");
}

// Blanks, markup, a null string and 500 characters must each come back unchanged, and painting
// each must not fail.
TEST_F(WordPuzzleSolutionTest, ItsTextReadsBackExactlyAsSet) {
    for (const QString& text : {QStringLiteral(" Cat "), QStringLiteral("<b>&amp;</b>"), QString(),
                                QStringLiteral("x").repeated(500), QStringLiteral("Label1")}) {
        tile->setSolution(text);
        EXPECT_EQ(tile->Solution(), text);
        Picture(tile);
    }
}

// Every click must raise exactly one MouseDown and one MouseUp, both with the same four arguments.
// The buttons report 1, 2 and 4, and the Shift argument reports 0, 1 and 6 for none, Shift, and
// Ctrl with Alt. Each place is 15 times the pixel offset from the corner of the part pressed: 2,5
// on the tab gives 30,75, and 119,1 on the tile gives 1785,15. A press at 20,10 in the text gives
// 180,90, which puts the text's corner at 8,4.
TEST_F(WordPuzzleSolutionTest, EveryPressAndReleaseIsReportedOnceWithTheButtonShiftAndPlaceInThePartPressed) {
    QSignalSpy down(tile, &WordPuzzleSolution::MouseDown);
    QSignalSpy up(tile, &WordPuzzleSolution::MouseUp);
    struct Case {
        QPoint at;
        Qt::MouseButton button;
        Qt::KeyboardModifiers modifiers;
        QList<QVariant> reported; // Button, Shift, x, y
    };
    const Case cases[] = {
        {{20, 10}, Qt::LeftButton, Qt::NoModifier, {1, 0, 180.0f, 90.0f}},  // the text, from its corner
        {{2, 5}, Qt::RightButton, Qt::ShiftModifier, {2, 1, 30.0f, 75.0f}}, // the tab
        {{119, 1}, Qt::MiddleButton, Qt::ControlModifier | Qt::AltModifier, {4, 6, 1785.0f, 15.0f}}, // the tile
        {{60, 22}, Qt::LeftButton, Qt::NoModifier, {1, 0, 900.0f, 330.0f}}, // the strip under the text
    };
    for (const Case& c : cases) {
        down.clear();
        up.clear();
        QTest::mouseClick(tile, c.button, c.modifiers, c.at);
        ASSERT_EQ(down.count(), 1) << c.at.x() << "," << c.at.y();
        ASSERT_EQ(up.count(), 1) << c.at.x() << "," << c.at.y();
        // Every argument is read as a float, so the whole-number button and shift values are
        // compared the same way as the float coordinates.
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(down.at(0).at(i).toFloat(), c.reported[i].toFloat())
                << c.at.x() << "," << c.at.y() << " argument " << i;
            EXPECT_EQ(up.at(0).at(i).toFloat(), c.reported[i].toFloat())
                << c.at.x() << "," << c.at.y() << " argument " << i;
        }
    }
}

namespace {

// The primary template is only declared, so each row kind under test needs its own specialization.
// A specialization gives the row's fixed size, the rectangles of its joint, slot and status cell
// in row pixels, the library ids its joint shows open and closed, and whether its status cell
// turns white once solved.
template <class Row>
struct RowPlaces;

template <>
struct RowPlaces<UcWordPuzzleLarge> {
    static constexpr const char* name = "UcWordPuzzleLarge";
    static constexpr QSize size{638, 40};
    static constexpr QRect joint{489, 1, 5, 38};
    static constexpr QRect slot{494, 1, 115, 38};
    static constexpr QRect statusCell{610, 1, 27, 38};
    static constexpr int openJoint = 21;
    static constexpr int closedJoint = 20;
    static constexpr bool whiteWhenSolved = true;
};

// The small row is 24 pixels high, its slot is 120 wide, and its status cell keeps its back colour
// when solved.
template <>
struct RowPlaces<UcWordPuzzle> {
    static constexpr const char* name = "UcWordPuzzle";
    static constexpr QSize size{643, 24};
    static constexpr QRect joint{489, 1, 5, 22};
    static constexpr QRect slot{494, 1, 120, 22};
    static constexpr QRect statusCell{615, 1, 27, 22};
    static constexpr int openJoint = 11;
    static constexpr int closedJoint = 10;
    static constexpr bool whiteWhenSolved = false;
};

// A page of a puzzle screen: a row, filled as the screens fill it, and three tiles, one that fits, one
// that differs only in letter case and one with a trailing blank.
template <class Row>
class WordPuzzleRowTest : public ::testing::Test {
protected:
    using P = RowPlaces<Row>;

    // The number is set first, Clean runs once the window is shown, and reference, question and
    // solution are set last, in the order the screens use. The tiles get indexes 1 to 3, which the
    // row reports back in Solved.
    void SetUp() override {
        window.resize(700, 150);
        row = new Row(&window);
        row->move(0, 10);
        row->setNumber(3);
        for (int i = 0; i < 3; ++i) {
            tiles[i] = new WordPuzzleSolution(&window);
            tiles[i]->setIndex(short(i + 1));
            tiles[i]->move(10 + 130 * i, 100);
        }
        tiles[0]->setSolution(QStringLiteral("the bank"));
        tiles[1]->setSolution(QStringLiteral("The bank"));
        tiles[2]->setSolution(QStringLiteral("the bank "));
        window.show();
        row->Clean();
        row->show();
        row->setReference(QStringLiteral("41"));
        row->setQuestion(QStringLiteral("She keeps her money in"));
        row->setSolution(QStringLiteral("the bank"));
    }

    // Right holds the exact solution, and Wrong differs from it only in the case of its first
    // letter.
    WordPuzzleSolution* Right() const { return tiles[0]; }
    WordPuzzleSolution* Wrong() const { return tiles[1]; }
    // Drops at the slot's centre, given in row coordinates.
    bool DropOnSlot(WordPuzzleSolution* tile) { return DropTile(row, P::slot.center(), tile); }

    ItemStatusCell* Cell() const { return row->template findChild<ItemStatusCell*>(); }
    void ClickStatus() {
        const QPoint centre = Cell()->Picture() == ItemState::Wrong ? QPoint(13, 11) : QPoint(13, 10);
        QTest::mouseClick(Cell(), Qt::LeftButton, Qt::NoModifier, centre);
    }

    // Compares the joint's rectangle with the top-left of the picture, cut to the joint's size. A
    // large row's 38-pixel joint is therefore checked against only the first 38 of the picture's
    // 50 rows.
    bool JointShows(int id) {
        return SameImage(Picture(row).copy(P::joint), WordPuzzlePicture(id).copy(QRect(QPoint(0, 0), P::joint.size())));
    }
    // The slot's look: its colour, and whether the solution shows in it.
    bool SlotIs(long colour, bool text) {
        // The colour is sampled at only two opposite corners, while text is looked for across the
        // whole slot.
        const QImage picture = Picture(row);
        return picture.pixelColor(P::slot.topLeft()) == Bgr(colour) &&
               picture.pixelColor(P::slot.bottomRight()) == Bgr(colour) && ShowsText(picture, P::slot) == text;
    }

    QWidget window;
    Row* row = nullptr;
    WordPuzzleSolution* tiles[3] = {};
};

using RowKinds = ::testing::Types<UcWordPuzzleLarge, UcWordPuzzle>;
// Every TYPED_TEST below runs once for each row kind in RowKinds.
TYPED_TEST_SUITE(WordPuzzleRowTest, RowKinds);

} // namespace

// The resize to 100 by 100 must be ignored. Grey grid lines cross the middle at the left edge, at
// column 29, just right of the slot and at the right edge. The number, the clue, the open joint,
// an empty light-grey slot and the Open status picture all show. A row fresh from the factory
// starts with number 0, no question and not counted.
TYPED_TEST(WordPuzzleRowTest, IsAFixedGreyRowWithNumberClueOpenJointEmptySlotAndTheQuestionMark) {
    using P = RowPlaces<TypeParam>;
    TypeParam* row = this->row;
    row->resize(100, 100);
    EXPECT_EQ(row->size(), P::size);
    EXPECT_EQ(this->Cell()->geometry(), P::statusCell);
    const QImage picture = Picture(row);
    const int middle = P::size.height() / 2;
    for (const int x : {0, 29, P::slot.right() + 1, P::size.width() - 1}) {
        EXPECT_EQ(picture.pixelColor(x, middle), Bgr(Palette::Grey)) << "grid line at " << x;
    }
    EXPECT_EQ(picture.pixelColor(100, 0), Bgr(Palette::Grey));
    EXPECT_EQ(picture.pixelColor(100, P::size.height() - 1), Bgr(Palette::Grey));
    EXPECT_EQ(picture.pixelColor(2, P::size.height() - 2), Bgr(Palette::White)) << "the number cell";
    EXPECT_EQ(picture.pixelColor(488, P::size.height() - 2), Bgr(Palette::White)) << "the clue cell";
    EXPECT_TRUE(ShowsText(picture, QRect(1, 3, 28, 19))) << "the number";
    EXPECT_TRUE(ShowsText(picture, QRect(32, 3, 200, 19))) << "the clue";
    EXPECT_TRUE(this->JointShows(P::openJoint));
    EXPECT_TRUE(this->SlotIs(Palette::LightGrey, false));
    EXPECT_EQ(this->Cell()->Picture(), ItemState::Open);
    EXPECT_EQ(picture.pixelColor(P::statusCell.bottomLeft()), Bgr(Palette::BlueGrey));
    EXPECT_EQ(row->Question(), QStringLiteral("She keeps her money in"));

    // The factory name is a prefix plus the class name, so this one line serves both row kinds.
    std::unique_ptr<QWidget> made(ControlFactory::Create(QStringLiteral("tvObjDemo.") + QLatin1String(P::name)));
    EXPECT_STREQ(made->metaObject()->className(), P::name);
    auto* fresh = static_cast<TypeParam*>(made.get());
    EXPECT_EQ(fresh->Number(), 0);
    EXPECT_EQ(fresh->Question(), QString());
    EXPECT_FALSE(fresh->Counted());
}

// A first-try success locks the row. Later wrong and right drops, a click on the status cell and a
// direct DragDropCheck raise nothing, and the state stays Right.
TYPED_TEST(WordPuzzleRowTest, ATileThatFitsAtTheFirstTryLocksTheRowAsRight) {
    using P = RowPlaces<TypeParam>;
    QSignalSpy solved(this->row, &TypeParam::Solved);
    EXPECT_TRUE(this->DropOnSlot(this->Right()));
    EXPECT_EQ(RowResults(solved), (RowSolved{{true, 1}}));
    // Index1 is carried as a short, not an int.
    EXPECT_EQ(solved.at(0).at(1).typeId(), QMetaType::Short);
    EXPECT_EQ(this->row->State(), ItemState::Right);
    EXPECT_EQ(this->Cell()->Picture(), ItemState::Right);
    EXPECT_EQ(this->Cell()->WhiteBack(), P::whiteWhenSolved);
    EXPECT_TRUE(this->SlotIs(Palette::White, true));
    EXPECT_TRUE(this->JointShows(P::closedJoint));

    this->DropOnSlot(this->Wrong());
    this->DropOnSlot(this->Right());
    this->ClickStatus();
    this->row->DragDropCheck(2, QStringLiteral("x"));
    EXPECT_EQ(solved.count(), 1) << "a row right at the first try takes nothing more";
    EXPECT_EQ(this->row->State(), ItemState::Right);
}

// Neither the case-changed tile nor the one with a trailing blank fits, so matching is exact. Each
// wrong drop raises Success false with the tile's index, marks the row Wrong and leaves slot and
// joint open. The right tile afterwards gives Corrected, not Right.
TYPED_TEST(WordPuzzleRowTest, OnlyTheExactTextFitsAndAWrongTileLeavesTheSlotAsItIs) {
    QSignalSpy solved(this->row, &TypeParam::Solved);
    this->DropOnSlot(this->tiles[1]);
    this->DropOnSlot(this->tiles[2]);
    EXPECT_EQ(RowResults(solved), (RowSolved{{false, 2}, {false, 3}}));
    EXPECT_EQ(this->row->State(), ItemState::Wrong);
    EXPECT_EQ(this->Cell()->Picture(), ItemState::Wrong);
    EXPECT_FALSE(this->Cell()->WhiteBack());
    EXPECT_TRUE(this->SlotIs(Palette::LightGrey, false));
    EXPECT_TRUE(this->JointShows(RowPlaces<TypeParam>::openJoint));

    this->DropOnSlot(this->Right());
    EXPECT_EQ(RowResults(solved), (RowSolved{{false, 2}, {false, 3}, {true, 1}}));
    EXPECT_EQ(this->row->State(), ItemState::Corrected);
    EXPECT_TRUE(this->SlotIs(Palette::White, true));
    EXPECT_EQ(this->row->Solution(), QStringLiteral("the bank"));
}

// A click on the status cell reveals the solution (Corrected, a white slot, a closed joint) and
// raises Success false with index 99. A second click raises it again but changes nothing painted.
// Later drops are still checked: a wrong one only turns the status picture to Wrong, and the right
// one then shows Corrected and reports its own index.
TYPED_TEST(WordPuzzleRowTest, TheQuestionMarkShowsTheSolutionAndReportsIndex99EachTime) {
    using P = RowPlaces<TypeParam>;
    QSignalSpy solved(this->row, &TypeParam::Solved);
    this->ClickStatus();
    EXPECT_EQ(this->row->State(), ItemState::Corrected);
    EXPECT_TRUE(this->SlotIs(Palette::White, true));
    EXPECT_TRUE(this->JointShows(P::closedJoint));
    EXPECT_EQ(this->Cell()->WhiteBack(), P::whiteWhenSolved);
    const QImage revealed = Picture(this->row);
    this->ClickStatus();
    EXPECT_EQ(RowResults(solved), (RowSolved{{false, 99}, {false, 99}}));
    EXPECT_TRUE(SameImage(Picture(this->row), revealed));

    this->DropOnSlot(this->Wrong());
    EXPECT_EQ(this->Cell()->Picture(), ItemState::Wrong);
    EXPECT_TRUE(this->SlotIs(Palette::White, true)) << "the solution stays shown";
    EXPECT_EQ(this->Cell()->WhiteBack(), P::whiteWhenSolved) << "the status back keeps its colour";
    this->DropOnSlot(this->Right());
    EXPECT_EQ(this->Cell()->Picture(), ItemState::Corrected);
    EXPECT_EQ(RowResults(solved).back(), (std::pair<bool, int>{true, 1}));
}

// Drops at five places across the row, the joint included, and one on the status cell are all
// taken, and each raises Solved, six in all. Plain text, drag data made from a widget that is not
// a tile, and drag data whose tile was deleted before the drop are all refused and raise nothing
// more.
TYPED_TEST(WordPuzzleRowTest, ATileDroppedAnywhereOnTheRowIsCheckedAndNothingElseIsTaken) {
    using P = RowPlaces<TypeParam>;
    QSignalSpy solved(this->row, &TypeParam::Solved);
    const int middle = P::size.height() / 2;
    for (const QPoint at : {QPoint(10, middle), QPoint(100, middle), QPoint(P::joint.left() + 2, middle), QPoint(0, 0),
                            QPoint(P::size.width() - 1, middle)}) {
        EXPECT_TRUE(DropTile(this->row, at, this->Wrong())) << at.x() << "," << at.y();
    }
    EXPECT_TRUE(DropTile(this->Cell(), QPoint(13, 10), this->Wrong())) << "on the status picture";
    EXPECT_EQ(solved.count(), 6);

    QMimeData text;
    text.setText(QStringLiteral("the bank"));
    EXPECT_FALSE(Drop(this->row, P::slot.center(), &text));
    QWidget other;
    ControlDragData notATile(&other);
    EXPECT_FALSE(Drop(this->row, P::slot.center(), &notATile));
    // The tile is deleted after its drag data is made, so the row must cope with a tile that no
    // longer exists.
    auto* gone = new WordPuzzleSolution;
    ControlDragData goneTile(gone);
    delete gone;
    EXPECT_FALSE(Drop(this->row, P::slot.center(), &goneTile));
    EXPECT_EQ(solved.count(), 6);
}

TYPED_TEST(WordPuzzleRowTest, TheScreenMayHideTheTileFromItsHandler) {
    // A handler connected to Solved may hide the tile while the signal is being raised. Index1 - 1
    // turns the 1-based tile index into a place in tiles.
    QObject::connect(this->row, &TypeParam::Solved, this->row, [this](bool Success, short Index1) {
        if (Success) this->tiles[Index1 - 1]->hide();
    });
    EXPECT_TRUE(this->DropOnSlot(this->Right()));
    EXPECT_TRUE(this->Right()->isHidden());
}

// Clean on a solved, counted row restores the Open state and status, the empty slot and the open
// joint. It also clears Counted, the question and its painted clue, but keeps the solution,
// reference and number. A right drop afterwards counts again as right at the first try.
TYPED_TEST(WordPuzzleRowTest, CleanReopensTheRowAndForgetsTheClueShownButNotTheSolution) {
    using P = RowPlaces<TypeParam>;
    TypeParam* row = this->row;
    this->DropOnSlot(this->Right());
    row->setCounted(true);
    row->Clean();
    EXPECT_EQ(row->State(), ItemState::Open);
    EXPECT_EQ(this->Cell()->Picture(), ItemState::Open);
    EXPECT_FALSE(this->Cell()->WhiteBack());
    EXPECT_TRUE(this->SlotIs(Palette::LightGrey, false));
    EXPECT_TRUE(this->JointShows(P::openJoint));
    EXPECT_FALSE(row->Counted());
    EXPECT_EQ(row->Question(), QString());
    EXPECT_FALSE(ShowsText(Picture(row), QRect(32, 3, 450, 19)));
    EXPECT_EQ(row->Solution(), QStringLiteral("the bank"));
    EXPECT_EQ(row->Reference(), QStringLiteral("41"));
    EXPECT_EQ(row->Number(), 3);
    QSignalSpy solved(row, &TypeParam::Solved);
    this->DropOnSlot(this->Right());
    EXPECT_EQ(RowResults(solved), (RowSolved{{true, 1}})) << "right at the first try again";
}

// After a reveal, hiding and showing the row resets state, status and slot to open, while the
// joint stays closed and the question is kept.
TYPED_TEST(WordPuzzleRowTest, EachShowSetsTheStatusAndTheSlotBackAndKeepsTheJoint) {
    using P = RowPlaces<TypeParam>;
    TypeParam* row = this->row;
    this->ClickStatus();
    row->hide();
    row->show();
    EXPECT_EQ(row->State(), ItemState::Open);
    EXPECT_EQ(this->Cell()->Picture(), ItemState::Open);
    EXPECT_FALSE(this->Cell()->WhiteBack());
    EXPECT_TRUE(this->SlotIs(Palette::LightGrey, false));
    EXPECT_TRUE(this->JointShows(P::closedJoint));
    EXPECT_EQ(row->Question(), QStringLiteral("She keeps her money in"));
}

// Markup in the question is painted as plain text, and the solution keeps its blanks and markup.
// DragDropCheck with that exact text succeeds with the given index 5. The second call, with an
// empty text, raises nothing because the row is already locked as right.
TYPED_TEST(WordPuzzleRowTest, TextsShowAsPlainTextAndReadBackExactly) {
    TypeParam* row = this->row;
    row->setNumber(7);
    EXPECT_EQ(row->Number(), 7);
    row->setQuestion(QStringLiteral("<b>bold</b> & ") + QStringLiteral("long ").repeated(300));
    row->setSolution(QStringLiteral(" <i>x</i> "));
    EXPECT_EQ(row->Solution(), QStringLiteral(" <i>x</i> "));
    EXPECT_TRUE(ShowsText(Picture(row), QRect(32, 3, 30, 15)));
    QSignalSpy solved(row, &TypeParam::Solved);
    row->DragDropCheck(5, QStringLiteral(" <i>x</i> "));
    row->DragDropCheck(5, QString());
    EXPECT_EQ(RowResults(solved), (RowSolved{{true, 5}}));
    EXPECT_TRUE(this->SlotIs(Palette::White, true));
}

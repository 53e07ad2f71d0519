/*
 * Runs one suite of typed tests against both word-association items, UcWordAssociation and
 * UcSndWordAssociation, with Places holding the geometry in which the two kinds differ.
 * WordItemTest builds an active window with a line edit that holds the focus at the start and two
 * items, each filled through Clean and then its setters. Its helpers read, across the thirteen
 * letter boxes, which box has the focus, which letters are shown and how many boxes are open, and
 * they send each key to whatever widget holds the focus when it arrives. The tests check layout
 * and painting, how patterns build boxes, how typing and Backspace move the focus, how the
 * solution is checked through the Solved and Activated signals, the status cell's click, Clean and
 * a new show. A fixture for the sound item adds play-button checks, and two plain tests cover the
 * prompt and a host that moves the focus on when MoveOn is true.
 */
#include "controls/ControlFactory.h"
#include "controls/ItemStatusCell.h"
#include "controls/LibraryPictures.h"
#include "controls/Palette.h"
#include "controls/SafeFocus.h"
#include "controls/UcLetter.h"
#include "controls/UcSndWordAssociation.h"
#include "controls/UcWordAssociation.h"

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

// Where the two items differ, as the tests see them.
template <class Item>
struct Places;

// The word item is much wider than the sound item because it carries a prompt cell between the
// number cell and the letters, so its boxes start far to the right.
template <>
struct Places<UcWordAssociation> {
    static constexpr const char* name = "UcWordAssociation";
    // The layout test resizes the item to 100x100 and still expects this size, so the item holds a
    // fixed size.
    static constexpr QSize size{633, 24};
    // Box i sits at firstBox + (i - 1) * 16 and is 15 wide; box 13 therefore spans 574 to 588,
    // inside lettersBack, which spans 381 to 602.
    static constexpr int firstBox = 382;
    // This rectangle is given in the item's own coordinates: the 28x22 cell starts one pixel below
    // the top border.
    static constexpr QRect statusCell{604, 1, 28, 22};
    static constexpr QRect lettersBack{381, 1, 222, 22};
    // Grey columns between the cells.
    static constexpr int gaps[] = {0, 29, 380, 603, 632};
};

template <>
struct Places<UcSndWordAssociation> {
    // name serves both as the expected Qt class name and as the suffix of the key passed to
    // ControlFactory.
    static constexpr const char* name = "UcSndWordAssociation";
    static constexpr QSize size{315, 24};
    // Here box 13 starts at 32 + 12 * 16 = 224 and ends at 238, inside lettersBack, which spans 30
    // to 262.
    static constexpr int firstBox = 32;
    static constexpr QRect statusCell{286, 1, 28, 22};
    static constexpr QRect lettersBack{30, 1, 233, 22};
    // 263 lies just right of the letters cell and 285 just left of the status cell; the play area,
    // 264 to 284, fills the space between them.
    static constexpr int gaps[] = {0, 29, 263, 285, 314};
};

// A screen's column of two items, shown, cleaned and filled as the listening screen fills them: the first
// holds the item under test, the second only takes part where the focus must move on or stay. A field
// before them holds the focus at the start.
template <class Item>
class WordItemTest : public ::testing::Test {
protected:
    // The 700-wide window fits the 633-wide word item placed at x 10, and the second item sits
    // below the first without overlapping it.
    void SetUp() override {
        window.resize(700, 100);
        before = new QLineEdit(&window);
        before->setGeometry(0, 0, 60, 20);
        item = new Item(&window);
        item->move(10, 30);
        next = new Item(&window);
        next->move(10, 60);
        // The window is shown and made active before anything is focused; otherwise hasFocus and
        // focusWidget would have no focus to report, and every focus check would fail.
        window.show();
        QApplication::setActiveWindow(&window);
        // With solution "cat" and pattern "___", boxes 1 to 3 open empty; next gets "d_g", so only
        // its box 2 is open.
        Fill(item, QStringLiteral("R1"), 1, QStringLiteral("cat"), QStringLiteral("___"));
        Fill(next, QStringLiteral("R2"), 2, QStringLiteral("dog"), QStringLiteral("d_g"));
        // Focus starts outside both items, so each test decides which item first receives it.
        before->setFocus();
    }

    // Clean runs first because, as the Clean test shows, it empties the solution and reference;
    // any value set before it would be lost.
    static void Fill(Item* target, const QString& reference, short number, const QString& solution,
                     const QString& pattern) {
        target->Clean();
        target->setReference(reference);
        target->setNumber(number);
        target->setSolution(solution);
        target->setPartString(pattern);
    }

    // This keeps reference R1 and number 1 and swaps only the solution and pattern. Because Fill
    // cleans first, the state also returns to Open, so each Use starts a fresh case.
    void Use(const QString& solution, const QString& pattern) {
        Fill(item, QStringLiteral("R1"), 1, solution, pattern);
    }

    // UcLetter1 is indexed from 1, so the helpers loop over 1 to 13.
    UcLetter* Box(int i) const { return item->UcLetter1(i); }
    // Keyboard focus lands on the line edit inside a box, not on the box itself, so all focus
    // checks look at this child.
    static QLineEdit* Entry(UcLetter* box) { return box->findChild<QLineEdit*>(); }

    // The number of the item's box that holds the focus; 0 for none.
    int FocusedBox() const {
        // Hidden boxes are scanned too; they cannot hold the focus, so they never match.
        for (int i = 1; i <= 13; ++i) {
            if (Entry(Box(i))->hasFocus()) return i;
        }
        return 0;
    }

    // Keys as the keyboard sends them: each to the widget that holds the focus when it arrives.
    static void Type(const QString& text) {
        for (const QChar c : text) {
            // The key code is Key_unknown and only the text carries the character. The target is
            // looked up again for each character, so after a box passes the focus on, the next key
            // reaches the new box.
            QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
    // Like Type, this goes to the current focus widget, so a box that has just moved the focus
    // back receives the next Backspace.
    static void Backspace() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace); }

    ItemStatusCell* Cell() const { return item->template findChild<ItemStatusCell*>(); }
    void ClickStatus() {
        // The point is in the 28x22 cell's own coordinates and is chosen by the picture the cell
        // is showing at that moment.
        const QPoint centre = Cell()->Picture() == ItemState::Wrong ? QPoint(13, 11) : QPoint(14, 10);
        QTest::mouseClick(Cell(), Qt::LeftButton, Qt::NoModifier, centre);
    }
    bool CellShows(ItemState state, bool whiteBack) {
        // The cell is compared pixel for pixel against a freshly drawn 28x22 cell with the given
        // state and back colour.
        return SameImage(Picture(Cell()), ExpectedCell(QSize(28, 22), 1, state, whiteBack));
    }

    // Hidden boxes are skipped and empty visible boxes show as "_", so "C_T" means that boxes 1
    // and 3 hold letters and box 2 is empty.
    QString Shown() const {
        QString shown;
        for (int i = 1; i <= 13; ++i) {
            if (!Box(i)->isHidden())
                shown += Box(i)->UserLetter().isEmpty() ? QStringLiteral("_") : Box(i)->UserLetter();
        }
        return shown;
    }
    int OpenBoxes() const {
        int open = 0;
        // A box counts as open only if it is visible and enabled; given letters are disabled, so
        // the pattern "c_t" yields 1.
        for (int i = 1; i <= 13; ++i) open += Box(i)->isHidden() || !Box(i)->Enable() ? 0 : 1;
        return open;
    }

    // The window owns the line edit and both items through parenting, so the raw pointers below
    // need no deletion of their own.
    QWidget window;
    QLineEdit* before = nullptr;
    Item* item = nullptr;
    Item* next = nullptr;
};

using Kinds = ::testing::Types<UcWordAssociation, UcSndWordAssociation>;
// Every TYPED_TEST below runs once per type in Kinds, with TypeParam bound to that item class.
TYPED_TEST_SUITE(WordItemTest, Kinds);

} // namespace

TYPED_TEST(WordItemTest, IsAFixedGreyRowOfCellsWithThirteenBoxesHiddenUntilAPatternComes) {
    using P = Places<TypeParam>;
    TypeParam* item = this->item;
    // The resize is an attempt to change the size; the next line expects it to have no effect.
    item->resize(100, 100);
    EXPECT_EQ(item->size(), P::size);
    EXPECT_EQ(this->Cell()->geometry(), P::statusCell);
    for (int i = 1; i <= 13; ++i) {
        EXPECT_EQ(this->Box(i)->geometry(), QRect(P::firstBox + (i - 1) * 16, 1, 15, 20)) << "box " << i;
        // The fixture's pattern "___" builds boxes 1 to 3; the other ten exist but stay hidden.
        EXPECT_EQ(this->Box(i)->isHidden(), i > 3) << "box " << i;
    }
    EXPECT_TRUE(P::lettersBack.contains(this->Box(13)->geometry()));
    const QImage picture = Picture(item);
    // Each gap column is sampled at y 12, mid-height, where no border row interferes.
    for (const int x : P::gaps) {
        EXPECT_EQ(picture.pixelColor(x, 12), Bgr(Palette::Grey)) << "grid line at " << x;
    }
    // Rows 0 and 23 are the grey top and bottom borders of the 24-high item.
    EXPECT_EQ(picture.pixelColor(5, 0), Bgr(Palette::Grey));
    EXPECT_EQ(picture.pixelColor(5, 23), Bgr(Palette::Grey));
    EXPECT_EQ(picture.pixelColor(P::lettersBack.right(), 22), Bgr(Palette::White)) << "the letters cell";
    EXPECT_EQ(picture.pixelColor(2, 2), Bgr(Palette::White)) << "the number cell";
    // The number 1 set by Fill must appear inside the number cell, which spans x 1 to 28.
    EXPECT_TRUE(ShowsText(picture, QRect(1, 3, 28, 19))) << "the number";
    EXPECT_EQ(this->Cell()->Picture(), ItemState::Open);
    EXPECT_EQ(picture.pixelColor(P::statusCell.left(), 12), Bgr(Palette::BlueGrey)) << "the status back";
    // An Open cell draws a light ring six pixels into the status cell, on its blue-grey back.
    EXPECT_TRUE(Whitish(picture.pixelColor(P::statusCell.left() + 6, 12))) << "the ring of the \"?\"";

    // Created without a parent, the control is owned by the unique_ptr and freed at the end of the
    // test.
    std::unique_ptr<QWidget> made(ControlFactory::Create(QStringLiteral("tvObjDemo.") + QLatin1String(P::name)));
    EXPECT_STREQ(made->metaObject()->className(), P::name);
}

TYPED_TEST(WordItemTest, APatternGivesItsLettersAndTheFocusPassesOverClosedFirstBoxes) {
    // Activated carries the item's reference; the spy checks that SetFocus raises it exactly once.
    QSignalSpy activated(this->item, &TypeParam::Activated);
    this->Use(QStringLiteral("cat"), QStringLiteral("c_t"));
    EXPECT_EQ(this->Shown(), QStringLiteral("C_T"));
    // Only box 2 is open: the given c and t are shown in upper case and are closed.
    EXPECT_EQ(this->OpenBoxes(), 1);
    EXPECT_EQ(this->item->PartString(), QStringLiteral("c_t"));
    this->item->SetFocus();
    EXPECT_EQ(this->FocusedBox(), 2);
    ASSERT_EQ(activated.count(), 1);
    EXPECT_EQ(activated.at(0).at(0).toString(), QStringLiteral("R1"));

    struct Case {
        QString pattern;
        int focused; // 0: the focus stays in the field before the items
    };
    // Each case is a pattern paired with the box that SetFocus should reach. For "ab_" that is box
    // 3, the first open box.
    const Case cases[] = {
        {QStringLiteral("ab_"), 3},
        {QStringLiteral("_b_"), 1},
        {QStringLiteral("abc_"), 0}, // boxes from the third on pass nothing on
        {QStringLiteral("a"), 0},    // the next box is hidden
        {QString(), 0},
    };
    for (const Case& c : cases) {
        // Refocusing the field before each case means that a SetFocus which moves nothing leaves
        // the focus visibly outside the item.
        this->before->setFocus();
        this->Use(QStringLiteral("x"), c.pattern);
        this->item->SetFocus();
        EXPECT_EQ(this->FocusedBox(), c.focused) << c.pattern.toStdString();
        if (c.focused == 0) {
            EXPECT_TRUE(this->before->hasFocus()) << c.pattern.toStdString();
        }
    }
}

TYPED_TEST(WordItemTest, PatternsBuildOnlyTheirOwnBoxesAndGivenCharactersShowAsTheyAre) {
    // An empty pattern leaves the three boxes built by the fixture untouched.
    this->item->setPartString(QString());
    EXPECT_EQ(this->Shown(), QStringLiteral("___")) << "an empty pattern builds nothing";
    this->item->setPartString(QStringLiteral("_____"));
    this->item->SetFocus();
    this->Type(QStringLiteral("abcde"));
    // "x_" turns box 1 into the given X and empties box 2, while typed C, D and E stay in boxes 3
    // to 5.
    this->item->setPartString(QStringLiteral("x_"));
    EXPECT_EQ(this->Shown(), QStringLiteral("X_CDE")) << "a shorter pattern leaves the later boxes";
    // prepareField builds boxes from its argument, but PartString still returns the last pattern
    // that was set.
    this->item->prepareField(QStringLiteral("<b>&\u00e9 _"));
    EXPECT_EQ(this->Shown(), QStringLiteral("<B>&\u00c9 _")) << "markup is a given character like any other";
    EXPECT_EQ(this->item->PartString(), QStringLiteral("x_")) << "prepareField keeps no pattern";
    // Twenty characters build only thirteen boxes, the number of boxes the item has.
    this->item->setPartString(QStringLiteral("_").repeated(20));
    EXPECT_EQ(this->Shown(), QStringLiteral("_").repeated(13)) << "thirteen boxes at most";
}

TYPED_TEST(WordItemTest, TypingMovesToTheFirstEmptyBoxAndOnlyLettersCount) {
    QSignalSpy solved(this->item, &TypeParam::Solved);
    // The pattern "a__d__" opens boxes 2, 3, 5 and 6, so SetFocus lands on box 2.
    this->Use(QStringLiteral("abcde"), QStringLiteral("a__d__"));
    this->item->SetFocus();
    EXPECT_EQ(this->FocusedBox(), 2);
    // Digits, a space, punctuation, a carriage return, a Greek alpha, an accented e and "<" are
    // all ignored: none of them fills the box or moves the focus.
    for (const QString& ignored : {QStringLiteral("5"), QStringLiteral(" "), QStringLiteral("."), QStringLiteral("\r"),
                                   QStringLiteral("\u03b1"), QStringLiteral("\u00e9"), QStringLiteral("<")}) {
        this->Type(ignored);
        EXPECT_EQ(this->FocusedBox(), 2) << ignored.toStdString();
    }
    // Return, sent as a real key code, changes no box either.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(this->Shown(), QStringLiteral("A__D__"));
    // Typing e into box 5 sends the focus back to box 2, the first empty box, rather than on to
    // box 6.
    GiveFocus(this->Box(5));
    this->Type(QStringLiteral("e"));
    EXPECT_EQ(this->FocusedBox(), 2) << "a skipped box comes before the boxes after the one typed";
    this->Type(QStringLiteral("b"));
    EXPECT_EQ(this->FocusedBox(), 3);
    EXPECT_EQ(this->Shown(), QStringLiteral("AB_DE_"));
    EXPECT_EQ(solved.count(), 0) << "no key checks while a box is empty";
}

TYPED_TEST(WordItemTest, FillingTheLastEmptyBoxChecksAndARightWordClosesTheBoxes) {
    QSignalSpy solved(this->item, &TypeParam::Solved);
    QSignalSpy nextActivated(this->next, &TypeParam::Activated);
    this->item->SetFocus();
    // After "ca" box 3 is still empty, so no check runs; the final "t" fills the last empty box
    // and triggers the check.
    this->Type(QStringLiteral("ca"));
    EXPECT_EQ(solved.count(), 0);
    this->Type(QStringLiteral("t"));
    // The second value of each Solved pair is what a host reads as MoveOn, as in the last test.
    EXPECT_EQ(Raised(solved), (Solved{{1, true}}));
    EXPECT_EQ(this->item->State(), ItemState::Right);
    EXPECT_TRUE(this->CellShows(ItemState::Right, true));
    EXPECT_EQ(this->OpenBoxes(), 0);
    EXPECT_EQ(this->Shown(), QStringLiteral("CAT"));
    // Although MoveOn is true, the item keeps the focus itself; moving on is left to whoever
    // handles Solved.
    EXPECT_TRUE(this->item->hasFocus()) << "the focus stays with the item";
    EXPECT_EQ(nextActivated.count(), 0) << "and wanders into no other item";
    // The boxes are closed now, so a further key neither changes a letter nor raises another
    // check.
    this->Type(QStringLiteral("x"));
    EXPECT_EQ(this->Shown(), QStringLiteral("CAT"));
    EXPECT_EQ(solved.count(), 1);
}

TYPED_TEST(WordItemTest, AWrongWordStaysOpenForCorrectionAndTheCorrectionCountsAsCorrected) {
    QSignalSpy solved(this->item, &TypeParam::Solved);
    this->item->SetFocus();
    // "cot" fills all three boxes, so the check runs as soon as the t arrives.
    this->Type(QStringLiteral("cot"));
    EXPECT_EQ(Raised(solved), (Solved{{0, false}}));
    EXPECT_EQ(this->item->State(), ItemState::Wrong);
    EXPECT_TRUE(this->CellShows(ItemState::Wrong, false));
    // A wrong word leaves all three boxes open so they can be edited.
    EXPECT_EQ(this->OpenBoxes(), 3);
    EXPECT_EQ(this->FocusedBox(), 3) << "the focus stays where it was";

    GiveFocus(this->Box(2));
    // Replacing the o fills the last box that was wrong, and the check runs again; a right word
    // after a wrong one ends as Corrected, not as Right.
    this->Type(QStringLiteral("a"));
    EXPECT_EQ(Raised(solved), (Solved{{0, false}, {1, true}}));
    EXPECT_EQ(this->item->State(), ItemState::Corrected);
    EXPECT_TRUE(this->CellShows(ItemState::Corrected, true));
    EXPECT_EQ(this->OpenBoxes(), 0);
}

TYPED_TEST(WordItemTest, TheSolutionDecidesWhichBoxesAreComparedAndClosed) {
    struct Case {
        QString solution;
        QString pattern;
        QString typed;
        ItemState state;
        int openAfter;
    };
    // Only as many boxes as the solution has characters are compared: "ca" against "cax" is Right,
    // and the third box stays open. "c-t" against a typed x is Wrong, while with the pattern "_-_"
    // the hyphen is given and "ct" is Right. "Cat; dog" is compared in full, so "cat" fails.
    const Case cases[] = {
        {QStringLiteral("ca"), QStringLiteral("___"), QStringLiteral("cax"), ItemState::Right, 1},
        {QStringLiteral("cats"), QStringLiteral("___"), QStringLiteral("cat"), ItemState::Wrong, 3},
        {QStringLiteral("c-t"), QStringLiteral("___"), QStringLiteral("cxt"), ItemState::Wrong, 3},
        {QStringLiteral("c-t"), QStringLiteral("_-_"), QStringLiteral("ct"), ItemState::Right, 0},
        {QStringLiteral("Cat; dog"), QStringLiteral("___"), QStringLiteral("cat"), ItemState::Wrong, 3},
    };
    for (const Case& c : cases) {
        this->Use(c.solution, c.pattern);
        this->item->SetFocus();
        this->Type(c.typed);
        EXPECT_EQ(this->item->State(), c.state) << c.solution.toStdString();
        EXPECT_EQ(this->OpenBoxes(), c.openAfter) << c.solution.toStdString();
    }
}

TYPED_TEST(WordItemTest, TheStatusPictureShowsTheSolutionInAnyStateAndEveryClickReportsIt) {
    QSignalSpy solved(this->item, &TypeParam::Solved);
    // A click on the status cell of an untouched item writes the solution into the boxes, closes
    // them and marks the item Corrected, raising a Solved pair of 0 and true.
    this->Use(QStringLiteral("Rain"), QStringLiteral("r___"));
    this->ClickStatus();
    EXPECT_EQ(this->Shown(), QStringLiteral("RAIN"));
    EXPECT_EQ(this->OpenBoxes(), 0);
    EXPECT_EQ(this->item->State(), ItemState::Corrected);
    EXPECT_TRUE(this->CellShows(ItemState::Corrected, true));
    // A second click on the now closed item reports again, so each click adds a pair.
    this->ClickStatus();
    EXPECT_EQ(Raised(solved), (Solved{{0, true}, {0, true}}));

    this->Use(QStringLiteral("cat"), QStringLiteral("____"));
    solved.clear();
    this->item->SetFocus();
    // Box 4 lies beyond the three-letter solution and so stays open after the right word.
    this->Type(QStringLiteral("catx"));
    EXPECT_EQ(this->FocusedBox(), 4) << "the box after the solution stays open";
    // Typing into that open box re-runs the check; the second right result turns Right into
    // Corrected.
    this->Type(QStringLiteral("y"));
    EXPECT_EQ(Raised(solved), (Solved{{1, true}, {1, true}})) << "a box left open after a right word checks again";
    EXPECT_EQ(this->item->State(), ItemState::Corrected);

    this->Use(QStringLiteral("cat"), QStringLiteral("___"));
    this->item->SetFocus();
    this->Type(QStringLiteral("cat"));
    solved.clear();
    // Clicking the status cell of an item that shows Right also reveals the solution and
    // downgrades it to Corrected.
    this->ClickStatus();
    EXPECT_EQ(Raised(solved), (Solved{{0, true}})) << "the Right picture, too, shows the solution";
    EXPECT_EQ(this->item->State(), ItemState::Corrected);

    this->Use(QStringLiteral("cat"), QStringLiteral("____"));
    this->ClickStatus();
    solved.clear();
    // Box 4 stays open after the click, but typing into it no longer raises Solved.
    GiveFocus(this->Box(4));
    this->Type(QStringLiteral("s"));
    EXPECT_EQ(solved.count(), 0) << "once Corrected, a check does nothing";

    // The solution longer than thirteen characters is spread one character per box: C A F É space
    // A U space L goes to boxes 1 to 9, and box 13 gets the comma. Boxes 5 to 13 stay hidden
    // because the pattern has only four.
    this->Use(QStringLiteral("Caf\u00e9 au lait, please"), QStringLiteral("____"));
    this->ClickStatus();
    EXPECT_EQ(this->Shown(), QStringLiteral("CAF\u00c9")) << "the boxes in view show the beginning";
    EXPECT_EQ(this->Box(9)->UserLetter(), QStringLiteral("L"));
    EXPECT_TRUE(this->Box(9)->isHidden());
    EXPECT_EQ(this->Box(13)->UserLetter(), QStringLiteral(","));
}

TYPED_TEST(WordItemTest, RapidClicksAndKeysLeaveAConsistentItem) {
    QSignalSpy solved(this->item, &TypeParam::Solved);
    this->item->SetFocus();
    for (int i = 0; i < 50; ++i) {
        // All fifty events are posted to box 1's line edit before any of them is handled. Box 1
        // takes the first c, the focus moves to box 2, and the remaining events still go to box 1,
        // which is already filled.
        QCoreApplication::postEvent(QApplication::focusWidget(), new QKeyEvent(QEvent::KeyPress, Qt::Key_unknown,
                                                                               Qt::NoModifier, QStringLiteral("c")));
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(this->FocusedBox(), 2);
    // "at" completes a right word, raising the one Solved counted outside the loop.
    this->Type(QStringLiteral("at"));
    for (int i = 0; i < 20; ++i) {
        // Each round raises exactly one Solved from the click; typing "catcat" into closed boxes
        // raises nothing, giving 1 + 20 in total.
        this->ClickStatus();
        this->Type(QStringLiteral("catcat"));
    }
    EXPECT_EQ(this->item->State(), ItemState::Corrected);
    EXPECT_EQ(this->Shown(), QStringLiteral("CAT"));
    EXPECT_EQ(solved.count(), 1 + 20);
}

TYPED_TEST(WordItemTest, BackspaceInAnEmptyBoxGoesToTheNearestOpenBoxBefore) {
    // Box 4 holds the given d, so Backspace in the empty box 5 skips it and lands on box 3.
    this->Use(QStringLiteral("abcde"), QStringLiteral("___d_"));
    GiveFocus(this->Box(5));
    this->Backspace();
    EXPECT_EQ(this->FocusedBox(), 3);
    this->Use(QStringLiteral("abcde"), QStringLiteral("__cd_"));
    GiveFocus(this->Box(5));
    this->Backspace();
    EXPECT_EQ(this->FocusedBox(), 2) << "over the given box";
    // q fills box 2, so the focus moves to box 1, the first empty box; the next line puts it back
    // on box 2.
    this->Type(QStringLiteral("q"));
    GiveFocus(this->Box(2));
    this->Backspace();
    EXPECT_EQ(this->FocusedBox(), 2) << "a letter is emptied first";
    this->Backspace();
    EXPECT_EQ(this->FocusedBox(), 1);
    this->Backspace();
    EXPECT_EQ(this->FocusedBox(), 1) << "from box 1 nothing happens";
}

TYPED_TEST(WordItemTest, CleanEmptiesTheAnswerAndItsKeysButKeepsNumberQuestionAndPattern) {
    TypeParam* item = this->item;
    item->setQuestion(QStringLiteral("a pet"));
    // Question and Counted are set here so the test can show that Clean resets Counted while
    // keeping the question.
    item->setCounted(true);
    item->SetFocus();
    this->Type(QStringLiteral("cat"));
    // The spy is connected only now, so the Activated raised by the SetFocus above is not counted.
    QSignalSpy nextActivated(this->next, &TypeParam::Activated);
    item->Clean();
    EXPECT_EQ(item->Solution(), QString());
    EXPECT_EQ(item->Reference(), QString());
    EXPECT_FALSE(item->Counted());
    EXPECT_EQ(item->State(), ItemState::Open);
    EXPECT_EQ(this->Cell()->Picture(), ItemState::Open);
    EXPECT_FALSE(this->Cell()->WhiteBack());
    // The boxes are hidden even though PartString still reads "___"; only a prepareField rebuilds
    // them.
    EXPECT_EQ(this->Shown(), QString()) << "every box hidden";
    EXPECT_EQ(item->Number(), 1);
    EXPECT_EQ(item->Question(), QStringLiteral("a pet"));
    EXPECT_EQ(item->PartString(), QStringLiteral("___"));
    EXPECT_EQ(nextActivated.count(), 0);
    item->prepareField(QStringLiteral("__"));
    EXPECT_EQ(this->Shown(), QStringLiteral("__")) << "cleaned boxes come back empty and open";
}

TYPED_TEST(WordItemTest, EachShowLaysTheItemOutAnewAndKeepsItsValues) {
    TypeParam* item = this->item;
    item->SetFocus();
    this->Type(QStringLiteral("cot"));
    // Hiding and showing again resets the layout: the boxes are hidden and the state is back to
    // Open, while the pattern, solution and reference remain.
    item->hide();
    item->show();
    EXPECT_EQ(this->Shown(), QString());
    EXPECT_EQ(item->State(), ItemState::Open);
    EXPECT_EQ(this->Cell()->Picture(), ItemState::Open);
    EXPECT_EQ(item->PartString(), QStringLiteral("___"));
    EXPECT_EQ(item->Solution(), QStringLiteral("cat"));
    EXPECT_EQ(item->Reference(), QStringLiteral("R1"));
    // Rebuilding from the kept pattern gives empty boxes: the typed "cot" does not return.
    item->prepareField(item->PartString());
    EXPECT_EQ(this->Shown(), QStringLiteral("___"));
}

TEST(WordAssociation, TheWordItemShowsItsPromptAsPlainTextAndTheSoundItemKeepsItOnly) {
    QWidget window;
    window.resize(1000, 60);
    auto* word = new UcWordAssociation(&window);
    auto* sound = new UcSndWordAssociation(&window);
    sound->move(0, 30);
    window.show();
    // The sound item's picture is taken before its question is set, so any prompt it painted would
    // show up as a difference.
    const QImage soundBefore = Picture(sound);
    word->setQuestion(QStringLiteral("<b>a pet</b> &amp;"));
    sound->setQuestion(QStringLiteral("<b>a pet</b>"));
    EXPECT_EQ(word->Question(), QStringLiteral("<b>a pet</b> &amp;"));
    EXPECT_EQ(sound->Question(), QStringLiteral("<b>a pet</b>"));
    EXPECT_TRUE(SameImage(Picture(sound), soundBefore)) << "the sound item shows no prompt";

    const QImage wordPicture = Picture(word);
    // The prompt cell begins at x 30, right after the grey column at 29, so x 31 shows its white
    // back.
    EXPECT_EQ(wordPicture.pixelColor(31, 2), Bgr(Palette::White)) << "the prompt cell";
    EXPECT_TRUE(ShowsText(wordPicture, QRect(32, 3, 40, 19)));
    // The tags make the painted text reach beyond the width that "a pet" alone would need.
    EXPECT_TRUE(ShowsText(wordPicture, QRect(100, 3, 30, 19))) << "the tags are shown, not read";
}

namespace {

// The sound item with a word to complete, shown in an active window.
class UcSndWordAssociationTest : public WordItemTest<UcSndWordAssociation> {
protected:
    bool ShowsPlayPicture(int id) {
        // The play area is cut out of the item's picture and compared with picture id from the
        // AUDIOCONTROL library set; the tests treat 30 as the resting look and 31 as the lit look.
        return SameImage(Picture(item).copy(PlayArea), LibraryPicture(id, QStringLiteral("AUDIOCONTROL")).toImage());
    }

    // The play button fills the columns between the grey gaps at 263 and 285.
    static constexpr QRect PlayArea{264, 1, 21, 22};
    static constexpr QPoint Play{274, 12};
};

} // namespace

TEST_F(UcSndWordAssociationTest, APlayClickPutsTheFocusIntoTheFirstEmptyOpenBoxThenAsksForPlay) {
    QStringList order;
    QObject::connect(item, &UcSndWordAssociation::Activated, item, [&](const QString& id) { order << id; });
    QObject::connect(item, &UcSndWordAssociation::play, item, [&] { order << QStringLiteral("play"); });
    // With "c__", box 1 is given, so a click on play should send the focus to box 2.
    Use(QStringLiteral("cat"), QStringLiteral("c__"));
    item->setReference(QStringLiteral("R1"));
    QTest::mouseClick(item, Qt::LeftButton, Qt::NoModifier, Play);
    // Activated comes before play, so a listener sees which item is active before playback starts.
    EXPECT_EQ(order, (QStringList{QStringLiteral("R1"), QStringLiteral("play")}));
    EXPECT_EQ(FocusedBox(), 2);

    Use(QStringLiteral("cat"), QStringLiteral("___"));
    item->setReference(QStringLiteral("R1"));
    item->SetFocus();
    Type(QStringLiteral("cot"));
    EXPECT_EQ(FocusedBox(), 3);
    order.clear();
    // All three boxes are filled, although wrongly, so no box is empty and the focus goes to box
    // 1.
    QTest::mouseClick(item, Qt::LeftButton, Qt::NoModifier, Play);
    EXPECT_EQ(FocusedBox(), 1) << "every box filled: box 1";
    EXPECT_EQ(order, (QStringList{QStringLiteral("R1"), QStringLiteral("play")}));

    Type(QStringLiteral("cat"));
    order.clear();
    QTest::mouseClick(item, Qt::LeftButton, Qt::NoModifier, Play);
    // After a right word Activated is no longer raised, but play still is.
    EXPECT_EQ(order, QStringList{QStringLiteral("play")}) << "playing is never locked";

    QSignalSpy played(item, &UcSndWordAssociation::play);
    // A press on the button that is released at x 20, outside it, does not count as a click.
    Press(item, Play);
    Release(item, QPoint(20, 12));
    QTest::mouseClick(item, Qt::RightButton, Qt::NoModifier, Play);
    EXPECT_EQ(played.count(), 0) << "only a left click on the button";
}

TEST_F(UcSndWordAssociationTest, ThePlayButtonLightsUpUnderThePointerAndRestsOverTheLettersOrTheGrey) {
    EXPECT_TRUE(ShowsPlayPicture(30));
    struct Step {
        QWidget* over;
        QPoint at;
        bool lit;
        const char* what;
    };
    const Step steps[] = {
        {item, Play, true, "the play button"},
        {item, QPoint(15, 12), true, "the number cell keeps the look"},
        {Cell(), QPoint(14, 10), true, "so does the status cell"},
        {Box(1), QPoint(7, 10), true, "and a letter box"},
        {item, QPoint(100, 12), false, "the letters cell rests it"},
        {item, Play, true, "the play button"},
        {item, QPoint(263, 12), false, "the grey between the cells rests it"},
    };
    for (const Step& s : steps) {
        // The steps run in order: the play button lights it, and the number cell, status cell and
        // letter boxes keep whatever look it already has. Only the letters cell or the grey
        // between the cells puts it back to rest.
        PointerMove(s.over, s.at);
        EXPECT_EQ(item->PlayHighlighted(), s.lit) << s.what;
        EXPECT_TRUE(ShowsPlayPicture(s.lit ? 31 : 30)) << s.what;
    }
    PointerMove(item, Play);
    // clean1 also puts the button to rest even while the pointer is still over it.
    item->clean1();
    EXPECT_FALSE(item->PlayHighlighted());
    PointerMove(item, Play);
    item->hide();
    item->show();
    EXPECT_FALSE(item->PlayHighlighted()) << "each show puts it to rest";
    // The lit picture has the exact size of PlayArea, so the cut-out comparison above is size for
    // size.
    EXPECT_EQ(LibraryPicture(31, QStringLiteral("AUDIOCONTROL")).size(), QSize(21, 22));
}

TEST_F(UcSndWordAssociationTest, CleanForgetsTheAudioFile) {
    item->setAudioFile(QStringLiteral("Sounds/Listening/cat.ogg"));
    EXPECT_EQ(item->AudioFile(), QStringLiteral("Sounds/Listening/cat.ogg"));
    item->Clean();
    EXPECT_EQ(item->AudioFile(), QString());
}

TEST(WordAssociation, AHostMovesTheFocusOnFromARightWordIntoTheNextItemsFirstOpenBox) {
    QWidget window;
    window.resize(400, 100);
    auto* first = new UcSndWordAssociation(&window);
    auto* second = new UcSndWordAssociation(&window);
    second->move(0, 36);
    window.show();
    QApplication::setActiveWindow(&window);
    for (auto* target : {first, second}) {
        target->Clean();
        target->setSolution(QStringLiteral("ox"));
    }
    first->setReference(QStringLiteral("1"));
    second->setReference(QStringLiteral("2"));
    // The first item has both boxes open; the second has box 1 given as o, so its first open box
    // is box 2.
    first->setPartString(QStringLiteral("__"));
    second->setPartString(QStringLiteral("o_"));
    QStringList activated;
    QObject::connect(first, &UcSndWordAssociation::Activated, first, [&](const QString& id) { activated << id; });
    QObject::connect(second, &UcSndWordAssociation::Activated, second, [&](const QString& id) { activated << id; });
    // Only the host's handler moves the focus on, and only when MoveOn is true.
    QObject::connect(first, &UcSndWordAssociation::Solved, first, [&](bool, bool MoveOn) {
        if (MoveOn) second->SetFocus();
    });
    first->SetFocus();
    for (const QString& c : {QStringLiteral("o"), QStringLiteral("x")}) {
        QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key_unknown, c, Qt::NoModifier);
    }
    // "1" appears twice, once from SetFocus and once more while typing in the first item, before
    // "2" from the host's SetFocus on the second.
    EXPECT_EQ(activated, (QStringList{QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("2")}));
    // The focus widget is the box's line edit, two parent levels below the UcLetter, so the check
    // climbs twice to reach box 2 of the second item.
    EXPECT_EQ(QApplication::focusWidget()->parentWidget()->parentWidget(), second->UcLetter1(2));
}

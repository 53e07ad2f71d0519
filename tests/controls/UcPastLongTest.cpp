/*
 * Tests the practice-mode gap-fill item: a sentence label, a two-line answer box and a status cell
 * that either checks the box's text or reveals the solution. Most tests reset the fixture's item
 * with Clean, which clears the state and the box but keeps the values, and then set a new solution
 * for each case. An answer goes in through SetBox or Answer and is checked with Enter. The outcome
 * is read from the Solved signal's pair of flags, the box text afterwards and a comparison of the
 * cell's picture. A solution is a semicolon-separated list of alternatives, and "0" is the answer
 * of no word.
 */
#include "controls/UcPastLong.h"
#include "controls/ControlFactory.h"
#include "controls/Palette.h"

#include "AnswerItemTestSupport.h"
#include "ControlTestSupport.h"
#include "support/CutTexts.h"
#include "support/TableRows.h"

#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

using namespace controltest;
using namespace itemtest;

namespace {

// Item numbered 12 whose single right answer is "has lived"; it has the focus, so Enter and typing
// reach its box.
class UcPastLongTest : public ItemTest<UcPastLong> {
protected:
    void SetUp() override {
        ItemTest::SetUp();
        item->setNumber(12);
        item->setQuestion(QStringLiteral("She ___ (live) in Dublin since 2000."));
        item->setSolution(QStringLiteral("has lived"));
        item->SetFocus();
    }

    QString Box() const { return item->TextBox()->toPlainText(); }
    void SetBox(const QString& text) { item->TextBox()->setPlainText(text); }

    // Compares the drawn cell with the expected 27 by 38 picture for a state; white chooses
    // whether the expected back is white, as Cell()->WhiteBack() reports it.
    bool CellShows(ItemState state, bool white) {
        return SameImage(Picture(Cell()), ExpectedCell(QSize(27, 38), 0, state, white));
    }
};

} // namespace

// The size is fixed, so resize(300, 100) is ignored. The box spans x 435 to 602, the cell x 604 to
// 630, and the cell's 38 rows from y 1 match the box's height.
TEST_F(UcPastLongTest, IsAFixedTwoLineRowWithAStatusCellAsHighAsItsBoxes) {
    item->resize(300, 100);
    EXPECT_EQ(item->size(), QSize(632, 40));
    EXPECT_EQ(item->TextBox()->geometry(), QRect(435, 3, 168, 35));
    EXPECT_EQ(Cell()->geometry(), QRect(604, 1, 27, 38));
    const QImage picture = Picture(item);
    for (const int x : {0, 29, 432, 603, 631}) {
        EXPECT_EQ(picture.pixelColor(x, 20), Bgr(Palette::Grey)) << "frame line at " << x;
    }
    EXPECT_EQ(picture.pixelColor(1, 38), Bgr(Palette::White));
    EXPECT_EQ(picture.pixelColor(604, 38), Bgr(Palette::BlueGrey));

    // The first text line lies near y 3, and the band from y 21 holds the second; a third line
    // would fall below the 40-pixel row.
    item->setQuestion(QStringLiteral("A sentence long enough to need a second line in the box of the sentence, and "
                                     "a third that is cut off by the label"));
    EXPECT_TRUE(ShowsText(Picture(item), QRect(32, 21, 400, 14))) << "a second line shows";

    // The factory gets no parent here, so unique_ptr deletes the control.
    std::unique_ptr<QWidget> made(ControlFactory::Create(QStringLiteral("tvObjDemo.UcPastLong")));
    EXPECT_STREQ(made->metaObject()->className(), "UcPastLong");
}

// Checks that a right first answer replaces the box with the whole list. The alternatives are
// joined by ", ", and the <u>-marked one shows as "Had gone" with a capital first letter. The
// handler copies the box when Solved fires, which shows the text was replaced before the signal.
TEST_F(UcPastLongTest, ARightAnswerAtTheFirstTryShowsTheSolutionAsARevealShowsIt) {
    item->setSolution(QStringLiteral("went;<u>had gone"));
    QSignalSpy solved(item, &UcPastLong::Solved);
    QString textInHandler;
    QObject::connect(item, &UcPastLong::Solved, item, [&] { textInHandler = Box(); });
    Answer(QStringLiteral("Had Gone"));
    EXPECT_EQ(textInHandler, QStringLiteral("went, Had gone")) << "a readable list, before Solved";
    EXPECT_EQ(Raised(solved), (Solved{{true, true}}));
    EXPECT_TRUE(CellShows(ItemState::Right, true));
}

// A list of alternatives longer than the box's two lines: the first ones that fit, each whole, and a no-word
// alternative as the learner types it, whether the solution is asked for or a right answer gives way to it.
TEST_F(UcPastLongTest, ALongListShowsItsFirstWholeAlternativesAfterARevealAndAfterARightAnswer) {
    // Six alternatives, more than two box lines can hold; the first is the no-word alternative.
    const QString solution = QStringLiteral(
        "0;not in the least;not at all;by no means whatsoever;under no circumstances at all;in no way whatsoever");
    // The full list as a reveal would write it, with "0" shown as "-"; a shown text must be a
    // prefix of this that ends where an alternative ends.
    const QString whole = QStringLiteral(
        "-,not in the least,not at all,by no means whatsoever,under no circumstances at all,in no way whatsoever");
    const struct {
        const char* what;
        QString typed; // empty: the solution is asked for
    } cases[] = {{"reveal", QString()}, {"right answer", QStringLiteral("not at all")}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        item->Clean();
        item->setSolution(solution);
        if (c.typed.isEmpty()) {
            ClickStatus();
        } else {
            Answer(c.typed);
            EXPECT_EQ(item->State(), ItemState::Right);
        }
        const QString shown = Box();
        EXPECT_TRUE(shown.startsWith(QStringLiteral("-,not in the least"))) << shown.toStdString();
        EXPECT_LT(shown.size(), whole.size()) << shown.toStdString();
        // Appending "," proves the cut falls between alternatives; a cut inside one would not be
        // followed by a comma in whole.
        EXPECT_TRUE(whole.startsWith(shown + QStringLiteral(","))) << "whole alternatives: " << shown.toStdString();
        // No line of the box is clipped at its edge.
        EXPECT_TRUE(testsupport::CutTexts(*item->TextBox()).isEmpty()) << shown.toStdString();
    }
}

// A right answer typed as an alternative the cut list would leave out is shown among the alternatives.
TEST_F(UcPastLongTest, ARightAnswerTheCutListWouldLeaveOutStandsFirstInIt) {
    item->setQuestion(QStringLiteral("Your parents have a car, ___"));
    const QString solution =
        QStringLiteral("don't they;haven't they;do they not;have they not;have your parents not;don't your parents");
    item->setSolution(solution);
    // The reveal is taken first only to confirm this alternative lies beyond the cut.
    ClickStatus();
    ASSERT_FALSE(Box().contains(QStringLiteral("have your parents not"))) << "the cut leaves it out";
    item->Clean();
    item->setSolution(solution);
    Answer(QStringLiteral("have your parents not"));
    EXPECT_EQ(item->State(), ItemState::Right);
    // The typed alternative moves to the front and the others follow in solution order.
    EXPECT_TRUE(Box().startsWith(QStringLiteral("have your parents not, don't they"))) << Box().toStdString();
    EXPECT_TRUE(testsupport::CutTexts(*item->TextBox()).isEmpty()) << Box().toStdString();
}

TEST_F(UcPastLongTest, AnEmptyBoxOrADashIsTheNoWordAnswer) {
    struct Case {
        QString solution;
        QString typed;
        bool right;
        QString shown;
    };
    // Cases, traced: with "0", an empty box or a lone dash with spaces around it is right and
    // shows "-". With "has lived", an empty box stays empty and "-" stays "-". Inside a comma
    // group, "-" or " -" matches "0", and the box then shows the solution list "had,0, x". A dash
    // inside a word ("well-known") is no no-word answer, case is ignored, and "10" is not read as
    // "0".
    const Case cases[] = {
        {QStringLiteral("0"), QString(), true, QStringLiteral("-")},
        {QStringLiteral("0"), QStringLiteral("-"), true, QStringLiteral("-")},
        {QStringLiteral("has lived"), QString(), false, QString()},
        {QStringLiteral("has lived"), QStringLiteral("-"), false, QStringLiteral("-")},
        {QStringLiteral("had,0;x"), QStringLiteral("had,-"), true, QStringLiteral("had,0, x")},
        {QStringLiteral("had,0;x"), QStringLiteral("had, -"), true, QStringLiteral("had,0, x")},
        {QStringLiteral("0,went;x"), QStringLiteral("- ,went"), true, QStringLiteral("0,went, x")},
        {QStringLiteral("0"), QStringLiteral("- "), true, QStringLiteral("-")},
        {QStringLiteral("0"), QStringLiteral(" - "), true, QStringLiteral("-")},
        {QStringLiteral("well-known"), QStringLiteral("Well-Known"), true, QStringLiteral("well-known")},
        {QStringLiteral("10"), QStringLiteral("10"), true, QStringLiteral("10")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testsupport::RowName(cases, c));
        item->Clean();
        item->setSolution(c.solution);
        SetBox(c.typed);
        QSignalSpy solved(item, &UcPastLong::Solved);
        Enter();
        ASSERT_EQ(solved.count(), 1);
        EXPECT_EQ(solved.at(0).at(0).toBool(), c.right) << c.solution.toStdString() << " / " << c.typed.toStdString();
        EXPECT_EQ(Box(), c.shown) << c.solution.toStdString() << " / " << c.typed.toStdString();
    }
}

TEST_F(UcPastLongTest, RemovePunctionationAtEndDropsOneFinalMarkOfTheAnswer) {
    struct Case {
        bool remove;
        QString solution;
        QString typed;
        bool right;
    };
    // The comparison drops one final mark by itself and the flag allows one more, so "?." passes
    // only with the flag and "?.," fails even with it. A typographic apostrophe matches the
    // straight one.
    const Case cases[] = {
        {true, QStringLiteral("isn't it"), QStringLiteral("isn't it?"), true},
        {false, QStringLiteral("isn't it"), QStringLiteral("isn't it?"), true}, // the comparison drops one itself
        {true, QStringLiteral("isn't it"), QStringLiteral("isn't it?."), true}, // one here, one there
        {false, QStringLiteral("isn't it"), QStringLiteral("isn't it?."), false},
        {true, QStringLiteral("isn't it"), QStringLiteral("isn't it?.,"), false},
        {true, QStringLiteral("isn't it"), QStringLiteral("isn\u2019t it?"), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testsupport::RowName(cases, c));
        item->Clean();
        item->setRemovePunctionationAtEnd(c.remove);
        item->setSolution(c.solution);
        SetBox(c.typed);
        QSignalSpy solved(item, &UcPastLong::Solved);
        Enter();
        ASSERT_EQ(solved.count(), 1);
        EXPECT_EQ(solved.at(0).at(0).toBool(), c.right) << c.typed.toStdString() << (c.remove ? " removing" : "");
    }
}

// A wrong answer gives {false,false} and a Wrong cell on a non-white back. A right answer after it
// gives {true,true} and a Corrected cell, but unlike a first-try right answer the learner's text
// stays in the box.
TEST_F(UcPastLongTest, AWrongAnswerStaysAsTypedUnselectedAndARightOneAfterItToo) {
    QSignalSpy solved(item, &UcPastLong::Solved);
    Answer(QStringLiteral("lived"));
    EXPECT_EQ(Box(), QStringLiteral("lived"));
    EXPECT_FALSE(item->TextBox()->textCursor().hasSelection());
    EXPECT_TRUE(CellShows(ItemState::Wrong, false));
    SetBox(QStringLiteral("HAS LIVED"));
    Enter();
    EXPECT_EQ(Box(), QStringLiteral("HAS LIVED"));
    EXPECT_EQ(Raised(solved), (Solved{{false, false}, {true, true}}));
    EXPECT_TRUE(CellShows(ItemState::Corrected, true));
}

TEST_F(UcPastLongTest, ARevealShowsOnlyANoWordAlternativeAsADashAndEveryCheckAfterItRaisesAgain) {
    struct Case {
        QString solution;
        QString revealed;
        QString putBack;
    };
    // Revealed text against what a later check puts back. "0" reveals "-" and puts back nothing;
    // "0;not" reveals "-,not" and puts back "0, not"; "had,0" reveals "had,-" and puts back "had".
    // The <u> alternative is capitalised in both.
    const Case cases[] = {
        {QStringLiteral("0"), QStringLiteral("-"), QString()},
        {QStringLiteral("0;not"), QStringLiteral("-,not"), QStringLiteral("0, not")},
        {QStringLiteral("had,0"), QStringLiteral("had,-"), QStringLiteral("had")},
        {QStringLiteral("10"), QStringLiteral("10"), QStringLiteral("10")},
        {QStringLiteral("in 2000; <u>since 2000"), QStringLiteral("in 2000, Since 2000"),
         QStringLiteral("in 2000, Since 2000")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testsupport::RowName(cases, c));
        item->Clean();
        item->setSolution(c.solution);
        // The spy is created before the reveal, so its first {false,true} comes from the click;
        // the two Enters add the other two.
        QSignalSpy solved(item, &UcPastLong::Solved);
        ClickStatus();
        EXPECT_EQ(Box(), c.revealed) << c.solution.toStdString();
        EXPECT_TRUE(CellShows(ItemState::Corrected, true));
        QStringList textsInHandler;
        // The handler is connected after the reveal, so it records only the two Enters. The first
        // still sees "typed over" and the second sees the put-back text, so each check signals
        // before it restores the solution.
        const auto connection = QObject::connect(item, &UcPastLong::Solved, item, [&] { textsInHandler << Box(); });
        SetBox(QStringLiteral("typed over"));
        Enter();
        Enter();
        QObject::disconnect(connection);
        EXPECT_EQ(Raised(solved), (Solved{{false, true}, {false, true}, {false, true}})) << c.solution.toStdString();
        EXPECT_EQ(Box(), c.putBack) << c.solution.toStdString();
        EXPECT_EQ(textsInHandler, (QStringList{QStringLiteral("typed over"), c.putBack}))
            << "Solved comes before the solution is put back";
    }
}

TEST_F(UcPastLongTest, OnceRightTheBoxTakesNoMoreAndNothingChecksOrReveals) {
    // With "0", Enter on the empty box is right at once and the box shows "-".
    item->setSolution(QStringLiteral("0"));
    QSignalSpy solved(item, &UcPastLong::Solved);
    Enter();
    ASSERT_EQ(item->State(), ItemState::Right);
    item->TextBox()->moveCursor(QTextCursor::End);
    Enter();
    Type(QStringLiteral("x"));
    EXPECT_EQ(Box(), QStringLiteral("-")) << "neither a line break nor typing";
    ClickStatus();
    // A second click low in the cell, away from the point ClickStatus uses; neither click raises
    // Solved nor changes the state.
    QTest::mouseClick(Cell(), Qt::LeftButton, Qt::NoModifier, QPoint(13, 30));
    EXPECT_EQ(solved.count(), 1);
    EXPECT_EQ(item->State(), ItemState::Right);
}

// Clean clears the state, the cell picture, its white back, the box and Counted. The question, the
// flag, the reference and the number survive it. Only the number is still drawn.
TEST_F(UcPastLongTest, CleanTakesTheSentenceOffTheScreenButKeepsTheValues) {
    item->setRemovePunctionationAtEnd(true);
    item->setReference(QStringLiteral("G4"));
    Answer(QStringLiteral("lived"));
    item->setCounted(true);
    item->Clean();
    EXPECT_EQ(item->State(), ItemState::Open);
    EXPECT_EQ(Cell()->Picture(), ItemState::Open);
    EXPECT_FALSE(Cell()->WhiteBack());
    EXPECT_EQ(Box(), QString());
    EXPECT_FALSE(item->Counted());
    EXPECT_EQ(item->Question(), QStringLiteral("She ___ (live) in Dublin since 2000."));
    EXPECT_TRUE(item->RemovePunctionationAtEnd());
    EXPECT_EQ(item->Reference(), QStringLiteral("G4"));
    EXPECT_EQ(item->Number(), 12);
    const QImage picture = Picture(item);
    EXPECT_FALSE(ShowsText(picture, QRect(30, 1, 402, 38))) << "the sentence is gone";
    EXPECT_TRUE(ShowsText(picture, QRect(1, 3, 28, 35))) << "the number stays";
}

TEST_F(UcPastLongTest, TheBoxGettingTheFocusRaisesActivatedAndShowsMarkupAsText) {
    // Another widget holds the focus first, so SetFocus is a real focus change into the box and
    // Activated fires exactly once.
    QPlainTextEdit before(&window);
    before.show();
    before.setFocus();
    QSignalSpy activated(item, &UcPastLong::Activated);
    item->SetFocus();
    EXPECT_EQ(activated.count(), 1);
    // The tags and the ampersand are compared and shown as plain characters, not as rich text.
    item->setSolution(QStringLiteral("<b>x</b> & y"));
    Answer(QStringLiteral("<b>x</b> & y"));
    EXPECT_EQ(Box(), QStringLiteral("<b>x</b> & y"));
    EXPECT_EQ(item->State(), ItemState::Right);
}

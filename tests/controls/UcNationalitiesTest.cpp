/*
 * Exercises UcNationalities, a fixed-size table row made of a number cell, a column-1 text, a
 * column-2 answer box (TextBox2), a column-3 answer box (TextBox) and a status cell, together with
 * the header mode that turns the row into a title row. The fixture, built on ItemTest, fills the
 * row as the screen does and gives it focus. Tests type keys into the boxes or set their texts
 * directly, then check the Solved and SetReference signals, the focus and selection, the state,
 * the cell picture and the box texts. They cover the Enter and Tab flow between the columns,
 * wrong, right and corrected checks, how solution lists are shown, what Clean keeps, the header's
 * titles and inputs, and awkward or long texts.
 */
#include "controls/UcNationalities.h"
#include "controls/ControlFactory.h"
#include "controls/Palette.h"

#include "AnswerItemTestSupport.h"
#include "ControlTestSupport.h"
#include "support/CutTexts.h"
#include "support/TableRows.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

using namespace controltest;
using namespace itemtest;

namespace {

// A row of the three-column table as the screen fills it, with the focus in the row.
class UcNationalitiesTest : public ItemTest<UcNationalities> {
protected:
    void SetUp() override {
        ItemTest::SetUp();
        // Present fills column 1, Solution2 is column 2's solution, Solution is column 3's, and
        // Reference is the value SetReference carries. SetFocus comes last, so focus lands in the
        // column-2 box.
        item->setNumber(2);
        item->setPresent(QStringLiteral("Paris"));
        item->setSolution2(QStringLiteral("France"));
        item->setSolution(QStringLiteral("French"));
        item->setReference(QStringLiteral("17"));
        item->SetFocus();
    }

    void Type2(const QString& text) { QTest::keyClicks(item->TextBox2(), text); }
    void Enter2() { QTest::keyClick(item->TextBox2(), Qt::Key_Return); }
    // setText goes around key handling, so filling the boxes never triggers the Enter or Tab logic
    // and never raises a signal.
    void Fill(const QString& column2, const QString& column3) {
        item->TextBox2()->setText(column2);
        item->TextBox()->setText(column3);
    }
    QStringList Boxes() const { return {item->TextBox2()->text(), item->TextBox()->text()}; }

    // The header row the screen places above the rows.
    UcNationalities* Header() {
        // The header is placed below the row at y 46. Its solutions are written before
        // setIsHeader, because titles are copied only when IsHeader is written.
        auto* header = new UcNationalities(&window);
        header->move(10, 46);
        header->show();
        header->setSolution(QStringLiteral("Nationality"));
        header->setSolution2(QStringLiteral("Country"));
        header->setPresent(QStringLiteral("City"));
        header->setIsHeader(true);
        return header;
    }
};

} // namespace

TEST_F(UcNationalitiesTest, IsAFixedGreyRowOfFiveCellsWithTwoAnswerBoxes) {
    item->resize(700, 50);
    // The row keeps a size of 632x24 whatever size is asked for. Height reports 24 * 15 = 360.
    EXPECT_EQ(item->size(), QSize(632, 24));
    EXPECT_EQ(item->Height(), 24 * 15);
    EXPECT_EQ(item->TextBox2()->parentWidget()->geometry(), QRect(221, 3, 191, 19));
    EXPECT_EQ(item->TextBox2()->geometry(), QRect(0, 0, 191, 19));
    EXPECT_EQ(item->TextBox()->parentWidget()->geometry(), QRect(415, 3, 185, 19));
    EXPECT_EQ(item->TextBox()->geometry(), QRect(0, 0, 185, 19));
    EXPECT_EQ(Cell()->geometry(), QRect(604, 1, 27, 22));
    const QImage picture = Picture(item);
    // Grey at x 0, 29, 218, 412, 603 and 631 marks the six grid lines around the number, column-1,
    // column-2, column-3 and status cells. The white points sit just inside each cell's corners.
    for (const int x : {0, 29, 218, 412, 603, 631}) {
        EXPECT_EQ(picture.pixelColor(x, 12), Bgr(Palette::Grey)) << "grid line at " << x;
    }
    for (const QPoint white : {QPoint(1, 1), QPoint(28, 22), QPoint(30, 1), QPoint(217, 22), QPoint(219, 1),
                               QPoint(411, 22), QPoint(413, 1), QPoint(602, 22)}) {
        EXPECT_EQ(picture.pixelColor(white), Bgr(Palette::White)) << white.x() << "," << white.y();
    }
    EXPECT_EQ(picture.pixelColor(604, 1), Bgr(Palette::BlueGrey));
    EXPECT_TRUE(ShowsText(picture, QRect(1, 3, 28, 19))) << "the number";
    EXPECT_TRUE(ShowsText(picture, QRect(32, 3, 185, 19))) << "column 1";
    EXPECT_TRUE(item->TextBox2()->hasFocus()) << "the row's focus goes to column 2";

    std::unique_ptr<QWidget> made(ControlFactory::Create(QStringLiteral("tvObjDemo.UcNationalities")));
    EXPECT_STREQ(made->metaObject()->className(), "UcNationalities");
}

TEST_F(UcNationalitiesTest, EnterInColumnTwoMovesOnToAnEmptyColumnThreeWithoutAnyCheck) {
    QSignalSpy solved(item, &UcNationalities::Solved);
    QSignalSpy reference(item, &UcNationalities::SetReference);
    Type2(QStringLiteral("Spain"));
    // Enter in column 2 raises no Solved and leaves the state Open. It moves focus to column 3,
    // whose gaining focus raises SetReference with "17". The Return key adds no text.
    Enter2();
    EXPECT_EQ(solved.count(), 0);
    EXPECT_TRUE(item->TextBox()->hasFocus());
    ASSERT_EQ(reference.count(), 1);
    EXPECT_EQ(reference.at(0).at(0).toString(), QStringLiteral("17"));
    EXPECT_EQ(item->State(), ItemState::Open);
    EXPECT_EQ(Boxes(), (QStringList{QStringLiteral("Spain"), QString()})) << "the key typed nothing";

    // Focusing the column-2 box raises SetReference again, so each box raises it when it gains
    // focus.
    item->TextBox2()->setFocus();
    EXPECT_EQ(reference.count(), 2) << "each box raises it";
    item->TextBox()->setText(QStringLiteral("x"));
    // Tab in column 2 checks the row only when column 3 already holds text.
    QTest::keyClick(item->TextBox2(), Qt::Key_Tab);
    EXPECT_EQ(solved.count(), 1) << "with column 3 filled, Tab in column 2 checks the row";
}

TEST_F(UcNationalitiesTest, AWrongCheckFocusesTheFirstWrongBoxFromTheLeftWithItsTextSelected) {
    struct Case {
        const char* what;
        QString column2;
        QString column3;
        int focused; // 2 or 3
    };
    const Case cases[] = {
        {"column 2 empty", QString(), QStringLiteral("French"), 2},
        {"column 2 right, column 3 wrong", QStringLiteral("france"), QStringLiteral("Frank"), 3},
        {"both wrong", QStringLiteral("Spain"), QStringLiteral("Spanish"), 2},
        {"column 2 wrong, column 3 right", QStringLiteral("Spain"), QStringLiteral("French"), 2},
    };
    for (const Case& c : cases) {
        // Clean empties Solution but keeps Solution2, so Solution is written again before each
        // case.
        item->Clean();
        item->setSolution(QStringLiteral("French"));
        Fill(c.column2, c.column3);
        QSignalSpy solved(item, &UcNationalities::Solved);
        bool focusMovedInHandler = false;
        // The connection is kept so that it can be removed before the next case; otherwise
        // handlers from earlier cases would pile up on the same item. The handler records whether
        // either box already had a selection when Solved was emitted.
        const auto connection = QObject::connect(item, &UcNationalities::Solved, item, [&] {
            focusMovedInHandler = item->TextBox2()->hasSelectedText() || item->TextBox()->hasSelectedText();
        });
        item->TextBox()->setFocus();
        Enter();
        QObject::disconnect(connection);
        // A wrong check raises one Solved as {0, false}. Focus and selection move only after the
        // handler has run, to the first wrong box from the left. "france" against "France" counts
        // as right, so case is ignored.
        EXPECT_EQ(Raised(solved), (Solved{{0, false}})) << c.what;
        EXPECT_FALSE(focusMovedInHandler) << c.what << ": the host's handler runs first";
        EXPECT_EQ(item->State(), ItemState::Wrong) << c.what;
        QLineEdit* box = c.focused == 2 ? item->TextBox2() : item->TextBox();
        EXPECT_TRUE(box->hasFocus()) << c.what;
        EXPECT_EQ(box->selectedText(), box->text()) << c.what;
        EXPECT_EQ(Boxes(), (QStringList{c.column2, c.column3})) << c.what << ": typed texts stay";
    }
    EXPECT_TRUE(SameImage(Picture(Cell()), ExpectedCell(QSize(27, 22), 0, ItemState::Wrong, false)));
}

TEST_F(UcNationalitiesTest, ARightRowAtTheFirstTryShowsBothSolutionsAndTakesNothingMore) {
    // Solution2 holds ";"-separated alternatives, one with markup; Solution holds ","-separated
    // ones.
    item->setSolution2(QStringLiteral("France; <u>the french republic"));
    item->setSolution(QStringLiteral("French, Frenchman"));
    QSignalSpy solved(item, &UcNationalities::Solved);
    QStringList boxesInHandler;
    QObject::connect(item, &UcNationalities::Solved, item, [&] { boxesInHandler = Boxes(); });
    // "the French Republic." matches "the french republic" once case, the markup tag and the
    // trailing full stop are set aside.
    Type2(QStringLiteral("the French Republic."));
    QTest::keyClick(item->TextBox2(), Qt::Key_Tab);
    QTest::keyClicks(item->TextBox(), QStringLiteral("frenchman"));
    Enter();
    EXPECT_EQ(Raised(solved), (Solved{{1, true}}));
    EXPECT_EQ(item->State(), ItemState::Right);
    EXPECT_TRUE(SameImage(Picture(Cell()), ExpectedCell(QSize(27, 22), 0, ItemState::Right, false)));
    // The handler sees the shown solutions rather than the typed texts. Column 2 shows both ";"
    // alternatives as "France, The french republic", with the second starting upper case. Column 3
    // shows only the first "," alternative, "French".
    const QStringList shown{QStringLiteral("France, The french republic"), QStringLiteral("French")};
    EXPECT_EQ(boxesInHandler, shown) << "\";\" alternatives all, \",\" ones the first";

    // Once the row is right, Enter, Enter2 and a status click raise nothing and write no solution
    // back over the new texts.
    Fill(QStringLiteral("x"), QStringLiteral("y"));
    Enter();
    Enter2();
    ClickStatus();
    EXPECT_EQ(solved.count(), 1);
    EXPECT_EQ(Boxes(), (QStringList{QStringLiteral("x"), QStringLiteral("y")})) << "nothing put back";
}

TEST_F(UcNationalitiesTest, ShowingTheSolutionCorrectsTheRowFromAnyStateButRight) {
    QSignalSpy solved(item, &UcNationalities::Solved);
    // A status click from Open raises {0, true}, sets Corrected and fills both boxes with their
    // solutions.
    ClickStatus();
    EXPECT_EQ(Raised(solved), (Solved{{0, true}}));
    EXPECT_EQ(item->State(), ItemState::Corrected);
    EXPECT_EQ(Boxes(), (QStringList{QStringLiteral("France"), QStringLiteral("French")}));
    EXPECT_TRUE(SameImage(Picture(Cell()), ExpectedCell(QSize(27, 22), 0, ItemState::Corrected, false)));

    // After Corrected, a wrong Enter puts the solutions back without raising Solved. A further
    // status click raises Solved again.
    Fill(QStringLiteral("Spain"), QStringLiteral("French"));
    Enter();
    EXPECT_EQ(Boxes(), (QStringList{QStringLiteral("France"), QStringLiteral("French")})) << "put back";
    EXPECT_EQ(solved.count(), 1) << "quietly";
    ClickStatus();
    EXPECT_EQ(Raised(solved), (Solved{{0, true}, {0, true}})) << "again from Corrected";

    item->Clean();
    item->setSolution(QStringLiteral("French"));
    Fill(QStringLiteral("Spain"), QStringLiteral("French"));
    Enter();
    ClickStatus();
    EXPECT_EQ(Raised(solved).back(), (std::pair<int, bool>{0, true})) << "from the Wrong picture";
    EXPECT_EQ(item->State(), ItemState::Corrected);

    item->Clean();
    item->setSolution(QStringLiteral("French"));
    Fill(QStringLiteral("Spain"), QStringLiteral("French"));
    Enter();
    // A right answer after a wrong one raises {1, true} but ends in Corrected, not Right.
    Fill(QStringLiteral("France"), QStringLiteral("french"));
    Enter();
    EXPECT_EQ(Raised(solved).back(), (std::pair<int, bool>{1, true})) << "right after wrong";
    EXPECT_EQ(item->State(), ItemState::Corrected);
    EXPECT_TRUE(SameImage(Picture(Cell()), ExpectedCell(QSize(27, 22), 0, ItemState::Corrected, false)));
}

TEST_F(UcNationalitiesTest, CleanEmptiesTheRowsTextsButKeepsColumnTwoAndTheNumber) {
    // ShowAllSolution is set before the check so the test can show that Clean keeps it.
    item->setShowAllSolution(true);
    Fill(QStringLiteral("France"), QStringLiteral("French"));
    Enter();
    item->setCounted(true);
    // Clean resets the state, the cell, the box texts, Counted, Solution, Present and Reference.
    // It keeps Solution2, Number and ShowAllSolution.
    item->Clean();
    EXPECT_EQ(item->State(), ItemState::Open);
    EXPECT_EQ(Cell()->Picture(), ItemState::Open);
    EXPECT_EQ(Boxes(), (QStringList{QString(), QString()}));
    EXPECT_FALSE(item->Counted());
    EXPECT_EQ(item->Solution(), QString());
    EXPECT_EQ(item->Present(), QString());
    EXPECT_EQ(item->Reference(), QString());
    EXPECT_FALSE(ShowsText(Picture(item), QRect(32, 3, 185, 19))) << "column 1 emptied";
    EXPECT_EQ(item->Solution2(), QStringLiteral("France"));
    EXPECT_EQ(item->Number(), 2);
    EXPECT_TRUE(item->ShowAllSolution());
}

TEST_F(UcNationalitiesTest, TheHeaderShowsTheTitlesBetweenGreyBlocksAndTakesNoInput) {
    UcNationalities* header = Header();
    EXPECT_TRUE(header->IsHeader());
    EXPECT_EQ(header->TextBox2()->text(), QStringLiteral("Country"));
    EXPECT_EQ(header->TextBox()->text(), QStringLiteral("Nationality"));
    const auto checkLook = [&](const char* when) {
        const QImage picture = Picture(header);
        // In header mode the number cell and the status cell, including the status cell's centre,
        // are filled LightGrey; only the grid line at x 29 stays Grey.
        for (const QPoint grey : {QPoint(0, 0), QPoint(28, 23), QPoint(604, 0), QPoint(631, 23), QPoint(615, 12)}) {
            EXPECT_EQ(picture.pixelColor(grey), Bgr(Palette::LightGrey)) << when << " " << grey.x() << "," << grey.y();
        }
        EXPECT_EQ(picture.pixelColor(29, 12), Bgr(Palette::Grey)) << when;
        EXPECT_TRUE(ShowsText(picture, QRect(32, 3, 185, 19))) << when << ": column 1's title";
        EXPECT_TRUE(ShowsText(picture, QRect(221, 3, 191, 19))) << when << ": column 2's title, navy";
        EXPECT_TRUE(ShowsText(picture, QRect(415, 3, 185, 19))) << when << ": column 3's title, navy";
    };
    checkLook("as a header");

    QSignalSpy solved(header, &UcNationalities::Solved);
    QSignalSpy reference(header, &UcNationalities::SetReference);
    // Focus requests, clicks on a box and on the status cell, and typed text ending in a carriage
    // return take no focus, raise no signal and change no title.
    header->SetFocus();
    QTest::mouseClick(header->TextBox(), Qt::LeftButton);
    QTest::mouseClick(header, Qt::LeftButton, Qt::NoModifier, QPoint(617, 11));
    QTest::keyClicks(header->TextBox2(), QStringLiteral("x\r"));
    EXPECT_FALSE(header->TextBox2()->hasFocus() || header->TextBox()->hasFocus());
    EXPECT_EQ(solved.count(), 0);
    EXPECT_EQ(reference.count(), 0);
    EXPECT_EQ(header->TextBox2()->text(), QStringLiteral("Country"));

    // After Clean and a hide and show, writing IsHeader twice must neither bring back the "?" nor
    // change the block.
    header->Clean();
    window.hide();
    window.show();
    header->setIsHeader(true);
    header->setIsHeader(true);
    EXPECT_TRUE(header->IsHeader());
    EXPECT_EQ(header->TextBox2()->text(), QStringLiteral("Country")) << "Solution2 outlives Clean";
    EXPECT_EQ(header->TextBox()->text(), QString()) << "Solution does not";
    const QImage again = Picture(header);
    EXPECT_EQ(again.pixelColor(615, 12), Bgr(Palette::LightGrey)) << "a cleaned header shows no \"?\"";
    EXPECT_EQ(again.pixelColor(29, 12), Bgr(Palette::Grey)) << "and its corner block does not grow";
}

TEST_F(UcNationalitiesTest, TheTitlesAreCopiedWhenIsHeaderIsWrittenAndLeavingTheHeaderKeepsThem) {
    auto* header = new UcNationalities(&window);
    header->show();
    header->setIsHeader(true);
    header->setSolution(QStringLiteral("Past Participle"));
    header->setSolution2(QStringLiteral("Past Simple"));
    // Solution written after setIsHeader(true) does not reach the box until IsHeader is written
    // again.
    EXPECT_EQ(header->TextBox()->text(), QString()) << "written too late";
    header->setIsHeader(false);
    EXPECT_FALSE(header->IsHeader());
    // Leaving header mode brings the white number cell back.
    EXPECT_EQ(Picture(header).pixelColor(1, 1), Bgr(Palette::White)) << "the number cell is back";
    header->setIsHeader(true);
    EXPECT_EQ(header->TextBox()->text(), QStringLiteral("Past Participle"));
    header->setIsHeader(false);
    // Leaving header mode keeps the copied title in the box, and Return then checks the row as
    // usual.
    EXPECT_EQ(header->TextBox()->text(), QStringLiteral("Past Participle"));
    QSignalSpy solved(header, &UcNationalities::Solved);
    header->TextBox()->setFocus();
    QTest::keyClick(header->TextBox(), Qt::Key_Return);
    EXPECT_EQ(solved.count(), 1) << "a row again";
}

TEST_F(UcNationalitiesTest, EachShowReturnsToOpenAndKeepsTheTypedTexts) {
    Fill(QStringLiteral("Spain"), QStringLiteral("x"));
    Enter();
    // Showing the window again resets the state and the cell to Open but keeps both typed texts.
    window.hide();
    window.show();
    EXPECT_EQ(item->State(), ItemState::Open);
    EXPECT_EQ(Cell()->Picture(), ItemState::Open);
    EXPECT_EQ(Boxes(), (QStringList{QStringLiteral("Spain"), QStringLiteral("x")}));
    EXPECT_FALSE(item->IsHeader());
}

TEST_F(UcNationalitiesTest, AwkwardAnswersAndSolutionsNeitherCrashNorMatchByAccident) {
    struct Case {
        QString solution2;
        QString solution;
        QString column2;
        QString column3;
        bool success;
    };
    // Empty solutions match empty answers. Accented letters match across case. A transliteration
    // does not match. Markup and "&" survive the comparison. A straight and a typographic
    // apostrophe match. A 3000-character text matches across case.
    const Case cases[] = {
        {QString(), QString(), QString(), QString(), true},
        {QString(), QStringLiteral("x"), QString(), QStringLiteral("x"), true},
        {QStringLiteral("Espa\u00f1a"), QStringLiteral("espa\u00f1ol"), QStringLiteral("ESPA\u00d1A"),
         QStringLiteral("Espa\u00f1ol"), true},
        {QStringLiteral("\u0420\u043e\u0441\u0441\u0438\u044f"), QStringLiteral("x"), QStringLiteral("Rossiya"),
         QStringLiteral("x"), false},
        {QStringLiteral("<b>France</b>"), QStringLiteral("a & b"), QStringLiteral("<b>france</b>"),
         QStringLiteral("A & B"), true},
        {QStringLiteral("Cote d'Ivoire"), QStringLiteral("x"), QStringLiteral("Cote d\u2019Ivoire"),
         QStringLiteral("x"), true},
        {QStringLiteral("y").repeated(3000), QStringLiteral("x"), QStringLiteral("Y").repeated(3000),
         QStringLiteral("x"), true},
    };
    for (const Case& c : cases) {
        // RowName labels each case in failure messages.
        SCOPED_TRACE(testsupport::RowName(cases, c));
        item->Clean();
        item->setSolution2(c.solution2);
        item->setSolution(c.solution);
        Fill(c.column2, c.column3);
        QSignalSpy solved(item, &UcNationalities::Solved);
        Enter();
        // Each Enter on a filled row raises exactly one Solved, whose first argument is the
        // success flag.
        ASSERT_EQ(solved.count(), 1);
        EXPECT_EQ(solved.at(0).at(0).toBool(), c.success) << c.column2.left(12).toStdString();
    }
    item->Clean();
    // With both solutions null, showing the solution leaves both boxes empty.
    item->setSolution2(QString());
    ClickStatus();
    EXPECT_EQ(Boxes(), (QStringList{QString(), QString()})) << "Null solutions show as nothing";
}

TEST_F(UcNationalitiesTest, RapidKeysAfterARightRowGiveNoFurtherResult) {
    QSignalSpy solved(item, &UcNationalities::Solved);
    Fill(QStringLiteral("France"), QStringLiteral("French"));
    // Ten rounds of Enter in column 3, Enter in column 2 and a status click after a right row add
    // nothing to the single Solved.
    for (int i = 0; i < 10; ++i) {
        Enter();
        Enter2();
        ClickStatus();
    }
    EXPECT_EQ(Raised(solved), (Solved{{1, true}}));
}

// Whether a box shows its text from the first character, with the cursor there: a text wider than the box is
// scrolled as far as the cursor needs when the box paints.
static bool ShowsFromItsStart(QLineEdit* box) {
    // grab paints the box, which updates its scroll offset. A cursor rectangle starting within 2
    // pixels of the left edge means the box is not scrolled.
    box->grab();
    return box->inputMethodQuery(Qt::ImCursorRectangle).toRect().left() <= 2;
}

TEST_F(UcNationalitiesTest, ShownSolutionsAndTitlesReadFromTheirFirstCharacter) {
    const QString countries = QStringLiteral("The Netherlands; Netherlands; Holland; the Kingdom of the Netherlands");
    const QString people = QStringLiteral("Dutch; Netherlandish; Hollandish; Dutchman; Dutchwoman; Dutch people");
    const auto longRow = [&] {
        item->Clean();
        item->setSolution2(countries);
        item->setSolution(people);
    };

    // Right at the first try: the boxes show the alternatives typed, then the first others that fit.
    longRow();
    // The typed "Holland" must stand first in the shown column-2 text even though it is third in
    // the stored list.
    Type2(QStringLiteral("Holland"));
    QTest::keyClick(item->TextBox2(), Qt::Key_Tab);
    QTest::keyClicks(item->TextBox(), QStringLiteral("Dutch people"));
    Enter();
    ASSERT_EQ(item->State(), ItemState::Right);
    EXPECT_TRUE(item->TextBox2()->text().startsWith("Holland"));
    EXPECT_TRUE(ShowsFromItsStart(item->TextBox2()));
    EXPECT_TRUE(ShowsFromItsStart(item->TextBox()));

    // Shown on request, and again after a wrong try.
    longRow();
    ClickStatus();
    EXPECT_TRUE(ShowsFromItsStart(item->TextBox2()));
    EXPECT_TRUE(ShowsFromItsStart(item->TextBox()));
    // The doubled typed text in column 3 is longer than the box. After the solutions are put back,
    // both boxes must still read from their first character.
    Fill(QStringLiteral("Belgium"), people.repeated(2));
    Enter();
    EXPECT_TRUE(ShowsFromItsStart(item->TextBox2())) << "put back";
    EXPECT_TRUE(ShowsFromItsStart(item->TextBox()));

    // Titles of a header.
    UcNationalities* header = Header();
    header->setSolution(people);
    header->setSolution2(countries);
    // Writing IsHeader copies the long lists as titles, and both title boxes must also read from
    // their first character.
    header->setIsHeader(true);
    EXPECT_TRUE(ShowsFromItsStart(header->TextBox2()));
    EXPECT_TRUE(ShowsFromItsStart(header->TextBox()));
}

// Each column's box shows as many whole alternatives of a long list as it holds, in stored order, and none
// cut, whether the row was answered right or its solution was asked for; a right answer the cut would leave
// out stands first.
TEST_F(UcNationalitiesTest, ALongListShowsItsFirstWholeAlternativesInEachColumn) {
    const QString countries = QStringLiteral("Ireland; the Republic of Ireland; Republic of Ireland; Eire");
    const QString people = QStringLiteral("Irish; an Irishman or an Irishwoman; the Irish people; Gaelic");
    const struct {
        const char* what;
        bool reveal;
    } cases[] = {{"right at the first try", false}, {"solution shown", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        item->Clean();
        item->setSolution2(countries);
        item->setSolution(people);
        if (c.reveal) {
            ClickStatus();
        } else {
            Fill(QStringLiteral("Republic of Ireland"), QStringLiteral("the Irish people"));
            Enter();
            ASSERT_EQ(item->State(), ItemState::Right);
        }
        const struct {
            QLineEdit* box;
            QString whole;
            QString typed;
        } columns[] = {{item->TextBox2(), QStringLiteral("Ireland, the Republic of Ireland, Republic of Ireland, Eire"),
                        QStringLiteral("Republic of Ireland")},
                       {item->TextBox(),
                        QStringLiteral("Irish, an Irishman or an Irishwoman, the Irish people, Gaelic"),
                        QStringLiteral("the Irish people")}};
        for (const auto& column : columns) {
            const QString shown = column.box->text();
            // When the row is right, the typed alternative stands first, so dropping the first ",
            // " section leaves the stored ones. For example, "Republic of Ireland, Ireland, the
            // Republic of Ireland" becomes "Ireland, the Republic of Ireland", which the full list
            // must begin with followed by ", ".
            const QString stored = c.reveal ? shown : shown.section(QStringLiteral(", "), 1);
            EXPECT_TRUE(shown.size() < column.whole.size() && column.whole.startsWith(stored + QStringLiteral(", ")))
                << "first whole alternatives: " << shown.toStdString();
            EXPECT_TRUE(c.reveal || shown.startsWith(column.typed + QStringLiteral(", "))) << shown.toStdString();
            // An empty CutTexts result means no alternative in the box is cut off.
            EXPECT_TRUE(testsupport::CutTexts(*column.box).isEmpty()) << shown.toStdString();
        }
    }
}

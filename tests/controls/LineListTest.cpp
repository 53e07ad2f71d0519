/*
 * Tests the two line-list controls, UcMultiLineSmall and UcMultiLine. It covers their sizes, where
 * their rows sit, how paging clamps the rows shown, hover and lock colouring, keyboard locking
 * with a host that scrolls, accessibility, and how a bad line number is reported. Most tests set
 * state through the controls' setters, render the list with Picture, and read colours inside
 * LineRect or NumberRect with Shows or the white-scan helpers below. Signals (Click, LockedByKey,
 * ReturnKey) are recorded with QSignalSpy, so each check sees only the signals raised after its
 * spy was made.
 */
#include "common/mdlError.h"
#include "controls/ControlFactory.h"
#include "controls/LabelText.h"
#include "controls/Palette.h"
#include "controls/UcMultiLine.h"
#include "controls/UcMultiLineSmall.h"
#include "support/ScopedDialogSeams.h"

#include "ControlTestSupport.h"
#include "support/AccessibleTree.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace controltest;

namespace {

// Line k reads "line k", so any row's text shows which line it holds; a count of zero or less
// gives an empty list.
QStringList LineListNumbered(int count) {
    QStringList lines;
    for (int k = 1; k <= count; ++k) {
        lines << QStringLiteral("line %1").arg(k);
    }
    return lines;
}

// The rightmost column of area that is not the white field, -1 when it is all white.
int LineListRightmostInk(const QImage& picture, const QRect& area) {
    const QRgb white = Bgr(Palette::White).rgb();
    // Columns are scanned from right to left and each column from top to bottom, so the first
    // non-white pixel found lies in the rightmost inked column. A blank area costs a full scan.
    for (int x = area.right(); x >= area.left(); --x) {
        for (int y = area.top(); y <= area.bottom(); ++y) {
            if (picture.pixel(x, y) != white) {
                return x;
            }
        }
    }
    return -1;
}

// An area with right below left is also blank, because the scan loops never run.
bool Blank(const QImage& picture, const QRect& area) { return LineListRightmostInk(picture, area) < 0; }

// A window holding a selectable list the way a dialog sets one up: placed, rows, locking, top line, lines.
class LineListTest : public ::testing::Test {
protected:
    // Move and setWidth take twips at 15 per pixel, so this places the list at pixel (29, 58) and
    // makes it 430 px wide. The lines are set last, after the row count, locking and top line.
    void SetUp() override {
        screen.resize(700, 400);
        list = new UcMultiLineSmall(&screen);
        list->Move(15 * 29, 15 * 58);
        list->setWidth(15 * 430);
        list->setNoLines(10);
        list->setEnableLockedLine(true);
        list->setCurrentTopLine(1);
        list->setLines(LineListNumbered(30));
        screen.show();
    }

    // Two pixels in and nine down from the top-left of the row's 18 px text rectangle, so the
    // point falls inside the text and not in the gap between rows.
    QPoint RowPoint(int row) const { return list->LineRect(row).topLeft() + QPoint(2, 9); }
    // Each call renders again, so the colour checks see the list as it stands after the latest
    // pointer move or setter.
    bool Orange(int row) { return Shows(Picture(list), list->LineRect(row), Bgr(Palette::Orange)); }
    bool Navy(int row) { return Shows(Picture(list), list->LineRect(row), Bgr(Palette::Navy)); }

    QWidget screen;
    UcMultiLineSmall* list = nullptr;
};

} // namespace

// Height follows the rows as rows × 22 + 8 px. Ten rows give 228, four give 96, two give 52, and
// fourteen give 316. A count of -2 gives 8, as if there were no rows. Only the small list takes
// setWidth, and a width of 0 brings back its 580 px default.
TEST(LineListSizes, ANewListIsTenRowsHighAndEachListKeepsItsWidthRule) {
    QWidget screen;
    screen.resize(800, 600);
    auto* small = new UcMultiLineSmall(&screen);
    auto* passage = new UcMultiLine(&screen);
    for (LineList* list : {static_cast<LineList*>(small), static_cast<LineList*>(passage)}) {
        EXPECT_EQ(list->NoLines(), 10);
        EXPECT_EQ(list->CurrentTopLine(), 1);
        EXPECT_EQ(list->TotalLines(), 0);
        EXPECT_EQ(list->height(), 228);
        EXPECT_EQ(list->Height(), 228 * 15);
    }
    EXPECT_EQ(small->width(), 580);
    EXPECT_EQ(passage->width(), 575);
    small->setWidth(15 * 300);
    passage->setWidth(15 * 300);
    screen.show();
    EXPECT_EQ(small->width(), 300);
    EXPECT_EQ(passage->width(), 575);
    small->setWidth(0);
    EXPECT_EQ(small->width(), 580);

    small->setHeight(15 * 50);
    EXPECT_EQ(small->height(), 228) << "the height follows the rows";
    small->setNoLines(4);
    EXPECT_EQ(small->height(), 96);
    // ResizeAll changes the height without changing NoLines.
    small->ResizeAll(2);
    EXPECT_EQ(small->height(), 52);
    EXPECT_EQ(small->NoLines(), 4);
    small->setNoLines(0);
    EXPECT_EQ(small->NoLines(), 10);
    EXPECT_EQ(small->height(), 228);
    passage->setNoLines(14);
    EXPECT_EQ(passage->height(), 316);
    passage->setNoLines(-2);
    EXPECT_EQ(passage->height(), 8);

    // The list has a one-pixel grey frame around a white field: (0,0) and (579,227) are frame, and
    // (1,1) and (578,226) are inside it.
    const QImage picture = Picture(small);
    EXPECT_EQ(picture.pixelColor(0, 0), Bgr(Palette::Grey));
    EXPECT_EQ(picture.pixelColor(579, 227), Bgr(Palette::Grey));
    EXPECT_EQ(picture.pixelColor(1, 1), Bgr(Palette::White));
    EXPECT_EQ(picture.pixelColor(578, 226), Bgr(Palette::White));
}

// Rows are 22 px apart and start at y 5, so row 10 starts at 5 + 9×22 = 203 and number 3 at 5 +
// 2×22 = 49. In the small list the text starts at x 25, after an 18 px number box at x 3. In a 400
// px list that leaves 370 px of text.
TEST(LineListSizes, TheTextsOfEachListStartAndEndWhereItsRowsDo) {
    QWidget screen;
    auto* small = new UcMultiLineSmall(&screen);
    auto* passage = new UcMultiLine(&screen);
    small->setWidth(15 * 400);
    screen.show();
    EXPECT_EQ(small->LineRect(1), QRect(25, 5, 370, 18));
    EXPECT_EQ(small->LineRect(10), QRect(25, 203, 370, 18));
    EXPECT_EQ(small->NumberRect(3), QRect(3, 49, 18, 18));
    // The passage's text runs from x 7 across 575 − 10 = 565 px. ResizeAll narrows it to 553, and
    // setNoLines restores 565.
    EXPECT_EQ(passage->LineRect(2), QRect(7, 27, 565, 18));
    passage->ResizeAll(4);
    EXPECT_EQ(passage->LineRect(2).width(), 553) << "narrower after a resize";
    passage->setNoLines(12);
    EXPECT_EQ(passage->LineRect(2).width(), 565);
}

TEST_F(LineListTest, TheRowsShowTheLastFullPageWhileTheTopLineReadsAsWritten) {
    list->setCurrentTopLine(25);
    EXPECT_EQ(list->CurrentTopLine(), 25);
    EXPECT_EQ(list->Model().RowAt(1).text, QStringLiteral("line 21"));
    EXPECT_EQ(list->Model().RowAt(10).text, QStringLiteral("line 30"));
    list->setCurrentTopLine(22);
    EXPECT_EQ(list->Model().RowAt(1).text, QStringLiteral("line 21"));
    list->setCurrentTopLine(19);
    EXPECT_EQ(list->Model().RowAt(1).text, QStringLiteral("line 19"));
    EXPECT_EQ(list->Model().RowAt(10).text, QStringLiteral("line 28"));
    EXPECT_TRUE(Navy(10));
    list->setCurrentTopLine(-5);
    EXPECT_EQ(list->CurrentTopLine(), 1);

    // Asking for a line past the end returns an error text rather than failing.
    list->setLines(LineListNumbered(3));
    EXPECT_EQ(list->Line(3), QStringLiteral("line 3"));
    EXPECT_EQ(list->Line(4), QStringLiteral("Error cannot find the requested line"));
    const QImage picture = Picture(list);
    EXPECT_TRUE(Shows(picture, list->LineRect(3), Bgr(Palette::Navy)));
    // Three rows of text end at y 5 + 3×22 = 71. The checked band spans the next seven rows, less
    // the frame.
    EXPECT_TRUE(Blank(picture, QRect(2, 5 + 3 * 22, list->width() - 4, 7 * 22 - 4))) << "rows 4 to 10 show nothing";
}

TEST_F(LineListTest, NumbersFollowTheFirstLineShown) {
    list->setShowNumbers(true);
    list->setCurrentTopLine(3);
    const QImage picture = Picture(list);
    for (int row = 1; row <= 10; ++row) {
        EXPECT_EQ(!Blank(picture, list->NumberRect(row)), row == 3 || row == 8) << row;
    }
    list->setCurrentTopLine(25);
    const QImage lastPage = Picture(list);
    EXPECT_FALSE(Blank(lastPage, list->NumberRect(5))) << "line 25";
    EXPECT_TRUE(Blank(lastPage, list->NumberRect(1))) << "line 21";
    // Ink reaching within 2 px of the number box's right edge shows the number is right-aligned.
    EXPECT_GE(LineListRightmostInk(lastPage, list->NumberRect(10)), list->NumberRect(10).right() - 2)
        << "right-aligned";
}

// A click locks the row and colours it orange. Click carries the row and its text. The hover
// colour follows the pointer but never clears the lock colour. Clean() drops only the hover;
// Clean(true) also drops the lock colour but leaves LockedLine as it was.
TEST_F(LineListTest, AClickLocksTheRowAndHoverColoursOnlyTheRowUnderThePointer) {
    QSignalSpy clicks(list, &UcMultiLineSmall::Click);
    PointerMove(list, RowPoint(3));
    Click(list, RowPoint(3));
    EXPECT_TRUE(Orange(3));
    EXPECT_EQ(list->LockedLine(), 3);
    ASSERT_EQ(clicks.count(), 1);
    EXPECT_EQ(clicks.at(0).at(0).toInt(), 3);
    EXPECT_EQ(clicks.at(0).at(1).toString(), QStringLiteral("line 3"));

    PointerMove(list, RowPoint(4));
    EXPECT_TRUE(Orange(4));
    EXPECT_TRUE(Orange(3));
    EXPECT_FALSE(Navy(3));
    PointerMove(list, RowPoint(6));
    EXPECT_TRUE(Navy(4));
    EXPECT_TRUE(Orange(6));
    list->Clean();
    EXPECT_TRUE(Navy(6));
    EXPECT_TRUE(Orange(3));
    list->Clean(true);
    EXPECT_TRUE(Navy(3));
    EXPECT_FALSE(Orange(3));
    EXPECT_EQ(list->LockedLine(), 3);

    list->setCurrentTopLine(8);
    Click(list, RowPoint(2));
    ASSERT_EQ(clicks.count(), 2);
    EXPECT_EQ(clicks.at(1).at(0).toInt(), 2) << "the row, not the line";
    EXPECT_EQ(clicks.at(1).at(1).toString(), QStringLiteral("line 9"));
}

// Every point here lies outside all row text rectangles. Moving there clears the hover on row 5
// but leaves the lock on row 2 orange, and clicking there raises no Click.
TEST_F(LineListTest, ThePointerOffTheTextsDropsTheHoverButNotTheLock) {
    Click(list, RowPoint(2));
    const QPoint offText[] = {
        QPoint(0, 60),                              // the frame
        QPoint(40, 24),                             // between rows 1 and 2
        QPoint(10, RowPoint(5).y()),                // left of row 5's text
        QPoint(list->width() - 3, RowPoint(5).y()), // right of it
        QPoint(40, 225),                            // under the last row
    };
    for (const QPoint pos : offText) {
        PointerMove(list, RowPoint(5));
        ASSERT_TRUE(Orange(5));
        PointerMove(list, pos);
        EXPECT_FALSE(Orange(5)) << pos.x() << "," << pos.y();
        EXPECT_TRUE(Orange(2)) << pos.x() << "," << pos.y();
    }
    QSignalSpy clicks(list, &UcMultiLineSmall::Click);
    for (const QPoint pos : offText) {
        Click(list, pos);
    }
    // A press on one row and a release on another is not a click, so the lock stays on row 2.
    Press(list, RowPoint(4));
    Release(list, RowPoint(5));
    EXPECT_EQ(clicks.count(), 0) << "a click is a press and release on the same row";
    EXPECT_EQ(list->LockedLine(), 2);
}

// The host's arrow bar, which scrolls the rows three lines a step as both dialogs with the list do.
QMetaObject::Connection ScrollAsTheHostsBar(UcMultiLineSmall* list) {
    return QObject::connect(list, &UcMultiLineSmall::ScrollByKey, list, [list](bool up) {
        list->setCurrentTopLine(short(list->CurrentTopLine() + (up ? -3 : 3)));
    });
}

TEST_F(LineListTest, TheKeysLockTheLineAsAClickDoesWithTheHostScrollingTheRows) {
    struct Case {
        std::vector<Qt::Key> keys;
        bool hostScrolls;
        int line; // locked, 0 for none
        int row;
        short top;
        int lockedByKey;      // times raised
        const char* returned; // the caption ReturnKey raised, "" for none
    };
    const Case cases[] = {
        {{Qt::Key_Down}, true, 1, 1, 1, 1, ""},
        {{Qt::Key_Up}, true, 1, 1, 1, 1, ""},
        {{Qt::Key_Down, Qt::Key_Down, Qt::Key_Down}, true, 3, 3, 1, 3, ""},
        {{Qt::Key_Down, Qt::Key_Up, Qt::Key_Up}, true, 1, 1, 1, 1, ""},
        {{Qt::Key_End}, true, 30, 10, 22, 1, ""},
        {{Qt::Key_End, Qt::Key_Down}, true, 30, 10, 22, 1, ""},
        {{Qt::Key_End, Qt::Key_Up}, true, 29, 9, 22, 2, ""},
        {{Qt::Key_End, Qt::Key_Home}, true, 1, 1, 1, 2, ""},
        {{Qt::Key_End, Qt::Key_End}, false, 10, 10, 1, 2, ""},
        {{Qt::Key_Return}, true, 0, 0, 1, 0, ""},
        {{Qt::Key_Down, Qt::Key_Down, Qt::Key_Return}, true, 2, 2, 1, 2, "line 2"},
        {{Qt::Key_End, Qt::Key_Up, Qt::Key_Enter}, true, 29, 9, 22, 2, "line 29"},
        {{Qt::Key_Right, Qt::Key_Space, Qt::Key_A}, true, 0, 0, 1, 0, ""},
    };
    // The window must be active, or setFocus gives the list no focus and the hasFocus assertion
    // fails.
    QApplication::setActiveWindow(&screen);
    for (const Case& c : cases) {
        std::string typed = c.hostScrolls ? "" : "no scrolling host: ";
        for (const Qt::Key key : c.keys) typed += QTest::toString(key) + std::string(" ");
        // The reset clears the lock colour, the lock and the scroll, so no case inherits state
        // from the one before it.
        list->Clean(true);
        list->setLockedLine(0);
        list->setCurrentTopLine(1);
        // Without a host a default Connection is kept; it is invalid, so the disconnect at the end
        // of the case does nothing.
        const QMetaObject::Connection host = c.hostScrolls ? ScrollAsTheHostsBar(list) : QMetaObject::Connection();
        list->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(list->hasFocus());
        QSignalSpy locks(list, &UcMultiLineSmall::LockedByKey);
        QSignalSpy returns(list, &UcMultiLineSmall::ReturnKey);
        QSignalSpy clicks(list, &UcMultiLineSmall::Click);
        for (const Qt::Key key : c.keys) QTest::keyClick(list, key);
        EXPECT_EQ(list->LockedLineShown(), c.line) << typed;
        EXPECT_EQ(list->LockedLine(), c.row) << typed;
        EXPECT_EQ(list->CurrentTopLine(), c.top) << typed;
        if (c.row != 0) {
            EXPECT_TRUE(Orange(c.row)) << typed << "the row locked shows as a clicked one";
        }
        EXPECT_EQ(int(locks.count()), c.lockedByKey) << typed;
        if (!locks.isEmpty()) {
            EXPECT_EQ(locks.last().at(0).toInt(), c.row) << typed;
            EXPECT_EQ(locks.last().at(1).toString(), QStringLiteral("line %1").arg(c.line)) << typed;
        }
        // When no ReturnKey was raised, an empty QString stands in, so one comparison covers both
        // the no-signal and the caption cases.
        EXPECT_EQ(returns.isEmpty() ? QString() : returns.last().at(1).toString(), QString(c.returned)) << typed;
        EXPECT_EQ(clicks.count(), 0) << typed << "the keys raise no click";
        QObject::disconnect(host);
    }
}

TEST_F(LineListTest, TheKeysGoOnFromTheRowClickedAndTheFocusFramesTheList) {
    ScrollAsTheHostsBar(list);
    EXPECT_EQ(list->focusPolicy(), Qt::TabFocus);
    Click(list, RowPoint(5));
    EXPECT_FALSE(list->hasFocus()) << "a click takes no focus";
    QApplication::setActiveWindow(&screen);
    list->setFocus();
    EXPECT_EQ(PixelAt(list, QPoint(0, 60)), Bgr(Palette::Orange));
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(list->LockedLine(), 6);
    EXPECT_FALSE(Orange(5));
    list->setCurrentTopLine(10);
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(list->LockedLineShown(), 16) << "on from line 15, which the locked row shows once the host scrolled";
    list->clearFocus();
    EXPECT_EQ(PixelAt(list, QPoint(0, 60)), Bgr(Palette::Grey));
}

// The accessible list has one child per line, 30 here, not one per row. Children past the first 10
// rows are offscreen. A click on row 4 marks child 3 selected, and each key's new lock is
// announced as the focused child.
TEST_F(LineListTest, AScreenReaderFindsAListItemForEveryLineAndHearsTheKeysLockThem) {
    ScrollAsTheHostsBar(list);
    list->setAccessibleName("Printers");
    QAccessibleInterface* items = QAccessible::queryAccessibleInterface(list);
    ASSERT_NE(items, nullptr);
    EXPECT_EQ(items->role(), QAccessible::List);
    EXPECT_EQ(items->text(QAccessible::Name), "Printers");
    ASSERT_EQ(items->childCount(), 30);
    for (int i = 0; i < 30; ++i) {
        const QAccessibleInterface* item = items->child(i);
        EXPECT_EQ(item->role(), QAccessible::ListItem) << i;
        EXPECT_EQ(item->text(QAccessible::Name), QStringLiteral("line %1").arg(i + 1));
        EXPECT_EQ(item->state().offscreen, i >= 10) << i;
        EXPECT_FALSE(item->state().selected) << i;
    }
    Click(list, RowPoint(4));
    EXPECT_TRUE(items->child(3)->state().selected);

    accesstest::FocusEvents heard;
    QApplication::setActiveWindow(&screen);
    list->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(heard.Last(), "line 4") << "after the list's own focus";
    struct Case {
        Qt::Key key;
        const char* heard;
    };
    for (const Case& c : {Case{Qt::Key_Down, "line 5"}, Case{Qt::Key_End, "line 30"}, Case{Qt::Key_Up, "line 29"}}) {
        QTest::keyClick(list, c.key);
        EXPECT_EQ(heard.Last(), c.heard);
        EXPECT_EQ(items->focusChild()->text(QAccessible::Name), c.heard);
        EXPECT_TRUE(items->focusChild()->state().selected);
    }
    EXPECT_TRUE(items->child(0)->state().offscreen) << "the rows show the last page";
    EXPECT_FALSE(items->child(29)->state().offscreen);
}

// With lock colouring off, hover and lock draw no orange, yet the click still sets LockedLine and
// raises Click.
TEST_F(LineListTest, WithoutLockColouringNothingTurnsOrangeButClicksStillReport) {
    list->setEnableLockedLine(false);
    QSignalSpy clicks(list, &UcMultiLineSmall::Click);
    PointerMove(list, RowPoint(4));
    Click(list, RowPoint(4));
    EXPECT_FALSE(Orange(4));
    EXPECT_EQ(list->LockedLine(), 4);
    ASSERT_EQ(clicks.count(), 1);
    EXPECT_EQ(clicks.at(0).at(1).toString(), QStringLiteral("line 4"));
}

// Hiding and showing the list redraws every row in navy and drops the orange of the lock, but
// LockedLine and the number column stay. Rows past the last line take no click, and a single empty
// text counts as no line.
TEST_F(LineListTest, AShowLaysTheRowsOutAgainWithoutBringingBackHiddenRows) {
    list->setShowNumbers(true);
    list->setLines(LineListNumbered(3));
    Click(list, RowPoint(2));
    ASSERT_TRUE(Orange(2));
    list->hide();
    list->show();
    EXPECT_FALSE(Orange(2)) << "laid out afresh in navy";
    EXPECT_EQ(list->LockedLine(), 2);
    EXPECT_FALSE(Blank(Picture(list), list->NumberRect(1))) << "the numbers stay";
    QSignalSpy clicks(list, &UcMultiLineSmall::Click);
    Click(list, RowPoint(6));
    EXPECT_EQ(clicks.count(), 0) << "a row without a line cannot be clicked";
    EXPECT_EQ(list->LockedLine(), 2);

    list->setLines(QString());
    Click(list, RowPoint(1));
    EXPECT_EQ(clicks.count(), 0) << "an empty text is no line";
}

// Nothing is locked, so LockedLine() is 0 and Line(0) fails inside Guarded. Guarded returns false,
// the lambda never assigns chosen, and exactly one error report is captured through the dialog
// seams, with number 9, the control as source and "Subscript out of range" at its end.
TEST_F(LineListTest, LineBelowOneFailsIntoTheHostsHandler) {
    platform::ScopedDialogSeams seams;
    QString chosen = QStringLiteral("unchanged");
    // The host's OK handler with no row locked.
    EXPECT_FALSE(mdlError::Guarded(QStringLiteral("cmdSave_Click"), QString(),
                                   [&] { chosen = list->Line(list->LockedLine()); }));
    EXPECT_EQ(chosen, QStringLiteral("unchanged"));
    ASSERT_EQ(seams.ErrorReports().size(), 1);
    const QString report = seams.ErrorReports().at(0);
    EXPECT_TRUE(report.contains(QStringLiteral("Error number      : 9\r\n"))) << report.toStdString();
    EXPECT_TRUE(report.contains(QStringLiteral("Error source      : tvObjDemo.UcMultiLineSmall")))
        << report.toStdString();
    EXPECT_TRUE(report.endsWith(QStringLiteral("Subscript out of range"))) << report.toStdString();
}

// If the text were read as markup, tags would vanish and the entity would shrink, so the ink would
// end short of the full text width measured in Verdana. The 3 px tolerance allows for rounding.
TEST_F(LineListTest, MarkupAndAmpersandsShowAsTyped) {
    const QString text = QStringLiteral("<b>Tom & Jerry</b> &amp; <i>co</i>");
    list->setLines(QStringList{text, QStringLiteral("x")});
    const QRect row = list->LineRect(1);
    const int inkEnd = LineListRightmostInk(Picture(list), row);
    const int expectedEnd = row.left() + TextWidth(VerdanaFont(), text);
    EXPECT_NEAR(inkEnd, expectedEnd, 3) << "every character is drawn, none is taken as markup";
}

// The long line is drawn only to the right edge of its row, within 6 px. Both the strip right of
// row 1 and the area below it stay white, so the line neither overflows nor wraps into row 2.
TEST_F(LineListTest, ALineWiderThanTheRowIsCutAtItsEdgeAndNeverWraps) {
    const QString wide = QStringLiteral("a line of the passage far wider than its row ").repeated(20);
    list->setLines(QStringList{wide});
    const QImage picture = Picture(list);
    const QRect row = list->LineRect(1);
    EXPECT_GE(LineListRightmostInk(picture, row), row.right() - 6) << "the text runs to the edge";
    EXPECT_TRUE(Blank(picture, QRect(row.right() + 1, 2, list->width() - row.right() - 3, 30)));
    EXPECT_TRUE(Blank(picture, QRect(2, row.bottom() + 1, list->width() - 4, list->height() - row.bottom() - 3)));
}

// The loop steps the top by 3 from 1 until top + 10 passes 5000. That stops at 1 + 3×1664 = 4993,
// while the rows show the last full page, 4991 to 5000. Both values fit in a short.
TEST_F(LineListTest, ThousandsOfLinesScrollToTheEnd) {
    list->setLines(LineListNumbered(5000));
    EXPECT_EQ(list->TotalLines(), 5000);
    int top = 1;
    while (top + list->NoLines() <= list->TotalLines()) {
        list->setCurrentTopLine(short(top + 3));
        top = list->CurrentTopLine();
    }
    EXPECT_EQ(top, 4993);
    EXPECT_EQ(list->Model().RowAt(1).text, QStringLiteral("line 4991"));
    QSignalSpy clicks(list, &UcMultiLineSmall::Click);
    Click(list, RowPoint(10));
    ASSERT_EQ(clicks.count(), 1);
    EXPECT_EQ(clicks.at(0).at(1).toString(), QStringLiteral("line 5000"));
    EXPECT_EQ(list->Line(5000), QStringLiteral("line 5000"));
}

// UcMultiLine has no Click(short,QString) signal. On rows that show a number, the number sits over
// the start of the text. At x 15 on row 5 the pointer is over the number, so no hover shows and a
// click locks nothing. Row 4 shows no number, so the same x locks it.
TEST(UcMultiLineTest, APassageRowLocksOnAClickAndItsNumberCoversTheTextStart) {
    QWidget screen;
    auto* passage = new UcMultiLine(&screen);
    passage->setNoLines(14);
    passage->setEnableLockedLine(true);
    passage->setShowNumbers(true);
    passage->setLines(LineListNumbered(20));
    screen.show();
    EXPECT_EQ(passage->metaObject()->indexOfSignal("Click(short,QString)"), -1);

    const QPoint onNumber(15, LineListModel::RowTop(5) + 9); // row 5 shows its number over the text's start
    const QPoint onText(40, LineListModel::RowTop(5) + 9);
    PointerMove(passage, onText);
    EXPECT_TRUE(Shows(Picture(passage), passage->LineRect(5), Bgr(Palette::Orange)));
    PointerMove(passage, onNumber);
    EXPECT_FALSE(Shows(Picture(passage), passage->LineRect(5), Bgr(Palette::Orange)));
    Click(passage, onNumber);
    EXPECT_EQ(passage->LockedLine(), 0);
    Click(passage, QPoint(15, LineListModel::RowTop(4) + 9));
    EXPECT_EQ(passage->LockedLine(), 4) << "row 4 shows no number";
    EXPECT_TRUE(Shows(Picture(passage), passage->LineRect(4), Bgr(Palette::Orange)));
}

// The factory takes the name with the "tvObjDemo." prefix and builds the class of that name.
TEST(LineListFactory, CreatesBothListsByName) {
    QWidget host;
    for (const char* name : {"UcMultiLineSmall", "UcMultiLine"}) {
        QWidget* control = ControlFactory::Create(QStringLiteral("tvObjDemo.") + QLatin1String(name), &host);
        EXPECT_STREQ(control->metaObject()->className(), name);
    }
}

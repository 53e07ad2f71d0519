/*
 * Tests the topic chooser frmHelpChoice, which lists the help topics of one unit in a ten-line
 * list with a scrollbar and hands a chosen topic's document to the extended-help viewer. setTitle
 * fills in the caption and the sorted topics and arms Timer1, whose tick settles the arrows; each
 * arrow click moves the list three lines. Once Install has registered the chooser with the viewer,
 * Choose shows it modally, so those tests drive it from a timer callback that runs inside the
 * modal loop. The fixture keeps a viewer showing document 182 as the baseline that closing without
 * a choice must leave in place.
 */
#include "help/frmHelpChoice.h"

#include "controls/LabelText.h"
#include "controls/UcButton.h"
#include "controls/UcMultiLineSmall.h"
#include "controls/UcScrollbar.h"
#include "controls/UcStdHeader.h"
#include "help/frmExtendedHelp.h"
#include "support/ProgramFixture.h"
#include "support/ScopedDialogSeams.h"
#include "support/TableRows.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QFile>
#include <QPointer>
#include <QScopeGuard>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

// Unit 1 has 25 topics (topic 15 with a document of its own), unit 2 eleven, unit 3 four (one title with
// apostrophes), unit 4 none; unit 5 holds a topic without a document and one whose number is not a 16-bit number.
QString HelpTopicChooserContentSql() {
    QString sql = testsupport::ContentSchema() + QStringLiteral(R"sql(
INSERT INTO Units (Theme, UnitID, Description_1) VALUES
  ('help', 1, 'Grammar Topics'), ('Help', 2, 'Word Order'), ('HELP', 3, 'Short Forms'), ('Help', 4, 'Empty'),
  ('Help', 5, 'Broken'), ('Grammar', 1, 'Not a help unit');
INSERT INTO Exercises (Theme, UnitID, ExerciseID, Description_1, Help_ID) VALUES
  ('Help', 3, 1, 'Don''t and Doesn''t', 29), ('Help', 3, 2, 'Can''t', 161), ('Help', 3, 3, 'Cannot', 182),
  ('Help', 3, 4, 'Are not', 161),
  ('Help', 5, 1, 'No document', NULL), ('Help', 5, 2, 'Too big', 70000),
  ('Grammar', 3, 1, 'Dont and Doesnt practice', 161);
)sql");
    // Titles are zero-padded, 'Topic 01' to 'Topic 25', so their sorted order equals their numeric
    // order. Topic 15 alone has document 29; the rest have 161.
    for (int i = 1; i <= 25; ++i) {
        sql += QStringLiteral("INSERT INTO Exercises (Theme, UnitID, ExerciseID, Description_1, Help_ID) "
                              "VALUES ('Help', 1, %1, 'Topic %2', %3);\n")
                   .arg(i)
                   .arg(i, 2, 10, QLatin1Char('0'))
                   .arg(i == 15 ? 29 : 161);
    }
    // Unit 2 gets eleven topics, one more than the list shows, all with document 161.
    for (int i = 1; i <= 11; ++i) {
        sql += QStringLiteral("INSERT INTO Exercises (Theme, UnitID, ExerciseID, Description_1, Help_ID) "
                              "VALUES ('Help', 2, %1, 'Order %2', 161);\n")
                   .arg(i)
                   .arg(i, 2, 10, QLatin1Char('0'));
    }
    return sql;
}

// The text row `row` (from 1) of the topic list shows; "" for a row without a topic.
QString Row(const frmHelpChoice& chooser, int row) { return chooser.UcPrinters()->Model().RowAt(row).text; }

// Clicks the middle of the up or down arrow, as a pointer would.
void ClickArrow(UcScrollbar* bar, bool up) { QTest::mouseClick(bar, Qt::LeftButton, {}, bar->ArrowRect(up).center()); }

// Clicks the middle of a visible line of the list.
void ClickRow(UcMultiLineSmall* list, int row) {
    QTest::mouseClick(list, Qt::LeftButton, {}, list->LineRect(row).center());
}

// The deferred check runs as the timer's tick would run it.
void TickTimer1(const frmHelpChoice& chooser) { QMetaObject::invokeMethod(chooser.Timer1(), "timeout"); }

class HelpTopicChooser : public ::testing::Test {
protected:
    void SetUp() override {
        // The library is copied next to the program so the viewer and the chooser can load
        // documents from it.
        ASSERT_TRUE(QFile::copy(testsupport::ProgramDir() + "/tvHlpDemo.dll", program_.Folder() + "tvHlpDemo.dll"));
        viewer_ = std::make_unique<frmExtendedHelp>();
        // The viewer shows document 182 first; its text is the baseline that closing without a
        // choice must leave in place.
        viewer_->LoadHelp("182");
        shownBefore_ = viewer_->rtf()->toPlainText();
    }

    // The text of document number, as the viewer shows it.
    QString DocumentText(const QString& number) {
        // Loads into the fixture's viewer, so callers reload document 182 afterwards to restore
        // the baseline.
        viewer_->LoadHelp(number);
        return viewer_->rtf()->toPlainText();
    }

    // program_ and seams_ are declared before chooser_, so the content and the error recorder
    // exist when the chooser is built.
    testsupport::ProgramFixture program_{HelpTopicChooserContentSql()};
    platform::ScopedDialogSeams seams_;
    std::unique_ptr<frmExtendedHelp> viewer_;
    QString shownBefore_;
    frmHelpChoice chooser_;
};

} // namespace

TEST_F(HelpTopicChooser, SetUpLaysOutTheWindow) {
    EXPECT_EQ(chooser_.objectName(), "frmHelpChoice");
    EXPECT_EQ(chooser_.windowTitle(), "Tolvane- Choose the Help you like");
    // The window is 537 by 331, and the header spans its top starting one pixel in.
    EXPECT_EQ(chooser_.size(), QSize(537, 331));
    EXPECT_EQ(chooser_.UcHeader()->geometry(), QRect(1, 1, 537, 23));
    EXPECT_EQ(chooser_.UcHeader()->Caption(), "");
    const QRect list = chooser_.UcPrinters()->geometry();
    const QRect bar = chooser_.PrinterScroll()->geometry();
    EXPECT_EQ(chooser_.UcPrinters()->NoLines(), 10);
    EXPECT_TRUE(chooser_.UcPrinters()->EnableLockedLine());
    EXPECT_EQ(list.topLeft(), QPoint(29, 58));
    // The widths are tied: the list takes 537 minus 58 minus the bar's width, and the bar starts
    // on the list's last pixel column with the same top and height.
    EXPECT_EQ(list.width(), 537 - 58 - bar.width());
    EXPECT_EQ(bar.left(), list.left() + list.width() - 1);
    EXPECT_EQ(bar.top(), list.top());
    EXPECT_EQ(bar.height(), list.height());
    EXPECT_EQ(chooser_.PromptArea().left(), 29);
    // The prompt area ends two pixels above the list's top at 58.
    EXPECT_EQ(chooser_.PromptArea().bottom() + 1, 58 - 2);
    EXPECT_EQ(chooser_.cmdCancel()->Caption(), "OK");
    EXPECT_EQ(chooser_.cmdCancel()->Status(), UcButton::Look::Standard);
    // The single OK button is centred, (537 - 87) / 2 = 225 from the left, and sits 10 pixels
    // above the bottom edge.
    EXPECT_EQ(chooser_.cmdCancel()->geometry(), QRect((537 - 87) / 2, 331 - 10 - 24, 87, 24));
    // A fresh chooser has no check pending and both arrows off.
    EXPECT_FALSE(chooser_.ScrollCheckPending());
    EXPECT_FALSE(chooser_.PrinterScroll()->UpActive());
    EXPECT_FALSE(chooser_.PrinterScroll()->DownActive());
    EXPECT_TRUE(seams_.ErrorReports().isEmpty());
}

TEST_F(HelpTopicChooser, SetTitleFillsTheTitleAndTheSortedTopicsAndArmsOneCheck) {
    chooser_.setTitle("3", "29");
    EXPECT_EQ(chooser_.UcHeader()->Caption(), "Help Files for Short Forms");
    // Topics come sorted by title, so 'Are not' comes first although it is exercise 4; row 5 has
    // no topic.
    EXPECT_EQ(chooser_.UcPrinters()->TotalLines(), 4);
    EXPECT_EQ(Row(chooser_, 1), "Are not");
    EXPECT_EQ(Row(chooser_, 2), "Can't");
    EXPECT_EQ(Row(chooser_, 3), "Cannot");
    EXPECT_EQ(Row(chooser_, 4), "Don't and Doesn't");
    EXPECT_EQ(Row(chooser_, 5), "");
    // Right after setTitle the down arrow is on even though all four topics fit, and the 100 ms
    // timer is armed for the check that settles it.
    EXPECT_TRUE(chooser_.PrinterScroll()->DownActive()) << "active although all four fit";
    EXPECT_TRUE(chooser_.ScrollCheckPending());
    EXPECT_TRUE(chooser_.Timer1()->isActive());
    EXPECT_EQ(chooser_.Timer1()->interval(), 100);

    // Called directly on the chooser that is not shown, the check clears the pending flag and
    // stops the timer, and here it leaves the down arrow on.
    chooser_.Timer1_Timer();
    EXPECT_FALSE(chooser_.ScrollCheckPending());
    EXPECT_FALSE(chooser_.Timer1()->isActive());
    EXPECT_TRUE(chooser_.PrinterScroll()->DownActive());
}

TEST_F(HelpTopicChooser, UnknownOrEmptyUnitsGiveABareTitleAndNoTopics) {
    // A unit without topics, an unknown unit and a text containing a quote all give no topics;
    // only unit 4 has a description to put in the caption.
    for (const QString unit : {"4", "99", "x'; DROP TABLE Units; --"}) {
        frmHelpChoice chooser;
        chooser.setTitle(unit, "0");
        EXPECT_EQ(chooser.UcHeader()->Caption(), unit == "4" ? "Help Files for Empty" : "Help Files for ");
        EXPECT_EQ(chooser.UcPrinters()->TotalLines(), 0);
        EXPECT_EQ(Row(chooser, 1), "");
    }
    // The Units table still holds its six rows after the quoted unit text was used.
    EXPECT_EQ(mdlGlobalConst::gDatabase->OpenRecordset("SELECT * FROM Units").RecordCount(), 6);
}

TEST_F(HelpTopicChooser, TheArrowsScrollByThreeLinesAndShowWhatLiesBeyond) {
    chooser_.setTitle("1", "161");
    chooser_.Timer1_Timer();
    const UcMultiLineSmall* list = chooser_.UcPrinters();
    const UcScrollbar* bar = chooser_.PrinterScroll();
    EXPECT_EQ(Row(chooser_, 1), "Topic 01");
    EXPECT_EQ(Row(chooser_, 10), "Topic 10");
    // With 25 topics, ten lines and three lines per click, the top moves 1, 4, 7, 10, 13, 16. At
    // 16, rows 16 to 25 fill the list, so the down arrow turns off.
    for (const int top : {4, 7, 10, 13, 16}) {
        EXPECT_TRUE(bar->DownActive()) << top;
        chooser_.PrinterScroll_Click(false);
        EXPECT_EQ(list->CurrentTopLine(), top);
        EXPECT_TRUE(bar->UpActive()) << top;
    }
    EXPECT_FALSE(bar->DownActive());
    EXPECT_EQ(Row(chooser_, 1), "Topic 16");
    EXPECT_EQ(Row(chooser_, 10), "Topic 25");
    // One click up moves back three lines, to 13, and leaves both arrows on.
    chooser_.PrinterScroll_Click(true);
    EXPECT_EQ(list->CurrentTopLine(), 13);
    EXPECT_TRUE(bar->UpActive());
    EXPECT_TRUE(bar->DownActive());

    frmHelpChoice eleven;
    eleven.setTitle("2", "161");
    eleven.PrinterScroll_Click(false);
    EXPECT_EQ(eleven.UcPrinters()->CurrentTopLine(), 4);
    EXPECT_EQ(Row(eleven, 1), "Order 02") << "the last ten lines when fewer remain";
    EXPECT_FALSE(eleven.PrinterScroll()->DownActive());
    eleven.PrinterScroll_Click(true);
    EXPECT_EQ(eleven.UcPrinters()->CurrentTopLine(), 1);
    EXPECT_FALSE(eleven.PrinterScroll()->UpActive());
    EXPECT_TRUE(eleven.PrinterScroll()->DownActive()) << "topic 11 lies below the ten rows";
}

TEST_F(HelpTopicChooser, ShowingItLeavesTheArrowsToTheCheckThatFollows) {
    const struct {
        QString unit;
        bool downActive;
    } cases[] = {{"1", true}, {"2", true}, {"3", false}, {"4", false}};
    // Showing the chooser turns the down arrow off. The tick then turns it on only for units with
    // more than ten topics (25 and 11) and leaves the up arrow off at the top.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.unit.toStdString());
        frmHelpChoice chooser;
        chooser.setTitle(c.unit, "0");
        chooser.show();
        EXPECT_FALSE(chooser.PrinterScroll()->DownActive()) << c.unit.toStdString() << ": the show made it inactive";
        TickTimer1(chooser);
        EXPECT_FALSE(chooser.ScrollCheckPending());
        EXPECT_FALSE(chooser.Timer1()->isActive());
        EXPECT_FALSE(chooser.PrinterScroll()->UpActive()) << c.unit.toStdString();
        EXPECT_EQ(chooser.PrinterScroll()->DownActive(), c.downActive) << c.unit.toStdString();
    }
}

TEST_F(HelpTopicChooser, PressingAnActiveArrowScrollsAndAnInactiveOneDoesNot) {
    chooser_.setTitle("1", "161");
    chooser_.show();
    TickTimer1(chooser_);
    // The up arrow is inactive at the top and does not move the list; the down arrow then moves it
    // three lines.
    ClickArrow(chooser_.PrinterScroll(), true);
    EXPECT_EQ(chooser_.UcPrinters()->CurrentTopLine(), 1);
    ClickArrow(chooser_.PrinterScroll(), false);
    EXPECT_EQ(chooser_.UcPrinters()->CurrentTopLine(), 4);
    EXPECT_TRUE(chooser_.isVisible()) << "an arrow press is no topic click";
    // Arrow presses neither close the chooser nor mark a line.
    EXPECT_EQ(chooser_.UcPrinters()->LockedLine(), 0);
}

TEST_F(HelpTopicChooser, TwentyFiveTopicsScrollThroughTheBarOfTheShownChooserAndAClickOpensTheTopic) {
    // Install makes the viewer's link open this chooser, and the guard clears that registration
    // even if an assertion ends the test.
    frmHelpChoice::Install();
    const auto restore = qScopeGuard([] { frmExtendedHelp::SetTopicChooser({}); });
    // Loading document 29 gives the expected text; 182 is then reloaded so that a change shows
    // after the choice.
    const QString expected = DocumentText("29");
    ASSERT_NE(expected, shownBefore_);
    viewer_->LoadHelp("182");
    bool shown = false;
    // Choose runs the chooser modally, so this callback works on it from inside that loop; an
    // assertion here returns only from the callback.
    QTimer::singleShot(0, [&shown] {
        auto* chooser = qobject_cast<frmHelpChoice*>(QApplication::activeModalWidget());
        ASSERT_NE(chooser, nullptr);
        shown = true;
        // A failed expectation must not leave the test waiting on the modal chooser.
        const auto close = qScopeGuard([chooser] {
            if (chooser->isVisible()) {
                chooser->reject();
            }
        });
        UcMultiLineSmall* list = chooser->UcPrinters();
        UcScrollbar* bar = chooser->PrinterScroll();
        ASSERT_TRUE(chooser->Timer1()->isActive());
        // The tick settles the arrows before any click: up is off at the top and down is on with
        // 25 topics.
        TickTimer1(*chooser);
        EXPECT_FALSE(bar->UpActive());
        EXPECT_TRUE(bar->DownActive());
        EXPECT_EQ(Row(*chooser, 1), "Topic 01");
        EXPECT_EQ(Row(*chooser, 10), "Topic 10");
        for (const int top : {4, 7, 10, 13, 16}) {
            ClickArrow(bar, false);
            EXPECT_EQ(list->CurrentTopLine(), top);
            EXPECT_TRUE(bar->UpActive()) << top;
            // The down arrow stays active until the top reaches 16, where the last topic sits on
            // the last row.
            EXPECT_EQ(bar->DownActive(), top != 16) << top;
        }
        EXPECT_EQ(Row(*chooser, 1), "Topic 16");
        EXPECT_EQ(Row(*chooser, 10), "Topic 25");
        ClickArrow(bar, false);
        EXPECT_EQ(list->CurrentTopLine(), 16) << "the inactive arrow does nothing";
        ClickArrow(bar, true);
        EXPECT_EQ(list->CurrentTopLine(), 13);
        EXPECT_TRUE(bar->UpActive());
        EXPECT_TRUE(bar->DownActive());
        // With the top at 13, row 3 shows Topic 15, the only topic with document 29.
        EXPECT_EQ(Row(*chooser, 3), "Topic 15");
        ClickRow(list, 3);
        EXPECT_FALSE(chooser->isVisible());
    });
    frmHelpChoice::Choose("1", "161");
    EXPECT_TRUE(shown);
    // The click closed the modal chooser, and the viewer now shows document 29.
    EXPECT_EQ(viewer_->rtf()->toPlainText(), expected);
    EXPECT_TRUE(seams_.ErrorReports().isEmpty());
}

// A learner without a pointer: the focus starts on the topics, the arrows mark one, scrolling the rows and
// the bar's arrows as the bar does, and Return shows it as a click on it does; a mark alone opens nothing.
TEST_F(HelpTopicChooser, TheFocusStartsOnTheTopicsWhereTheArrowsMarkOneAndReturnShowsIt) {
    frmHelpChoice::Install();
    const auto restore = qScopeGuard([] { frmExtendedHelp::SetTopicChooser({}); });
    const QString topic15 = DocumentText("29");
    const QString otherTopics = DocumentText("161");
    ASSERT_NE(topic15, otherTopics);
    // End jumps to Topic 25, and ten Up keys then step back to Topic 15.
    std::vector<Qt::Key> fromTheEnd(11, Qt::Key_Up);
    fromTheEnd.front() = Qt::Key_End;
    struct Case {
        std::vector<Qt::Key> keys;
        const char* marked; // the topic marked then, "" for none
        bool upActive;
        bool downActive;
        Qt::Key closer;
        QString shown; // the viewer's document afterwards
    };
    // Fifteen Down keys from no mark also reach Topic 15 and pass the first page, so the up arrow
    // turns on. Escape, or Return and Space with nothing marked, leave the viewer on document 182.
    const Case cases[] = {
        {{Qt::Key_Down}, "Topic 01", false, true, Qt::Key_Return, otherTopics},
        {fromTheEnd, "Topic 15", true, true, Qt::Key_Return, topic15},
        {std::vector<Qt::Key>(15, Qt::Key_Down), "Topic 15", true, true, Qt::Key_Enter, topic15},
        {{Qt::Key_Down, Qt::Key_Down}, "Topic 02", false, true, Qt::Key_Escape, shownBefore_},
        {{Qt::Key_Return, Qt::Key_Space}, "", false, true, Qt::Key_Escape, shownBefore_},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testsupport::RowName(cases, c));
        // Each case starts from document 182, so its result shows whether a topic was shown.
        viewer_->LoadHelp("182");
        bool shown = false;
        QTimer::singleShot(0, [&] {
            auto* chooser = qobject_cast<frmHelpChoice*>(QApplication::activeModalWidget());
            ASSERT_NE(chooser, nullptr);
            shown = true;
            // Every case must close the chooser with its final key; a chooser left open counts as
            // a failure and is rejected so Choose can return.
            const auto close = qScopeGuard([chooser] {
                if (chooser->isVisible()) {
                    ADD_FAILURE() << "the chooser was left open";
                    chooser->reject();
                }
            });
            TickTimer1(*chooser);
            UcMultiLineSmall* list = chooser->UcPrinters();
            // The chooser is made the active window so that the focus widget can be checked.
            QApplication::setActiveWindow(chooser);
            EXPECT_EQ(QApplication::focusWidget(), list) << "the focus starts on the topics";
            for (const Qt::Key key : c.keys) QTest::keyClick(list, key);
            EXPECT_TRUE(chooser->isVisible()) << "a mark opens nothing";
            // The marked line as shown, 0 when none, is compared by its text.
            const int marked = list->LockedLineShown();
            EXPECT_EQ(marked == 0 ? QString() : list->Line(short(marked)), QString(c.marked));
            EXPECT_EQ(chooser->PrinterScroll()->UpActive(), c.upActive);
            EXPECT_EQ(chooser->PrinterScroll()->DownActive(), c.downActive);
            QTest::keyClick(list, c.closer);
        });
        frmHelpChoice::Choose("1", "182");
        EXPECT_TRUE(shown);
        EXPECT_EQ(viewer_->rtf()->toPlainText(), c.shown);
    }
    EXPECT_TRUE(seams_.ErrorReports().isEmpty());
}

TEST_F(HelpTopicChooser, AClickedTopicIsShownInTheOpenViewer) {
    const QString expected = DocumentText("29");
    ASSERT_NE(expected, shownBefore_);
    viewer_->LoadHelp("182");
    chooser_.setTitle("3", "182");
    chooser_.show();
    // Row 4 of unit 3 is 'Don't and Doesn't', document 29. The click marks it, accepts the chooser
    // and shows the document in the viewer.
    ClickRow(chooser_.UcPrinters(), 4);
    EXPECT_EQ(chooser_.UcPrinters()->LockedLine(), 4);
    EXPECT_TRUE(chooser_.isHidden());
    EXPECT_EQ(chooser_.result(), QDialog::Accepted);
    EXPECT_EQ(viewer_->rtf()->toPlainText(), expected) << "the apostrophes matched themselves";
    EXPECT_TRUE(seams_.ErrorReports().isEmpty());
}

TEST_F(HelpTopicChooser, ATopicWithoutAUsableNumberIsReportedAndTheViewerKeepsItsDocument) {
    // 'No document' has a NULL number, 'Too big' has 70000, which is beyond 16 bits, and 'Not in
    // the catalogue' matches no title in unit 5.
    for (const QString title : {"No document", "Too big", "Not in the catalogue"}) {
        frmHelpChoice chooser;
        chooser.setTitle("5", "0");
        chooser.show();
        const qsizetype before = seams_.ErrorReports().size();
        // The click handler is called with the title directly, so a title absent from the list can
        // be tried.
        chooser.UcPrinters_Click(1, title);
        EXPECT_TRUE(chooser.isHidden());
        // Each failed topic adds one report from the click handler, hides the chooser and leaves
        // the viewer on document 182.
        ASSERT_EQ(seams_.ErrorReports().size(), before + 1) << title.toStdString();
        EXPECT_TRUE(seams_.ErrorReports().back().contains("Tolvane.frmHelpChoice.UcPrinters_Click"));
        EXPECT_EQ(viewer_->rtf()->toPlainText(), shownBefore_);
    }
}

TEST_F(HelpTopicChooser, OkItsEnterAndEscapeKeysAndTheClosePictureCloseWithoutAChoice) {
    // Focuses the OK button in the active chooser and sends it one key.
    const auto keyOnOk = [](frmHelpChoice& chooser, Qt::Key key) {
        QApplication::setActiveWindow(&chooser);
        chooser.cmdCancel()->setFocus();
        EXPECT_TRUE(chooser.cmdCancel()->hasFocus());
        QTest::keyClick(chooser.cmdCancel(), key);
    };
    const std::function<void(frmHelpChoice&)> closers[] = {
        [](frmHelpChoice& chooser) { QTest::mouseClick(chooser.cmdCancel(), Qt::LeftButton, {}, QPoint(40, 12)); },
        [](frmHelpChoice& chooser) {
            // Clicks 11 pixels in from the header's right edge and 11 down, where the close
            // picture sits.
            QTest::mouseClick(chooser.UcHeader(), Qt::LeftButton, {}, QPoint(chooser.UcHeader()->width() - 11, 11));
        },
        [&keyOnOk](frmHelpChoice& chooser) { keyOnOk(chooser, Qt::Key_Return); },
        [&keyOnOk](frmHelpChoice& chooser) { keyOnOk(chooser, Qt::Key_Enter); },
        [&keyOnOk](frmHelpChoice& chooser) { keyOnOk(chooser, Qt::Key_Escape); },
    };
    int closer = 0;
    for (const auto& close : closers) {
        frmHelpChoice chooser;
        chooser.setTitle("3", "182");
        chooser.show();
        close(chooser);
        // Every closer hides the chooser as rejected, marks no line and leaves the viewer on
        // document 182; closer is the index streamed out to name the one that failed.
        EXPECT_TRUE(chooser.isHidden()) << closer;
        EXPECT_EQ(chooser.result(), QDialog::Rejected) << closer;
        EXPECT_EQ(chooser.UcPrinters()->LockedLine(), 0) << closer;
        EXPECT_EQ(viewer_->rtf()->toPlainText(), shownBefore_) << closer;
        ++closer;
    }
}

TEST_F(HelpTopicChooser, TheViewersLinkOpensItModallyWithoutAnOwner) {
    frmHelpChoice::Install();
    const auto restore = qScopeGuard([] { frmExtendedHelp::SetTopicChooser({}); });
    bool shown = false;
    // Although it is queued first, the callback is expected to run once Choose holds the chooser
    // open.
    QTimer::singleShot(0, [&shown] {
        auto* chooser = qobject_cast<frmHelpChoice*>(QApplication::activeModalWidget());
        ASSERT_NE(chooser, nullptr);
        shown = true;
        // When opened from the viewer's link, the chooser has no parent.
        EXPECT_EQ(chooser->parentWidget(), nullptr);
        EXPECT_EQ(chooser->UcHeader()->Caption(), "Help Files for Short Forms");
        // Row 2 of unit 3 is 'Can't', document 161.
        chooser->UcPrinters_Click(2, "Can't");
    });
    const QString expected = DocumentText("161");
    ASSERT_NE(expected, shownBefore_);
    viewer_->LoadHelp("182");
    frmHelpChoice::Choose("3", "182");
    EXPECT_TRUE(shown);
    EXPECT_EQ(viewer_->rtf()->toPlainText(), expected);
}

/*
 * Tests the short-help dialog that mdlCommon::ShowShortHelp shows. They cover which buttons appear
 * and what each answers, how the window is sized around its message and title, and the "Additional
 * Help" link that opens an extended-help viewer. ShowShortHelp blocks until the dialog closes, so
 * modal tests queue their checks with WhenShown before calling it; the zero-delay timer then fires
 * inside the dialog's own event loop. Layout tests build a SizedDialog instead, which fills and
 * sizes the dialog without showing it. The ShortHelpLink fixture adds a program folder and dialog
 * seams that collect error reports, and copies the help library into that folder on request.
 */
#include "help/ShortHelp.h"

#include "controls/LabelText.h"
#include "controls/LinkStop.h"
#include "controls/Palette.h"
#include "controls/UcButton.h"
#include "controls/UcStdHeader.h"
#include "help/frmExtendedHelp.h"
#include "help/frmShortHelp.h"
#include "platform/Colour.h"
#include "platform/DialogSeams.h"
#include "support/ProgramFixture.h"
#include "support/ScopedDialogSeams.h"
#include "support/TableRows.h"
#include "support/TestEnvironment.h"

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using platform::BgrColor;
using platform::MsgButton;

namespace {

// Runs `act` on the short-help dialog once its modal showing has started; a dialog left open is closed, so
// that a failing test never hangs.
void WhenShown(std::function<void(frmShortHelp&)> act) {
    // A zero-delay timer fires on the next turn of whatever event loop is running, which during
    // ShowShortHelp is the modal one, so activeModalWidget is the short-help dialog by then.
    QTimer::singleShot(0, [act = std::move(act)] {
        // A QPointer goes null if `act` closes and deletes the dialog, so the check after `act`
        // never touches a destroyed widget.
        QPointer<frmShortHelp> dialog = qobject_cast<frmShortHelp*>(QApplication::activeModalWidget());
        if (dialog == nullptr) {
            ADD_FAILURE() << "no short-help dialog is shown modally";
            return;
        }
        act(*dialog);
        // Rejecting ends the modal loop, so ShowShortHelp returns and the failure is reported
        // instead of the test blocking forever.
        if (dialog != nullptr && dialog->isVisible()) {
            ADD_FAILURE() << "the dialog was left open";
            dialog->reject();
        }
    });
}

void Click(QWidget* control, QPoint pos) { QTest::mouseClick(control, Qt::LeftButton, {}, pos); }
// (40, 12) lies inside the 87 by 24 buttons that the geometry checks below expect.
void ClickButton(UcButton* button) { Click(button, QPoint(40, 12)); }
// The close picture is aimed at 11 pixels in from the header's right edge and 11 down from its
// top.
void ClickClosePicture(UcStdHeader* header) { Click(header, QPoint(header->width() - 11, 11)); }

void MoveMouse(QWidget* widget, QPoint pos) {
    // A move with no buttons held, sent straight to the widget, so hover tracking updates without
    // a real pointer; the global position is derived from the local one.
    QMouseEvent move(QEvent::MouseMove, pos, widget->mapToGlobal(pos), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &move);
}

// Pixel width of `text` in VerdanaFont(); every width expectation below is computed with it.
int WidthOf(const QString& text) { return TextWidth(VerdanaFont(), text); }

// Words added until the text is at least `pixels` wide.
QString TextOfWidth(int pixels) {
    QString text = QStringLiteral("Read");
    // Grows one " the text" at a time, so the result is the first length that reaches `pixels` and
    // may overshoot by up to one step's width.
    while (WidthOf(text) < pixels) {
        text += QStringLiteral(" the text");
    }
    return text;
}

// A dialog filled and sized as ShowShortHelp does, without showing it.
struct SizedDialog {
    frmShortHelp dialog;
    SizedDialog(const QString& message, const QString& title = {}, bool yes = false, bool no = false,
                bool cancel = false) {
        // Text and title are set before lclResize, which sizes the window from them; the buttons
        // are set afterwards against the final width.
        dialog.setMessage(message);
        dialog.setTitle(title);
        dialog.lclResize();
        dialog.SetButtons(yes, no, cancel);
    }
};

} // namespace

TEST(ShortHelp, WithoutFlagsOnlyACentredOkShowsAndButtonOrClosePictureAnswerOne) {
    // Three ways of closing a dialog that has no button flags: clicking the visible button,
    // clicking the close picture, and Escape. Each must answer MsgOK.
    const std::function<void(frmShortHelp&)> closers[] = {
        [](frmShortHelp& d) { ClickButton(d.cmdButton(platform::MsgCancel)); },
        [](frmShortHelp& d) { ClickClosePicture(d.Header()); },
        [](frmShortHelp& d) { QTest::keyClick(d.cmdButton(platform::MsgCancel), Qt::Key_Escape); },
    };
    for (const auto& close : closers) {
        SCOPED_TRACE(testsupport::RowName(closers, close));
        QWidget owner;
        WhenShown([&owner, &close](frmShortHelp& d) {
            EXPECT_EQ(d.parentWidget(), &owner);
            EXPECT_EQ(d.objectName(), "frmShortHelp");
            EXPECT_EQ(d.Header()->Caption(), "Tolvane - Help");
            // With no flags, buttons 0 and 2 stay hidden and index 1 is shown with the caption
            // "OK".
            EXPECT_TRUE(d.cmdButton(0)->isHidden());
            EXPECT_TRUE(d.cmdButton(2)->isHidden());
            UcButton* ok = d.cmdButton(1);
            EXPECT_FALSE(ok->isHidden());
            EXPECT_EQ(ok->Caption(), "OK");
            EXPECT_EQ(ok->Status(), UcButton::Look::Standard);
            // The button row is 319 wide and the middle button starts 116 into it, with the row
            // centred in the window. For a width of 600: (600 - 319) / 2 = 140.5, plus 116 is
            // 256.5, which lround makes 257. The top is 30 above the window's bottom.
            EXPECT_EQ(ok->geometry(), QRect(int(std::lround((d.width() - 319) / 2.0 + 116)), d.height() - 30, 87, 24));
            EXPECT_FALSE(d.MoreHelpVisible());
            ok->setFocus();
            close(d);
        });
        // An empty title still gives the header "Tolvane - Help", and the owner becomes the
        // dialog's parent.
        EXPECT_EQ(mdlCommon::ShowShortHelp(&owner, "Look at the verb.", ""), platform::MsgOK);
    }
}

TEST(ShortHelp, EachAskedButtonAnswersItsIndexInsideAWindowWideEnoughForTheRow) {
    const struct {
        bool yes, no, cancel;
        int press;
    } cases[] = {{true, true, false, 0},  {true, true, false, 2},  {true, true, true, 1},   {false, true, false, 2},
                 {true, false, false, 0}, {false, false, true, 1}, {false, false, false, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testsupport::RowName(cases, c));
        QWidget owner;
        WhenShown([&c](frmShortHelp& d) {
            EXPECT_EQ(d.cmdButton(0)->isHidden(), !c.yes);
            const bool any = c.yes || c.no || c.cancel;
            // Index 1 is hidden only when some flag is asked without `cancel`. With no flags it
            // shows as "OK"; with any flag its caption is "Cancel".
            EXPECT_EQ(d.cmdButton(1)->isHidden(), any && !c.cancel);
            EXPECT_EQ(d.cmdButton(2)->isHidden(), !c.no);
            EXPECT_EQ(d.cmdButton(1)->Caption(), any ? "Cancel" : "OK");
            // Every visible button must lie wholly inside the window, however few buttons widen
            // the row.
            for (int i = 0; i < 3; ++i) {
                if (d.cmdButton(i)->isHidden()) continue;
                const QRect button = d.cmdButton(i)->geometry();
                EXPECT_GE(button.left(), 0) << i;
                EXPECT_LE(button.right(), d.width() - 1) << i;
            }
            ClickButton(d.cmdButton(c.press));
        });
        EXPECT_EQ(mdlCommon::ShowShortHelp(&owner, "Go on?", "Tip", {.yes = c.yes, .no = c.no, .cancel = c.cancel}),
                  MsgButton(c.press));
    }
}

TEST(ShortHelp, EscapeAnswersAsTheClosePictureWhateverHasTheFocusAndEnterPressesTheFocusedButton) {
    // Marks the case where the dialog itself, not a button, holds the focus.
    constexpr int TheDialog = -1;
    const struct {
        bool yes, no, cancel;
        int focused;
        Qt::Key key;
        MsgButton answer;
    } cases[] = {
        {true, true, false, platform::MsgYes, Qt::Key_Escape, platform::MsgCancel},
        {true, true, false, platform::MsgNo, Qt::Key_Escape, platform::MsgCancel},
        {true, true, true, platform::MsgYes, Qt::Key_Escape, platform::MsgCancel},
        {true, true, true, platform::MsgCancel, Qt::Key_Escape, platform::MsgCancel},
        {false, false, false, platform::MsgOK, Qt::Key_Escape, platform::MsgOK},
        {true, true, false, TheDialog, Qt::Key_Escape, platform::MsgCancel},
        {true, true, false, platform::MsgYes, Qt::Key_Return, platform::MsgYes},
        {true, true, false, platform::MsgNo, Qt::Key_Enter, platform::MsgNo},
        {true, true, true, platform::MsgCancel, Qt::Key_Return, platform::MsgCancel},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "focused " << c.focused << ", key " << c.key);
        QWidget owner;
        WhenShown([&c](frmShortHelp& d) {
            QWidget* focused = c.focused == TheDialog ? static_cast<QWidget*>(&d) : d.cmdButton(c.focused);
            // Focus is only granted inside the active window, so the dialog is activated first;
            // the hasFocus check proves the key goes where the case says.
            QApplication::setActiveWindow(&d);
            focused->setFocus();
            EXPECT_TRUE(focused->hasFocus());
            QTest::keyClick(focused, c.key);
        });
        EXPECT_EQ(mdlCommon::ShowShortHelp(&owner, "Go on?", "Tip", {.yes = c.yes, .no = c.no, .cancel = c.cancel}),
                  c.answer);
    }
}

TEST(ShortHelp, ASingleButtonDialogHasNoMinimumWidth) {
    // T is the width of a message of at least 200 pixels; C, below, is the header caption's width
    // for each title.
    const QString text = TextOfWidth(200);
    const int T = WidthOf(text);
    for (const QString& title : {QString(), QStringLiteral("A much longer title for the help of this exercise")}) {
        SizedDialog sized(text, title);
        const int C = WidthOf(sized.dialog.Header()->Caption());
        // The window is the wider of the caption plus 30 and the text plus 6. The height is the
        // message top at 36, a 17-pixel message area, and 64 for what lies below it.
        const int expected = C + 30 >= T ? C + 30 : T + 6;
        EXPECT_EQ(sized.dialog.size(), QSize(expected, 36 + 17 + 64)) << title.toStdString();
        // 3 * 87 + 116 = 377; a one-button dialog may be narrower than that.
        EXPECT_LT(sized.dialog.width(), 3 * 87 + 116) << "narrower than the message box's minimum";
    }
}

TEST(ShortHelp, AWideTextWrapsAt600AndTheHeightHoldsTheLinkAndTheButtons) {
    // A message of at least 1000 pixels is capped at the 600-pixel window width and wraps, giving
    // a 34-pixel message area.
    SizedDialog sized(TextOfWidth(1000));
    const frmShortHelp& d = sized.dialog;
    EXPECT_EQ(d.size(), QSize(600, 36 + 34 + 64));
    // 594 = 600 less a 3-pixel margin on each side. The header below is inset by 1 pixel on every
    // side.
    EXPECT_EQ(d.MessageArea(), QRect(3, 36, 594, 34));
    EXPECT_EQ(d.Header()->geometry(), QRect(1, 1, 598, 23));
    EXPECT_EQ(d.MoreHelpArea(), QRect(3, 36 + 34 + 4, 594, 16));
    // Same centring as above: lround(140.5 + 116) = 257, and the top is 134 - 30 = 104.
    EXPECT_EQ(d.cmdButton(1)->geometry().topLeft(), QPoint(int(std::lround((600 - 319) / 2.0 + 116)), 134 - 30));
    // The link line lies between the text and the button row.
    EXPECT_LT(d.MoreHelpArea().bottom(), d.cmdButton(1)->geometry().top());
}

TEST(ShortHelp, TheLinkShowsOnlyWithATextAndANonZeroHelpNumber) {
    const struct {
        QString text;
        short id;
        bool shown;
    } cases[] = {{"Tenses", 29, true}, {"Tenses", 0, false}, {"", 29, false}, {"", 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testsupport::RowName(cases, c));
        SizedDialog sized("Use the present perfect.");
        sized.dialog.SetLink(c.text, c.id);
        EXPECT_EQ(sized.dialog.MoreHelpVisible(), c.shown) << c.text.toStdString() << c.id;
        if (c.shown) {
            EXPECT_EQ(sized.dialog.MoreHelpCaption(), "Additional Help: Tenses");
            EXPECT_EQ(sized.dialog.lblHLPID(), "29");
            EXPECT_EQ(sized.dialog.MoreHelpColour(), BgrColor(Palette::Navy));
        }
    }
}

TEST(ShortHelp, TheLinksLabelFitsInsideTheDialogWithTheTextsMargins) {
    const struct {
        const char* why;
        QString link;
        bool wraps;
    } cases[] = {
        {"a link shorter than the text", "Tenses", false},
        {"a link longer than the text", "About the Use of English Paper", false},
        {"a link wider than the widest dialog", TextOfWidth(900), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        QWidget owner;
        WhenShown([&c](frmShortHelp& d) {
            ASSERT_TRUE(d.MoreHelpVisible());
            const QRect link = d.MoreHelpArea();
            const int captionWidth = WidthOf(d.MoreHelpCaption());
            EXPECT_EQ(link.left(), 3);
            EXPECT_EQ(d.width() - 1 - link.right(), 3) << "the same margin on both sides";
            EXPECT_EQ(d.MessageArea().width(), link.width()) << "the text's margins";
            // MessageArea().bottom() + 1 is the first row below the text, so the link starts 4
            // pixels under it.
            EXPECT_EQ(link.top(), d.MessageArea().bottom() + 1 + 4);
            if (c.wraps) {
                EXPECT_EQ(d.width(), 600);
                // At least 16 pixels per line, the line count being the integer ceiling of caption
                // width over link width. A 950-pixel caption in a 594-pixel link gives (950 + 593)
                // / 594 = 2 lines, at least 32 pixels.
                EXPECT_GE(link.height(), 16 * ((captionWidth + link.width() - 1) / link.width()));
            } else {
                EXPECT_LE(captionWidth, link.width());
                EXPECT_EQ(link.height(), 16);
            }
            EXPECT_LT(link.bottom(), d.cmdButton(platform::MsgOK)->geometry().top()) << "above the button row";
            QTest::keyClick(d.cmdButton(platform::MsgOK), Qt::Key_Return);
        });
        // No title, no button flags, the case's link text, and help number 29.
        EXPECT_EQ(mdlCommon::ShowShortHelp(&owner, "Look at the verb.", "", {}, c.link, 29), platform::MsgOK);
    }
}

TEST(ShortHelp, TheLinkTurnsOrangeUnderThePointerAndNavyElsewhere) {
    SizedDialog sized("Use the present perfect.");
    frmShortHelp& d = sized.dialog;
    d.SetLink("Tenses", 29);
    // Orange under the pointer; moving onto the message turns it back to navy.
    MoveMouse(&d, d.MoreHelpArea().center());
    EXPECT_EQ(d.MoreHelpColour(), BgrColor(Palette::Orange));
    MoveMouse(&d, d.MessageArea().center());
    EXPECT_EQ(d.MoreHelpColour(), BgrColor(Palette::Navy));
    MoveMouse(&d, d.MoreHelpArea().center());
    // Leaving for a point near the lower-left corner, off both the link and the message, must also
    // restore navy.
    MoveMouse(&d, QPoint(2, d.height() - 3));
    EXPECT_EQ(d.MoreHelpColour(), BgrColor(Palette::Navy));
}

class ShortHelpLink : public ::testing::Test {
protected:
    void WithLibrary() {
        // Copies tvHlpDemo.dll from the test program's directory into the fixture's folder. The
        // load-failure test leaves it out or writes its own file instead.
        ASSERT_TRUE(QFile::copy(testsupport::ProgramDir() + "/tvHlpDemo.dll", program_.Folder() + "tvHlpDemo.dll"));
    }

    testsupport::ProgramFixture program_;
    // Collects the error reports the tests check; members are destroyed in reverse order, so the
    // seams go before the program folder.
    platform::ScopedDialogSeams seams_;
};

TEST_F(ShortHelpLink, AClickOpensTheDocumentModallyOverTheDialogWhichStaysOpen) {
    WithLibrary();
    QWidget owner;
    bool viewerSeen = false;
    WhenShown([&viewerSeen](frmShortHelp& d) {
        // The click below opens the viewer modally and returns only once it closes, so the
        // viewer's checks are queued to run inside the viewer's own loop.
        QTimer::singleShot(0, [&viewerSeen, &d] {
            frmExtendedHelp* viewer = frmExtendedHelp::OpenViewer();
            ASSERT_NE(viewer, nullptr);
            viewerSeen = viewer->isVisible();
            EXPECT_EQ(viewer->parentWidget(), &d);
            EXPECT_TRUE(viewer->lblMoreHelp()->isHidden());
            EXPECT_TRUE(d.isVisible());
            viewer->accept();
        });
        // The pointer is moved onto the link before clicking, and the link must be navy again once
        // the viewer has closed.
        MoveMouse(&d, d.MoreHelpArea().center());
        Click(&d, d.MoreHelpArea().center());
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(d.MoreHelpColour(), BgrColor(Palette::Navy));
        EXPECT_EQ(frmExtendedHelp::OpenViewer(), nullptr) << "the viewer is unloaded once closed";
        ClickButton(d.cmdButton(1));
    });
    EXPECT_EQ(mdlCommon::ShowShortHelp(&owner, "Use the present perfect.", "", {}, "Tenses", 29), platform::MsgOK);
    // Proves the queued check ran while the viewer was up, and not after it had gone.
    EXPECT_TRUE(viewerSeen);
    EXPECT_TRUE(seams_.ErrorReports().isEmpty());
}

// The link by keys and by a screen reader: Tab reaches it after the buttons, framed round its words, and
// Return, space and a screen reader's press open the document as a click does.
TEST_F(ShortHelpLink, TheLinkIsATabStopThatTheKeysAndAScreenReaderFollowAsAClick) {
    WithLibrary();
    QWidget owner;
    // Three ways of following the focused link: Return, space, and the accessibility press action.
    const std::function<void(LinkStop&)> follows[] = {
        [](LinkStop& link) { QTest::keyClick(&link, Qt::Key_Return); },
        [](LinkStop& link) { QTest::keyClick(&link, Qt::Key_Space); },
        [](LinkStop& link) {
            QAccessible::queryAccessibleInterface(&link)->actionInterface()->doAction(
                QAccessibleActionInterface::pressAction());
        },
    };
    for (const auto& follow : follows) {
        SCOPED_TRACE(testsupport::RowName(follows, follow));
        int viewersSeen = 0;
        WhenShown([&](frmShortHelp& d) {
            LinkStop* link = d.MoreHelpStop();
            QApplication::setActiveWindow(&d);
            d.cmdButton(platform::MsgOK)->setFocus();
            // Tab from the OK button must land on the link, so the link follows the buttons in the
            // tab order.
            QTest::keyClick(d.cmdButton(platform::MsgOK), Qt::Key_Tab);
            ASSERT_EQ(QApplication::focusWidget(), link) << "Tab goes from the button to the link";
            EXPECT_TRUE(d.MoreHelpArea().contains(link->geometry().center()));
            // The left edge of the link's own image, halfway down, must be orange: the frame drawn
            // round its words while it has the focus.
            EXPECT_EQ(link->grab().toImage().pixelColor(0, link->height() / 2), BgrColor(Palette::Orange));
            QAccessibleInterface* read = QAccessible::queryAccessibleInterface(link);
            EXPECT_EQ(read->role(), QAccessible::Link);
            EXPECT_EQ(read->text(QAccessible::Name), "Additional Help: Tenses");

            // Queued before following the link, so that it runs inside the viewer's modal loop. It
            // counts only a visible viewer whose parent is the short-help dialog.
            QTimer::singleShot(0, [&viewersSeen, &d] {
                frmExtendedHelp* viewer = frmExtendedHelp::OpenViewer();
                ASSERT_NE(viewer, nullptr);
                viewersSeen += viewer->isVisible() && viewer->parentWidget() == &d;
                viewer->accept();
            });
            follow(*link);
            EXPECT_TRUE(d.isVisible());
            // An ordinary key must open no second viewer, which keeps viewersSeen at 1. Escape
            // then closes the dialog.
            QTest::keyClick(link, Qt::Key_A);
            QTest::keyClick(link, Qt::Key_Escape);
        });
        EXPECT_EQ(mdlCommon::ShowShortHelp(&owner, "Use the present perfect.", "", {}, "Tenses", 29), platform::MsgOK)
            << "Escape on the link answers as the close picture";
        // Exactly one viewer for each way of following the link.
        EXPECT_EQ(viewersSeen, 1);
    }
    EXPECT_TRUE(seams_.ErrorReports().isEmpty());
}

TEST_F(ShortHelpLink, AMissingDocumentIsReportedAtLoadingItAndTheDialogStaysUsable) {
    WithLibrary();
    QWidget owner;
    WhenShown([](frmShortHelp& d) {
        d.lblMoreHelp_Click();
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(frmExtendedHelp::OpenViewer(), nullptr);
        ClickButton(d.cmdButton(1));
    });
    // Help number 9999 with the library in place. The test expects exactly one error report,
    // naming the click handler and a line, while the dialog stays open.
    EXPECT_EQ(mdlCommon::ShowShortHelp(&owner, "Text", "", {}, "Topic", 9999), platform::MsgOK);
    ASSERT_EQ(seams_.ErrorReports().size(), 1);
    const QString report = seams_.ErrorReports().back();
    EXPECT_TRUE(report.contains("Tolvane.frmShortHelp.lblMoreHelp_Click")) << report.toStdString();
    EXPECT_TRUE(report.contains("\r\nLine: 104")) << report.toStdString();
}

TEST_F(ShortHelpLink, ALibraryThatCannotBeLoadedIsReportedOnceByTheViewerAndTheDialogStaysUsable) {
    // First no file at all (nothing is written after the removal), then a file whose bytes are
    // plain text.
    for (const QByteArray& library : {QByteArray(), QByteArray("not a library")}) {
        SCOPED_TRACE(library.toStdString());
        QFile::remove(program_.Folder() + "tvHlpDemo.dll");
        if (!library.isEmpty()) {
            QFile file(program_.Folder() + "tvHlpDemo.dll");
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(library);
        }
        // The fixture lives across both cases, so reports are counted from this starting size;
        // each case must add exactly one, from the viewer's Form_Load.
        const qsizetype before = seams_.ErrorReports().size();
        QWidget owner;
        WhenShown([](frmShortHelp& d) {
            d.lblMoreHelp_Click();
            EXPECT_TRUE(d.isVisible());
            EXPECT_EQ(frmExtendedHelp::OpenViewer(), nullptr);
            ClickButton(d.cmdButton(1));
        });
        EXPECT_EQ(mdlCommon::ShowShortHelp(&owner, "Text", "", {}, "Topic", 29), platform::MsgOK);
        ASSERT_EQ(seams_.ErrorReports().size(), before + 1);
        const QString report = seams_.ErrorReports().back();
        EXPECT_TRUE(report.contains("Form_Load")) << report.toStdString();
        EXPECT_TRUE(report.contains("Form name         : frmExtendedHelp")) << report.toStdString();
    }
}

TEST_F(ShortHelpLink, AnOwnerDeletedWhileTheDocumentIsShownTakesBothDialogsWithIt) {
    WithLibrary();
    // A QPointer, so that deleting the owner from the queued callback leaves a null the test can
    // check.
    QPointer<QWidget> owner = new QWidget;
    bool viewerSeen = false;
    WhenShown([&owner, &viewerSeen](frmShortHelp& d) {
        QTimer::singleShot(0, [&owner, &viewerSeen] {
            const frmExtendedHelp* viewer = frmExtendedHelp::OpenViewer();
            viewerSeen = viewer != nullptr && viewer->isVisible();
            // Runs inside the viewer's modal loop. Deleting the owner takes the short-help dialog
            // and its viewer with it, so both loops end and ShowShortHelp answers MsgCancel.
            delete owner.data();
        });
        Click(&d, d.MoreHelpArea().center());
    });
    EXPECT_EQ(mdlCommon::ShowShortHelp(owner, "Use the present perfect.", "", {}, "Tenses", 29), platform::MsgCancel);
    EXPECT_TRUE(viewerSeen);
    EXPECT_TRUE(owner.isNull());
    EXPECT_EQ(frmExtendedHelp::OpenViewer(), nullptr);
    EXPECT_TRUE(seams_.ErrorReports().isEmpty());
}

TEST_F(ShortHelpLink, WithoutAHelpNumberAClickDoesNothing) {
    // No SetLink call, so the help number stays zero and no library is needed.
    SizedDialog sized("Text");
    sized.dialog.lblMoreHelp_Click();
    EXPECT_EQ(frmExtendedHelp::OpenViewer(), nullptr);
    EXPECT_TRUE(seams_.ErrorReports().isEmpty());
}

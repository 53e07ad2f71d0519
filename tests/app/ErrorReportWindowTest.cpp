/*
 * Checks frmErrorReport2, the modal window that shows an error report and answers whether the
 * program goes on. The tests cover its fixed layout, the true or false that ShowErrorReport
 * returns for each way a showing ends, centring, the clipboard copy, a report that arrives while
 * one is up, and Install wiring it into the platform's report handler. Each showing test first
 * queues its checks with WhenShown and then calls the blocking ShowErrorReport. The queued checks
 * run inside the window's modal loop and must end the showing themselves, or the call would not
 * return.
 */
#include "app/frmErrorReport2.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

#include "platform/DialogSeams.h"

namespace {

// CRLF line ends: the text box shows them as plain "\n", while Report() and the clipboard must
// give back these exact bytes.
const QString kReport = "Tolvane application error\r\n---------------------------\r\n\r\n"
                        "Error date        : 2024-07-05 08:04:09\r\n"
                        "Procedure         : Form_Load\r\n"
                        "Error description : Subscript out of range";

QPushButton* Button(QWidget& window, const char* name) { return window.findChild<QPushButton*>(name); }
QPlainTextEdit* Text(QWidget& window) { return window.findChild<QPlainTextEdit*>("txtError"); }

// Runs `act` on the report window once its modal showing has started. A window that `act` leaves open
// is closed afterwards, so a failing test never hangs on it.
void WhenShown(std::function<void(frmErrorReport2&)> act) {
    // A zero-delay timer fires only once an event loop spins, which here is the modal loop that
    // ShowErrorReport enters right after this is queued.
    QTimer::singleShot(0, [act = std::move(act)] {
        // qobject_cast yields null when no modal widget is up or when it is some other kind of
        // window, and either case fails the test.
        auto* window = qobject_cast<frmErrorReport2*>(QApplication::activeModalWidget());
        if (window == nullptr) {
            ADD_FAILURE() << "the report window is not shown modally";
            return;
        }
        act(*window);
        // Hiding ends the modal showing, so the blocked ShowErrorReport returns instead of waiting
        // for a click that never comes.
        if (window->isVisible()) {
            ADD_FAILURE() << "the window was left open";
            window->hide();
        }
    });
}

TEST(ErrorReportWindow, Layout) {
    frmErrorReport2 window;
    EXPECT_EQ(window.windowTitle(), "Application Error");
    EXPECT_EQ(window.size(), QSize(481, 276));
    // Equal minimum and maximum sizes leave the user no way to resize the window.
    EXPECT_EQ(window.minimumSize(), window.maximumSize()) << "fixed size";
    const Qt::WindowFlags flags = window.windowFlags();
    EXPECT_TRUE(flags & Qt::WindowTitleHint);
    // Only the title hint is set, so the frame offers no close, minimise, maximise or system menu,
    // and the user has to pick a button.
    EXPECT_FALSE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowSystemMenuHint);

    QPlainTextEdit* text = Text(window);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->geometry(), QRect(8, 8, 377, 257));
    EXPECT_TRUE(text->isReadOnly());
    EXPECT_EQ(text->lineWrapMode(), QPlainTextEdit::NoWrap);
    EXPECT_EQ(text->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(text->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(text->font().family(), "Courier New");
    EXPECT_DOUBLE_EQ(text->font().pointSizeF(), 8.25);

    const struct {
        const char* name;
        const char* caption;
        QRect geometry;
        bool isDefault;
    } buttons[] = {
        {"cmdExit", "Exit", QRect(392, 8, 81, 25), true},
        {"cmdContinue", "Continue", QRect(392, 40, 81, 25), false},
        {"cmdCopyClipboard", "To clipboard", QRect(392, 88, 81, 25), false},
    };
    // SCOPED_TRACE tags every failure in this pass with the button's name. The ASSERT stops the
    // whole test at the first button that is not found.
    for (const auto& b : buttons) {
        SCOPED_TRACE(b.name);
        QPushButton* button = Button(window, b.name);
        ASSERT_NE(button, nullptr) << b.name;
        EXPECT_EQ(button->text(), b.caption);
        EXPECT_EQ(button->geometry(), b.geometry) << b.name;
        EXPECT_EQ(button->isDefault(), b.isDefault) << b.name;
    }
}

// Only Continue answers true. Exit, both Enter keys and any other close answer false, and Escape
// must not end the showing at all.
TEST(ErrorReportWindow, EachWayOfEndingTheShowingGivesItsAnswer) {
    const struct {
        const char* way;
        std::function<void(frmErrorReport2&)> act;
        bool continues;
    } cases[] = {
        {"Continue", [](frmErrorReport2& w) { QTest::mouseClick(Button(w, "cmdContinue"), Qt::LeftButton); }, true},
        {"Exit", [](frmErrorReport2& w) { QTest::mouseClick(Button(w, "cmdExit"), Qt::LeftButton); }, false},
        {"Enter in the text", [](frmErrorReport2& w) { QTest::keyClick(Text(w), Qt::Key_Return); }, false},
        {"keypad Enter", [](frmErrorReport2& w) { QTest::keyClick(Text(w), Qt::Key_Enter); }, false},
        {"closed otherwise", [](frmErrorReport2& w) { w.close(); }, false},
        {"Escape is ignored",
         [](frmErrorReport2& w) {
             // Escape is sent both to the text box and to the window, and neither may close it.
             // Continue then ends the showing, so this case answers true.
             QTest::keyClick(Text(w), Qt::Key_Escape);
             QTest::keyClick(&w, Qt::Key_Escape);
             EXPECT_TRUE(w.isVisible()) << "Escape ended the showing";
             QTest::mouseClick(Button(w, "cmdContinue"), Qt::LeftButton);
         },
         true},
    };
    // Each pass queues a fresh timer and then blocks, so every timer fires inside its own showing.
    for (const auto& c : cases) {
        WhenShown(c.act);
        EXPECT_EQ(frmErrorReport2::ShowErrorReport(kReport), c.continues) << c.way;
    }
}

TEST(ErrorReportWindow, ShowsTheReportCentredOnTheScreen) {
    WhenShown([](frmErrorReport2& w) {
        // The replace works on a copy, which leaves kReport intact for the CRLF comparison on the
        // next line.
        EXPECT_EQ(Text(w)->toPlainText(), QString(kReport).replace("\r\n", "\n"));
        EXPECT_EQ(w.Report(), kReport);
        const QPoint screenCentre = QGuiApplication::primaryScreen()->availableGeometry().center();
        // A Manhattan distance of up to 2 allows about a pixel of rounding on each axis when the
        // frame is centred.
        EXPECT_LE((w.frameGeometry().center() - screenCentre).manhattanLength(), 2);
        QTest::mouseClick(Button(w, "cmdContinue"), Qt::LeftButton);
    });
    EXPECT_TRUE(frmErrorReport2::ShowErrorReport(kReport));
}

TEST(ErrorReportWindow, ASecondReportReplacesTheTextAndContinuesAtOnce) {
    WhenShown([](frmErrorReport2& w) {
        // The nested call returns true at once: it puts its text into the window already shown and
        // opens no second one.
        EXPECT_TRUE(frmErrorReport2::ShowErrorReport("second report"));
        EXPECT_EQ(QApplication::activeModalWidget(), &w) << "no second window";
        EXPECT_EQ(Text(w)->toPlainText(), "second report");
        EXPECT_TRUE(w.isVisible());
        QTest::mouseClick(Button(w, "cmdExit"), Qt::LeftButton);
    });
    // The outer call still waits for the user, and the Exit click made inside the nested showing
    // answers it with false.
    EXPECT_FALSE(frmErrorReport2::ShowErrorReport(kReport)) << "the user's choice answers the first caller";

    // The showing mark went with the window: the next report opens a window again.
    WhenShown([](frmErrorReport2& w) {
        EXPECT_EQ(w.Report(), "third report");
        QTest::mouseClick(Button(w, "cmdContinue"), Qt::LeftButton);
    });
    EXPECT_TRUE(frmErrorReport2::ShowErrorReport("third report"));
}

TEST(ErrorReportWindow, ToClipboardPutsExactlyTheReportAsPlainTextAndKeepsTheWindowOpen) {
    // The clipboard is filled with older text first, so the check below proves the copy replaced
    // it.
    QGuiApplication::clipboard()->setText("something older");
    WhenShown([](frmErrorReport2& w) {
        QTest::mouseClick(Button(w, "cmdCopyClipboard"), Qt::LeftButton);
        EXPECT_TRUE(w.isVisible());
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        ASSERT_NE(data, nullptr);
        // Exactly one format, plain text, is offered, with no rich-text variant beside it.
        EXPECT_EQ(data->formats(), QStringList{"text/plain"});
        EXPECT_EQ(data->text(), kReport);
        QTest::mouseClick(Button(w, "cmdContinue"), Qt::LeftButton);
    });
    EXPECT_TRUE(frmErrorReport2::ShowErrorReport(kReport));
}

TEST(ErrorReportWindow, InstallMakesItThePlatformsReportWindow) {
    // The current handler is cleared and kept, so that Install is what sets it. It is put back at
    // the end, since every check in between is a non-fatal EXPECT.
    const platform::ErrorReportHandler before = platform::SetErrorReportHandler(nullptr);
    frmErrorReport2::Install();
    WhenShown([](frmErrorReport2& w) { QTest::mouseClick(Button(w, "cmdContinue"), Qt::LeftButton); });
    // Continue maps to ErrorReportChoice::Continue and Exit maps to ErrorReportChoice::Exit.
    EXPECT_EQ(platform::ShowErrorReport(kReport), platform::ErrorReportChoice::Continue);
    WhenShown([](frmErrorReport2& w) { QTest::mouseClick(Button(w, "cmdExit"), Qt::LeftButton); });
    EXPECT_EQ(platform::ShowErrorReport(kReport), platform::ErrorReportChoice::Exit);
    platform::SetErrorReportHandler(before);
}

} // namespace

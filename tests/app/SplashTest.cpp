/*
 * Tests the frameless splash dialog: its fixed layout, the version label built from a stored
 * Version setting, how Timer1 ticks move the progress bar until the hundredth tick closes the
 * dialog (also when shown modally), and that ticks repaint the bar but not the picture.
 * VersionSetting writes or deletes the setting for one scope. PaintCounter counts a widget's paint
 * events through an event filter. UnderAChild masks the pixels covered by the bar and the label
 * when a screen grab is compared with the logo picture.
 */
#include "app/frmSplash.h"

#include <QApplication>
#include <QEvent>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <gtest/gtest.h>

#include "common/cLoadResPicture.h"
#include "controls/ProgressBar.h"
#include "platform/Colour.h"
#include "platform/Settings.h"
#include "support/ScopedDialogSeams.h"

namespace {

// A Version setting for the length of a test; none means the key is missing.
class VersionSetting {
public:
    // A null QString, the default, deletes the key so the splash sees it missing; any non-null
    // value, even an empty one, is saved.
    explicit VersionSetting(const QString& value = {}) {
        if (value.isNull()) {
            platform::DeleteSetting("Kelmor", "TolvaneDemo", "Version");
        } else {
            platform::SaveSetting("Kelmor", "TolvaneDemo", "Version", value);
        }
    }
    // The key is removed whatever the constructor did, so no later test sees a value left over
    // from this one.
    ~VersionSetting() { platform::DeleteSetting("Kelmor", "TolvaneDemo", "Version"); }
    // A copy would delete the key in its own destructor while the original is still in scope.
    VersionSetting(const VersionSetting&) = delete;
    VersionSetting& operator=(const VersionSetting&) = delete;
};

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* watched) { watched->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        // Returning false lets the paint reach the widget; the filter only counts.
        return false;
    }
};

// Whether the pixel at a point of the picture box belongs to the bar or the version label drawn over it.
bool UnderAChild(const frmSplash& splash, QPoint point) {
    // Both geometries are in pctIntro coordinates, which match the grab taken from window point
    // (1,1), since pctIntro sits there.
    return splash.pbIntro()->geometry().contains(point) || splash.lblVersion()->geometry().contains(point);
}

} // namespace

TEST(Splash, LayoutWithTheTitlePictureTheBarAndTheVersion) {
    const platform::ScopedDialogSeams seams;
    frmSplash splash;
    // 402 by 202 is the 400 by 200 picture box at (1,1) with a one-pixel border on each side; the
    // loop below checks that border.
    EXPECT_EQ(splash.size(), QSize(402, 202));
    EXPECT_TRUE(splash.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(splash.pctIntro()->geometry(), QRect(1, 1, 400, 200));
    const QWidget* picture = splash.pctIntro()->findChild<QWidget*>("pctIntroPicture");
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->geometry(), QRect(0, 0, 400, 200)) << "picture 3 of the program's LOGOS";
    EXPECT_EQ(splash.pbIntro()->parentWidget(), splash.pctIntro());
    EXPECT_EQ(splash.pbIntro()->geometry(), QRect(144, 136, 200, 13));
    EXPECT_EQ(splash.lblVersion()->parentWidget(), splash.pctIntro());
    EXPECT_EQ(splash.lblVersion()->geometry(), QRect(10, 180, 150, 15));
    EXPECT_EQ(splash.lblVersion()->palette().color(QPalette::WindowText), platform::BgrColor(6234381));
    EXPECT_TRUE(splash.Timer1()->isActive());
    EXPECT_EQ(splash.Timer1()->interval(), 50);
    EXPECT_TRUE(seams.ErrorReports().isEmpty());

    const QImage shot = splash.grab().toImage();
    const QColor navy = platform::BgrColor(6234381);
    // Each point lies on the one-pixel ring outside pctIntro: x is 0 or 401, or y is 0 or 201.
    for (const QPoint edge :
         {QPoint(0, 0), QPoint(200, 0), QPoint(0, 100), QPoint(401, 100), QPoint(200, 201), QPoint(401, 201)}) {
        EXPECT_EQ(shot.pixelColor(edge), navy) << edge.x() << "," << edge.y();
    }
}

TEST(Splash, TheVersionLabelFollowsTheSetting) {
    const struct {
        QString stored;
        QString label;
    } cases[] = {
        {QString(), "Version " TOLVANE_VERSION_TEXT " demo"},
        {"0", "Version " TOLVANE_VERSION_TEXT " demo"},
        {"7", "Version7 demo"},
        {" 2.5 beta", "Version 2.5 beta demo"},
    };
    for (const auto& c : cases) {
        // The setting is built before the splash, so it is in place when the splash reads it, and
        // it outlives the splash.
        const VersionSetting setting(c.stored);
        const frmSplash splash;
        EXPECT_EQ(splash.lblVersion()->text(), c.label) << c.stored.toStdString();
    }
}

TEST(Splash, NinetyNineTicksFillTheBarAndTheHundredthClosesIt) {
    frmSplash splash;
    splash.show();
    // After tick n the bar's x is n-1 and its y is n; for example tick 1 gives 0 and 1, and tick
    // 99 gives 98 and 99.
    for (int tick = 1; tick <= 99; ++tick) {
        splash.Timer1_Timer();
        ASSERT_EQ(splash.pbIntro()->x, tick - 1);
        ASSERT_EQ(splash.pbIntro()->y, tick);
    }
    EXPECT_TRUE(splash.isVisible());
    EXPECT_TRUE(splash.Timer1()->isActive());

    // The hundredth tick hides the dialog and stops the timer without moving y past 99.
    splash.Timer1_Timer();
    EXPECT_FALSE(splash.isVisible());
    EXPECT_FALSE(splash.Timer1()->isActive());
    EXPECT_EQ(splash.pbIntro()->y, 99) << "the closing tick paints nothing";
}

TEST(Splash, ClosingOnTheHundredthTickEndsTheModalShowing) {
    frmSplash splash;
    // Stopping the 50 ms timer means that only the hand-given ticks move the bar.
    splash.Timer1()->stop(); // the ticks are given by hand
    // A zero-delay single shot runs only once exec's event loop is running, so the splash is
    // already the active modal widget.
    QTimer::singleShot(0, [&splash] {
        ASSERT_EQ(QApplication::activeModalWidget(), &splash);
        for (int tick = 1; tick <= 100; ++tick) splash.Timer1_Timer();
        if (splash.isVisible()) {
            ADD_FAILURE() << "the splash did not close itself";
            // Rejecting ends exec so the test cannot hang; exec then returns Rejected and the
            // expectation below fails.
            splash.reject();
        }
    });
    EXPECT_EQ(splash.exec(), QDialog::Accepted);
}

TEST(Splash, ThePictureShowsWholeAroundTheBarAndTheTicksRepaintTheBarAlone) {
    // Converting to RGB32 gives the reference the same pixel format as the screen grab, so pixel()
    // values can be compared directly.
    const QImage expected =
        cLoadResPicture("Tolvane-Zedu").LoadResPicture(3, "LOGOS").toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(expected.size(), QSize(400, 200));

    frmSplash splash;
    splash.Timer1()->stop(); // the ticks are given by hand
    splash.show();
    // The first full paint happens here, before the counters are installed, so they count only the
    // paints that the ticks cause.
    QApplication::processEvents();
    PaintCounter picturePaints(splash.pctIntro()->findChild<QWidget*>("pctIntroPicture"));
    PaintCounter barPaints(splash.pbIntro());
    for (const int ticks : {1, 50, 99}) {
        while (splash.pbIntro()->y < ticks) splash.Timer1_Timer();
        QApplication::processEvents();
        SCOPED_TRACE(ticks);
        EXPECT_GT(barPaints.paints, 0) << "the bar shows its fill";
        EXPECT_EQ(picturePaints.paints, 0) << "a tick costs no drawing of the picture";

        // What the window shows, as its ticks left it: no paint of the whole window is made for the shot.
        const QImage shot =
            splash.screen()->grabWindow(splash.winId(), 1, 1, 400, 200).toImage().convertToFormat(QImage::Format_RGB32);
        int differing = 0;
        for (int y = 0; y < expected.height(); ++y) {
            for (int x = 0; x < expected.width(); ++x) {
                if (!UnderAChild(splash, {x, y}) && shot.pixel(x, y) != expected.pixel(x, y)) ++differing;
            }
        }
        EXPECT_EQ(differing, 0) << "pixels of the picture that differ from the picture itself";
        // Only the bar's count is reset; the picture's count must stay zero over all three rounds.
        barPaints.paints = 0;
    }
}

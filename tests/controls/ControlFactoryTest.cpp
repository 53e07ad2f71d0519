/*
 * Checks that ControlFactory builds controls from names of the form "tvObjDemo." plus a class
 * name, ignoring letter case and raising AppError 711 for any other name. It also checks the
 * close-button pictures pixel by pixel and the error a missing library picture raises.
 */
#include "controls/ControlFactory.h"
#include "controls/LibraryPictures.h"
#include "controls/Palette.h"
#include "controls/WindowPictures.h"

#include "ControlTestSupport.h"
#include "platform/AppError.h"

#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

using namespace controltest;

// Each created control's Qt class name must equal the part after the prefix, and host must be its
// parent, so host's destruction deletes all eight.
TEST(ControlFactory, CreatesEachControlByItsClassName) {
    const char* classes[] = {"ProgressBar", "UcStdHeader", "UcButton",      "UcTextField",
                             "UcText",      "UcCheckBox",  "UcRadioButton", "UcRadioSmall"};
    QWidget host;
    for (const char* name : classes) {
        QWidget* control = ControlFactory::Create(QStringLiteral("tvObjDemo.") + name, &host);
        ASSERT_NE(control, nullptr) << name;
        EXPECT_STREQ(control->metaObject()->className(), name);
        EXPECT_EQ(control->parentWidget(), &host);
    }
}

TEST(ControlFactory, IgnoresLetterCaseAndRejectsUnknownNames) {
    // No parent is given here, so the unique_ptr owns the control; an all-capital prefix with an
    // all-lower class still yields UcButton.
    std::unique_ptr<QWidget> control(ControlFactory::Create(QStringLiteral("TVOBJDEMO.ucbutton")));
    EXPECT_STREQ(control->metaObject()->className(), "UcButton");
    // Three ways to miss: an unknown class under the right prefix, a known class with no prefix,
    // and a known class under another prefix. Knows must say no, and Create must throw rather than
    // return.
    for (const QString& name :
         {QStringLiteral("tvObjDemo.UcNothing"), QStringLiteral("UcButton"), QStringLiteral("other.UcButton")}) {
        EXPECT_FALSE(ControlFactory::Knows(name));
        try {
            ControlFactory::Create(name);
            // Reached only when Create returned instead of throwing.
            ADD_FAILURE() << "no error for " << name.toStdString();
        } catch (const platform::AppError& error) {
            EXPECT_EQ(error.Number(), 711);
        }
    }
}

// Only the cross changes with the pointer: the frame stays BarShadeDark and the margin and field
// stay BlueGrey. The cross is BarShadeDark normally and Orange under the pointer.
TEST(WindowPictures, ClosePicturesAreTwelvePixelsWithTheCrossInItsTwoLooks) {
    struct Case {
        bool pointerOver;
        long cross;
    };
    for (const Case& c : {Case{false, Palette::BarShadeDark}, Case{true, Palette::Orange}}) {
        const QImage picture = ClosePicture(c.pointerOver).toImage();
        ASSERT_EQ(picture.size(), QSize(12, 12)) << c.pointerOver;
        EXPECT_EQ(picture.pixelColor(0, 0), Bgr(Palette::BarShadeDark)) << "frame";
        EXPECT_EQ(picture.pixelColor(11, 6), Bgr(Palette::BarShadeDark)) << "frame";
        EXPECT_EQ(picture.pixelColor(1, 1), Bgr(Palette::BlueGrey)) << "margin";
        EXPECT_EQ(picture.pixelColor(6, 2), Bgr(Palette::BlueGrey)) << "field between the strokes";
        // (2,2), (5,5) and (9,9) lie on one diagonal and (9,2) and (2,9) on the other, so both
        // strokes are sampled.
        for (const QPoint stroke : {QPoint(2, 2), QPoint(9, 2), QPoint(5, 5), QPoint(2, 9), QPoint(9, 9)}) {
            EXPECT_EQ(picture.pixelColor(stroke), Bgr(c.cross))
                << c.pointerOver << " at " << stroke.x() << "," << stroke.y();
        }
    }
}

// Picture 99 under "HEADER" is taken to be absent; the error's Source must name the loader, not
// this caller.
TEST(LibraryPictures, AMissingPictureRaisesTheLoadersError) {
    try {
        LibraryPicture(99, QStringLiteral("HEADER"));
        ADD_FAILURE() << "no error";
    } catch (const platform::AppError& error) {
        EXPECT_EQ(error.Source(), QStringLiteral("tvObjDemo.cLoadResPicture"));
    }
}

#include "controls/UcCheckBox.h"
#include "controls/LabelText.h"
#include "controls/Palette.h"

#include "ControlTestSupport.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

#include <utility>

using namespace controltest;

namespace {

class UcCheckBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        box = new UcCheckBox(&window);
        box->setCaption(QStringLiteral("mute all"));
        window.resize(400, 100);
        window.show();
    }

    QColor CrossCentre() { return PixelAt(box, QPoint(8, 11)); }

    QWidget window;
    UcCheckBox* box = nullptr;
};

} // namespace

TEST_F(UcCheckBoxTest, AClickAnywhereTogglesAndRaisesClickOnce) {
    const QPoint places[] = {QPoint(1, 10), QPoint(8, 11), QPoint(19, 20),
                             QPoint(30, 10)}; // square, cross, free, caption
    for (const QPoint at : places) {
        QSignalSpy clicks(box, &UcCheckBox::Click);
        Click(box, at);
        EXPECT_EQ(box->Value(), 1) << at.x() << "," << at.y();
        EXPECT_EQ(clicks.count(), 1);
        EXPECT_EQ(CrossCentre(), Bgr(Palette::Navy));
        Click(box, at);
        EXPECT_EQ(box->Value(), 0);
        EXPECT_EQ(clicks.count(), 2);
        EXPECT_EQ(CrossCentre(), Bgr(Palette::LightGrey));
    }
}

TEST_F(UcCheckBoxTest, ValueTwoIsDrawnUncheckedAndAClickSetsZero) {
    box->setValue(2);
    EXPECT_FALSE(box->CrossShown());
    EXPECT_EQ(CrossCentre(), Bgr(Palette::LightGrey));
    QSignalSpy clicks(box, &UcCheckBox::Click);
    Click(box, QPoint(8, 11));
    EXPECT_EQ(box->Value(), 0);
    EXPECT_EQ(clicks.count(), 1);
}

TEST_F(UcCheckBoxTest, TheHandlerSeesTheNewValueAndItsOwnChangeIsShown) {
    short seen = -1;
    QObject::connect(box, &UcCheckBox::Click, box, [&] {
        seen = box->Value();
        box->setValue(0); // a "select all" rule taking the tick away again
    });
    Click(box, QPoint(30, 10));
    EXPECT_EQ(seen, 1);
    EXPECT_FALSE(box->CrossShown());
}

TEST_F(UcCheckBoxTest, WidthFollowsTheCaptionUntilSetWidth) {
    EXPECT_EQ(box->width(), 24 + TextWidth(VerdanaFont(), QStringLiteral("mute all")) + 2);
    box->SetWidth(300);
    EXPECT_EQ(box->width(), 300);
    box->setCaption(QStringLiteral("First line\nand a longer second line"));
    EXPECT_EQ(box->width(), 24 + TextWidth(VerdanaFont(), QStringLiteral("and a longer second line")) + 2);
    EXPECT_FALSE(Shows(Picture(box), QRect(0, 19, box->width(), 5), Bgr(Palette::Navy)))
        << "the second line is clipped";
}

TEST_F(UcCheckBoxTest, LockedAndHighlightChangeNothing) {
    box->setLocked(true);
    box->Highlight();
    Click(box, QPoint(8, 11));
    EXPECT_TRUE(box->Locked());
    EXPECT_EQ(box->Value(), 1);
}

// A box that takes no click shows it: box, cross and caption in the grey of disabled text, no navy.
TEST_F(UcCheckBoxTest, ADisabledBoxIsDrawnGreyAndTakesNoClick) {
    const auto inks = [this] {
        const QImage picture = Picture(box);
        int navy = 0;
        int grey = 0;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                navy += picture.pixelColor(x, y) == Bgr(Palette::Navy);
                grey += picture.pixelColor(x, y) == Bgr(Palette::Grey);
            }
        }
        return std::pair{navy, grey};
    };
    box->setValue(1);
    EXPECT_GT(inks().first, 0);
    box->setEnabled(false);
    EXPECT_EQ(CrossCentre(), Bgr(Palette::Grey));
    EXPECT_EQ(inks().first, 0);
    EXPECT_GT(inks().second, 0);
    Click(box, QPoint(8, 11));
    EXPECT_EQ(box->Value(), 1);
}

TEST_F(UcCheckBoxTest, HeightIsForcedTo24) {
    box->resize(box->width(), 100);
    EXPECT_EQ(box->height(), 24);
}

TEST_F(UcCheckBoxTest, ANeverWrittenCaptionShowsLabel1) {
    auto* unnamed = new UcCheckBox(&window);
    unnamed->show();
    EXPECT_EQ(unnamed->Caption(), QString());
    EXPECT_EQ(unnamed->width(), 24 + TextWidth(VerdanaFont(), QStringLiteral("Label1")) + 2);
}

TEST_F(UcCheckBoxTest, ARightClickDoesNotToggle) {
    Click(box, QPoint(8, 11), Qt::RightButton);
    EXPECT_EQ(box->Value(), 0);
}

/*
 * Checks a letter cell that is used three in a row. The cell stays at 18 by 22 pixels and is white
 * with a blue-grey underline on row 20, showing its Letter in navy once one is written.
 * ShowsALetter looks for navy inside the label area to tell a drawn letter from none.
 */
#include "controls/UcCountdown.h"
#include "controls/ControlFactory.h"
#include "controls/Palette.h"

#include "ControlTestSupport.h"

#include <gtest/gtest.h>

#include <memory>

using namespace controltest;

namespace {

// Three cells of the hidden word, 20 pixels apart as the countdown screen places them, shown.
class UcCountdownTest : public ::testing::Test {
protected:
    void SetUp() override {
        window.resize(100, 40);
        for (int i = 0; i < 3; ++i) {
            cells[i] = new UcCountdown(&window);
            // The cells sit at x 10, 30 and 50.
            cells[i]->move(10 + 20 * i, 10);
        }
        window.show();
    }

    static bool ShowsALetter(UcCountdown* cell) {
        // Navy anywhere in x 1 to 16 and y 1 to 18 counts as a drawn letter.
        return Shows(Picture(cell), QRect(1, 1, 16, 18), Bgr(Palette::Navy));
    }

    QWidget window;
    UcCountdown* cells[3] = {};
};

} // namespace

TEST_F(UcCountdownTest, IsAFixedWhiteCellWithABlueGreyUnderlineAndNoLetterUntilOneIsWritten) {
    UcCountdown* cell = cells[0];
    cell->resize(40, 40);
    // The 40 by 40 request is ignored, and Height reports 22 times 15 units, that is 330.
    EXPECT_EQ(cell->size(), QSize(18, 22));
    EXPECT_EQ(cell->Height(), 22 * 15);
    EXPECT_EQ(cell->Letter(), QString());
    const QImage picture = Picture(cell);
    for (int x = 0; x < 18; ++x) {
        // The underline covers x 1 to 17; column 0 stays white, as does row 21 below it.
        EXPECT_EQ(picture.pixelColor(x, 20), Bgr(x == 0 ? Palette::White : Palette::BlueGrey)) << "underline at " << x;
        EXPECT_EQ(picture.pixelColor(x, 21), Bgr(Palette::White)) << "below it at " << x;
    }
    EXPECT_FALSE(Shows(picture, QRect(0, 0, 18, 20), Bgr(Palette::BlueGrey)));
    EXPECT_FALSE(ShowsALetter(cell)) << "nothing but the underline";

    std::unique_ptr<QWidget> made(ControlFactory::Create(QStringLiteral("tvObjDemo.UcCountdown")));
    // The factory's product must be a UcCountdown, checked through the class name Qt's meta-object
    // reports.
    EXPECT_STREQ(made->metaObject()->className(), "UcCountdown");
}

TEST_F(UcCountdownTest, ShowsTheLetterWrittenLastAndKeepsItOverAShow) {
    // An empty letter draws nothing, and a later write replaces the earlier one and reads back as
    // written.
    cells[0]->setLetter(QString());
    cells[1]->setLetter(QStringLiteral("O"));
    EXPECT_FALSE(ShowsALetter(cells[0]));
    EXPECT_TRUE(ShowsALetter(cells[1]));
    EXPECT_EQ(cells[1]->Letter(), QStringLiteral("O"));
    cells[1]->setLetter(QStringLiteral("W"));
    EXPECT_EQ(cells[1]->Letter(), QStringLiteral("W"));
    cells[1]->setLetter(QString());
    EXPECT_FALSE(ShowsALetter(cells[1]));

    cells[2]->setLetter(QStringLiteral("E"));
    // The letter survives a hide and show and is still drawn.
    window.hide();
    window.show();
    EXPECT_EQ(cells[2]->Letter(), QStringLiteral("E"));
    EXPECT_TRUE(ShowsALetter(cells[2])) << "what the cell reads is what it shows";
}

TEST_F(UcCountdownTest, AnyTextShowsAsPlainTextInsideItsLabel) {
    // Markup, entities, control characters, an escaped character and a 500-character string are
    // each stored as given. Each leaves the size at 18 by 22 and draws nothing into columns 0 and
    // 17 or over the underline.
    for (const QString& text : {QStringLiteral("<b>MMMMMMMM</b>"), QStringLiteral("&amp;\tW\r\nW"),
                                QStringLiteral("\u0416"), QStringLiteral("W").repeated(500)}) {
        cells[0]->setLetter(text);
        EXPECT_EQ(cells[0]->Letter(), text);
        EXPECT_EQ(cells[0]->size(), QSize(18, 22));
        const QImage picture = Picture(cells[0]);
        for (int y = 0; y < 20; ++y) {
            EXPECT_EQ(picture.pixelColor(0, y), Bgr(Palette::White)) << "left of the label";
            EXPECT_EQ(picture.pixelColor(17, y), Bgr(Palette::White)) << "right of the label";
        }
        for (int x = 1; x < 18; ++x) EXPECT_EQ(picture.pixelColor(x, 20), Bgr(Palette::BlueGrey)) << "underline kept";
    }
}

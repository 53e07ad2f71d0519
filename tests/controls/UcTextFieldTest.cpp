/*
 * Checks the captioned text entry and its compact twin UcText. It covers their fixed heights, the
 * inner box laid out from the width at show time, password masking, Enter handling, the default
 * caption, the orange highlight, special focus, a long paste and caption clipping. The fixture
 * shows a 232 by 41 field at (10, 10) captioned "Password" in an active window, so focus and key
 * events reach the box.
 */
#include "controls/UcTextField.h"
#include "controls/LabelText.h"
#include "controls/Palette.h"
#include "controls/UcText.h"

#include "ControlTestSupport.h"

#include <QClipboard>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace controltest;

namespace {

class UcTextFieldTest : public ::testing::Test {
protected:
    void SetUp() override {
        window.resize(400, 200);
        field = new UcTextField(&window);
        field->move(10, 10);
        field->resize(232, 41);
        field->setCaption(QStringLiteral("Password"));
        window.show();
        QApplication::setActiveWindow(&window);
    }

    QWidget window;
    UcTextField* field = nullptr;
};

} // namespace

TEST_F(UcTextFieldTest, HeightsAreFixedForBothTwins) {
    // Asked for 100 px, the field stays 41 high and UcText stays 24 high; only widths follow a
    // resize.
    field->resize(232, 100);
    EXPECT_EQ(field->size(), QSize(232, 41));
    UcText compact(&window);
    compact.resize(100, 100);
    EXPECT_EQ(compact.height(), 24);
}

TEST_F(UcTextFieldTest, InnerPartsFollowTheWidthAtShow) {
    // At 232 px the box is 4 px narrower than the field and sits at (3, 23), below the caption
    // line.
    EXPECT_EQ(field->TextBox()->geometry(), QRect(3, 23, 228, 17));
    const QImage picture = Picture(field);
    // The navy corners of the entry frame are at (0, 21) and (231, 40); inside them the white
    // strip runs from x 1 to x 230.
    EXPECT_EQ(picture.pixelColor(0, 21), Bgr(Palette::Navy));
    EXPECT_EQ(picture.pixelColor(231, 40), Bgr(Palette::Navy));
    EXPECT_EQ(picture.pixelColor(1, 22), Bgr(Palette::White)) << "the entry strip starts at 1";
    EXPECT_EQ(picture.pixelColor(230, 39), Bgr(Palette::White)) << "and is 230 px wide";
    EXPECT_EQ(picture.pixelColor(231, 10), Bgr(Palette::LightGrey));

    // The box width is taken when the field is shown. After a resize to 300 it keeps 228 until the
    // window is shown again, and then becomes 300 - 4 = 296.
    field->resize(300, 41);
    EXPECT_EQ(field->TextBox()->width(), 228) << "a later width waits for the next show";
    window.hide();
    window.show();
    EXPECT_EQ(field->TextBox()->width(), 296);
}

TEST_F(UcTextFieldTest, PasswordMasksEachCharacterAndTextKeepsThem) {
    field->setPassword(true);
    QTest::keyClicks(field->TextBox(), QStringLiteral("Mira7"));
    // Every typed character displays as one asterisk while Text returns the real characters;
    // turning the option off shows them again.
    EXPECT_EQ(field->TextBox()->displayText(), QStringLiteral("*****"));
    EXPECT_EQ(field->Text(), QStringLiteral("Mira7"));
    EXPECT_TRUE(field->Password());
    field->setPassword(false);
    EXPECT_EQ(field->TextBox()->displayText(), QStringLiteral("Mira7"));
}

TEST_F(UcTextFieldTest, EnterRaisesEnterPressOnceAndLeavesTheText) {
    QSignalSpy enters(field, &UcTextField::EnterPress);
    QSignalSpy reachedTheBox(field->TextBox(), &QLineEdit::returnPressed);
    field->setText(QStringLiteral("abc"));
    // Return and the keypad Enter each raise EnterPress once, and the line edit's own
    // returnPressed never fires, so the field takes the key before the box does; the text stays as
    // it was.
    QTest::keyClick(field->TextBox(), Qt::Key_Return);
    EXPECT_EQ(enters.count(), 1);
    QTest::keyClick(field->TextBox(), Qt::Key_Enter);
    EXPECT_EQ(enters.count(), 2);
    EXPECT_EQ(reachedTheBox.count(), 0);
    EXPECT_EQ(field->Text(), QStringLiteral("abc"));
}

TEST_F(UcTextFieldTest, ANeverWrittenCaptionShowsLabel1) {
    auto* unnamed = new UcTextField(&window);
    auto* named = new UcTextField(&window);
    named->setCaption(QStringLiteral("Label1"));
    for (UcTextField* f : {unnamed, named}) {
        f->resize(150, 41);
        f->show();
    }
    // A field whose caption was never set reports an empty Caption, yet draws the same picture as
    // one captioned "Label1".
    EXPECT_EQ(unnamed->Caption(), QString());
    EXPECT_EQ(Picture(unnamed), Picture(named));
}

TEST_F(UcTextFieldTest, HighlightTurnsTheCaptionOrangeAndBack) {
    const QRect caption(1, 1, 230, 18);
    // The caption area is the top 18 rows across the inner 230 px. Highlighting draws the caption
    // orange; clearing it goes back to navy, which is also the box's text colour.
    field->setHighlight(true);
    EXPECT_TRUE(Shows(Picture(field), caption, Bgr(Palette::Orange)));
    field->setHighlight(false);
    EXPECT_FALSE(Shows(Picture(field), caption, Bgr(Palette::Orange)));
    EXPECT_TRUE(Shows(Picture(field), caption, Bgr(Palette::Navy)));
    EXPECT_EQ(field->TextBox()->palette().color(QPalette::Text), Bgr(Palette::Navy));
}

TEST_F(UcTextFieldTest, SpecialFocusSelectsAFilledEntryAndFocusesAnEmptyOne) {
    // With an empty box, the focus goes in and nothing is selected; with text in it, the whole
    // text is selected.
    field->setSpecialFocus();
    EXPECT_EQ(QApplication::focusWidget(), field->TextBox());
    EXPECT_FALSE(field->TextBox()->hasSelectedText());

    auto* other = new UcTextField(&window);
    other->show();
    other->setText(QStringLiteral("Anneli"));
    other->setSpecialFocus();
    EXPECT_EQ(QApplication::focusWidget(), other->TextBox());
    EXPECT_EQ(other->TextBox()->selectedText(), QStringLiteral("Anneli"));
}

TEST_F(UcTextFieldTest, PastingAThousandCharactersKeepsTheFieldUsable) {
    // A 1000-character paste into a masked field keeps every character and accepts two more typed
    // keys, giving 1002 asterisks. The size stays at 232 by 41 and the field still answers Return.
    const QString pasted(1000, QLatin1Char('x'));
    QApplication::clipboard()->setText(pasted);
    field->setPassword(true);
    field->TextBox()->setFocus();
    QTest::keyClick(field->TextBox(), Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(field->Text(), pasted);
    QTest::keyClicks(field->TextBox(), QStringLiteral("yz"));
    EXPECT_EQ(field->Text(), pasted + QStringLiteral("yz"));
    EXPECT_EQ(field->TextBox()->displayText(), QString(1002, QLatin1Char('*')));
    EXPECT_EQ(field->size(), QSize(232, 41));
    QSignalSpy enters(field, &UcTextField::EnterPress);
    QTest::keyClick(field->TextBox(), Qt::Key_Return);
    EXPECT_EQ(enters.count(), 1);
}

TEST_F(UcTextFieldTest, ALongCaptionIsClippedToItsLine) {
    field->setCaption(QStringLiteral("A caption with far more words than one line of the field can hold at all"));
    // Rows 19 and 20 lie below the caption line, and no navy caption text may spill into them,
    // however long the caption is.
    EXPECT_FALSE(Shows(Picture(field), QRect(0, 19, 232, 2), Bgr(Palette::Navy)));
}

TEST(UcText, FitsItsWidthToTheCaptionAndWidensTheBoxOnRearange) {
    QWidget window;
    auto* compact = new UcText(&window);
    compact->setCaption(QStringLiteral("Pages"));
    window.show();
    // At show, the width is the caption's text width plus 37. The 30 px box starts 5 px after the
    // caption width, so 5 + 30 leaves 2 px on the right, and the text defaults to "10".
    const int captionWidth = TextWidth(VerdanaFont(), QStringLiteral("Pages"));
    EXPECT_EQ(compact->Text(), QStringLiteral("10"));
    EXPECT_EQ(compact->width(), captionWidth + 37);
    EXPECT_EQ(compact->TextBox()->geometry(), QRect(captionWidth + 5, 2, 30, 14));

    // Changing the caption keeps the old width until Rearange runs. Rearange then lays out a 40 px
    // box, so the width becomes the new caption width plus 47, with the box starting 5 px after
    // it.
    compact->setCaption(QStringLiteral("Page limit"));
    EXPECT_EQ(compact->width(), captionWidth + 37) << "a caption alone does not lay out again";
    compact->Rearange();
    const int newWidth = TextWidth(VerdanaFont(), QStringLiteral("Page limit"));
    EXPECT_EQ(compact->width(), newWidth + 47);
    EXPECT_EQ(compact->TextBox()->width(), 40);
    EXPECT_EQ(PixelAt(compact, QPoint(newWidth, 0)), Bgr(Palette::Navy)) << "frame from 5 px left of the box";
}

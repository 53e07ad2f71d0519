/*
 * Tests a 24 by 24 pixel letter key that is drawn with a navy frame, a face whose colour marks its
 * look, and a letter label over the middle. The fixture shows two keys side by side in a small
 * window; the first gets the letter K and is enabled, the second is never given a letter. Look
 * samples the face above and below the letter and maps the colour to '.', 'o' or 'g', or '?' when
 * none matches, so each test can compare looks as single characters. The tests cover the fixed
 * size, lighting by pointer and press, Click with the letter, the disabled state and what each
 * show resets.
 */
#include "controls/UcLetterButton.h"
#include "controls/CellLook.h"
#include "controls/ControlFactory.h"
#include "controls/Palette.h"

#include "ControlTestSupport.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace controltest;

namespace {

// Places on a key: its navy frame, the face above and below the letter, and the letter's label.
const QPoint OnFrame(0, 12);
// Both face points lie outside the letter label: a pointer move there lights nothing, while a
// press there lights the key.
const QPoint OnFaceAbove(12, 1);
const QPoint OnFaceBelow(3, 22);
const QPoint OnLetter(12, 12);
// Near the top-left corner yet still inside the letter label, since a pointer move here lights the
// key as a move over the letter does.
const QPoint OnLetterEdge(1, 3);

// The countdown screen's alphabet, cut down to two keys, shown.
class UcLetterButtonTest : public ::testing::Test {
protected:
    void SetUp() override {
        window.resize(100, 50);
        key = new UcLetterButton(&window);
        key->move(10, 10);
        other = new UcLetterButton(&window);
        other->move(38, 10);
        window.show();
        key->setLetter(QStringLiteral("K"));
        key->setDisabled(false);
    }

    // The key's look, by the colour of its face: '.' normal, 'o' lit, 'g' grey.
    static char Look(UcLetterButton* k) {
        // Both face samples must match, so a letter stroke crossing one point cannot be mistaken
        // for a look.
        const QImage picture = Picture(k);
        const auto is = [&](CellLook look) {
            const QColor back = Bgr(ColoursOf(look).back);
            return picture.pixelColor(OnFaceAbove) == back && picture.pixelColor(OnFaceBelow) == back;
        };
        return is(CellLook::Standard) ? '.' : is(CellLook::Hover) ? 'o' : is(CellLook::Disabled) ? 'g' : '?';
    }

    QWidget window;
    UcLetterButton* key = nullptr;
    UcLetterButton* other = nullptr;
};

} // namespace

TEST_F(UcLetterButtonTest, IsAFixedNavyFramedKeyWithItsLetterInTheColoursOfEachLook) {
    // The resize is ignored and the key keeps 24 by 24.
    key->resize(60, 10);
    EXPECT_EQ(key->size(), QSize(24, 24));
    // A wide letter, whose strokes show their full colour.
    key->setLetter(QStringLiteral("M"));
    // Width is in twips, 15 per pixel.
    EXPECT_EQ(key->Width(), 24 * 15);
    struct Case {
        const char* look;
        std::function<void()> make;
        long face;
        long letter;
    };
    // Each case sets one look and then checks the frame at four edge points, the face at the four
    // inner corners, and the letter's colour. That colour must appear in the letter's area and not
    // in the strip just under the top frame.
    const Case cases[] = {
        {"normal", [&] { key->Clean(); }, Palette::BlueGrey, Palette::White},
        {"lit", [&] { key->Highlight(); }, Palette::Orange, Palette::Navy},
        {"disabled", [&] { key->setDisabled(true); }, Palette::LightGrey, Palette::Grey},
    };
    for (const Case& c : cases) {
        c.make();
        const QImage picture = Picture(key);
        for (const QPoint frame : {QPoint(0, 0), QPoint(23, 12), QPoint(12, 23), QPoint(12, 0)}) {
            EXPECT_EQ(picture.pixelColor(frame), Bgr(Palette::Navy)) << c.look;
        }
        for (const QPoint face : {QPoint(1, 1), QPoint(22, 22), QPoint(1, 22), QPoint(22, 1)}) {
            EXPECT_EQ(picture.pixelColor(face), Bgr(c.face)) << c.look;
        }
        EXPECT_TRUE(Shows(picture, QRect(6, 3, 12, 18), Bgr(c.letter))) << c.look << ": the letter";
        EXPECT_FALSE(Shows(picture, QRect(1, 1, 22, 2), Bgr(c.letter))) << c.look << ": above the letter";
    }
    // Created without a parent, so the unique_ptr owns and deletes it.
    std::unique_ptr<QWidget> made(ControlFactory::Create(QStringLiteral("tvObjDemo.UcLetterButton")));
    EXPECT_STREQ(made->metaObject()->className(), "UcLetterButton");
}

TEST_F(UcLetterButtonTest, ThePointerOverTheLetterOrAPressOnTheFaceLightsTheKeyUntilClean) {
    struct Case {
        const char* input;
        std::function<void()> send;
        int actives;
    };
    // Only a pointer move over the letter label lights the key. A press lights it only on the
    // face, with either button, and never on the letter or the frame.
    const Case cases[] = {
        {"moving over the letter", [&] { PointerMove(key, OnLetter); }, 1},
        {"moving over the letter's edge", [&] { PointerMove(key, OnLetterEdge); }, 1},
        {"moving over the face", [&] { PointerMove(key, OnFaceAbove); }, 0},
        {"moving over the frame", [&] { PointerMove(key, OnFrame); }, 0},
        {"left press on the face", [&] { Press(key, OnFaceBelow); }, 1},
        {"right press on the face", [&] { Press(key, OnFaceAbove, Qt::RightButton); }, 1},
        {"press on the letter", [&] { Press(key, OnLetter); }, 0},
        {"press on the frame", [&] { Press(key, OnFrame); }, 0},
    };
    for (const Case& c : cases) {
        key->Clean();
        QSignalSpy active(key, &UcLetterButton::Active);
        c.send();
        // Releasing both buttons on the frame ends any press, so no held button carries into the
        // next case and the release itself counts as no click.
        Release(key, OnFrame, Qt::LeftButton);
        Release(key, OnFrame, Qt::RightButton);
        EXPECT_EQ(active.count(), c.actives) << c.input;
        EXPECT_EQ(Look(key), c.actives ? 'o' : '.') << c.input;
    }

    key->Clean();
    QSignalSpy active(key, &UcLetterButton::Active);
    // The moves at x 2, 6, 10, 14 and 18 all fall on the letter label, and Active is raised for
    // each one even though the key is already lit.
    for (int x = 2; x < 22; x += 4) PointerMove(key, QPoint(x, 12));
    EXPECT_EQ(active.count(), 5) << "once per move event";
    PointerMove(key, OnFrame);
    PointerMove(&window, QPoint(5, 5));
    EXPECT_EQ(Look(key), 'o') << "the key keeps its light when the pointer leaves";
    key->Clean();
    EXPECT_EQ(Look(key), '.');
}

TEST_F(UcLetterButtonTest, AClickOnTheFaceOrTheLetterRaisesClickWithTheLetter) {
    QSignalSpy click(key, &UcLetterButton::Click);
    QTest::mouseClick(key, Qt::LeftButton, Qt::NoModifier, OnLetter);
    QTest::mouseClick(key, Qt::LeftButton, Qt::NoModifier, OnFaceAbove);
    // A press on the face and a release on the letter still count as a click, since both are on
    // the key's face.
    Press(key, OnFaceBelow);
    Release(key, OnLetter);
    ASSERT_EQ(click.count(), 3);
    for (const auto& arguments : click) EXPECT_EQ(arguments.at(0).toString(), QStringLiteral("K"));

    QTest::mouseClick(key, Qt::LeftButton, Qt::NoModifier, OnFrame);
    QTest::mouseClick(key, Qt::RightButton, Qt::NoModifier, OnLetter);
    // A press on the letter and a release on the frame give no click, so the release point
    // decides.
    Press(key, OnLetter);
    Release(key, OnFrame);
    EXPECT_EQ(click.count(), 3) << "the frame, the right button and a release off the face are no clicks";

    QSignalSpy unwritten(other, &UcLetterButton::Click);
    QTest::mouseClick(other, Qt::LeftButton, Qt::NoModifier, OnLetter);
    ASSERT_EQ(unwritten.count(), 1);
    // The never-lettered key still raises Click, with an empty string.
    EXPECT_EQ(unwritten.at(0).at(0).toString(), QString()) << "a key never given a letter";
}

TEST_F(UcLetterButtonTest, ADisabledKeyStaysGreyAndSilentUnlessTheHostLightsIt) {
    key->Highlight();
    key->setDisabled(true);
    EXPECT_EQ(Look(key), 'g');
    EXPECT_TRUE(key->Disabled());
    // Disabled is the key's own flag, so the widget keeps getting mouse events and must ignore
    // them itself.
    EXPECT_TRUE(key->isEnabled()) << "the widget itself stays enabled";
    QSignalSpy active(key, &UcLetterButton::Active);
    QSignalSpy click(key, &UcLetterButton::Click);
    PointerMove(key, OnLetter);
    Press(key, OnFaceAbove);
    Release(key, OnFaceAbove);
    QTest::mouseClick(key, Qt::LeftButton, Qt::NoModifier, OnLetter);
    key->Clean();
    EXPECT_EQ(active.count(), 0);
    EXPECT_EQ(click.count(), 0);
    EXPECT_EQ(Look(key), 'g') << "Clean leaves a disabled key grey";

    // The host's Highlight raises Active and paints the lit look even on a disabled key, though
    // the key still takes no click.
    key->Highlight();
    EXPECT_EQ(active.count(), 1);
    EXPECT_EQ(Look(key), 'o') << "the host's Highlight paints even a disabled key";
    QTest::mouseClick(key, Qt::LeftButton, Qt::NoModifier, OnLetter);
    EXPECT_EQ(click.count(), 0) << "which still takes no click";

    // Enabling repaints the normal look even after the host lit the key.
    key->setDisabled(false);
    EXPECT_EQ(Look(key), '.') << "enabling a lit key paints it normal";
    QTest::mouseClick(key, Qt::LeftButton, Qt::NoModifier, OnLetter);
    EXPECT_EQ(click.count(), 1);
}

// The handler disables the key at the first Click, so the rest of the double click and the five
// clicks that follow are dropped and only one K is recorded.
TEST_F(UcLetterButtonTest, AHostThatDisablesTheClickedKeyTakesOneGuessFromRapidClicks) {
    QStringList guesses;
    QObject::connect(key, &UcLetterButton::Click, key, [&](const QString& letter) {
        guesses.append(letter);
        key->setDisabled(true);
    });
    QTest::mouseDClick(key, Qt::LeftButton, Qt::NoModifier, OnLetter);
    for (int i = 0; i < 5; ++i) QTest::mouseClick(key, Qt::LeftButton, Qt::NoModifier, OnLetter);
    EXPECT_EQ(guesses, QStringList{QStringLiteral("K")});
    EXPECT_EQ(Look(key), 'g');
}

// After hide and show, the lit key is normal again and the disabled key is grey. A key disabled
// before its first show is grey from that show on.
TEST_F(UcLetterButtonTest, EachShowDropsTheLightAndShowsTheLookDisabledCallsFor) {
    key->Highlight();
    other->setLetter(QStringLiteral("O"));
    other->setDisabled(true);
    window.hide();
    window.show();
    EXPECT_EQ(Look(key), '.');
    EXPECT_EQ(Look(other), 'g') << "a disabled key never looks clickable";
    EXPECT_EQ(other->Letter(), QStringLiteral("O"));

    UcLetterButton early(&window);
    early.setDisabled(true);
    early.show();
    EXPECT_EQ(Look(&early), 'g') << "disabled before its first show";
}

TEST_F(UcLetterButtonTest, LettersShowAsPlainTextInsideTheKey) {
    // The text must come back exactly as set, and the key must keep its size and an unbroken frame
    // along its bottom row and left column.
    key->setLetter(QStringLiteral("<b>WWW</b> & more"));
    EXPECT_EQ(key->Letter(), QStringLiteral("<b>WWW</b> & more"));
    EXPECT_EQ(key->size(), QSize(24, 24));
    const QImage picture = Picture(key);
    for (int x = 0; x < 24; ++x) EXPECT_EQ(picture.pixelColor(x, 23), Bgr(Palette::Navy)) << "frame kept at " << x;
    for (int y = 0; y < 24; ++y) EXPECT_EQ(picture.pixelColor(0, y), Bgr(Palette::Navy)) << "frame kept at " << y;
}

/*
 * Runs one set of tests on each choice item kind, created through ControlFactory in a 700 by 100
 * window. Each Kind holds that kind's pixel layout. The tests render the item and look for navy
 * ink to check how texts are drawn and clipped. They count Solved raised by clicks made through
 * the window, and they read the accessibility events the keys raise.
 */
#include "controls/ChoiceItem.h"
#include "controls/ControlFactory.h"
#include "controls/ItemStatusCell.h"
#include "controls/LabelText.h"
#include "controls/Palette.h"
#include "controls/RadioOption.h"
#include "controls/Uc4Choice.h"
#include "controls/UcMultiCloze.h"

#include "AnswerItemTestSupport.h"
#include "ChoiceItemTestSupport.h"
#include "ControlTestSupport.h"
#include "support/AccessibleTree.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

using namespace controltest;
using choicetest::ClickAt;
using choicetest::InWindow;

namespace {

// The rightmost column of area that holds navy ink (text), or -1.
int RightmostInk(const QImage& picture, const QRect& area) {
    // Scans one-pixel columns from the right, so the first column that holds ink is the rightmost.
    // A result of -1 lets a test assert that an area is blank.
    for (int x = area.right(); x >= area.left(); --x) {
        if (itemtest::ShowsText(picture, QRect(x, area.top(), 1, area.height()))) return x;
    }
    return -1;
}

// Layout constants measured for each kind, used to place ink searches.
struct Kind {
    const char* name;
    QPoint optionCaption; // where an option's caption starts
    int columnGap;        // the first pixel after option 0, in the options' parent
};

// Lets gtest print the kind's name, instead of raw bytes, in failure messages and test names.
void PrintTo(const Kind& kind, std::ostream* out) { *out << kind.name; }

// UcMultiCloze's column of 140 pixels is the narrowest; MarkupInTheTexts relies on that.
const Kind Kinds[] = {{"Uc4Choice", QPoint(22, 3), 180}, {"UcMultiCloze", QPoint(20, 2), 140}};

// SetUp only creates and places the item. Each test calls Show itself, before or after setting
// texts, so both layout before showing and relayout of a shown item are exercised.
class ChoiceItems : public ::testing::TestWithParam<Kind> {
protected:
    void SetUp() override {
        window.resize(700, 100);
        // qobject_cast gives null if the registered control is not a ChoiceItem; the ASSERT then
        // stops the test.
        item = qobject_cast<ChoiceItem*>(
            ControlFactory::Create(QStringLiteral("tvObjDemo.") + QLatin1String(GetParam().name), &window));
        ASSERT_NE(item, nullptr);
        item->move(10, 10);
    }
    void Show() {
        window.show();
        // An active window is needed for focus and key events to reach the item.
        QApplication::setActiveWindow(&window);
    }
    void SetCaptions(const QString& text) {
        item->setSolution0(text);
        item->setSolution1(text);
        item->setSolution2(text);
        item->setSolution3(text);
    }
    ItemStatusCell* Cell() const { return item->findChild<ItemStatusCell*>(); }

    QWidget window;
    ChoiceItem* item = nullptr;
};

} // namespace

// Markup must be drawn as literal characters. The ink must end at the caption start plus the width
// of the whole markup string in Verdana, within 3 pixels for smoothing. For UcMultiCloze that is
// near 20 + plain.
TEST_P(ChoiceItems, MarkupInTheTextsIsShownAsItStands) {
    const QString markup = QStringLiteral("<b>x</b> & y");
    if (auto* four = qobject_cast<Uc4Choice*>(item)) four->setQuestion(markup);
    SetCaptions(markup);
    Show();
    const QFont font = VerdanaFont();
    const int plain = TextWidth(font, markup);
    // If the text did not fit, clipping would move the ink's end and the width comparison would
    // mean nothing.
    ASSERT_LT(GetParam().optionCaption.x() + plain, 140) << "the text fits the narrowest column";
    const QImage picture = Picture(item);
    for (int i = 0; i < 4; ++i) {
        RadioOption* option = item->Option(i);
        EXPECT_EQ(option->Caption(), markup);
        const QImage shown = Picture(option);
        const int ink = RightmostInk(shown, QRect(GetParam().optionCaption, QSize(option->width() - 22, 16)));
        EXPECT_NEAR(ink, GetParam().optionCaption.x() + plain, 3) << "option " << i << ": the plain text's end";
    }
    if (qobject_cast<Uc4Choice*>(item)) {
        // The question of Uc4Choice starts at x 32 in the item, so its ink must end near 32 +
        // plain.
        EXPECT_NEAR(RightmostInk(picture, QRect(32, 3, 582, 16)), 32 + plain, 3) << "the question";
    }
}

TEST_P(ChoiceItems, VeryLongTextsAreCutWithinTheirBoxesAndColumns) {
    const QString longText = QStringLiteral("a rather long option text ").repeated(200);
    if (auto* four = qobject_cast<Uc4Choice*>(item)) four->setQuestion(longText);
    Show();
    // Captions are set after Show, so the shown item must clip them without a fresh layout.
    SetCaptions(longText);
    QWidget* row = item->Option(0)->parentWidget();
    for (int i = 0; i < 4; ++i) {
        const QRect option = item->Option(i)->geometry();
        // Each option ends before the next one starts, and the last ends inside its row.
        EXPECT_LE(option.right(), (i < 3 ? item->Option(i + 1)->x() : row->width()) - 1) << "option " << i;
    }
    const QImage picture = Picture(row);
    // A two-pixel strip at the column gap must hold no ink, which proves that each caption is
    // clipped at its column.
    EXPECT_EQ(RightmostInk(picture, QRect(GetParam().columnGap, item->Option(0)->y(), 2, 22)), -1)
        << "nothing between the columns";
    EXPECT_TRUE(itemtest::ShowsText(picture, QRect(item->Option(3)->x() + 22, item->Option(3)->y(), 40, 18)));
    const QImage whole = Picture(item);
    // The bottom-right pixel keeps the frame colour: light grey when the options sit directly in
    // the item, grey otherwise. This shows the text has not painted over the frame.
    EXPECT_EQ(whole.pixelColor(item->width() - 1, item->height() - 1),
              Bgr(row == item ? Palette::LightGrey : Palette::Grey))
        << "the item's last corner";
    if (qobject_cast<Uc4Choice*>(item)) {
        // The question wraps onto a second line. It stays left of x 614, where the cell begins,
        // and above y 39, where the options begin.
        EXPECT_TRUE(itemtest::ShowsText(whole, QRect(32, 20, 582, 17))) << "the question wraps onto a second line";
        EXPECT_EQ(RightmostInk(whole, QRect(614, 0, 1, 40)), -1) << "and stops before the cell";
        EXPECT_EQ(RightmostInk(whole, QRect(0, 39, 643, 5)), -1) << "and above the options";
    }
    EXPECT_EQ(PixelAt(Cell(), QPoint(1, 1)), Bgr(Palette::BlueGrey)) << "the cell keeps the \"?\"";
}

// With null captions, a null solution and a null reference, each of the four clicks raises a wrong
// Solved. The reveal raises a fifth, marks no option (none matches) and leaves Solution0 null.
TEST_P(ChoiceItems, NullTextsAndANullSolutionMakeEveryOptionWrongAndTheRevealSelectsNone) {
    if (auto* four = qobject_cast<Uc4Choice*>(item)) four->setQuestion(QString());
    SetCaptions(QString());
    item->setSolution(QString());
    item->setReference(QString());
    Show();
    QSignalSpy solved(item, &ChoiceItem::Solved);
    for (int i = 0; i < 4; ++i) ClickAt(item->Option(i), QPoint(8, 11));
    EXPECT_EQ(solved.count(), 4);
    for (const QList<QVariant>& raised : solved) EXPECT_FALSE(raised.at(0).toBool());
    EXPECT_EQ(item->State(), ItemState::Wrong);
    ClickAt(Cell(), QPoint(13, 11));
    EXPECT_EQ(solved.count(), 5);
    EXPECT_EQ(item->State(), ItemState::Corrected);
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(item->Option(i)->DotShown()) << "option " << i;
    EXPECT_EQ(item->Solution0(), QString());
}

// The solution "3" makes option 3 the right one. Five double clicks on options 0 to 2 must raise
// at least five wrong Solved, because each press of a double click is checked.
TEST_P(ChoiceItems, RapidClicksAndDoubleClicksCheckOncePerClickUntilSolved) {
    SetCaptions(QStringLiteral("word"));
    item->setSolution(QStringLiteral("3"));
    Show();
    QSignalSpy solved(item, &ChoiceItem::Solved);
    QWindow* handle = window.windowHandle();
    for (int n = 0; n < 5; ++n) {
        QTest::mouseDClick(handle, Qt::LeftButton, Qt::NoModifier, InWindow(item->Option(n % 3), QPoint(26, 9)));
    }
    // The count is taken from the spy rather than fixed, since a double click may be checked once
    // or twice.
    const qsizetype wrongClicks = solved.count();
    EXPECT_GE(wrongClicks, 5) << "each click of a double click is a click";
    for (const QList<QVariant>& raised : solved) EXPECT_FALSE(raised.at(0).toBool());
    for (int n = 0; n < 5; ++n) {
        QTest::mouseDClick(handle, Qt::LeftButton, Qt::NoModifier, InWindow(item->Option(3), QPoint(8, 11)));
        QTest::mouseClick(handle, Qt::LeftButton, Qt::NoModifier, InWindow(item->Option(n % 3), QPoint(26, 9)));
        QTest::mouseClick(handle, Qt::LeftButton, Qt::NoModifier, InWindow(Cell(), QPoint(13, 11)));
    }
    // Only the first double click on option 3 raises Solved. Every later click, on an option or on
    // the cell, raises nothing once the item is solved.
    ASSERT_EQ(solved.count(), wrongClicks + 1) << "one right answer, then nothing";
    EXPECT_TRUE(solved.last().at(0).toBool());
    EXPECT_EQ(item->State(), ItemState::Corrected);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(item->Option(i)->DotShown(), i == 3) << "option " << i;

    // Clean runs on a disabled item, and the click after it must still raise no Solved.
    item->setEnabled(false);
    item->Clean();
    ClickAt(item->Option(3), QPoint(8, 11));
    EXPECT_EQ(solved.count(), wrongClicks + 1) << "a disabled item takes no clicks";
}

// Focusing the item tells a screen reader its first option. Right and Down both move forward and
// Left moves back, so the sequence goes in, on, in. The key 3 chooses the third option, "on",
// which is told as checked, and the mark then changes to "right" or "wrong". The item's accessible
// name starts with "Question" and ends with ": " followed by its read text.
TEST_P(ChoiceItems, TheKeysTellAScreenReaderTheOptionTheyAreOnAndTheItemReadsItsQuestion) {
    item->setSolution0("at");
    item->setSolution1("in");
    item->setSolution2("on");
    item->setSolution3("by");
    item->setReadText("Lanterns are lit (1) blank summer.");
    Show();
    accesstest::FocusEvents heard;
    item->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(heard.Last(), "at") << "the option the keys stand on follows the item's own focus";

    const auto press = [&](Qt::Key key) {
        QTest::keyClick(item, key);
        return heard.Last();
    };
    EXPECT_EQ(press(Qt::Key_Right), "in");
    EXPECT_EQ(press(Qt::Key_Down), "on");
    EXPECT_EQ(press(Qt::Key_Left), "in");
    QAccessibleInterface* option = QAccessible::queryAccessibleInterface(item->Option(1));
    EXPECT_TRUE(option->state().focusable);
    EXPECT_TRUE(option->state().focused);
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(item->Option(2))->state().focused);

    QTest::keyClick(item, Qt::Key_3);
    EXPECT_EQ(heard.LastOf(QAccessible::StateChanged), "on") << "the option chosen is told checked";
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(item->Option(2))->state().checked);
    const QString mark = heard.LastOf(QAccessible::NameChanged);
    EXPECT_TRUE(mark == "right" || mark == "wrong") << "the item's mark is told as it changes: " << mark.toStdString();

    const QString name = QAccessible::queryAccessibleInterface(item)->text(QAccessible::Name);
    EXPECT_TRUE(name.startsWith("Question")) << name.toStdString();
    EXPECT_TRUE(name.endsWith(": Lanterns are lit (1) blank summer.")) << name.toStdString();
}

// Each test runs once for each Kind, with the kind's name as the test name's suffix.
INSTANTIATE_TEST_SUITE_P(BothKinds, ChoiceItems, ::testing::ValuesIn(Kinds),
                         [](const ::testing::TestParamInfo<Kind>& info) { return std::string(info.param.name); });

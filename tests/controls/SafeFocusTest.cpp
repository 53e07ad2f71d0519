/*
 * Checks GiveFocus, which moves keyboard focus to a widget, or to its focus proxy, only when that
 * widget can take it now, and returns whether it did. The fixture puts the focus in start and
 * places a second box beside it and a page frame holding a further box. Hidden, disabled,
 * hidden-by-parent, null and disabled-proxy targets all return false and leave the focus on start.
 * Focus is also not pulled over later when the target becomes shown or enabled again.
 */
#include "controls/SafeFocus.h"

#include <QApplication>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

// A window with the focus in `start`, a box to hand the focus to, and a page frame around a second box.
class SafeFocusTest : public ::testing::Test {
protected:
    // The window is made active before start->setFocus, so start is the focus holder that every
    // test compares against.
    void SetUp() override {
        window.resize(200, 100);
        start = new QLineEdit(&window);
        box = new QLineEdit(&window);
        box->move(0, 30);
        page = new QWidget(&window);
        page->setGeometry(100, 0, 100, 100);
        onPage = new QLineEdit(page);
        window.show();
        QApplication::setActiveWindow(&window);
        start->setFocus();
    }

    QWidget window;
    QLineEdit* start = nullptr;
    QLineEdit* box = nullptr;
    QWidget* page = nullptr;
    QLineEdit* onPage = nullptr;
};

} // namespace

// holder lives on the stack with the window as its parent; the focus lands on inner because holder
// forwards it through setFocusProxy.
TEST_F(SafeFocusTest, AShownEnabledWidgetTakesTheFocusAlsoThroughItsProxy) {
    EXPECT_TRUE(GiveFocus(box));
    EXPECT_TRUE(box->hasFocus());

    QWidget holder(&window);
    auto* inner = new QLineEdit(&holder);
    holder.setFocusProxy(inner);
    holder.show();
    EXPECT_TRUE(GiveFocus(&holder));
    EXPECT_TRUE(inner->hasFocus());
}

TEST_F(SafeFocusTest, AWidgetThatCannotTakeTheFocusLeavesItWhereItIsAlsoOnceItAppears) {
    struct Case {
        const char* what;
        QWidget* changed; // hidden, or disabled
        bool disabled;
        QLineEdit* target;
    };
    // changed is the widget that gets hidden or disabled, and target is the one asked for the
    // focus. In the third case only the page is hidden, so onPage becomes hidden through its
    // parent.
    const Case cases[] = {
        {"hidden", box, false, box},
        {"disabled", box, true, box},
        {"in a hidden page frame", page, false, onPage},
    };
    // After the change is undone, start must still hold the focus, which shows that a refused
    // GiveFocus leaves no focus request pending.
    for (const Case& c : cases) {
        c.disabled ? c.changed->setEnabled(false) : c.changed->hide();
        EXPECT_FALSE(GiveFocus(c.target)) << c.what;
        EXPECT_TRUE(start->hasFocus()) << c.what;
        c.disabled ? c.changed->setEnabled(true) : c.changed->show();
        EXPECT_TRUE(start->hasFocus()) << c.what << ": no focus taken over when it appears";
    }
    // A null target is refused as well.
    EXPECT_FALSE(GiveFocus(nullptr));
    EXPECT_TRUE(start->hasFocus());
}

// A disabled proxy makes the holder refuse the focus, even though the holder itself is shown and
// enabled.
TEST_F(SafeFocusTest, AProxyThatCannotTakeTheFocusKeepsItAway) {
    QWidget holder(&window);
    auto* inner = new QLineEdit(&holder);
    holder.setFocusProxy(inner);
    holder.show();
    inner->setEnabled(false);
    EXPECT_FALSE(GiveFocus(&holder));
    EXPECT_TRUE(start->hasFocus());
}

// What a screen reader finds on each kind of window, read from Qt's accessibility tree in the process: the
// menu bar and its layers, the items of the exercise screens of a paper, the new user dialog, the message box.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QTest>

#include "ExamFixture.h"
#include "support/AccessibleTree.h"

#include "app/frmMsg.h"
#include "app/frmNewUser.h"
#include "controls/RadioOption.h"
#include "controls/TolvaneMenu.h"
#include "exams/ExamStart.h"
#include "exercises/frmErrorCorrection.h"
#include "exercises/frmMultiCloze.h"

namespace {

using accesstest::Has;
using accesstest::HasStarting;
using accesstest::Tree;

// A screen test with an empty start that registers two exercise screens by name, so a started
// paper can open them while the tree is read.
class AccessibleTree : public exertest::ScreenTest {
protected:
    AccessibleTree() : ScreenTest({}) {
        screens.Register("frmMultiCloze", ExerciseScreenBase::Factory<frmMultiCloze>());
        screens.Register("frmErrorCorrection", ExerciseScreenBase::Factory<frmErrorCorrection>());
    }
    // This runs before the members below are destroyed, so the windows are closed while the fake
    // clock and the registered screens still exist.
    ~AccessibleTree() override { windows.Clear(); }

    testsupport::FakeClock clock;
    // Declared after the clock it installs, so it is torn down first and never points at a
    // destroyed clock.
    testsupport::ScopedClock useClock{clock};
    navtest::ScopedScreens screens;

private:
    examtest::ScopedExamLeaves leaves_;
};

TEST_F(AccessibleTree, TheMainScreensMenuBarIsAMenuBarOfNamedItemsAndItsLayerAMenu) {
    mdlMenu::ReturnToMainScreen(nullptr);
    QWidget* main = Forms::Front();
    // The main window is made active so that key clicks and focus reach it.
    QApplication::setActiveWindow(main);
    const QStringList tree = Tree(main);
    EXPECT_TRUE(Has(tree, "menu bar: Menu")) << tree.join("\n").toStdString();
    for (const char* item : {"menu item: Tolvane", "menu item: Practice", "menu item: Papers 1-5", "menu item: Exam",
                             "menu item: Dictionary", "menu item: Puzzles & Games"}) {
        EXPECT_TRUE(Has(tree, item)) << item << "\n" << tree.join("\n").toStdString();
    }
    EXPECT_EQ(main->windowTitle(), "Tolvane");

    // F10 moves into the menu bar, Right goes to the second top button, and Down opens that
    // button's layer.
    QTest::keyClick(main, Qt::Key_F10);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    const QStringList open = Tree(main);
    EXPECT_TRUE(HasStarting(open, "menu: ")) << open.join("\n").toStdString();
    const auto items =
        std::count_if(open.begin(), open.end(), [](const QString& n) { return n.startsWith("menu item"); });
    // More than the six top items, so the open layer's entries are counted as menu items too.
    EXPECT_GT(items, 6) << "the layer's entries are menu items too";
}

TEST_F(AccessibleTree, TheMenuKeysTellAScreenReaderTheEntryTheyHighlightInLayersNamedByWhatOpenedThem) {
    mdlMenu::ReturnToMainScreen(nullptr);
    QWidget* main = Forms::Front();
    QApplication::setActiveWindow(main);
    accesstest::FocusEvents heard;
    // Returns the name last announced by a focus event after the key, so each step can check what
    // a screen reader would say.
    const auto press = [&](Qt::Key key) {
        QTest::keyClick(QApplication::focusWidget(), key);
        return heard.Last();
    };
    const auto focusNode = [] { return QAccessible::queryAccessibleInterface(QApplication::focusWidget()); };
    // Gives an empty name for a null interface, so a missing node fails a comparison instead of
    // crashing.
    const auto name = [](QAccessibleInterface* node) { return node ? node->text(QAccessible::Name) : QString(); };

    QTest::keyClick(main, Qt::Key_F10);
    EXPECT_EQ(heard.Last(), TolvaneMenu::ButtonName(0));
    EXPECT_EQ(press(Qt::Key_Right), TolvaneMenu::ButtonName(1));
    EXPECT_EQ(name(focusNode()->focusChild()), TolvaneMenu::ButtonName(1));

    const QString first = press(Qt::Key_Down);
    QAccessibleInterface* layer = focusNode();
    ASSERT_EQ(layer->role(), QAccessible::PopupMenu);
    EXPECT_EQ(name(layer), TolvaneMenu::ButtonName(1)) << "the first layer is named by its top button";
    ASSERT_GT(layer->childCount(), 1);
    EXPECT_EQ(first, name(layer->child(0)));
    EXPECT_TRUE(layer->child(0)->state().focused);

    int opener = 0;
    while (opener < layer->childCount() && !layer->child(opener)->state().hasPopup) ++opener;
    ASSERT_LT(opener, layer->childCount()) << "some entry of the layer opens another";
    // Down is pressed once for each entry up to the opener. Each announcement must match the
    // entry, and the one before it must lose focus.
    for (int entry = 1; entry <= opener; ++entry) {
        EXPECT_EQ(press(Qt::Key_Down), name(layer->child(entry)));
        EXPECT_FALSE(layer->child(entry - 1)->state().focused) << entry;
    }
    const QString caption = name(layer->child(opener));
    const QString entered = press(Qt::Key_Right);
    QAccessibleInterface* next = focusNode();
    ASSERT_NE(next, layer);
    EXPECT_EQ(name(next), caption) << "a deeper layer is named by the entry that opened it";
    EXPECT_EQ(entered, name(next->child(0)));

    EXPECT_EQ(press(Qt::Key_Left), caption) << "back on the entry that opened the closed layer";
    EXPECT_EQ(press(Qt::Key_Left), TolvaneMenu::ButtonName(1)) << "back on the bar";
    // Escape closes the open menus, so no layer stays up for the next test.
    press(Qt::Key_Escape);
}

TEST_F(AccessibleTree, AnExamPapersScreensShowTheirItemsAsNamedOptionsAndTextsWithTheirStateAndTheClock) {
    mdlMenu::ReturnToMainScreen(nullptr);
    mdlExams::StartPaper(1, 3, 1, 3, InFront());
    for (qint32 part = 1; part <= 2; ++part) {
        if (part > 1) mdlExams::gPaperRun.paper->EnterExamPart(part, InFront());
        // Old screens are deleted only through deferred deletes, so Front() gives the part just
        // entered.
        navtest::ScopedOpenWindows::RunDeferredDeletes();
        auto* screen = dynamic_cast<ExerciseScreenBase*>(Forms::Front());
        ASSERT_NE(screen, nullptr);
        // The screen's timer handler is called directly rather than waiting for the timer to fire.
        screen->tmrClear_Timer();
        const QStringList tree = Tree(screen);
        const std::string shown = tree.join("\n").toStdString();
        EXPECT_TRUE(HasStarting(tree, "label: Remaining time ")) << shown;
        EXPECT_FALSE(HasStarting(tree, "label: right answers")) << "a paper counts no answers: " << shown;
        EXPECT_FALSE(Has(tree, "label: open")) << "a paper covers every status: " << shown;
        EXPECT_TRUE(HasStarting(tree, "tool bar: ")) << shown;
        EXPECT_TRUE(Has(tree, "push button: help")) << shown;
        if (part == 1) {
            EXPECT_TRUE(HasStarting(tree, "grouping: Question 1: ")) << "with its gap's sentence: " << shown;
            EXPECT_TRUE(HasStarting(tree, "radio button: ")) << shown;
            EXPECT_TRUE(Has(tree, "page tab list: Pages")) << shown;
            EXPECT_TRUE(Has(tree, "page tab: Page 1")) << shown;
        } else {
            EXPECT_TRUE(HasStarting(tree, "text: Question: At first, many people made fun (1)")) << shown;
        }
    }
    // EndPaper(true) asks before closing, so a Yes is queued to end the paper and bring back the
    // main screen.
    seams.AnswerMessageBox(platform::MsgYes);
    mdlExams::EndPaper(true);
    navtest::ScopedOpenWindows::RunDeferredDeletes();
}

TEST_F(AccessibleTree, TheNewUserDialogNamesEachFieldByItsLabelAndHasItsChoicesAndButtons) {
    frmNewUser dialog;
    dialog.show();
    const QStringList tree = Tree(&dialog);
    const std::string shown = tree.join("\n").toStdString();
    EXPECT_EQ(dialog.windowTitle(), "Tolvane - New user");
    for (const char* node : {"text: Username", "text: Password", "text: First Name", "text: Last Name/ Family Name",
                             "push button: Save", "push button: Cancel", "title bar: Add a new User..."}) {
        EXPECT_TRUE(Has(tree, node)) << node << "\n" << shown;
    }
    EXPECT_TRUE(HasStarting(tree, "radio button: ")) << shown;
    int options = 0;
    // Walk visits every accessible node. Each radio button must be labelled by the language
    // caption through a Label relation.
    accesstest::Walk(&dialog, [&](QAccessibleInterface& node) {
        if (node.role() != QAccessible::RadioButton) return;
        ++options;
        QStringList labels;
        for (const auto& [label, relation] : node.relations(QAccessible::Label))
            labels << label->text(QAccessible::Name);
        EXPECT_TRUE(labels.contains("Your preferred language")) << node.text(QAccessible::Name).toStdString();
    });
    // The count matches the RadioOption widgets, so every option shows up as exactly one
    // radio-button node.
    EXPECT_EQ(options, dialog.findChildren<RadioOption*>().size());
}

TEST_F(AccessibleTree, TheMessageBoxIsTitledAndReadsItsMessage) {
    frmMsg box;
    box.setMessage("The paper is closed.");
    box.setTitle("Exam");
    box.show();
    // The window title carries the program's prefix, while the title bar node reads the bare title
    // and the message is given as the description.
    EXPECT_EQ(box.windowTitle(), "Tolvane - Exam");
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(&box);
    EXPECT_EQ(node->text(QAccessible::Description), "The paper is closed.");
    EXPECT_TRUE(Has(Tree(&box), "title bar: Exam")) << Tree(&box).join("\n").toStdString();
}

} // namespace

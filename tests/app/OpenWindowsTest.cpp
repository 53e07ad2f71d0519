/*
 * Tests the registry of loaded windows and the handle that owns a modal dialog placed under a
 * parent widget. The fixture calls Forms::UnloadAll after each test, so the next test starts with
 * no front window. The dialog tests check two things: the handle does not delete a dialog that its
 * owner already destroyed, and it does not leave a finished dialog alive under the owner.
 */
#include "app/Forms.h"
#include "app/OwnedDialog.h"

#include <QDialog>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

namespace {

struct OpenWindows : ::testing::Test {
    ~OpenWindows() override { Forms::UnloadAll(); }
};

TEST_F(OpenWindows, TheScreenInFrontIsTheLastShownOneNeverAHiddenHost) {
    EXPECT_EQ(Forms::Front(), nullptr);
    auto* screen = new QWidget;
    auto* host = new QWidget; // loaded after the screen, never shown
    Forms::Add(screen);
    Forms::Add(host);
    EXPECT_EQ(Forms::Front(), nullptr) << "nothing is shown yet";
    screen->show();
    EXPECT_EQ(Forms::Front(), screen);
    auto* second = new QWidget;
    Forms::Add(second);
    second->show();
    EXPECT_EQ(Forms::Front(), second);
    delete second;
    // Deleting the window in front hands the front back to the window shown before it.
    EXPECT_EQ(Forms::Front(), screen);
}

TEST(OwnedDialogs, ADialogDeletedWithItsOwnerWhileRunningIsNotDeletedAgain) {
    auto owner = std::make_unique<QWidget>();
    OwnedDialog<QDialog> dialog(owner.get());
    // The zero timeout fires inside exec's event loop, so the owner, and the dialog with it as its
    // child, is destroyed while the dialog still runs.
    QTimer::singleShot(0, [&owner] { owner.reset(); });
    EXPECT_FALSE(dialog.exec());
    EXPECT_FALSE(dialog);
}

TEST(OwnedDialogs, ADialogThatEndsNormallyIsDeletedByItsHandle) {
    QWidget owner;
    {
        OwnedDialog<QDialog> dialog(&owner);
        QTimer::singleShot(0, [&dialog] { dialog->accept(); });
        EXPECT_TRUE(dialog.exec());
        EXPECT_EQ(owner.findChildren<QDialog*>().size(), 1);
    }
    EXPECT_TRUE(owner.findChildren<QDialog*>().isEmpty());
}

} // namespace

/*
 * Checks the dictionary leaf of the top menu from start to finish. With one dictionary row and the
 * browser's factory registered, a click on the leaf from a plain frame screen must unload that
 * screen and show the browser on its word, with no message boxes or error reports. A second click
 * from the browser itself must leave that same browser as the only form.
 */
#include <QPointer>

#include <gtest/gtest.h>

#include "app/Forms.h"
#include "controls/TolvaneMenu.h"
#include "dictionary/frmDictionary.h"
#include "navigation/FrameScreen.h"
#include "navigation/ScopedNavigation.h"
#include "navigation/mdlMenuClick.h"
#include "navigation/mdlMenuHide.h"
#include "support/ProgramFixture.h"
#include "support/ScopedDialogSeams.h"
#include "support/TestEnvironment.h"

namespace {

QString ContentSql() {
    return testsupport::ContentSchema() + "INSERT INTO Dictionary (ID, ENGLISH, TYPE) VALUES (1, 'apple', 'noun');";
}

// The leaf "dictionary" of the dictionary top menu, clicked on a screen.
void ClickDictionaryLeaf(navtest::FrameScreen& screen) {
    screen.OpenLayer0(4, {"dictionary"});
    mdlMenu::MenuClick(&screen, 0, 0, "dictionary", false, 13 * 15, 0);
}

TEST(DictionaryMenu, TheLeafOpensTheBrowserInPlaceOfTheScreenAndNothingFromTheBrowser) {
    navtest::ScopedOpenWindows openWindows;
    testsupport::ProgramFixture fx{ContentSql()};
    platform::ScopedDialogSeams seams;
    navtest::ScopedScreens screens;
    mdlMenuHide::InitScreenMetrics(1024, 768);
    screens.Register("frmDictionary", frmDictionary::Factory<frmDictionary>());

    // QPointer turns null once the screen is destroyed, which is how the test sees that it was
    // unloaded.
    QPointer<navtest::FrameScreen> caller = new navtest::FrameScreen();
    Forms::Add(caller);
    ClickDictionaryLeaf(*caller);
    // The unload only takes effect when deferred deletes run, so the checks must come after this
    // call.
    navtest::ScopedOpenWindows::RunDeferredDeletes();

    EXPECT_TRUE(caller.isNull()) << "the calling screen is unloaded";
    auto* browser = qobject_cast<frmDictionary*>(Forms::Find("frmDictionary"));
    ASSERT_NE(browser, nullptr);
    EXPECT_TRUE(browser->isVisible());
    EXPECT_FALSE(browser->Menu()->showframe()) << "no counters on the browser";
    EXPECT_EQ(browser->ShownWord(), "apple");
    EXPECT_TRUE(seams.PlatformMsgBoxes().empty());
    EXPECT_TRUE(seams.ErrorReports().empty());

    // From the browser itself the leaf does nothing.
    browser->mnTV(0)->setMenuLayer(0);
    mdlMenu::MenuClick(browser, 0, 0, "dictionary", false, 13 * 15, 0);
    navtest::ScopedOpenWindows::RunDeferredDeletes();
    EXPECT_EQ(Forms::Find("frmDictionary"), browser);
    // A count of one means the click neither reopened the browser nor brought back a screen.
    EXPECT_EQ(Forms::Count(), 1);
}

} // namespace

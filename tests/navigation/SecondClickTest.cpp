#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMetaObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <utility>

#include "app/Forms.h"
#include "controls/UcMenuTolvane.h"
#include "navigation/ExerciseScreen.h"
#include "navigation/mdlMenuClick.h"
#include "navigation/mdlMenuHide.h"
#include "support/ProgramFixture.h"
#include "support/ScopedDialogSeams.h"
#include "support/TableRows.h"

#include "FrameScreen.h"
#include "ScopedNavigation.h"

namespace {

const char* kCatalogue = R"sql(
CREATE TABLE Exercises (ID INTEGER PRIMARY KEY, Theme TEXT, UnitID INTEGER, ExerciseID INTEGER,
                        Description_1 TEXT, Description_2 TEXT, Layout TEXT, ExamMode TEXT DEFAULT 'Nein');
INSERT INTO Exercises (Theme, UnitID, Description_1, Layout) VALUES
  ('Grammar', 1, 'Tenses Quiz', 'Multiple Choice'),
  ('Grammar', 1, 'Articles Quiz', 'multiCloze'),
  ('Grammar', 1, 'Verbs Quiz', 'Multiple Choice');
CREATE TABLE DemoExercises AS SELECT * FROM Exercises;
)sql";

// A click on a leaf lets pending events run before the leaf acts; a second click that the learner made
// meanwhile arrives then, on the screen the first click came from.
class SecondClick : public ::testing::Test {
protected:
    navtest::ScopedOpenWindows openWindows;
    navtest::ScopedScreens screens;
    testsupport::ProgramFixture fx{kCatalogue};
    platform::ScopedDialogSeams seams;
    QStringList presented;

    SecondClick() {
        mdlMenuHide::InitScreenMetrics(800, 600);
        for (const QString name : {"frmMultipleChoice", "frmMultiCloze"}) {
            screens.Register(name, [this] { return new navtest::FrameScreen(&presented); });
        }
    }

    // The screen the clicks come from, listed as open, its exercise layer under the grammar topic.
    static navtest::FrameScreen* Caller() {
        auto* caller = new navtest::FrameScreen;
        Forms::Add(caller);
        caller->mnTV(2)->setParentMenu("1:grammar:present tenses");
        return caller;
    }
    // A click on Button in the screen's exercise layer, as the menu's click event delivers it.
    static void PostClick(navtest::FrameScreen* caller, const QString& Button) {
        QMetaObject::invokeMethod(
            caller, [caller, Button] { mdlMenu::MenuClick(caller, 2, 1, Button, false, 0, 0); }, Qt::QueuedConnection);
    }
};

// The second click finds its screen being left: it opens its exercise, and the first click, which finds its
// screen gone when the events have run, does nothing more.
TEST_F(SecondClick, OnALeafWhileTheFirstLeafRunsOpensItsExerciseAlone) {
    QPointer<navtest::FrameScreen> caller = Caller();
    PostClick(caller, "Articles Quiz");
    mdlMenu::MenuClick(caller, 2, 0, "Tenses Quiz", false, 0, 0);
    navtest::ScopedOpenWindows::RunDeferredDeletes();

    EXPECT_EQ(presented, QStringList{"frmMultiCloze: Articles Quiz | Grammar | row Grammar 1.0 multiCloze"});
    EXPECT_TRUE(seams.ErrorReports().isEmpty()) << seams.ErrorReports().join("\n").toStdString();
    EXPECT_TRUE(seams.MessageBoxes().empty());
    EXPECT_EQ(Forms::All().size(), 1);
}

// A click made while the screen the first click chose is loading runs when that screen has been shown,
// before it is built and filled. One that leaves a screen chose again: its choice stands alone, on the
// screen the first click left or on the one it is loading; a click that leaves no screen lets the first go on.
TEST_F(SecondClick, WhileTheChosenScreenLoadsTheLaterChoiceStandsAlone) {
    const QString tenses = "frmMultipleChoice: Tenses Quiz | Grammar | row Grammar 1.0 Multiple Choice";
    const QString verbs = "frmMultipleChoice: Verbs Quiz | Grammar | row Grammar 1.0 Multiple Choice";
    const QString articles = "frmMultiCloze: Articles Quiz | Grammar | row Grammar 1.0 multiCloze";
    struct Case {
        bool onLoadingScreen;
        const char* button;
        QStringList presented;
        QStringList open;
    };
    const Case cases[] = {
        // another screen's exercise, on the screen being left
        {false, "Articles Quiz", {articles}, {"frmMultiCloze"}},
        // an exercise of the screen being loaded, on the screen being left: that screen shows it alone
        {false, "Verbs Quiz", {verbs}, {"frmMultipleChoice"}},
        // another screen's exercise, on the screen being loaded
        {true, "Articles Quiz", {articles}, {"frmMultiCloze"}},
        // an exercise the catalogue lacks: a message, no screen left
        {false, "Missing Quiz", {tenses}, {"frmMultipleChoice"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testsupport::RowName(cases, c));
        presented.clear();
        const QPointer<navtest::FrameScreen> caller = Caller();
        bool posted = false;
        screens.Register("frmMultipleChoice", [&] {
            auto* loading = new navtest::FrameScreen(&presented);
            loading->mnTV(2)->setParentMenu("1:grammar:present tenses");
            if (!std::exchange(posted, true)) PostClick(c.onLoadingScreen ? loading : caller.data(), c.button);
            return loading;
        });

        mdlMenu::MenuClick(caller, 2, 0, "Tenses Quiz", false, 0, 0);
        navtest::ScopedOpenWindows::RunDeferredDeletes();

        EXPECT_EQ(presented, c.presented);
        QStringList open;
        for (const QWidget* window : Forms::All()) open << window->objectName();
        EXPECT_EQ(open, c.open);
        navtest::ScopedOpenWindows::Clear();
    }
}

} // namespace

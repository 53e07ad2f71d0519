#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMetaObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include "app/Forms.h"
#include "controls/UcMenuTolvane.h"
#include "navigation/ExerciseScreen.h"
#include "navigation/mdlMenuClick.h"
#include "navigation/mdlMenuHide.h"
#include "support/ScopedDialogSeams.h"
#include "support/ProgramFixture.h"

#include "FrameScreen.h"
#include "ScopedNavigation.h"

namespace {

const char* kCatalogue = R"sql(
CREATE TABLE Exercises (ID INTEGER PRIMARY KEY, Theme TEXT, UnitID INTEGER, ExerciseID INTEGER,
                        Description_1 TEXT, Description_2 TEXT, Layout TEXT, ExamMode TEXT DEFAULT 'Nein');
INSERT INTO Exercises (Theme, UnitID, Description_1, Layout) VALUES
  ('Grammar', 1, 'Tenses Quiz', 'Multiple Choice'),
  ('Grammar', 1, 'Articles Quiz', 'multiCloze');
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
    // A click on Button in the caller's exercise layer, as the menu's click event delivers it.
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

} // namespace

#pragma once

#include <QApplication>
#include <QStringList>
#include <QTimer>
#include <gtest/gtest.h>

#include "app/Forms.h"
#include "exams/clsPaper.h"
#include "exams/mdlExams.h"
#include "help/ShortHelp.h"
#include "navigation/ExerciseScreen.h"
#include "navigation/ScopedNavigation.h"
#include "navigation/frmMain.h"
#include "navigation/mdlMenuHide.h"
#include "platform/DialogSeams.h"
#include "support/ProgramFixture.h"
#include "support/ScopedDialogSeams.h"

namespace exertest {

// What a test of a full-screen exercise screen stands on: the program over a content fixture, a
// 1024 x 768 display, the main screen's sign-in counted as done, message boxes and short helps recorded
// instead of shown, and every window the test opens closed before the fixture's database goes.
class ScreenTest : public ::testing::Test {
protected:
    explicit ScreenTest(const QString& contentSql) : fx(contentSql) {
        mdlMenuHide::InitScreenMetrics(1024, 768);
        frmMain::setFirstTickDone(true);
        previousShortHelp_ = mdlCommon::SetShortHelpHandler([this](const mdlCommon::ShortHelpRequest& request) {
            shortHelps << request.message;
            return platform::MsgOK;
        });
    }
    ~ScreenTest() override {
        windows.Clear();
        mdlCommon::SetShortHelpHandler(previousShortHelp_);
        frmMain::setFirstTickDone(firstTickBefore_);
    }

    // The screen loaded, shown and active; its ticks are the test's to give.
    template <class Screen>
    static Screen* ShowScreen(Screen* screen) {
        screen->Load();
        screen->tmrClear()->stop();
        screen->show();
        QApplication::setActiveWindow(screen);
        return screen;
    }
    // The screen in front, which a switch leaves (a test that switches shows one first).
    static ExerciseScreen& InFront() { return *dynamic_cast<ExerciseScreen*>(Forms::Front()); }
    // Part Part of the running paper in front, its first tick run; null when it is no Screen.
    template <class Screen>
    static Screen* EnterPart(qint32 Part) {
        mdlExams::gPaperRun.paper->EnterExamPart(Part, InFront());
        navtest::ScopedOpenWindows::RunDeferredDeletes();
        auto* screen = dynamic_cast<Screen*>(Forms::Front());
        if (screen) screen->tmrClear_Timer();
        return screen;
    }
    // The texts of the message boxes shown so far, in order.
    QStringList Messages() const {
        QStringList texts;
        for (const auto& request : seams.MessageBoxes()) texts << request.message;
        return texts;
    }

    testsupport::ProgramFixture fx;
    platform::ScopedDialogSeams seams;
    navtest::ScopedOpenWindows windows;
    QStringList shortHelps;

private:
    bool firstTickBefore_ = frmMain::FirstTickDone();
    mdlCommon::ShortHelpHandler previousShortHelp_;
};

} // namespace exertest

#include "startup/SessionEnd.h"

#include <QGuiApplication>
#include <QSessionManager>

#include "app/Forms.h"
#include "exams/ExamState.h"
#include "exams/PaperEnd.h"
#include "navigation/ScreenSwitch.h"

SessionEnd::SessionEnd() {
    connect(qGuiApp, &QGuiApplication::commitDataRequest, this, [](QSessionManager& manager) {
        if (!mdlExams::GetExamState().IsActive) return;
        // A result kept nowhere is told in a window only where the session manager lets the program speak.
        const bool mayShow = manager.allowsInteraction();
        mdlExams::EndPaperAtExit(mayShow ? mdlExams::EndWindow::MayShow : mdlExams::EndWindow::Gone);
        if (mayShow) manager.release();
        if (!mdlExams::GetExamState().IsActive) mdlMenu::ReturnToMainScreen(Forms::Front());
    });
}

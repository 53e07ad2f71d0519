#include "startup/SessionEnd.h"

#include <QGuiApplication>
#include <QSessionManager>

#include "app/Forms.h"
#include "exams/ExamState.h"
#include "exams/PaperEnd.h"
#include "navigation/ScreenSwitch.h"

SessionEnd::SessionEnd() {
    connect(qGuiApp, &QGuiApplication::commitDataRequest, this, [](QSessionManager&) {
        if (!mdlExams::GetExamState().IsActive) return;
        mdlExams::EndPaperAtExit();
        if (!mdlExams::GetExamState().IsActive) mdlMenu::ReturnToMainScreen(Forms::Front());
    });
}

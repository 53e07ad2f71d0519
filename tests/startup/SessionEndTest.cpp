// The end of the desktop session: the session manager asks the program to save its work first.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QSessionManager>

#include "exams/ExamFixture.h"

#include "exams/ExamStart.h"
#include "startup/SessionEnd.h"

namespace {

class SessionEndTest : public examtest::ExamTest {
protected:
    // What the session manager sends before it ends the session.
    static void AskToSaveTheWork() {
        auto* manager = qGuiApp->findChild<QSessionManager*>();
        ASSERT_NE(manager, nullptr);
        emit qGuiApp->commitDataRequest(*manager);
    }
};

TEST_F(SessionEndTest, ARunningPaperIsStoredWithoutAWordAndTheMainScreenComesToTheFront) {
    const SessionEnd watcher;
    mdlExams::StartPaper(1, 3, 1, 3, *MainScreen());
    Front()->Type(1, "1");
    AskToSaveTheWork();
    EXPECT_FALSE(mdlExams::GetExamState().IsActive);
    EXPECT_EQ(StoredRows(), QStringList({"Anna Berg|1||1||open"}));
    EXPECT_TRUE(Messages().isEmpty());
    EXPECT_EQ(Forms::Front()->objectName(), "frmMain");

    // Outside a paper there is nothing to save.
    AskToSaveTheWork();
    EXPECT_EQ(StoredRows().size(), 1);
    EXPECT_EQ(Forms::Front()->objectName(), "frmMain");
}

} // namespace

#include "exams/ExamLeaves.h"

#include <QStringList>
#include <QVariant>

#include <memory>
#include <optional>
#include <utility>

#include "app/LearnersFile.h"
#include "app/OwnedDialog.h"
#include "app/RecordLookup.h"
#include "app/mdlCommon.h"
#include "app/mdlUser.h"
#include "common/mdlExamsCommon.h"
#include "controls/UcMenuTolvane.h"
#include "exams/ExamResultsModel.h"
#include "exams/ExamStart.h"
#include "exams/PaperEnd.h"
#include "exams/frmExamResults.h"
#include "exams/mdlExams.h"
#include "navigation/ExerciseScreen.h"
#include "navigation/mdlMenuClick.h"
#include "platform/Database.h"

namespace mdlExams {

namespace {

// The Key of the entry Caption of menu MenuID.
std::optional<qint32> MenuKey(const QString& MenuID, const QString& Caption) {
    const QVariant key =
        mdlMenu::GetField("SELECT Key FROM Menu WHERE MenuID = ? AND Caption = ?", "Key", true, {MenuID, Caption});
    if (key.toString().isEmpty()) return std::nullopt;
    return qint32(key.toInt());
}

// A part leaf lies in the third layer, under "3:<exam>:<paper>".
void StartPaperOf(ExerciseScreen& screen) {
    const QStringList path = mdlCommon::SplitAtChars(screen.mnTV(2)->ParentMenu(), ":");
    const std::optional<qint32> exam = MenuKey("3", path.value(1));
    const std::optional<qint32> paperKey = MenuKey("3:1", path.value(2));
    const qint32 paperNr = mdlExamsCommon::PaperNumber(path.value(2));
    if (!exam || !paperKey || paperNr == 0) {
        mdlCommon::RaiseError("ExamPaper", "No exam paper at " + path.join(":"));
    }
    // Whose result it is never changes untold: the question names the account the points go to. A paper that
    // is not scored says so first: nothing of it is kept.
    const QString stored =
        IsPaperScored(paperNr)
            ? QStringLiteral("Its result will be stored for the user '%1'.").arg(gPaperRun.account())
            : QStringLiteral("This paper is not scored: your answers are not scored and not stored.");
    const QString ask =
        QStringLiteral("Do you want to start the %1 paper now? You will have %2 minutes; the paper "
                       "begins with part 1.\r\n\r\n%3")
            .arg(mdlExamsCommon::PaperName(paperNr), QString::number(PaperLength(paperNr) / 60), stored);
    if (mdlCommon::ShowMessage(screen.Window(), ask, {}, {.yes = true, .no = true}) != platform::MsgYes) return;
    // An exam's number is its key in the exam menu. The paper goes on from the learner's stored results, so
    // a learners' file that cannot be read is told before anything starts.
    LearnersFile::Telling(screen.Window(), [&] { StartPaper(*exam, paperNr, *exam, *paperKey, screen); });
}

void ExamPaperLeaf(ExerciseScreen& screen, const mdlMenu::LeafAction& action) {
    if (MenuKey("3", action.Text) == 0) return EndPaper(true);
    const std::optional<qint32> part = MenuKey("3:2", action.Text);
    if (!part) mdlCommon::RaiseError("ExamPaper", "No part of a paper : " + action.Text);
    const PaperRun& run = gPaperRun;
    if (run.examMode->IsActive && run.paper) return run.paper->EnterExamPart(*part, screen);
    StartPaperOf(screen);
}

void ExamResultsLeaf(ExerciseScreen& screen, const mdlMenu::LeafAction& action) {
    const auto reach = action.Text.compare("latest exam result", Qt::CaseInsensitive) == 0
                           ? ExamResultsModel::Reach::Latest
                           : ExamResultsModel::Reach::All;
    std::unique_ptr<ExamResultsModel> results;
    QString learner;
    const PaperRun& run = gPaperRun;
    if (!LearnersFile::Telling(screen.Window(), [&] {
            platform::Database& db = run.connection();
            results = std::make_unique<ExamResultsModel>(db, run.account(), reach);
            learner = mdlUser::GetUserFullName(db, run.account());
        })) {
        return;
    }
    if (results->rowCount() == 0) {
        mdlCommon::ShowMessage(screen.Window(), "You have no exam results yet.");
        return;
    }
    OwnedDialog<frmExamResults> dialog(screen.Window(), learner, std::move(results));
    dialog.exec();
}

} // namespace

void RegisterExamLeaves() {
    mdlMenu::RegisterLeafHandler(mdlMenu::LeafKind::ExamPaper, ExamPaperLeaf);
    mdlMenu::RegisterLeafHandler(mdlMenu::LeafKind::ExamResults, ExamResultsLeaf);
}

} // namespace mdlExams

/*
 * Starts an exam paper: finds the result row the paper continues, puts a new paper, that result
 * and an active exam state with the paper's length in place of the old ones, and enters part 1. If
 * entering throws, or the front window afterwards is not an exercise screen bound to part 1, the
 * old state, result and paper come back, and a front window that changed is returned to the main
 * screen.
 */
#include "exercises/ExamStart.h"

#include <QPointer>

#include <array>
#include <utility>

#include "app/Forms.h"
#include "app/mdlGlobalConst.h"
#include "exercises/ExerciseScreenBase.h"
#include "navigation/ScreenSwitch.h"
#include "platform/Clock.h"

namespace mdlExams {

namespace {

// Minutes of papers 1 to 5.
constexpr std::array<qint32, 5> kPaperMinutes{75, 90, 75, 40, 15};

// Only papers 1, 3 and 4 can have points, so a row is never held back for paper 2 or 5.
bool HasPoints(const ExamResult& result, qint32 PaperNr) {
    return (PaperNr == 1 || PaperNr == 3 || PaperNr == 4) && IsPaperDone(result, PaperNr);
}

} // namespace

qint32 PaperLength(qint32 PaperNr) {
    if (PaperNr < 1 || PaperNr > qint32(kPaperMinutes.size())) return 0;
    return kPaperMinutes[std::size_t(PaperNr - 1)] * 60;
}

ExamResult ResultToContinue(qint32 ExamNr, qint32 PaperNr) {
    const QList<ExamResult> rows = ReadExamResults(mdlGlobalConst::gCurrentUser);
    // Only the newest row of this exam is looked at: with rows of exam 2 where the newest already
    // has paper 1 points, starting paper 1 gets a fresh result with ID 0.
    for (auto row = rows.crbegin(); row != rows.crend(); ++row) {
        if (row->ExamNr != ExamNr) continue;
        if (!HasPoints(*row, PaperNr)) return *row;
        break;
    }
    ExamResult fresh;
    fresh.ExamNr = ExamNr;
    return fresh;
}

void StartPaper(qint32 ExamNr, qint32 PaperNr, qint32 ExamMenuKey, qint32 PaperMenuKey) {
    auto paper = std::make_unique<clsPaper>();
    paper->setExamNr(ExamNr);
    paper->setPaperNr(PaperNr);
    ExamResult result = ResultToContinue(ExamNr, PaperNr);

    const QPointer<QWidget> from = Forms::Front();
    // Kept before the swap so that restore can put everything back as it was.
    const ExamState stateBefore = gExamState;
    const ExamResult resultBefore = gExamResult;
    std::unique_ptr<clsPaper> paperBefore = std::exchange(gCurrentPaper, std::move(paper));
    gExamResult = result;
    gExamState = ExamState{true, platform::Now(), PaperLength(PaperNr), ExamMenuKey, PaperMenuKey};

    auto restore = [&] {
        gExamState = stateBefore;
        gExamResult = resultBefore;
        gCurrentPaper = std::move(paperBefore);
        if (Forms::Front() != from) mdlMenu::ReturnToMainScreen(Forms::Front());
    };
    try {
        gCurrentPaper->EnterExamPart(1);
    } catch (...) {
        restore();
        throw;
    }
    // A switch that failed has been reported by the screen switch; nothing is bound then.
    const auto* shown = dynamic_cast<ExerciseScreenBase*>(Forms::Front());
    // Compared by address: the screen must be bound to this paper's own part 1, not to some other
    // exercise.
    if (!shown || shown->BoundExercise().get() != &gCurrentPaper->Parts(1)) restore();
}

} // namespace mdlExams

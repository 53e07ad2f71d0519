#include "exams/ExamStart.h"
#include "exams/PaperEnd.h"

#include <QPointer>
#include <QWidget>

#include <cstdlib>
#include <optional>
#include <utility>

#include "navigation/ExerciseScreen.h"
#include "navigation/ScreenSwitch.h"
#include "platform/Clock.h"

namespace mdlExams {

ExamResult ResultToContinue(const PaperRun& run, qint32 ExamNr, qint32 PaperNr) {
    const std::optional<ExamResult> latest = LatestExamResult(run.connection(), run.account(), ExamNr);
    if (latest && !PaperPoints(*latest, PaperNr)) return *latest;
    ExamResult fresh;
    fresh.ExamNr = ExamNr;
    return fresh;
}

void StartPaper(qint32 ExamNr, qint32 PaperNr, qint32 ExamMenuKey, qint32 PaperMenuKey, ExerciseScreen& From) {
    PaperRun& run = gPaperRun;
    auto paper = std::make_unique<clsPaper>();
    paper->setExamNr(ExamNr);
    paper->setPaperNr(PaperNr);
    ExamResult result = ResultToContinue(run, ExamNr, PaperNr);

    const QPointer<QWidget> from = From.Window();
    const ExamState stateBefore = *run.examMode;
    const ExamResult resultBefore = run.result;
    std::unique_ptr<clsPaper> paperBefore = std::exchange(run.paper, std::move(paper));
    run.result = result;
    *run.examMode =
        ExamState{true, platform::CurrentClock().MonotonicMs(), PaperLength(PaperNr), ExamMenuKey, PaperMenuKey};

    auto restore = [&] {
        *run.examMode = stateBefore;
        run.result = resultBefore;
        run.paper = std::move(paperBefore);
        if (run.front() != from) mdlMenu::ReturnToMainScreen(run.front());
    };
    try {
        run.paper->EnterExamPart(1, From);
    } catch (...) {
        restore();
        throw;
    }
    // A switch that failed has been reported by the screen switch; nothing is bound then.
    if (!run.paper->Parts(1).IsShown()) {
        restore();
        return;
    }
    // The toolkit ends the process through exit() when the display goes away; no window can be answered
    // then, but the paper can still be scored and stored. exit() runs its handlers and the destructors of
    // static objects in the reverse order of their making, so the handler is registered at each start: it
    // runs before the objects the paper's end reads, made by then, are gone.
    std::atexit([] { EndPaperAtExit(EndWindow::Gone); });
}

} // namespace mdlExams

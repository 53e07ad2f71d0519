#include "exams/PaperEnd.h"

#include <QStringList>

#include <exception>
#include <utility>

#include "app/LearnersFile.h"
#include "app/OwnedDialog.h"
#include "app/mdlCommon.h"
#include "common/mdlError.h"
#include "common/mdlExamsCommon.h"
#include "exams/PaperReview.h"
#include "exams/UnstoredResults.h"
#include "exams/frmPaperReview.h"
#include "navigation/ScreenSwitch.h"
#include "platform/Clock.h"
#include "platform/DialogSeams.h"

namespace mdlExams {

namespace {

const QString kEndPaperProcedure = QStringLiteral("Tolvane.mdlExams.EndPaper");

// What becomes of a result given up: it is not stored, and a note the next start tells keeps it where it
// can (UnstoredResults).
const QString kNotAmongTheResults =
    QStringLiteral("is not among your exam results; its answers are not kept, so it has no review.");

// The question that offers the review of a paper just stored.
const QString kOfferReview = QStringLiteral("Do you want to see your answers beside the right ones now? You can also "
                                            "see them later under \"exam results\".");

// While it lives, the connection waits at most the given time for another program's hold on a file,
// instead of its usual wait.
class BriefWait {
public:
    BriefWait(platform::Database& db, int ms) : db_(db), usual_(WaitOf(db)) { SetWait(db, ms); }
    ~BriefWait() {
        mdlError::IgnoringFailure([this] { SetWait(db_, usual_); });
    }
    BriefWait(const BriefWait&) = delete;
    BriefWait& operator=(const BriefWait&) = delete;

private:
    static int WaitOf(platform::Database& db) { return db.OpenRecordset("PRAGMA busy_timeout").Fields(0).ToInt(); }
    static void SetWait(platform::Database& db, int ms) {
        db.OpenRecordset("PRAGMA busy_timeout = " + QString::number(ms));
    }

    platform::Database& db_;
    int usual_;
};

// The points of a scored paper, then each part's, each out of the most it can earn.
QString ScoreText(clsPaper& paper) {
    const QString name = mdlExamsCommon::PaperName(paper.PaperNr());
    if (!IsPaperScored(paper.PaperNr())) return "The " + name + " paper is not scored.";
    QStringList lines{name + ": " + PaperReview::PointsOutOf(paper.CountPoints(), paper.MostPoints())};
    for (qint32 part = 1; part <= paper.PartCount(); ++part) {
        lines << PaperReview::PartPointsText(part, paper.Parts(part).CountPoints(), paper.MostPoints(part));
    }
    return lines.join("\r\n");
}

// The answers of the screen that shows a part go to that part of the paper. When they cannot be taken, the
// answers given on that screen since it was opened are missing from the paper: that is reported, and the
// paper is scored with what it holds.
void FetchShownAnswers(clsPaper& paper, const FailureReport& report) {
    try {
        paper.FetchAnswers();
    } catch (...) {
        report(kEndPaperProcedure, mdlError::LineDetail());
    }
}

// One try to write run.result to the learners' file: empty when it is stored, otherwise what to tell the
// learner. A failure that is not one of the file itself (a fault of the program) goes to report as well.
QString TryToStore(PaperRun& run, const FailureReport& report) {
    try {
        platform::Database& db = run.connection();
        const BriefWait wait(db, run.storeWaitMs);
        SaveExamResult(db, run.account(), run.result, run.paper->PaperNr(), PaperReview::Stored(run.review));
        return {};
    } catch (const platform::AppError& e) {
        if (QString trouble = LearnersFile::Trouble(e); !trouble.isEmpty()) return trouble;
        report(kEndPaperProcedure, mdlError::LineDetail());
    } catch (...) {
        report(kEndPaperProcedure, mdlError::LineDetail());
    }
    return LearnersFile::Told(platform::DataFault::Other);
}

// What the end of a paper tells the learner, and whether the paper's review was stored with its result.
struct Finished {
    QString told;
    bool reviewStored = false;
};

// Scores the running paper, ends exam mode and stores the result with the paper's answers, trying again as long
// as tryAgain says so; a paper that is not scored stores nothing. A result given up leaves run.result as it was
// stored.
Finished FinishPaper(PaperRun& run, const FailureReport& report, const TryAgain& tryAgain) {
    run.scoring = true;
    run.givenUp = PaperRun::GivenUp::No;
    struct Done {
        PaperRun& run;
        ~Done() { run.scoring = false; }
    } done{run};
    const ExamResult stored = run.result;
    const std::optional<QString> points = ScorePaper(run, report);
    run.examMode->IsActive = false;
    if (!points) {
        GiveUp(run, "It could not be scored.");
        return {ToldOfEnd(PaperEnding::NotScored, {}, {})};
    }
    if (!IsPaperScored(run.paper->PaperNr())) return {ToldOfEnd(PaperEnding::NothingStored, *points, {})};
    const PaperEnding ending = StoreResult(run, stored, *points, report, tryAgain);
    return {ToldOfEnd(ending, *points, run.refused), ending == PaperEnding::Stored && !run.review.isEmpty()};
}

// Offers the learner the review of the paper just stored; Yes shows it over the front window.
void OfferReview(const PaperRun& run, const QString& told) {
    if (mdlCommon::ShowMessage(run.front(), told + "\r\n\r\n" + kOfferReview, {}, {.yes = true, .no = true}) !=
        platform::MsgYes) {
        return;
    }
    OwnedDialog<frmPaperReview> review(run.front(), PaperReview::Title(run.paper->PaperNr(), run.paper->ExamNr()),
                                       run.review);
    review->exec();
}

// How the end of a result given up goes, as the learner is told it.
PaperEnding EndingOf(PaperRun::GivenUp givenUp) {
    switch (givenUp) {
    case PaperRun::GivenUp::KeptNotSynced:
        return PaperEnding::LostNotSynced;
    case PaperRun::GivenUp::KeptNowhere:
        return PaperEnding::LostKeptNowhere;
    case PaperRun::GivenUp::No:
    case PaperRun::GivenUp::KeptForTheNextStart:
        break;
    }
    return PaperEnding::Lost;
}

// The learner lets the paper end: asked first, only on Yes; else told the time is up.
bool LearnerLetsItEnd(const PaperRun& run, bool askFirst) {
    if (!askFirst) {
        mdlCommon::ShowMessage(run.front(), "You have reached the time limit for this paper.");
        return true;
    }
    return mdlCommon::ShowMessage(run.front(), "Do you want to close this paper?", {},
                                  {.yes = true, .no = true, .focusNo = true}) == platform::MsgYes;
}

} // namespace

void EndPaper(bool askFirst) {
    PaperRun& run = gPaperRun;
    if (run.ending || !run.examMode->IsActive || !run.paper) return;
    run.ending = true;
    struct Done {
        PaperRun& run;
        ~Done() { run.ending = false; }
    } done{run};

    if (!LearnerLetsItEnd(run, askFirst)) return;
    // The program may have been ended while the message was up; the paper was ended with it.
    if (!run.examMode->IsActive) return;

    const Finished finished =
        FinishPaper(run, mdlError::ReportError, [&run](const QString& trouble, const QString& points) {
            return AskToTryAgain(run.front(), trouble, points);
        });
    if (finished.reviewStored) {
        OfferReview(run, finished.told);
    } else {
        mdlCommon::ShowMessage(run.front(), finished.told);
    }
    LeavePaper(run);
}

void EndPaperAtExit(EndWindow window) {
    PaperRun& run = gPaperRun;
    if (run.paper && run.scoring) {
        // Ended from a window the paper's own end opened (the error report's Exit): that end cannot go on.
        GiveUp(run, "The program was ended before the result could be stored.");
    } else if (run.paper && run.examMode->IsActive) {
        FinishPaper(run, ReportOnStandardError, [](const QString&, const QString&) { return false; });
    }
    if (window == EndWindow::MayShow && !run.keptNowhere.isEmpty()) {
        mdlCommon::ShowMessage(run.front(), UnstoredResults::ToldKeptNowhere(std::exchange(run.keptNowhere, {})));
    }
}

bool ResultLost() { return gPaperRun.resultLost; }

void ReportOnStandardError(const QString& procedure, const QString& detail) {
    const QString report = mdlError::BuildErrorReport(procedure, detail, std::current_exception());
    platform::TellOnStandardError(report);
}

std::optional<QString> ScorePaper(PaperRun& run, const FailureReport& report) {
    FetchShownAnswers(*run.paper, report);
    const ExamResult before = run.result;
    run.review.clear();
    try {
        run.paper->Check();
        const QString points = ScoreText(*run.paper);
        run.review = PaperReview::LinesOf(*run.paper);
        SetPaperPoints(run.result, run.paper->PaperNr(), run.paper->CountPoints());
        if (IsExamComplete(run.result)) run.result.ExamDate = platform::Now();
        return points;
    } catch (...) {
        run.result = before;
        run.review.clear();
        report(kEndPaperProcedure, mdlError::LineDetail());
        return std::nullopt;
    }
}

bool AskToTryAgain(QWidget* front, const QString& trouble, const QString& points) {
    return mdlCommon::ShowMessage(front,
                                  trouble +
                                      "\r\n\r\nYour result for this paper is not stored yet. Do you want to try "
                                      "again to store it? If you answer No, it is not stored and " +
                                      kNotAmongTheResults + "\r\n\r\n" + points,
                                  {}, {.yes = true, .no = true}) == platform::MsgYes;
}

PaperEnding StoreResult(PaperRun& run, const ExamResult& stored, const QString& points, const FailureReport& report,
                        const TryAgain& tryAgain) {
    for (;;) {
        if (run.givenUp != PaperRun::GivenUp::No) {
            run.result = stored;
            return EndingOf(run.givenUp);
        }
        const QString trouble = TryToStore(run, report);
        if (trouble.isEmpty()) return PaperEnding::Stored;
        if (!tryAgain(trouble, points)) GiveUp(run, trouble);
    }
}

void GiveUp(PaperRun& run, const QString& why) {
    if (run.givenUp != PaperRun::GivenUp::No) return;
    run.resultLost = true;
    const qint32 paperNr = run.paper->PaperNr();
    const QString said = "Tolvane: the result of the " + mdlExamsCommon::PaperName(paperNr) + " paper was not stored. ";
    platform::TellOnStandardError(said + why);
    const UnstoredResults::Unstored result{run.account(), run.paper->ExamNr(), paperNr, platform::Now(),
                                           PaperPoints(run.result, paperNr)};
    const UnstoredResults::KeptNote kept = UnstoredResults::Keep(run.learnersFile(), result);
    switch (kept.keeping) {
    case UnstoredResults::Keeping::Kept:
        run.givenUp = PaperRun::GivenUp::KeptForTheNextStart;
        platform::TellOnStandardError(UnstoredResults::kKept);
        return;
    case UnstoredResults::Keeping::NotSynced:
        run.givenUp = PaperRun::GivenUp::KeptNotSynced;
        platform::TellOnStandardError(UnstoredResults::kNotSynced);
        return;
    case UnstoredResults::Keeping::Nowhere:
        break;
    }
    run.givenUp = PaperRun::GivenUp::KeptNowhere;
    run.refused = kept.refused;
    run.keptNowhere << UnstoredResults::UnkeptResult{result, kept.refused};
    platform::TellOnStandardError(UnstoredResults::ToldKeptNowhere({run.keptNowhere.constLast()}));
}

QString ToldOfEnd(PaperEnding ending, const QString& points, const QList<UnstoredResults::Refusal>& refused) {
    switch (ending) {
    case PaperEnding::Stored:
        return "Your result has been stored.\r\n\r\n" + points;
    case PaperEnding::NothingStored:
        return points + " Its answers are not stored, so nothing has been stored.";
    case PaperEnding::NotScored:
        return "Tolvane could not score this paper, so no result was stored. The error report shown before this "
               "message has the details.";
    case PaperEnding::Lost:
        return "Your result for this paper was not stored and " + kNotAmongTheResults + " " + UnstoredResults::kKept +
               "\r\n\r\n" + points;
    case PaperEnding::LostNotSynced:
        return "Your result for this paper was not stored and " + kNotAmongTheResults + " " +
               UnstoredResults::kNotSynced + "\r\n\r\n" + points;
    case PaperEnding::LostKeptNowhere:
        break;
    }
    return "Your result for this paper was not stored and " + kNotAmongTheResults + " " +
           UnstoredResults::KeptNowhere(refused) + "\r\n\r\n" + points;
}

void LeavePaper(const PaperRun& run) { mdlMenu::ReturnToMainScreen(run.front()); }

} // namespace mdlExams

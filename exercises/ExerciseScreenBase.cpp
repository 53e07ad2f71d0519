/*
 * Takes an exercise for a screen and serves as its exam answer source. SetData, guarded or not,
 * sets the theme, name and special string, starts loading and ends any exam binding, then checks
 * the catalogue row, shows the heading and identifier, and reads the content rows for the screen's
 * FillInDetails. Bind hands out a weak pointer to the screen itself; Questions rereads the content
 * rows, and answers move between the list and the screen's ExamSlots by question number.
 */
#include "exercises/ExerciseScreenBase.h"

#include "app/mdlCommon.h"
#include "app/mdlGlobalConst.h"
#include "common/mdlError.h"
#include "controls/TolvaneMenu.h"
#include "controls/Uc2ndHeader.h"
#include "exams/ExamState.h"

namespace {

platform::Database& ContentDatabase() {
    mdlGlobalConst::EnsureDBOpen();
    return *mdlGlobalConst::gDatabase;
}

} // namespace

ExerciseScreenBase::ExerciseScreenBase(const Kind& kind)
    : ExerciseScreenShell({kind.Name, kind.HelpList, kind.HelpButton, kind.PageFollowsFocus}),
      idPrefix_(kind.IdPrefix),
      ownTheme_(kind.Theme),
      reportsLoadFailure_(kind.ReportsLoadFailure) {}

void ExerciseScreenBase::SetData(const QString& ExName, const QString& Section, const QString& SpecialString,
                                 const std::optional<ExerciseRow>& Row) {
    // Without ReportsLoadFailure a failure goes to the caller; with it, Guarded reports it under
    // "Tolvane.<objectName>.SetData".
    if (!reportsLoadFailure_) return TakeExercise(ExName, Section, SpecialString, Row);
    mdlError::Guarded("Tolvane." + objectName() + ".SetData", mdlError::LineDetail(),
                      [&] { TakeExercise(ExName, Section, SpecialString, Row); });
}

void ExerciseScreenBase::TakeExercise(const QString& ExName, const QString& Section, const QString& SpecialString,
                                      const std::optional<ExerciseRow>& Row) {
    // A screen's own theme wins over the Section the caller names.
    theme_ = ownTheme_ ? *ownTheme_ : Section;
    exName_ = ExName;
    specialString_ = SpecialString;
    BeginLoading();
    // Resetting the binding expires every weak pointer Bind handed out, so an exam no longer
    // reaches the old exercise.
    binding_.reset();

    platform::Database& db = ContentDatabase();
    // A handed row is the one the catalogue holds under the name; it is of the screen's theme or none is.
    const std::optional<ExerciseCatalogue::Exercise> row =
        Row ? Row : ExerciseCatalogue::FindExercise(db, theme_, exName_);
    // A handed row is checked for the theme as well as one read here.
    if (!row || !row->IsOfTheme(theme_))
        mdlCommon::RaiseError("SetData", "No catalogue row for the exercise : " + exName_);
    exercise_ = *row;
    setHelpPlace(HelpPlace{theme_, exercise_.UnitID, exercise_.ExerciseID});

    ShowHeading(ExerciseCatalogue::UnitTitle(db, theme_, exercise_.UnitID).trimmed() + " : " + exName_,
                exercise_.Description2);
    header2()->setLeftText(IdPrefix() + QString::number(exercise_.UnitID) + "." +
                           QString::number(exercise_.ExerciseID));

    platform::Recordset rows = InitializeRS();
    if (rows.RecordCount() == 0) {
        mdlCommon::ReportExerciseLoadError(Menu()->Titel());
        // During an exam the screen stays, so the clock runs on; otherwise the first tick leads
        // back to the main screen.
        if (!mdlExams::GetExamState().IsActive) ReturnOnFirstTick();
        return;
    }
    FillInDetails(rows);
    AwaitFirstTick();
}

short ExerciseScreenBase::ShownTopButton() const {
    return mdlExams::GetExamState().IsActive ? TopButtons::Exam : TopButton();
}

platform::Recordset ExerciseScreenBase::InitializeRS() {
    return ExerciseCatalogue::ContentRows(ContentDatabase(), theme_, exercise_.UnitID, exercise_.ExerciseID);
}

std::weak_ptr<ExamAnswerSource> ExerciseScreenBase::Bind() {
    // The empty deleter lets the shared pointer refer to the screen without owning it; only
    // binding_ keeps it alive.
    binding_ = std::shared_ptr<ExamAnswerSource>(this, [](ExamAnswerSource*) {});
    return binding_;
}

QList<ExamAnswerSource::Question> ExerciseScreenBase::Questions() {
    platform::Recordset rows = InitializeRS();
    return ExamQuestions(rows);
}

void ExerciseScreenBase::FillInAnswers(const QList<Answer>& Answers) {
    const QList<ExamSlot> examSlots = ExamSlots();
    for (const Answer& answer : Answers) {
        // Each answer goes to every slot with its number; answers with no slot change nothing.
        for (const ExamSlot& slot : examSlots) {
            if (slot.Question == answer.Number) slot.setAnswer(answer.Text);
        }
    }
}

QList<ExamAnswerSource::Answer> ExerciseScreenBase::FetchAnswers() {
    QList<Answer> answers;
    // One answer per slot, in ExamSlots order.
    for (const ExamSlot& slot : ExamSlots()) answers.append({slot.Question, slot.Answer()});
    return answers;
}

/*
 * Implements one exercise of an exam paper part. EnterExercise fixes the exercise on its first
 * call, reads its name and layout from the catalogue, switches to the layout's screen and binds
 * that screen as the answer source through a weak pointer. TakeQuestions serves both the screen
 * path and the catalogue path: it gives each question what the source shows, and returns the kept
 * answers of questions already initialized, so a reopened screen is refilled with them.
 * FetchAnswers pulls answers back only while the bound screen lives. Check, CountPoints and
 * MostPoints sum over existing questions, skipping the empty slots that sparse question numbers
 * leave.
 */
#include "exams/clsExercise.h"

#include "app/mdlCommon.h"
#include "exams/CatalogueQuestions.h"
#include "navigation/ExerciseScreen.h"
#include "navigation/ScreenSwitch.h"
#include "platform/Clock.h"

void clsExercise::EnterExercise(const QString& aTheme, qint32 aUnitId, qint32 aExerciseId, ExerciseScreen& aFrom) {
    // Only the first call stores the keys and the date, so the date of entry stays that of the
    // first opening however often the part is reopened.
    if (!initialized_) {
        theme_ = aTheme;
        unitID_ = aUnitId;
        exerciseID_ = aExerciseId;
        exerciseDate_ = platform::Now();
        initialized_ = true;
    }

    const QVariantList row = mdlCommon::GetFirstRecordValues(
        "SELECT Description_1, Layout FROM Exercises WHERE Theme = ? AND UnitID = ? AND ExerciseID = ?",
        {theme_, unitID_, exerciseID_});
    // An empty row means the catalogue has no such exercise.
    if (row.isEmpty()) {
        mdlCommon::RaiseError("EnterExercise", QStringLiteral("No exercise %1 of unit %2 of %3 in the catalogue")
                                                   .arg(exerciseID_)
                                                   .arg(unitID_)
                                                   .arg(theme_));
    }
    const QString name = row.value(0).toString();
    const QString target = mdlMenu::FindLayoutForm(row.value(1).toString(), false, true);
    if (!mdlMenu::IsScreenAvailable(target)) {
        mdlCommon::RaiseError("EnterExercise", "No screen shows the exercise " + name);
    }

    // No pump here: the switch has let events run once after showing the new screen, and another pump
    // would delete the screen left behind while the menu click that brought us here is still running.
    ExerciseScreen* shown = mdlMenu::displayForm(&aFrom, target, name, theme_, {});
    // When displayForm returns null or a screen that is no answer source, the cast yields null and
    // nothing is bound.
    if (auto* screen = dynamic_cast<ExamAnswerSource*>(shown)) ShowOn(*screen);
}

void clsExercise::ShowOn(ExamAnswerSource& aScreen) {
    // The bound screen is held only weakly, so IsShown and FetchAnswers notice once the screen is
    // gone.
    shownOn_ = aScreen.Bind();
    // TakeQuestions must run first, because it yields the kept answers the screen is filled with.
    aScreen.FillInAnswers(TakeQuestions(aScreen.Questions()));
}

QList<ExamAnswerSource::Answer> clsExercise::TakeQuestions(const QList<ExamAnswerSource::Question>& aQuestions) {
    QList<ExamAnswerSource::Answer> kept;
    for (const ExamAnswerSource::Question& given : aQuestions) {
        clsQuestion& question = Questions(given.Number);
        question.setKind(given.Kind);
        question.setAfter(given.After);
        question.setAsShown({given.Text, given.Options, given.Label});
        // An initialized question means the exercise was shown before. Its solution is left as it
        // was, and its answer goes back to the screen. For example, reopening with question 3
        // answered "b" returns {3, "b"}.
        if (question.IsInitialized()) {
            kept.append({given.Number, question.UserAnswer()});
        } else {
            question.InitQuestion(given.Number, given.Solution, {});
        }
    }
    // Only true is ever written, so a question once marked as an example stays marked on later
    // showings.
    for (const ExamAnswerSource::Question& given : aQuestions) {
        if (given.IsExample) Questions(given.Number).setIsExample(true);
    }
    return kept;
}

void clsExercise::TakeCatalogueQuestions(const QString& aTheme, qint32 aUnitId, qint32 aExerciseId) {
    // Any question at all means a screen or an earlier call already filled the exercise; the
    // catalogue is then not read, and nothing shown is reset.
    if (QuestionCount() > 0) return;
    TakeQuestions(mdlExams::CatalogueQuestions(aTheme, aUnitId, aExerciseId));
}

void clsExercise::FetchAnswers() {
    // Locking keeps the screen alive for the loop. An expired pointer, meaning the screen closed
    // or is bound elsewhere, returns quietly.
    const std::shared_ptr<ExamAnswerSource> screen = shownOn_.lock();
    if (!screen) return;
    for (const ExamAnswerSource::Answer& answer : screen->FetchAnswers()) {
        // An answer numbered beyond the existing questions creates that question.
        Questions(answer.Number).setUserAnswer(answer.Text);
    }
}

void clsExercise::Check(qint32 aPaperNr, qint32 aPartNr) {
    for (const auto& question : questions_) {
        if (question) question->Check(aPaperNr, aPartNr);
    }
}

qint32 clsExercise::CountPoints() const {
    qint32 points = 0;
    for (const auto& question : questions_) {
        if (question) points += question->Points();
    }
    return points;
}

qint32 clsExercise::MostPoints(qint32 aPaperNr, qint32 aPartNr) const {
    qint32 points = 0;
    for (const auto& question : questions_) {
        if (question) points += question->MostPoints(aPaperNr, aPartNr);
    }
    return points;
}

// Only the questions go. The binding, the catalogue keys and the initialized flag stay.
void clsExercise::Clear() { questions_.clear(); }

clsQuestion& clsExercise::Questions(qint32 aIndex) {
    if (aIndex < 0) mdlCommon::RaiseError("clsExercise.Questions", "Subscript out of range");
    // With 2 questions, Questions(4) grows the list to 5. Slots 2 and 3 stay null and slot 4 is
    // made, so QuestionCount becomes 5.
    if (std::size_t(aIndex) >= questions_.size()) questions_.resize(std::size_t(aIndex) + 1);
    std::unique_ptr<clsQuestion>& slot = questions_[std::size_t(aIndex)];
    if (!slot) slot = std::make_unique<clsQuestion>();
    return *slot;
}

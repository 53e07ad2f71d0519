/*
 * Opens one exam exercise on its layout's screen and keeps its questions. EnterExercise looks the
 * exercise up in the catalogue, has the screen in front hand back its answers, switches screens
 * and binds the new screen to this object through shared_from_this. The questions vector is filled
 * lazily by Questions and may hold empty slots, which Check and CountPoints skip.
 */
#include "exercises/clsExercise.h"

#include "app/Forms.h"
#include "app/mdlCommon.h"
#include "common/mdlError.h"
#include "exercises/ExerciseScreenBase.h"
#include "navigation/ScreenSwitch.h"
#include "platform/Clock.h"

namespace {

// Gives nullptr for a null window or one that is not an exercise screen.
ExerciseScreenBase* AsExamScreen(QWidget* window) { return dynamic_cast<ExerciseScreenBase*>(window); }

} // namespace

void clsExercise::EnterExercise(const QString& aTheme, qint32 aUnitId, qint32 aExerciseId) {
    // Only the first call records theme, unit, exercise and date; later calls reopen that same
    // exercise.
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
    // An empty result means no catalogue row matched the three keys.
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

    QWidget* front = Forms::Front();
    // The leaving screen saves its answers before the switch replaces it, so nothing typed there
    // is lost.
    if (ExerciseScreenBase* leaving = AsExamScreen(front)) {
        try {
            leaving->FetchAnswers();
        } catch (...) {
            // The answers given on the screen left behind are missing from its part; the learner is told so.
            mdlError::ReportError("Tolvane.clsExercise.EnterExercise", mdlError::LineDetail());
        }
    }
    // No pump here: the switch has let events run once after showing the new screen, and another pump
    // would delete the screen left behind while the menu click that brought us here is still running.
    mdlMenu::displayForm(dynamic_cast<ExerciseScreen*>(front), target, name, theme_, {});

    // shared_from_this needs this object to be owned by a shared_ptr already.
    if (ExerciseScreenBase* screen = AsExamScreen(Forms::Find(target))) screen->FillInAnswers(shared_from_this());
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

void clsExercise::Clear() { questions_.clear(); }

clsQuestion& clsExercise::Questions(qint32 aIndex) {
    if (aIndex < 0) mdlCommon::RaiseError("clsExercise.Questions", "Subscript out of range");
    // Growing fills the new slots with empty pointers. Questions(3) on an empty list makes four
    // slots, the first three empty, and only slot 3 gets a question.
    if (std::size_t(aIndex) >= questions_.size()) questions_.resize(std::size_t(aIndex) + 1);
    std::unique_ptr<clsQuestion>& slot = questions_[std::size_t(aIndex)];
    if (!slot) slot = std::make_unique<clsQuestion>();
    return *slot;
}

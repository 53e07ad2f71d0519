/*
 * Implements an exam paper. Each part's exercise sits in a fixed array slot that Parts makes on
 * first access, within the part count that setPaperNr looks up, so the paper number must be set
 * first. KeysOf reads the catalogue: the unit marked with the part number under the paper's name,
 * then its exercise marked with the exam number. FindExamPart asserts both exist, for entering a
 * part. LookUpExamPart gives nothing instead, for parts never entered. Check and MostPoints first
 * fill never-entered parts from the catalogue, so their questions count too.
 */
#include "exams/clsPaper.h"

#include <QVariant>

#include "app/RecordLookup.h"
#include "app/mdlCommon.h"
#include "common/mdlError.h"
#include "common/mdlExamsCommon.h"

namespace {

// A field counts only when valid, not null and not an empty string. A stored 0 counts as found,
// since its text is "0".
bool Found(const QVariant& value) { return value.isValid() && !value.isNull() && !value.toString().isEmpty(); }

} // namespace

void clsPaper::setPaperNr(qint32 PaperNr) {
    paperNr_ = PaperNr;
    partCount_ = mdlExamsCommon::PaperPartCount(PaperNr);
}

clsExercise& clsPaper::Parts(qint32 aPartNr) {
    // Every part count is at most kMostParts, so index aPartNr-1 stays inside the array.
    mdlCommon::Assert(aPartNr >= 1 && aPartNr <= partCount_, "clsPaper.(get)Part : invalid part number");
    std::unique_ptr<clsExercise>& part = parts_[std::size_t(aPartNr - 1)];
    if (!part) part = std::make_unique<clsExercise>();
    return *part;
}

void clsPaper::Check() {
    // Runs before scoring so that never-entered parts have questions to score.
    TakeUnopenedParts();
    for (qint32 part = 1; part <= partCount_; ++part) Parts(part).Check(paperNr_, part);
}

void clsPaper::TakeUnopenedParts() {
    for (qint32 part = 1; part <= partCount_; ++part) {
        if (Parts(part).QuestionCount() > 0) continue;
        if (const std::optional<PartExercise> exercise = LookUpExamPart(part)) {
            Parts(part).TakeCatalogueQuestions(mdlExamsCommon::PaperName(paperNr_), exercise->UnitID,
                                               exercise->ExerciseID);
        }
    }
}

qint32 clsPaper::MostPoints(qint32 aPartNr) {
    // Repeated on each call, but parts already filled are skipped. A part with no catalogue
    // exercise is looked up again each time.
    TakeUnopenedParts();
    return Parts(aPartNr).MostPoints(paperNr_, aPartNr);
}

qint32 clsPaper::MostPoints() {
    qint32 points = 0;
    for (qint32 part = 1; part <= partCount_; ++part) points += MostPoints(part);
    return points;
}

qint32 clsPaper::CountPoints() {
    qint32 points = 0;
    // Unlike Check, this fills no part from the catalogue. A never-entered part gets an empty
    // exercise and adds 0.
    for (qint32 part = 1; part <= partCount_; ++part) points += Parts(part).CountPoints();
    return points;
}

void clsPaper::FetchAnswers() {
    // Walks the slots directly rather than through Parts, so no exercise is made for parts never
    // entered.
    for (const std::unique_ptr<clsExercise>& part : parts_) {
        if (part) part->FetchAnswers();
    }
}

void clsPaper::EnterExamPart(qint32 aPartNr, ExerciseScreen& aFrom) {
    // A part missing from the catalogue raises here, before any answers are fetched or any screen
    // switched.
    const PartExercise part = FindExamPart(aPartNr);
    try {
        FetchAnswers();
    } catch (...) {
        mdlError::ReportError("Tolvane.clsPaper.EnterExamPart", mdlError::LineDetail());
    }
    Parts(aPartNr).EnterExercise(mdlExamsCommon::PaperName(paperNr_), part.UnitID, part.ExerciseID, aFrom);
}

clsPaper::PartExercise clsPaper::FindExamPart(qint32 aPartNr) const {
    const CatalogueKeys keys = KeysOf(aPartNr);
    mdlCommon::Assert(Found(keys.unit), "EnterExamPart : invalid unitID");
    mdlCommon::Assert(Found(keys.exercise), "EnterExamPart : invalid exerciseID");
    return {keys.unit.toInt(), keys.exercise.toInt()};
}

std::optional<clsPaper::PartExercise> clsPaper::LookUpExamPart(qint32 aPartNr) const {
    const CatalogueKeys keys = KeysOf(aPartNr);
    if (!Found(keys.unit) || !Found(keys.exercise)) return std::nullopt;
    return PartExercise{keys.unit.toInt(), keys.exercise.toInt()};
}

clsPaper::CatalogueKeys clsPaper::KeysOf(qint32 aPartNr) const {
    const QString paper = mdlExamsCommon::PaperName(paperNr_);
    CatalogueKeys keys;
    keys.unit =
        mdlMenu::GetField("SELECT * FROM Units WHERE Theme = ? AND ExamPart = ?", "UnitID", true, {paper, aPartNr});
    // Without a unit the exercise stays an invalid QVariant, which Found rejects.
    if (!Found(keys.unit)) return keys;
    // Exam number 2, for example, looks for ExamMode "EXAM2".
    keys.exercise = mdlMenu::GetField("SELECT * FROM Exercises WHERE Theme = ? AND UnitID = ? AND ExamMode = ?",
                                      "ExerciseID", true, {paper, keys.unit, "EXAM" + QString::number(examNr_)});
    return keys;
}

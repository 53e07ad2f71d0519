#pragma once

#include <QVariant>
#include <QtGlobal>

#include <array>
#include <memory>
#include <optional>

#include "exams/clsExercise.h"

class ExerciseScreen;

// One exam paper as the learner answers it: its number (1 to 5, which sets its number of parts), the
// exam it belongs to, and one exercise per part, made when first asked for.
class clsPaper {
public:
    // Scores every part by its paper part's rule; a part never entered first takes its questions from the
    // catalogue (TakeUnopenedParts), unanswered.
    void Check();
    // The points of all parts; a part never entered adds 0.
    qint32 CountPoints();
    // The most points part aPartNr, and the paper, can earn under the parts' rules, over every question of
    // each part, opened or not (TakeUnopenedParts).
    qint32 MostPoints(qint32 aPartNr);
    qint32 MostPoints();
    // Each part without questions (never entered) takes them from its catalogue exercise, unanswered; a part
    // the catalogue has no exercise for keeps none.
    void TakeUnopenedParts();
    // 4, 2, 5, 4, 4 for papers 1 to 5; 0 for any other number.
    qint16 PartCount() const { return partCount_; }
    qint32 PaperNr() const { return paperNr_; }
    void setPaperNr(qint32 PaperNr);
    // The exercise of part aPartNr (1 to PartCount). Any other number raises the assertion error
    // "clsPaper.(get)Part : invalid part number".
    clsExercise& Parts(qint32 aPartNr);
    // Finds the part's exercise (FindExamPart) and enters it, switching from aFrom. The screen that shows
    // a part of the paper first gives that part its answers; when it cannot, the answers given there since
    // it was opened are missing from the paper, which is reported, and the part opens all the same.
    void EnterExamPart(qint32 aPartNr, ExerciseScreen& aFrom);
    // The answers of the screen that shows a part of the paper go to that part; a screen that cannot give
    // them raises its failure.
    void FetchAnswers();

    // The catalogue exercise of part aPartNr: in the paper's unit of that part, the exercise marked
    // "EXAM<ExamNr>". Raises "EnterExamPart : invalid unitID" or "EnterExamPart : invalid exerciseID" when
    // there is none.
    struct PartExercise {
        qint32 UnitID = 0;
        qint32 ExerciseID = 0;
    };
    PartExercise FindExamPart(qint32 aPartNr) const;
    // The same, or nothing where the catalogue has no unit or no exercise for the part.
    std::optional<PartExercise> LookUpExamPart(qint32 aPartNr) const;
    // The n of the catalogue mark "EXAM<n>".
    qint32 ExamNr() const { return examNr_; }
    void setExamNr(qint32 ExamNr) { examNr_ = ExamNr; }

    static constexpr int kMostParts = 5;

private:
    // The catalogue's unit and exercise of a part, as read (an exercise is read only for a unit found).
    struct CatalogueKeys {
        QVariant unit;
        QVariant exercise;
    };
    CatalogueKeys KeysOf(qint32 aPartNr) const;

    std::array<std::unique_ptr<clsExercise>, kMostParts> parts_;
    qint32 paperNr_ = 0;
    qint16 partCount_ = 0;
    qint32 examNr_ = 0;
};

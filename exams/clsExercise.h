#pragma once

#include <QDateTime>
#include <QString>
#include <QtGlobal>

#include <memory>
#include <vector>

#include "exams/ExamAnswerSource.h"
#include "exams/clsQuestion.h"

class ExerciseScreen;

// One exercise of a running exam paper: which catalogue exercise it is and its questions, with the
// solutions its content rows give them. The questions keep the learner's answers while the learner moves
// to other parts, and are scored at the end of the paper. The screen that shows the exercise is reached
// only as its answer source.
class clsExercise {
public:
    // Opens the exercise on the screen of its layout, switching from aFrom, and binds that screen to it:
    // the first showing gives the questions their solutions, a later one gives the screen the answers
    // kept. The first call fixes the exercise (theme, unit, exercise and the date of entry); later calls
    // reopen it, whatever they pass. Failures (no catalogue row, a layout without a screen, a screen that
    // cannot take the answers) go to the caller; a switch the screen switch could not make it reports
    // itself, and nothing is bound.
    void EnterExercise(const QString& aTheme, qint32 aUnitId, qint32 aExerciseId, ExerciseScreen& aFrom);
    // Takes the questions of the exercise from the catalogue, unanswered, where no screen gave them (the
    // learner never opened it): Theme, unit and exercise are those of the catalogue exercise.
    void TakeCatalogueQuestions(const QString& aTheme, qint32 aUnitId, qint32 aExerciseId);
    // Takes the learner's answers from the screen that shows the exercise; nothing when none does any more.
    // A screen that cannot give them raises its failure.
    void FetchAnswers();
    // Whether a screen shows the exercise: it was bound and has neither taken another exercise nor closed.
    bool IsShown() const { return !shownOn_.expired(); }

    // Scores every question by the rule of the paper part aPaperNr-aPartNr.
    void Check(qint32 aPaperNr, qint32 aPartNr);
    // The points of all questions; examples count 0.
    qint32 CountPoints() const;
    // The most points the questions can earn under the rule of the paper part aPaperNr-aPartNr.
    qint32 MostPoints(qint32 aPaperNr, qint32 aPartNr) const;
    // Leaves no question: the next read of question 0 makes a fresh one.
    void Clear();

    // One more than the highest question number used; 0 with no question.
    qint32 QuestionCount() const { return qint32(questions_.size()); }
    // The question aIndex (0 and up), made when first read; the list grows to hold it. A negative index
    // raises AppError.
    clsQuestion& Questions(qint32 aIndex);

    const QDateTime& ExerciseDate() const { return exerciseDate_; }
    void setExerciseDate(const QDateTime& ExerciseDate) { exerciseDate_ = ExerciseDate; }
    // Stored only; the paper scores each part by its place.
    qint32 PartNr() const { return partNr_; }
    void setPartNr(qint32 PartNr) { partNr_ = PartNr; }
    qint32 exerciseID() const { return exerciseID_; }
    void setexerciseID(qint32 exerciseID) { exerciseID_ = exerciseID; }
    qint32 unitID() const { return unitID_; }
    void setunitID(qint32 unitID) { unitID_ = unitID; }
    // The catalogue theme, which for an exam exercise is the paper's name.
    const QString& Theme() const { return theme_; }
    void setTheme(const QString& Theme) { theme_ = Theme; }
    // True once EnterExercise has fixed the exercise.
    bool IsInitialized() const { return initialized_; }

private:
    void ShowOn(ExamAnswerSource& aScreen);
    // Gives the questions what the source says of them; the answers kept of those already given before.
    QList<ExamAnswerSource::Answer> TakeQuestions(const QList<ExamAnswerSource::Question>& aQuestions);

    std::weak_ptr<ExamAnswerSource> shownOn_;
    std::vector<std::unique_ptr<clsQuestion>> questions_;
    QDateTime exerciseDate_;
    qint32 partNr_ = 0;
    qint32 exerciseID_ = 0;
    qint32 unitID_ = 0;
    QString theme_;
    bool initialized_ = false;
};

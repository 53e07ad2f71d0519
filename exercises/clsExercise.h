#pragma once

#include <QDateTime>
#include <QString>
#include <QtGlobal>

#include <memory>
#include <vector>

#include "common/clsQuestion.h"

// One exercise of a running exam paper: which catalogue exercise it is and the questions its screen maps
// to its items. The questions keep the learner's answers while the learner moves to other parts, and are
// scored at the end of the paper. Made by its paper and held through shared pointers, so that a screen
// bound to it can tell when it is gone.
class clsExercise : public std::enable_shared_from_this<clsExercise> {
public:
    // Opens the exercise on the screen of its layout and binds that screen to it. The first call fixes
    // the exercise (theme, unit, exercise and the date of entry); later calls reopen it, whatever they
    // pass. The screen in front first gives its answers to its own exercise. Failures (no catalogue row,
    // a layout without a screen, a screen that cannot take the answers) go to the caller; a switch the
    // screen switch could not make it reports itself, and nothing is bound.
    void EnterExercise(const QString& aTheme, qint32 aUnitId, qint32 aExerciseId);

    // Scores every question by the rule of the paper part aPaperNr-aPartNr.
    void Check(qint32 aPaperNr, qint32 aPartNr);
    // The points of all questions; examples count 0.
    qint32 CountPoints() const;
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
    std::vector<std::unique_ptr<clsQuestion>> questions_;
    QDateTime exerciseDate_;
    qint32 partNr_ = 0;
    qint32 exerciseID_ = 0;
    qint32 unitID_ = 0;
    QString theme_;
    bool initialized_ = false;
};

#pragma once

#include "common/CheckAnswer.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

// One scored question of an exam paper: a gap, line or choice of an exam exercise. It holds the stored
// solution, the learner's answer and, once checked, the points earned under the scoring rule of its paper
// part.
class clsQuestion {
public:
    // How the learner gives the answer on the question's screen: typed text, or the number of a chosen
    // option.
    enum class AnswerKind { Text, OptionNumber };

    // Sets Points by the rule of the paper part "<aPaperNr>-<aPartNr>"; 0 for an example and for a part
    // without a rule (every part of the writing and speaking papers). The parts of the listening paper take
    // the rule of the answer kind: an option number as the number rule, text as the text rule. Each run
    // starts from 0.
    void Check(qint32 aPaperNr, qint32 aPartNr);
    // The most points the rule of the paper part "<aPaperNr>-<aPartNr>" gives the question: 2 under the
    // two-level text rule, 1 under any other rule, 0 for an example and a part without a rule.
    qint32 MostPoints(qint32 aPaperNr, qint32 aPartNr) const;

    // The first filling of the question. A second call raises the assertion error (AppError, the object
    // error number, source "Assert : Assertion error") and changes nothing. Leaves UserAnswer, Points and
    // IsExample alone.
    void InitQuestion(qint32 aQuestionNr, const QString& aSolution, const QString& aHalfSolution = {});
    bool IsInitialized() const { return initialized_; }

    // 0 for an example, whatever was stored.
    qint32 Points() const { return isExample_ ? 0 : points_; }
    void setPoints(qint32 Points) { points_ = Points; }
    qint32 QuestionNr() const { return questionNr_; }
    void setQuestionNr(qint32 QuestionNr) { questionNr_ = QuestionNr; }
    // A stored solution for a typed item, the number of the right option for a choice item.
    const QString& Solution() const { return solution_; }
    void setSolution(const QString& Solution) { solution_ = Solution; }
    // Alternatives worth one point in the two-level text rule; "" when there are none.
    const QString& HalfSolution() const { return halfSolution_; }
    void setHalfSolution(const QString& HalfSolution) { halfSolution_ = HalfSolution; }
    // The typed text, or the decimal number of the chosen option.
    const QString& UserAnswer() const { return userAnswer_; }
    void setUserAnswer(const QString& UserAnswer) { userAnswer_ = UserAnswer; }
    // The worked example of the exercise, which never scores.
    bool IsExample() const { return isExample_; }
    void setIsExample(bool IsExample) { isExample_ = IsExample; }
    // Set by the screen that binds the question; the parts of the listening paper are scored by it.
    AnswerKind Kind() const { return kind_; }
    void setKind(AnswerKind Kind) { kind_ = Kind; }
    // What follows the answer in its question's sentence, set by the screen that binds the question; nothing
    // until then.
    const mdlCommonObjects::AfterGap& After() const { return after_; }
    void setAfter(const mdlCommonObjects::AfterGap& After) { after_ = After; }

    // What the learner reads of the question, set by the screen that binds it or read from the catalogue:
    // its sentence, line or prompt, the captions of its options where it is answered by an option's number,
    // and its number as its screen shows it (empty where that is QuestionNr).
    struct Shown {
        QString Text;
        QStringList Options;
        QString Label;
    };
    const Shown& AsShown() const { return shown_; }
    void setAsShown(const Shown& AsShown) { shown_ = AsShown; }

private:
    qint32 rulePoints(const QString& key) const;

    bool initialized_ = false;
    qint32 points_ = 0;
    qint32 questionNr_ = 0;
    QString solution_;
    QString halfSolution_;
    QString userAnswer_;
    bool isExample_ = false;
    AnswerKind kind_ = AnswerKind::Text;
    mdlCommonObjects::AfterGap after_;
    Shown shown_;
};

#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <memory>

#include "exams/clsQuestion.h"

// What an exam exercise asks of the screen that shows it, and all it knows of that screen: the exercise's
// questions as its content rows give them, the learner's answers, and the answers given before shown again.
// A screen shows one exercise at a time: Bind hands out a handle that expires as soon as the screen takes
// another exercise or closes, so an exercise never reads answers meant for another.
class ExamAnswerSource {
public:
    // One question of the exercise as its content gives it.
    struct Question {
        qint32 Number = 0;
        QString Solution;
        bool IsExample = false;
        clsQuestion::AnswerKind Kind = clsQuestion::AnswerKind::Text; // how its item is answered
        mdlCommonObjects::AfterGap After{};                           // what follows the answer in its sentence
        // What the learner reads of the question: its sentence, line or prompt.
        QString Text{};
        // The captions of the options of a question answered by an option's number, in their order.
        QStringList Options{};
        // The question's number as its screen shows it; empty where that is Number.
        QString Label{};
    };
    // The learner's answer to question Number.
    struct Answer {
        qint32 Number = 0;
        QString Text;
    };

    // Binds the screen to the exercise that asks, for as long as the screen shows that exercise.
    virtual std::weak_ptr<ExamAnswerSource> Bind() = 0;
    // The questions of the exercise the screen shows, read from the exercise's content rows; none on a
    // screen that takes no part in exams.
    virtual QList<Question> Questions() = 0;
    // Gives answers stored before back to the items of their questions.
    virtual void FillInAnswers(const QList<Answer>& Answers) = 0;
    // The answers the items hold now.
    virtual QList<Answer> FetchAnswers() = 0;

protected:
    ~ExamAnswerSource() = default;
};

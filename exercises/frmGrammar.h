#pragma once

#include <array>

#include "exercises/ExerciseScreenBase.h"
#include "exercises/GrammarItems.h"

class AnswerItem;
class UCpast;
class UcPastLong;

// The gap-fill screen of the layout "sentences": up to 20 sentences with one gap each, seven to a page on
// up to three pages, the pager under them once there are more than seven. Exercises named "Tenses Random
// ..." and "Random Selection" show 20 sentences drawn at random. An exercise whose own catalogue row says
// "words" shows up to 20 word items instead, in two columns on one page. Each item counts once.
//
// Moving on from the last sentence of a page turns the page, on an exam paper too: the focus is always on
// a sentence the learner sees.
//
// On an exam paper the sentences take part in the paper: sentence k answers question k - 1 and shows that
// number, the first sentence is the worked example 0, shown with its answer, and the focus starts on the
// second, as it does whenever page 1 shows again.
class frmGrammar : public ExerciseScreenBase {
    Q_OBJECT

public:
    // The exam questions of an exercise of layout Layout as its content rows (positioned on the first) give
    // them, the screen's own and the paper's without a screen (mdlExams::CatalogueQuestions).
    static QList<Question> ReadExamQuestions(platform::Recordset& Rows, const QString& Layout);
    frmGrammar();

    // The items and their frames, numbered from 1 as the screen numbers them; nullptr outside.
    UcPastLong* PastLong(int Number) const;
    UCpast* Past(int Number) const;
    QWidget* framePastWordLong(int Page) const;
    QWidget* framePastWord() const { return framePastWord_; }

    GrammarItems::Presentation Presentation() const { return kind_; }

protected:
    void LayOut() override;
    // The earlier exercise goes at once; the items show again, set up afresh, on the first tick.
    void BeforeLoading() override;
    platform::Recordset InitializeRS() override;
    void FillInDetails(platform::Recordset& Rows) override;
    void ShowFirstPage() override;
    QList<Question> ExamQuestions(platform::Recordset& Rows) const override;
    QList<ExamSlot> ExamSlots() override;

private:
    void FillSentences(const QList<GrammarItems::Item>& Items);
    void FillWords(const QList<GrammarItems::Item>& Items);

    std::array<QWidget*, 3> framePastWordLong_{};
    QWidget* framePastWord_ = nullptr;
    std::array<UcPastLong*, GrammarItems::MaxItems> pastLong_{};
    std::array<UCpast*, GrammarItems::MaxItems> past_{};
    GrammarItems::Presentation kind_ = GrammarItems::Presentation::Sentences;
    int itemCount_ = 0;
    bool examPaper_ = false;
};

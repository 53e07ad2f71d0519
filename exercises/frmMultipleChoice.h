#pragma once

#include <array>

#include "exercises/ExerciseScreenBase.h"
#include "exercises/MultipleChoiceQuestions.h"

class Uc4Choice;

// The screen of the layout "Multiple Choice": up to twenty four-option questions `mc`, five to a page in
// the frames `Frame`, with the pager under them. A click on an option is checked by its item, and each
// question counts once on the menu bar. The help button lists the questions of the page shown, each
// opening the help of its question, unless the exercise's help is a document of its own.
class frmMultipleChoice : public ExerciseScreenBase {
    Q_OBJECT

public:
    frmMultipleChoice();

    // mc(Number), Number 1 to 20.
    Uc4Choice* mc(int Number) const { return mc_.at(std::size_t(Number - 1)); }
    // Frame(Page), Page 1 to 4.
    QWidget* Frame(int Page) const { return frames_.at(std::size_t(Page - 1)); }
    // The questions of the exercise shown.
    int QuestionCount() const { return questionCount_; }

protected:
    void LayOut() override;
    platform::Recordset InitializeRS() override;
    void FillInDetails(platform::Recordset& Rows) override;
    void ShowFirstPage() override;
    QList<HelpQuestion> HelpQuestions() override;

    void mouseMoveEvent(QMouseEvent* event) override;

private:
    std::array<QWidget*, MultipleChoiceQuestions::MostPages> frames_{};
    std::array<Uc4Choice*, MultipleChoiceQuestions::MostQuestions> mc_{};
    int questionCount_ = 0;
};

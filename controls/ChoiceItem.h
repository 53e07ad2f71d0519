#pragma once

#include "controls/AnswerItemControl.h"
#include "controls/ItemState.h"
#include "controls/models/ChoiceItemModel.h"

#include <QRect>
#include <QString>

#include <array>

class QuestionHeader;
class RadioOption;

// What the choice items share: a question header and a row of four options, one of them right. A click on
// an option selects it alone and checks it; a click on the header's "?" or Wrong picture shows the solution.
// The header shows the resulting state before Solved is raised. Once the item is answered right, its
// solution is shown or it is marked as the worked example, the options no longer react to clicks until Clean
// (in exam mode only the example ends the answering).
// The number, question and solution live in the header; Reference and Counted in the item.
class ChoiceItem : public AnswerItemControl {
    Q_OBJECT

public:
    void SetFocus() override;

    // The 0-based index of the right option, as text.
    QString Solution() const;
    void setSolution(const QString& Solution);

    // The options' captions, shown as plain text; a caption too long for its column is cut there.
    QString Solution0() const { return OptionCaption(0); }
    QString Solution1() const { return OptionCaption(1); }
    QString Solution2() const { return OptionCaption(2); }
    QString Solution3() const { return OptionCaption(3); }
    void setSolution0(const QString& Caption) { setOptionCaption(0, Caption); }
    void setSolution1(const QString& Caption) { setOptionCaption(1, Caption); }
    void setSolution2(const QString& Caption) { setOptionCaption(2, Caption); }
    void setSolution3(const QString& Caption) { setOptionCaption(3, Caption); }

    // Checks an option, shows the solution or marks the worked example where the item has one. Called by
    // the item itself on clicks.
    void check(ChoiceItemModel::Pick Asked);

    // Unanswered again: no option selected, all of them clickable, the "?" in view, Counted False, no worked
    // example.
    void Clean();

    // The state the header shows (or would show, in exam mode).
    ItemState State() const;
    RadioOption* Option(int Index) const { return options_.at(Index); }
    // The option the keys are on while the item has the focus, -1 otherwise.
    int KeyOption() const { return hasFocus() ? keyOption_ : -1; }
    QuestionHeader* Header() const { return header_; }
    // The words a screen reader reads as the question: the header's question, else the read text, which an
    // item whose question stands elsewhere (a gap in a passage) is given.
    QString ReadQuestion() const;
    void setReadText(const QString& Text) { readText_ = Text; }

signals:
    // Success: the option was right. MoveOn is always True.
    void Solved(bool Success, bool MoveOn);

protected:
    explicit ChoiceItem(const ChoiceItemModel::Rules& rules, QWidget* parent);

    // Takes on the header and the options the item made; row: where the options stand in their parent.
    void Adopt(QuestionHeader* header, const std::array<RadioOption*, ChoiceItemModel::OptionCount>& options,
               QRect row);

    void setExamMode(bool ExamMode) { rules_.ExamMode = ExamMode; }
    bool ExamMode() const { return rules_.ExamMode; }

    void ShowLayout() override;
    // The keys: the arrows move among the options, space or Return choose the one they are on, 1 to 4 choose
    // that option; each choice is a click on the option.
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // Puts the keys' mark on option Index; Announced tells a screen reader it has the focus now.
    void MarkKeyOption(int Index, bool Announced = false);

    QString OptionCaption(int Index) const;
    void setOptionCaption(int Index, const QString& Caption);
    void OptionClicked(int Index);
    void SelectOnly(std::optional<int> Index);
    void LockOptions();

    ChoiceItemModel::Rules rules_;
    QuestionHeader* header_ = nullptr;
    std::array<RadioOption*, ChoiceItemModel::OptionCount> options_{};
    std::array<ChoiceItemModel::Column, ChoiceItemModel::OptionCount> columns_{};
    int rowTop_ = 0;
    bool isSolved_ = false;
    int keyOption_ = 0;
    QString readText_;
};

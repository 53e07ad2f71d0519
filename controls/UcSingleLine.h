#pragma once

#include "controls/TypedAnswerItem.h"

class QLineEdit;

// A one-line answer item, 632 x 24 px: the item number, one white box that shows the question and takes
// the typed answer, and the status cell. Terminator cuts the texts the box shows. The typed text is
// compared as it is. Only the "?" and the Wrong picture react to clicks; a wrong answer stays unselected;
// a check after the solution was shown raises Solved(False, True) again. The item raises no Activated.
//
// Header look (IsHeader): a light grey number block without number and a box that takes no input. Exam
// cover (ExamMode): a light grey block over the status cell.
class UcSingleLine : public TypedAnswerItem {
    Q_OBJECT

public:
    explicit UcSingleLine(QWidget* parent = nullptr);

    // Written after the item is shown: each show puts the number box back into the item look.
    bool IsHeader() const { return isHeader_; }
    std::optional<QString> Heading() const override { return isHeader_ ? std::optional(ReadQuestion()) : std::nullopt; }
    void setIsHeader(bool IsHeader);

    // The separator of the texts shown; "," while it is empty.
    QString Terminator() const;
    void setTerminator(const QString& Terminator) { terminator_ = Terminator; }

    bool ExamMode() const { return examMode_; }
    void setExamMode(bool ExamMode);

    using TypedAnswerItem::Number;
    using TypedAnswerItem::setNumber;

    // The box shows the question's display text, cut at the Terminator of the moment.
    QString Question() const { return Given(); }
    void setQuestion(const QString& Question) { setGiven(Question); }

    // Whether the box takes input.
    bool Enable() const;
    void setEnable(bool Enable);

    using TypedAnswerItem::Clean;

    QLineEdit* TextBox() const { return txtPresent_; }

signals:
    void Solved(bool Success, bool MoveOn);

protected:
    void ShowLayout() override;
    bool AnswerIsRight() override;
    QString RevealedText() const override;
    void RaiseSolved(bool Success, bool MoveOn) override { emit Solved(Success, MoveOn); }
    bool RevealsFrom(ItemState picture) const override;
    void ShowGiven(const QString& Text) override;

private:
    QWidget* frame1_;
    QLineEdit* txtPresent_;
    bool isHeader_ = false;
    QString terminator_;
    bool examMode_ = false;
};

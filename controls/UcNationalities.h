#pragma once

#include "controls/TypedAnswerItem.h"

class QLineEdit;

// One row of the three-column table, 632 x 24 px: the row number, the given word (column 1), a box for
// column 2 (checked against Solution2), a box for column 3 (checked against Solution) and the status cell.
// The row is right only when both boxes are; a right row shows both solutions, each in as many whole
// alternatives as its box holds. Enter in column 2 first
// moves on to an empty column 3; once both hold text, or from column 3, it checks the row. After a wrong
// check the first wrong box from the left takes the focus with its text selected. A right answer at the
// first try locks the row until Clean.
//
// As the table's header (IsHeader) the row shows the column titles Present, Solution2 and Solution in its
// three columns, light grey blocks over its number and status cells, and takes no input.
class UcNationalities : public TypedAnswerItem {
    Q_OBJECT

public:
    explicit UcNationalities(QWidget* parent = nullptr);

    // Writing True copies Solution and Solution2 into the boxes as the titles, so a host writes them first.
    // Writing False gives the row its input back and leaves the boxes' texts. The header look survives
    // Clean and every show.
    bool IsHeader() const { return isHeader_; }
    // The column titles of the heading row.
    std::optional<QString> Heading() const override;
    void setIsHeader(bool IsHeader);

    // Column 2's stored solution (see mdlCommonObjects::CheckAnswer); stored only.
    QString Solution2() const { return solution2_; }
    void setSolution2(const QString& Solution2) { solution2_ = Solution2; }

    // Stored only.
    bool ShowAllSolution() const { return showAllSolution_; }
    void setShowAllSolution(bool ShowAllSolution) { showAllSolution_ = ShowAllSolution; }

    using TypedAnswerItem::Number;
    using TypedAnswerItem::setNumber;

    QString Present() const { return Given(); }
    void setPresent(const QString& Present) { setGiven(Present); }

    // Back to Open: Solution, Present and Reference emptied, both boxes emptied, Counted False. Number,
    // Solution2, ShowAllSolution and the header look stay.
    void Clean();

    QLineEdit* TextBox2() const { return txtSolution2_; }
    QLineEdit* TextBox() const { return txtSolution_; }

signals:
    // A box took the focus; RefID is Reference.
    void SetReference(QString RefID);
    void Solved(bool Success, bool MoveOn);

protected:
    void ShowLayout() override;
    bool AnswerIsRight() override;
    // Column 3 shows Text, column 2 its own shown solution; a list too long for its box shows its first
    // alternatives that fit, each whole.
    void setBoxText(const QString& Text) override;
    // Column 3's solution as its box shows it.
    QString RevealedText() const override;
    void SelectBoxText() override;
    void AnsweredRight(ItemState from) override;
    void RaiseSolved(bool Success, bool MoveOn) override { emit Solved(Success, MoveOn); }
    void BoxFocused() override { emit SetReference(Reference()); }
    bool BoxKey(const QKeyEvent& key) override;
    void ClearBox() override;
    // Both columns open and close together.
    void setBoxOpen(bool Open) override;
    void PaintOver(QPainter& painter) override;
    void NameOtherBoxes(const QString& Name) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A box inside its own container.
    static QLineEdit* NewColumnBox(QWidget* frame);
    bool Column2IsRight() const;
    void ShowHeaderLook(bool Header);

    QWidget* frame3_;
    QLineEdit* txtSolution2_;
    QWidget* frame2_;
    QLineEdit* txtSolution_;
    bool isHeader_ = false;
    bool headerLookShown_ = false;
    bool showAllSolution_ = false;
    QString solution2_;
};

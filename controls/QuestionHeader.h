#pragma once

#include "controls/ControlBase.h"
#include "controls/ItemState.h"

#include <QString>

class ItemStatusCell;

// The head row of the choice items: a grey row with a white number box, a white question box and the
// status cell at its right end, which shows the item's state. The owning item decides the state; the header
// shows it (setPicture) and reports a click on the "?" or on the Wrong picture (pctClick). It keeps
// Solution, Reference and Counted values of its own, shown nowhere.
//
// A show keeps the picture in view, so that an answered item still shows its state when its page is turned
// back to.
class QuestionHeader : public ControlBase {
    Q_OBJECT

public:
    QString Question() const { return question_; }
    void setQuestion(const QString& Question);

    QString Solution() const { return solution_; }
    void setSolution(const QString& Solution) { solution_ = Solution; }

    QString Reference() const { return reference_; }
    void setReference(const QString& Reference) { reference_ = Reference; }

    bool Counted() const { return counted_; }
    void setCounted(bool Counted) { counted_ = Counted; }

    // Shows the picture of state Index (0 Open, 1 Right, 2 Corrected, 3 Wrong): Right and Corrected on a
    // white cell, the others on blue-grey.
    void setPicture(short Index);
    // True exactly while the Wrong picture is in view.
    bool getPic2() const;
    // State Open, Counted False, the question box emptied; the stored values stay.
    void Clean();

    // The picture last set, in view or not.
    ItemState Picture() const { return picture_; }
    // The number and the question as the header shows them.
    QString ShownNumber() const { return shownNumber_; }
    QString ShownQuestion() const { return shownQuestion_; }

signals:
    // A click on the "?" (0) or on the Wrong picture (3).
    void pctClick(short PictureIndex);

protected:
    // Places in the header, in pixels.
    struct Layout {
        QSize size;
        QRect numberBack;
        QRect number;
        QRect questionBack;
        QRect question;
        QRect cell;
    };

    QuestionHeader(const Layout& layout, QWidget* parent);

    void ShowNumber(const QString& Text);
    ItemStatusCell* Cell() const { return cell_; }
    void setQuestionBackWidth(int Width);

    void paintEvent(QPaintEvent* event) override;

private:
    Layout layout_;
    ItemStatusCell* cell_;
    ItemState picture_ = ItemState::Open;
    QString shownNumber_;
    QString shownQuestion_;
    QString question_;
    QString solution_;
    QString reference_;
    bool counted_ = false;
};

#pragma once

#include "controls/ControlBase.h"

#include <QString>

class QLineEdit;

// A cell for one letter of a word, 15 x 20 px: a borderless entry over a blue-grey underline. It takes
// only the letters A to Z, shows them upper-case, and asks the host to move the focus on after a letter
// (MoveNext) and back after Backspace in an empty cell (MoveBack). Each show sets it up anew and enables
// it, so a host shows a cell before it writes Letter and Enable.
class UcLetter : public ControlBase {
    Q_OBJECT

public:
    explicit UcLetter(QWidget* parent = nullptr);

    // Whether the cell takes the focus and keys. A closed cell keeps showing its text.
    bool Enable() const;
    void setEnable(bool Enable);

    // The given letter; writing it also puts it into the entry.
    QString Letter() const { return letter_; }
    void setLetter(const QString& Letter);

    // What the entry shows: the letter typed, or the one Letter put there.
    QString UserLetter() const;

    // Empties the entry and opens the cell; Letter keeps its value.
    void Clean();

    // The name a screen reader reads for the cell and its entry.
    void setReadName(const QString& Name);

signals:
    // The entry got the focus, however it came.
    void Activated();
    // A letter was typed; it is already in the entry and painted.
    void MoveNext();
    // Backspace in an empty entry.
    void MoveBack();

protected:
    void ShowLayout() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool KeyPressed(const QKeyEvent& key);

    QString letter_;
    QWidget* frameLetter_;
    QLineEdit* txtLetter_;
};

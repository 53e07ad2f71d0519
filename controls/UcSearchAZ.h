#pragma once

#include "controls/CellLook.h"
#include "controls/ControlBase.h"

#include <QString>

#include <array>

// A bar of 26 letter cells "a" to "z", 573 x 24 px, for choosing an initial letter. One letter is locked
// and shows orange; a click locks the clicked letter and hands it to the host (Selection). The letter
// under the pointer shows orange too, until the host calls Clean. Disabled greys the bar out and makes it
// inert. The bar sets itself up when first shown: enabled, "a" locked. By keys: Left and Right move the hover
// look across the letters as the pointer does, Home and End to "a" and "z"; Return or space chooses the
// letter under it and a typed letter chooses that letter, as a click on it does. The focus frames the bar.
class UcSearchAZ : public ControlBase {
    Q_OBJECT

public:
    static constexpr int LetterCount = 26;

    explicit UcSearchAZ(QWidget* parent = nullptr);

    // While True the pointer, clicks, Clean and cleanLocked do nothing. Hides QWidget::setDisabled on
    // purpose: the widget itself stays enabled, so that it can show its grey look.
    bool Disabled() const { return disabled_; }
    void setDisabled(bool Disabled);

    // The locked letter, 0 ("a") to 25 ("z"). Writing paints that cell locked, also while the bar is
    // disabled, and leaves the cell locked before as it is. An index outside 0 to 25 is kept and paints
    // nothing.
    short Locked() const { return locked_; }
    void setLocked(short Locked);

    // Drops the hover look. spcClean True drops it from the locked letter too, which stays locked.
    void Clean(bool spcClean = false);
    // Moves the locked letter without raising Selection.
    void cleanLocked(short NewLock);
    // Paints every cell grey (True) or in the normal look with "a" locked (False); False also makes "a"
    // the locked letter, so that what the bar shows and Locked agree. Disabled stays as it is.
    void lclDisable(bool Status);

    // The letter the keys stand on: the one with the hover look, else the locked one.
    short KeyLetter() const { return IsCell(hovered_) ? hovered_ : locked_; }
    // Where letter cell (0 to 25) lies, in pixels of the bar.
    static QRect LetterRect(int cell);

signals:
    // The clicked letter, "a" to "z".
    void Selection(const QString& SelectedLetters);

protected:
    void ShowLayout() override;
    void Clicked(QPoint pressPos, QPoint releasePos) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    static constexpr short NoCell = 100;

    static bool IsCell(int index) { return index >= 0 && index < LetterCount; }
    static int CellAt(QPoint pos);
    void Paint(int cell, CellLook look);
    // The hover look moved to cell, the locked letter keeping its own.
    void HoverOn(int cell);
    // Cell locked and handed to the host.
    void Choose(int cell);

    bool disabled_ = false;
    short locked_ = 0;
    short hovered_ = 0;
    bool setUp_ = false;
    std::array<CellLook, LetterCount> looks_{};
};

#pragma once

#include "controls/LineList.h"

// The selectable line list (printers, help topics): its width is the host's (580 pixels when 0), and a
// click on a row locks it and raises Click. By keys: Up, Down, Home and End lock the line above, below, the
// first and the last, asking the host to scroll the rows (ScrollByKey) while that line is not shown (the
// nearest line shown where it stays unshown), and raise LockedByKey; Return on the locked row raises ReturnKey. The
// focus frames the list.
class UcMultiLineSmall : public LineList {
    Q_OBJECT

public:
    explicit UcMultiLineSmall(QWidget* parent = nullptr);

    // The line the locked row shows; 0 when no row showing a line is locked.
    int LockedLineShown() const;

signals:
    // Row lclIndex (1 to NoLines) was clicked, after it was locked; Caption is the text the row shows.
    void Click(short lclIndex, const QString& Caption);
    // The keys locked row lclIndex, as a click on it does; Caption is the text the row shows.
    void LockedByKey(short lclIndex, const QString& Caption);
    // Return on the locked row lclIndex.
    void ReturnKey(short lclIndex, const QString& Caption);
    // The line the keys move to is above (UpDown True) or below the rows shown: the host scrolls the rows as
    // its arrow bar does.
    void ScrollByKey(bool UpDown);

protected:
    void RowClicked(short lclIndex, const QString& Caption) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Brings line into the rows through the host and locks its row, or the nearest row showing a line where
    // the host did not; false when no row shows a line.
    bool LockLine(int line);
};

#pragma once

#include "controls/ControlBase.h"
#include "controls/models/LineListModel.h"

#include <QString>
#include <QVariant>

// What the two line lists share: a white field in a 1-px grey frame with NoLines rows of 22 pixels, each a
// line of text (cut at the row's right edge, never wrapped) with an optional line number left of it. The
// host scrolls the list through CurrentTopLine; the list never scrolls itself. With EnableLockedLine the
// row under the pointer turns orange until the pointer moves on or the host calls Clean, and a clicked row
// is locked: it stays orange. The height follows NoLines; the width rule belongs to each list.
class LineList : public ControlBase {
    Q_OBJECT

public:
    // Raises Overflow for a list of more lines than a 16-bit count can say.
    short TotalLines() const { return model_.TotalLines(); }

    short CurrentTopLine() const { return model_.CurrentTopLine(); }
    // Values below 1 are taken as 1. The rows show the lines from there, or the last full page when
    // fewer lines remain; CurrentTopLine still reads back as written.
    void setCurrentTopLine(short CurrentTopLine);

    bool ShowNumbers() const { return model_.ShowNumbers(); }
    // Rows that show line 1 or a multiple of 5 show its number.
    void setShowNumbers(bool ShowNumbers);

    bool EnableLockedLine() const { return model_.EnableLockedLine(); }
    void setEnableLockedLine(bool EnableLockedLine) { model_.setEnableLockedLine(EnableLockedLine); }

    // A row number (1 to NoLines), not a line number: after scrolling the row shows another line. 0: none.
    short LockedLine() const { return model_.LockedLine(); }
    void setLockedLine(short LockedLine);

    // Number of rows; 0 means 10. Sets the height (22 pixels a row and 8) and lays the rows out again.
    short NoLines() const { return model_.NoLines(); }
    void setNoLines(short NoLines);

    // The text of line LineNumber (from 1), "Error cannot find the requested line" beyond the last one; a
    // single text whatever the number. A number below 1 on a list raises AppError (subscript out of range).
    QString Line(short LineNumber) const { return model_.Line(LineNumber); }

    // A QStringList or QVariantList of lines, or one text; read back as written.
    QVariant Lines() const { return model_.Lines(); }
    void setLines(const QVariant& Lines);

    // The height for iNumberOfLines rows (0: NoLines), without changing NoLines.
    void ResizeAll(short iNumberOfLines = 0);
    // Drops the hover colour; with clearLocked also the lock colour (LockedLine keeps its value).
    void Clean(bool clearLocked = false);
    // Fills the rows; the list does this itself from CurrentTopLine.
    void FillInLines(short StartLine);

    // What the rows show, for inspection.
    const LineListModel& Model() const { return model_; }
    // Where row `row` (from 1) shows its text and its number, in pixels.
    QRect LineRect(int row) const;
    QRect NumberRect(int row) const;

protected:
    struct Geometry {
        int textLeft;    // left of a row's text
        int setUpInset;  // the text is the width less this after laying out the rows
        int resizeInset; // ... and less this after a resize
    };

    LineList(QWidget* parent, const QString& source, Geometry geometry);

    // Row lclIndex was clicked and is now locked; Caption is the text it shows.
    virtual void RowClicked(short lclIndex, const QString& Caption);
    // Locks row `row` as a click on it does, without telling RowClicked; returns the text it shows.
    QString LockRow(int row);

    void ShowLayout() override;
    void Clicked(QPoint pressPos, QPoint releasePos) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void SetUp();
    // The row whose text is under pos, 0 over a number, the field or the frame.
    int RowAt(QPoint pos) const;

    LineListModel model_;
    Geometry geometry_;
    bool resizedSinceSetUp_ = false;
};

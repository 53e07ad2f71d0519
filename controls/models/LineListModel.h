#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

// What a line list shows and how its rows are coloured, without any widget. The text is either a list of
// lines or one single text (one line). The rows show a window of the lines: normally from the top line the
// host asks for, but never past the end, so that the last page stays full while the stored top line stays
// as asked. Rows and lines are counted from 1; a row shows a line only when that line exists.
// Two rows can be orange: the row last under the pointer (the hover row) and the locked row.
class LineListModel {
public:
    static constexpr short DefaultRows = 10;
    // Rows are 18 pixels high at a pitch of 22, the first one 5 pixels down; the list adds 8 pixels of
    // margin and frame to its rows.
    static constexpr int RowPitch = 22;
    static constexpr int RowHeight = 18;
    static constexpr int FirstRowTop = 5;
    static constexpr int Margin = 8;

    // The text Line gives for a line beyond the last one.
    static const QString MissingLine;

    struct Row {
        bool shown = false;
        int line = 0; // the line the row shows; meaningless when not shown
        QString text;
        bool numberShown = false;
        bool orange = false;
    };

    // source names the control in the failures it raises.
    explicit LineListModel(QString source);

    // The height in pixels of a list of `rows` rows; a negative count counts as none.
    static int ListHeight(int rows);
    // The top in pixels of row `row`.
    static int RowTop(int row) { return FirstRowTop + RowPitch * (row - 1); }
    // The row whose 18-pixel band holds y, 0 for the gaps between rows and the margins.
    static int RowAtY(int y, int rowCount);

    // A list of texts (QStringList or QVariantList) or one text; kept as given and read back unchanged.
    QVariant Lines() const { return lines_; }
    void setLines(const QVariant& Lines);
    // Raises Overflow when the list holds more lines than a 16-bit count can say.
    short TotalLines() const;
    // The text of line LineNumber, or MissingLine beyond the last line; a single text whatever the number.
    // A number below 1 on a list raises SubscriptOutOfRange.
    QString Line(short LineNumber) const;

    short CurrentTopLine() const { return top_; }
    // Values below 1 are taken as 1; the rows are filled again.
    void setCurrentTopLine(short CurrentTopLine);

    short NoLines() const { return noLines_; }
    // 0 means DefaultRows; the rows are laid out again (SetUp).
    void setNoLines(short NoLines);
    int RowCount() const { return noLines_ < 0 ? 0 : noLines_; }

    bool ShowNumbers() const { return showNumbers_; }
    void setShowNumbers(bool ShowNumbers) { showNumbers_ = ShowNumbers; }
    bool EnableLockedLine() const { return enableLockedLine_; }
    void setEnableLockedLine(bool EnableLockedLine) { enableLockedLine_ = EnableLockedLine; }
    short LockedLine() const { return lockedLine_; }
    // Stored in any case; with EnableLockedLine that row turns orange and becomes the hover row. A row
    // locked before keeps its colour.
    void setLockedLine(short LockedLine);
    short HoverRow() const { return hoverRow_; }

    // Fills the rows: from CurrentTopLine, or the last full page when StartLine plus the row count
    // passes the last line. A single text shows in row 1.
    void FillInLines(short StartLine);
    int FirstLineShown() const { return first_; }
    // The rows afresh: every row's text back to navy, then filled from CurrentTopLine.
    void SetUp();

    // Row `row` (1 to RowCount) as it shows now.
    Row RowAt(int row) const;

    // The pointer on a row that shows a line (only with EnableLockedLine).
    void PointerOnRow(int row);
    // The pointer off the rows: drops the hover colour; with clearLocked also the lock colour (the locked
    // row's number stays).
    void Clean(bool clearLocked);
    // A click on row `row`: the row is locked; returns the text it shows.
    QString ClickRow(int row);

private:
    int Count() const { return int(texts_.size()); }
    void Colour(int row, bool orange);

    QString source_;
    QVariant lines_;
    bool isList_ = false;
    QStringList texts_; // the list's lines, or the single text when it is not empty
    short noLines_ = DefaultRows;
    short top_ = 1;
    int first_ = 1;
    bool showNumbers_ = false;
    bool enableLockedLine_ = false;
    short lockedLine_ = 0;
    short hoverRow_ = 1;
    std::vector<bool> orange_;
};

#pragma once

#include "controls/ControlBase.h"

#include <QPixmap>
#include <QString>

// A loose tile of a word puzzle, 121 x 24 px: a jigsaw tab on its left ("WORDPUZZLE" 12) and the answer
// half it carries, centred on white inside grey lines. A new tile reads "Label1", the screens' mark of a
// tile that carries no answer yet. The screen drags the tile as a whole (see ControlDragData); the clue row
// it is dropped on reads its Index and Solution. Mouse presses and releases are only reported.
class WordPuzzleSolution : public ControlBase {
    Q_OBJECT

public:
    explicit WordPuzzleSolution(QWidget* parent = nullptr);

    // The text the tile shows, read back exactly as it was set.
    QString Solution() const { return solution_; }
    void setSolution(const QString& Solution);

    // The tile's number in the screen's array of tiles, given by the screen that creates it.
    short Index() const { return index_; }
    void setIndex(short Index) { index_ = Index; }

signals:
    // A mouse button went down or up on the tile. Button: 1 left, 2 right, 4 middle; Shift: 1 Shift, 2 Ctrl,
    // 4 Alt, added; x and y: the place in twips within the part pressed, the text or the tab or the tile.
    void MouseDown(short Button, short Shift, float x, float y);
    void MouseUp(short Button, short Shift, float x, float y);

protected:
    void ShowLayout() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QRect TabArea() const;
    QRect TextArea() const;
    // Raises MouseDown or MouseUp for a button the tile reports.
    void Report(void (WordPuzzleSolution::*raise)(short, short, float, float), const QMouseEvent& event);

    QString solution_;
    short index_ = 0;
    QPixmap tab_;
};

#pragma once

#include "controls/ControlBase.h"
#include "controls/ItemState.h"

#include <QPixmap>

#include <array>
#include <optional>

// The status cell at the right end of an answer item. It shows one picture of an ItemState over its back:
// Open as a white "?" ring on blue-grey, drawn; Right, Corrected and Wrong as the library's "SMILIES"
// pictures 5, 1 and 2. The back is blue-grey or white. A click on the picture in view raises
// PictureClicked; the rest of the cell does not react. The pictures are loaded when the cell is shown.
//
// Places inside the cell: the pictures of Open, Right and Corrected stand pictureLeft pixels from its left
// edge (the Open picture as high as the cell), the Wrong picture at (4, 1).
class ItemStatusCell : public ControlBase {
    Q_OBJECT

public:
    ItemStatusCell(QSize size, int pictureLeft, QWidget* parent);

    ItemState Picture() const { return picture_; }
    void ShowPicture(ItemState Picture);

    bool WhiteBack() const { return whiteBack_; }
    void setWhiteBack(bool White);

    // Whether pos, in the cell's own pixels, lies on the picture in view.
    bool OnPicture(QPoint pos) const;

signals:
    void PictureClicked(ItemState Picture);
    // The mark in view changed: another picture, or the cell shown or hidden.
    void MarkChanged();

protected:
    bool event(QEvent* event) override;
    void ShowLayout() override;
    void Clicked(QPoint pressPos, QPoint releasePos) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QRect PictureArea(ItemState Picture) const;
    void PaintQuestionMark(QPainter& painter, const QRect& area) const;

    int pictureLeft_;
    ItemState picture_ = ItemState::Open;
    bool whiteBack_ = false;
    // The pictures of Right, Corrected and Wrong, by state.
    std::array<QPixmap, 4> pictures_;
};

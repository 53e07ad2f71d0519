#pragma once

#include "controls/ControlBase.h"
#include "controls/models/PageWindowModel.h"

#include <QPixmap>

#include <array>

// The pager under a set of items spread over pages, 78 x 18 px: a left arrow, two framed boxes with a window
// of two neighbouring page numbers, and a right arrow. The box of the current page is highlighted. A click
// on the other number or on an active arrow changes the page and raises Click; an arrow at the window's edge
// first slides the window by one page. Hosts write NumberOfPages, reset with CurrentPage = 1 and call Clean
// to drop the hover looks. Each showing puts the window back to 1 and 2.
class UcPageControl : public ControlBase {
    Q_OBJECT

public:
    explicit UcPageControl(QWidget* parent = nullptr);

    // 0 reads as 1. Writing raises no Click; writing 1 also puts the window back to 1 and 2.
    short CurrentPage();
    void setCurrentPage(short CurrentPage);
    // 0 (or never written) reads as 2.
    short NumberOfPages();
    void setNumberOfPages(short NumberOfPages);

    // Recomputes the arrows and the boxes from the window and the pages; every hover look goes.
    void Clean();
    void MoveNext();
    void MovePrevious();
    // Turns to the next (or previous) page by the arrow's road: where that page is beyond the window, the
    // window slides first. Nothing beyond the first or the last page.
    void TurnPage(bool Forward);

    // What the pager shows, for inspection.
    const PageWindowModel& Model() const { return model_; }

signals:
    // The page was changed by the user or by MoveNext/MovePrevious; CurrentPage already returns it.
    void Click(short CurrentPage);

protected:
    void ShowLayout() override;
    void Clicked(QPoint pressPos, QPoint releasePos) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    // The keys: on the pager Left and Right turn the page; PageUp and PageDown turn it from anywhere in its
    // window that leaves them unused.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    enum class Part { Background, Frame, LeftArrow, RightArrow, LeftBox, RightBox };
    Part PartAt(QPoint pos) const;
    void Report(std::optional<short> page);

    PageWindowModel model_;
    // Per side, the pictures of the arrow's three looks.
    std::array<std::array<QPixmap, 3>, 2> arrows_;
};

#pragma once

#include "controls/ControlBase.h"
#include "controls/models/ScrollbarModel.h"

class QTimer;

// The narrow vertical bar beside a line list: a white track over an up and a down arrow at its bottom end.
// It keeps no scroll position: it reports presses on an active arrow through Click (again and again while
// the button is held) and the host says which arrows can be used through UpActive and DownActive. Every
// show and every resize makes both arrows inactive; a host sets them afterwards. The bar is 22 pixels wide
// whatever the host sets; its height is the host's (160 pixels when 0).
class UcScrollbar : public ControlBase {
    Q_OBJECT

public:
    static constexpr int BarWidth = 22;
    static constexpr int DefaultHeight = 160;

    explicit UcScrollbar(QWidget* parent = nullptr);

    bool UpActive() const { return model_.Active(true); }
    void setUpActive(bool UpActive);
    bool DownActive() const { return model_.Active(false); }
    void setDownActive(bool DownActive);
    // Both arrows back to their plain looks.
    void Clean();

    // What the arrows show, for inspection.
    const ScrollbarModel& Model() const { return model_; }
    // Where an arrow's picture is, in pixels.
    QRect ArrowRect(bool up) const;
    QRect TrackRect() const;

signals:
    // UpDown: true for the up arrow, false for the down arrow.
    void Click(bool UpDown);

protected:
    void ShowLayout() override;
    void Clicked(QPoint pressPos, QPoint releasePos) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    enum class Part { Background, Track, Up, Down };

    Part PartAt(QPoint pos) const;
    void PointerOn(Part part);
    void RepeatTick();

    ScrollbarModel model_;
    Part pressed_ = Part::Background;
    QTimer* tmrFastScroll_ = nullptr;
};

#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QWidget>

#include <initializer_list>
#include <utility>

// What every control of the library shares:
// - Positions and sizes at the interface are in twips (15 a pixel); inside, the control works in pixels.
// - A control whose size, height or width is fixed keeps it whatever size the host asks for.
// - The control lays itself out each time it or its window becomes visible (ShowLayout), not when a
//   container inside the window is shown again; a control's Visible is !isHidden() (what it was told),
//   not isVisible() (whether it can be seen at the moment).
// - Hover looks are not dropped when the pointer leaves: the host gets no leave notice either and
//   removes them by calling the control's Clean.
// - Mouse moves arrive without a pressed button (mouse tracking is on).
// - A click is a left-button press and release on the control; events are signals named after them.
class ControlBase : public QWidget {
    Q_OBJECT

public:
    explicit ControlBase(QWidget* parent = nullptr);

    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    void setLeft(int twips);
    void setTop(int twips);
    void setWidth(int twips);
    void setHeight(int twips);
    void Move(int Left, int Top);
    void Move(int Left, int Top, int Width, int Height);

    bool Visible() const { return !isHidden(); }

protected:
    void FixSize(QSize pixels);
    void FixHeight(int pixels);
    void FixWidth(int pixels);
    // For a control whose size is fixed in twips that do not make whole pixels: Width and Height report
    // the twips, the surface gets the nearest pixels.
    void FixSizeTwips(QSize twips);

    // Runs each time the control turns visible (its own show, or its window's).
    virtual void ShowLayout() {}
    // A left-button press at pressPos released at releasePos, both on the control.
    virtual void Clicked(QPoint pressPos, QPoint releasePos);

    // Where the last press happened on the screen, for controls that let the host drag its window.
    QPoint LastPressGlobal() const { return pressGlobal_; }

    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QSize fixedTwips_;
    QPoint pressPos_;
    QPoint pressGlobal_;
    bool leftPressed_ = false;
    // False only while the control was hidden with a container inside its window.
    bool layOutAtShow_ = true;
};

// The platform's code of a mouse button: 1 left, 2 right, 4 middle; 0 for any other.
int ButtonCode(Qt::MouseButton button);

// The front-most painted element under pos, elements given front to back; `surface` when none is hit.
template <class Id>
Id HitTest(QPoint pos, std::initializer_list<std::pair<Id, QRect>> frontToBack, Id surface) {
    for (const auto& [id, area] : frontToBack) {
        if (area.contains(pos)) {
            return id;
        }
    }
    return surface;
}

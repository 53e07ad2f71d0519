#pragma once

#include <QMimeData>
#include <QPointer>
#include <QWidget>

// The data of a drag of a whole control within the program, as the word-puzzle screens let the learner
// drag their tiles onto the clue rows: it carries the control itself, and a drop target reads the control
// back from the drop.
class ControlDragData : public QMimeData {
    Q_OBJECT

public:
    inline static const QString Format = QStringLiteral("application/x-tvobjdemo-control");

    explicit ControlDragData(QWidget* control);

    // The dragged control; null once it is gone.
    QWidget* Control() const { return control_; }

private:
    QPointer<QWidget> control_;
};

// The control of kind Control that data carries; null for any other data or control.
template <class Control>
Control* DraggedControl(const QMimeData* data) {
    const auto* drag = qobject_cast<const ControlDragData*>(data);
    return drag ? qobject_cast<Control*>(drag->Control()) : nullptr;
}

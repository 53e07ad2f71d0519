#include "controls/ControlDrag.h"

ControlDragData::ControlDragData(QWidget* control) : control_(control) {
    // The platform offers a drag only to targets that know one of its formats; the control goes by pointer.
    setData(Format, QByteArray());
}

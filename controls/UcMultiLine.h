#pragma once

#include "controls/LineList.h"

// The read-only passage view of the cloze and reading screens: 575 pixels wide whatever the host sets,
// and no event (a click still locks the row).
class UcMultiLine : public LineList {
    Q_OBJECT

public:
    explicit UcMultiLine(QWidget* parent = nullptr);
};

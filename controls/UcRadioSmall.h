#pragma once

#include "controls/RadioOption.h"

// The smaller twin of UcRadioButton, for the cloze choice item and the paper sizes: 22 px high on white.
// Writing Locked shows or hides the dot at once.
class UcRadioSmall : public RadioOption {
    Q_OBJECT

public:
    explicit UcRadioSmall(QWidget* parent = nullptr);
};

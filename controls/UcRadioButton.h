#pragma once

#include "controls/RadioOption.h"

// The option of the user dialogs and the four-choice item: 24 px high on light grey. Writing Locked
// changes the dot only at the next Clean or show.
class UcRadioButton : public RadioOption {
    Q_OBJECT

public:
    explicit UcRadioButton(QWidget* parent = nullptr);
};

/*
 * Registers this option under its name with the control factory and hands RadioOption its fixed
 * look values.
 */
#include "controls/UcRadioButton.h"

#include "controls/ControlFactory.h"
#include "controls/Palette.h"

namespace {
const ControlRegistration<UcRadioButton> UcRadioButtonRegistration("UcRadioButton");
} // namespace

UcRadioButton::UcRadioButton(QWidget* parent)
    : RadioOption(Look{24, Palette::LightGrey, QPoint(22, 3), 24, false}, parent) {}

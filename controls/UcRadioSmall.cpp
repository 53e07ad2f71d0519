/*
 * Registers this option with the control factory and hands RadioOption its fixed look values.
 */
#include "controls/UcRadioSmall.h"

#include "controls/ControlFactory.h"
#include "controls/Palette.h"

namespace {
const ControlRegistration<UcRadioSmall> UcRadioSmallRegistration("UcRadioSmall");
} // namespace

UcRadioSmall::UcRadioSmall(QWidget* parent) : RadioOption(Look{22, Palette::White, QPoint(20, 2), 22, true}, parent) {}

/*
 * Registers the passage view with the control factory and builds it as a LineList whose width is
 * fixed at 575 pixels.
 */
#include "controls/UcMultiLine.h"

#include "controls/ControlFactory.h"

namespace {

const ControlRegistration<UcMultiLine> UcMultiLineRegistration("UcMultiLine");

constexpr int FixedWidth = 575;

} // namespace

UcMultiLine::UcMultiLine(QWidget* parent) : LineList(parent, QStringLiteral("tvObjDemo.UcMultiLine"), {7, 10, 22}) {
    FixWidth(FixedWidth);
}

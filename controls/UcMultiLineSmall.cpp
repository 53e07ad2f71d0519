#include "controls/UcMultiLineSmall.h"

#include "controls/ControlFactory.h"

#include <QResizeEvent>

namespace {

const ControlRegistration<UcMultiLineSmall> UcMultiLineSmallRegistration("UcMultiLineSmall");

constexpr int WidthWhenZero = 580;

} // namespace

UcMultiLineSmall::UcMultiLineSmall(QWidget* parent)
    : LineList(parent, QStringLiteral("tvObjDemo.UcMultiLineSmall"), {25, 30, 30}) {
    resize(WidthWhenZero, height());
}

void UcMultiLineSmall::RowClicked(short lclIndex, const QString& Caption) { emit Click(lclIndex, Caption); }

void UcMultiLineSmall::resizeEvent(QResizeEvent* event) {
    if (width() == 0) {
        resize(WidthWhenZero, height());
        return;
    }
    LineList::resizeEvent(event);
}

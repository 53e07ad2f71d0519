/*
 * Registers the countdown letter cell and paints it from the stored letter alone; every write
 * repaints the cell.
 */
#include "controls/UcCountdown.h"

#include "controls/ControlFactory.h"
#include "controls/LabelText.h"
#include "controls/Palette.h"
#include "platform/Colour.h"

#include <QPainter>

using platform::BgrColor;

namespace {

const ControlRegistration<UcCountdown> UcCountdownRegistration("UcCountdown");

constexpr int CellWidth = 18;
constexpr int CellHeight = 22;
const QRect LetterLabel(1, 1, 16, 18);

} // namespace

UcCountdown::UcCountdown(QWidget* parent) : ControlBase(parent) { FixSize(QSize(CellWidth, CellHeight)); }

void UcCountdown::setLetter(const QString& Letter) {
    letter_ = Letter;
    update();
}

void UcCountdown::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), BgrColor(Palette::White));
    painter.setPen(BgrColor(Palette::BlueGrey));
    // The underline runs along y 20, two pixels above the bottom, from x 1 to 17, under the letter
    // area that ends at y 18.
    painter.drawLine(1, CellHeight - 2, CellWidth - 1, CellHeight - 2);
    painter.setFont(VerdanaFont());
    DrawLabel(painter, LetterLabel, letter_, BgrColor(Palette::Navy), Qt::AlignHCenter);
}

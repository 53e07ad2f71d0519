/*
 * Turns stored BGR values, numeric or decimal text, into QColor; for example, 255 gives red (255,
 * 0, 0).
 */
#include "platform/Colour.h"

namespace platform {

QColor BgrColor(long bgr) { return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF)); }

QColor BgrColor(const QString& decimalText) {
    bool ok = false;
    const long bgr = decimalText.trimmed().toLong(&ok);
    return ok ? BgrColor(bgr) : QColor();
}

} // namespace platform

#pragma once

#include <QColor>
#include <QString>

namespace platform {

// Colours are kept as decimal BGR values (0x00BBGGRR, red in the low byte). Only the low 24 bits are read.
QColor BgrColor(long bgr);

// The same for a value stored as decimal text; text that is not a whole number gives an invalid QColor.
QColor BgrColor(const QString& decimalText);

} // namespace platform

/*
 * Converts a text to a 16-bit whole number, raising an AppError from Procedure when the text is no
 * number or is out of range.
 */
#include "dictionary/IntegerText.h"

#include <QLocale>

#include <cmath>
#include <limits>

#include "platform/AppError.h"

namespace IntegerText {

short ToInteger16(const QString& Text, const QString& Procedure) {
    bool ok = false;
    // The C locale reads "." as the decimal point, whatever the user's locale.
    const double value = QLocale::c().toDouble(Text.trimmed(), &ok);
    if (!ok) throw platform::GeneralFailure(platform::Err::TypeMismatch, Procedure);
    const double rounded = std::nearbyint(value); // the default rounding mode: half to even
    // Checked after rounding: 32767.5 rounds to 32768 and overflows.
    if (!std::isfinite(rounded) || rounded < std::numeric_limits<short>::min() ||
        rounded > std::numeric_limits<short>::max()) {
        throw platform::GeneralFailure(platform::Err::Overflow, Procedure);
    }
    return short(rounded);
}

} // namespace IntegerText

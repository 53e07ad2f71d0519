/*
 * Registers Qt font substitutions, so that a request for one of four named families is drawn with
 * its paired family when the first is not installed.
 */
#include "platform/Fonts.h"

#include <QFont>

namespace platform {

void InstallFontSubstitutions() {
    QFont::insertSubstitution(QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans"));
    QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Neue"));
}

} // namespace platform

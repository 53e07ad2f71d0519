/*
 * Keeps one table from normalised progIds to creator functions. Register prefixes the library
 * name, and every lookup trims and lower-cases the asked name the same way, so "
 * TVOBJDEMO.UcButton" finds what Register("UcButton") stored.
 */
#include "controls/ControlFactory.h"

#include "platform/AppError.h"
#include "platform/ErrorNumbers.h"

#include <QHash>

namespace ControlFactory {

namespace {

// Filled by the registrations while the library loads, so it must exist before the first of them.
QHash<QString, Creator>& Registry() {
    static QHash<QString, Creator> registry;
    return registry;
}

QString Key(const QString& progId) { return progId.trimmed().toLower(); }

} // namespace

void Register(const QString& className, Creator create) {
    // A second registration under the same name replaces the first creator.
    Registry().insert(Key(QString::fromLatin1(LibraryName) + QLatin1Char('.') + className), create);
}

bool Knows(const QString& progId) { return Registry().contains(Key(progId)); }

QStringList Names() {
    QStringList names = Registry().keys();
    names.sort();
    return names;
}

QWidget* Create(const QString& progId, QWidget* parent) {
    // value gives a null Creator for an unknown key, so both an unknown name and a registered null
    // creator raise the error.
    const Creator create = Registry().value(Key(progId));
    if (!create) {
        throw platform::AppError(platform::Err::CannotCreateObject,
                                 QString::fromLatin1(LibraryName) + QStringLiteral(".ControlFactory"),
                                 QStringLiteral("Invalid class string: ") + progId);
    }
    return create(parent);
}

} // namespace ControlFactory

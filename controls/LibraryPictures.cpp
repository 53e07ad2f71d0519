/*
 * Serves the control library's pictures from a cache keyed by format and ID. The cache is filled
 * on first request through one loader built on the library's name, and kept for the rest of the
 * run. LibraryPictureSize reads a cached picture's size, or otherwise asks the loader for it
 * without adding to the cache.
 */
#include "controls/LibraryPictures.h"

#include "common/cLoadResPicture.h"
#include "controls/ControlFactory.h"

#include <QHash>

namespace {

QHash<QString, QPixmap>& Loaded() {
    static QHash<QString, QPixmap> loaded;
    return loaded;
}

// The format comes first, so one ID under two formats gives two keys; for example, ID 30 with
// AUDIOCONTROL gives "AUDIOCONTROL/30".
QString Key(int ID, const QString& Format) { return Format + QLatin1Char('/') + QString::number(ID); }

const cLoadResPicture& Loader() {
    static const cLoadResPicture loader(QString::fromLatin1(ControlFactory::LibraryName));
    return loader;
}

} // namespace

QPixmap LibraryPicture(int ID, const QString& Format) {
    const QString key = Key(ID, Format);
    if (const auto found = Loaded().constFind(key); found != Loaded().constEnd()) {
        return *found;
    }
    // Only a picture the loader returned is stored; the next request for the same key comes from
    // the cache.
    const QPixmap picture = Loader().LoadResPicture(ID, Format);
    Loaded().insert(key, picture);
    return picture;
}

QSize LibraryPictureSize(int ID, const QString& Format) {
    if (const auto found = Loaded().constFind(Key(ID, Format)); found != Loaded().constEnd()) {
        return found->size();
    }
    return Loader().Read(QString::number(ID), Format).Size();
}

std::array<QPixmap, 2> PlayButtonPictures() {
    const QString type = QStringLiteral("AUDIOCONTROL");
    return {LibraryPicture(30, type), LibraryPicture(31, type)};
}

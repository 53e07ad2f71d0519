#include "controls/LibraryPictures.h"

#include "common/cLoadResPicture.h"
#include "controls/ControlFactory.h"

#include <QHash>

QPixmap LibraryPicture(int ID, const QString& Format) {
    static QHash<QString, QPixmap> loaded;
    const QString key = Format + QLatin1Char('/') + QString::number(ID);
    if (const auto found = loaded.constFind(key); found != loaded.constEnd()) {
        return *found;
    }
    static const cLoadResPicture loader(QString::fromLatin1(ControlFactory::LibraryName));
    const QPixmap picture = loader.LoadResPicture(ID, Format);
    loaded.insert(key, picture);
    return picture;
}

std::array<QPixmap, 2> PlayButtonPictures() {
    const QString type = QStringLiteral("AUDIOCONTROL");
    return {LibraryPicture(30, type), LibraryPicture(31, type)};
}

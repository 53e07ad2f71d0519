#include "common/cLoadResPicture.h"

#include "platform/AppError.h"
#include "platform/ErrorNumbers.h"

#include <QFile>
#include <QImage>
#include <QStringList>

#include <utility>

namespace {

// A key names one resource; it never reaches into another folder.
bool IsPlainKey(const QString& key) {
    return !key.isEmpty() && key != QLatin1String(".") && key != QLatin1String("..") &&
           !key.contains(QLatin1Char('/')) && !key.contains(QLatin1Char('\\'));
}

} // namespace

cLoadResPicture::cLoadResPicture(QString module, QString resourceRoot)
    : module_(std::move(module)),
      root_(resourceRoot.isEmpty() ? QStringLiteral(":/") + module_ : std::move(resourceRoot)) {}

QPixmap cLoadResPicture::LoadResPicture(int ID, const QString& Format) const {
    return LoadResPicture(QString::number(ID), Format);
}

QPixmap cLoadResPicture::LoadResPicture(const QString& ID, const QString& Format) const {
    const QString source = module_ + QStringLiteral(".cLoadResPicture");

    QByteArray bytes;
    bool found = false;
    if (IsPlainKey(ID) && IsPlainKey(Format)) {
        static const QStringList extensions{QString(), ".png", ".svg", ".gif", ".jpg", ".jpeg", ".bmp"};
        for (const QString& extension : extensions) {
            QFile file(root_ + QLatin1Char('/') + Format + QLatin1Char('/') + ID + extension);
            if (file.open(QIODevice::ReadOnly)) {
                bytes = file.readAll();
                found = true;
                break;
            }
        }
    }
    if (!found) {
        throw platform::AppError(platform::Err::ResourceNotFound, source,
                                 QStringLiteral("Resource with identifier '%1' not found").arg(ID));
    }

    const QImage image = QImage::fromData(bytes);
    if (image.isNull()) {
        throw platform::AppError(platform::Err::InvalidPicture, source, QStringLiteral("Invalid picture"));
    }
    return QPixmap::fromImage(image);
}

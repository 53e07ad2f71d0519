#include "common/cLoadResPicture.h"

#include "platform/AppError.h"
#include "platform/ErrorNumbers.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QStringList>
#include <QSvgRenderer>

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

cLoadResPicture::Resource cLoadResPicture::find(const QString& ID, const QString& Format) const {
    if (IsPlainKey(ID) && IsPlainKey(Format)) {
        static const QStringList extensions{QString(), ".png", ".svg", ".gif", ".jpg", ".jpeg", ".bmp"};
        for (const QString& extension : extensions) {
            QFile file(root_ + QLatin1Char('/') + Format + QLatin1Char('/') + ID + extension);
            if (file.open(QIODevice::ReadOnly)) return {file.readAll(), extension.mid(1).toLatin1()};
        }
    }
    throw platform::AppError(platform::Err::ResourceNotFound, module_ + QStringLiteral(".cLoadResPicture"),
                             QStringLiteral("Resource with identifier '%1' not found").arg(ID));
}

void cLoadResPicture::failInvalid() const {
    throw platform::AppError(platform::Err::InvalidPicture, module_ + QStringLiteral(".cLoadResPicture"),
                             QStringLiteral("Invalid picture"));
}

QPixmap cLoadResPicture::LoadResPicture(const QString& ID, const QString& Format) const {
    const Resource resource = find(ID, Format);
    QImage image = QImage::fromData(resource.bytes, resource.Decoder());
    if (image.isNull()) failInvalid();
    return QPixmap::fromImage(std::move(image));
}

QSize cLoadResPicture::PictureSize(const QString& ID, const QString& Format) const {
    Resource resource = find(ID, Format);
    QBuffer buffer(&resource.bytes);
    QImageReader reader(&buffer, resource.Decoder());
    const QSize size = reader.size();
    if (!size.isValid()) failInvalid();
    return size;
}

std::unique_ptr<QSvgRenderer> cLoadResPicture::LoadVectorPicture(const QString& ID, const QString& Format) const {
    const Resource resource = find(ID, Format);
    if (resource.decoder != "svg") return nullptr;
    auto drawing = std::make_unique<QSvgRenderer>(resource.bytes);
    if (!drawing->isValid()) failInvalid();
    return drawing;
}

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

cLoadResPicture::Encoded cLoadResPicture::Read(const QString& ID, const QString& Format) const {
    const QString source = module_ + QStringLiteral(".cLoadResPicture");
    if (IsPlainKey(ID) && IsPlainKey(Format)) {
        static const QStringList extensions{QString(), ".png", ".svg", ".gif", ".jpg", ".jpeg", ".bmp"};
        for (const QString& extension : extensions) {
            QFile file(root_ + QLatin1Char('/') + Format + QLatin1Char('/') + ID + extension);
            if (file.open(QIODevice::ReadOnly)) return {source, file.readAll(), extension.mid(1).toLatin1()};
        }
    }
    throw platform::AppError(platform::Err::ResourceNotFound, source,
                             QStringLiteral("Resource with identifier '%1' not found").arg(ID));
}

QPixmap cLoadResPicture::LoadResPicture(const QString& ID, const QString& Format) const {
    return Read(ID, Format).Decode();
}

cLoadResPicture::Encoded::Encoded(QString source, QByteArray bytes, QByteArray decoder)
    : source_(std::move(source)), bytes_(std::move(bytes)), decoder_(std::move(decoder)) {}

void cLoadResPicture::Encoded::failInvalid() const {
    throw platform::AppError(platform::Err::InvalidPicture, source_, QStringLiteral("Invalid picture"));
}

QPixmap cLoadResPicture::Encoded::Decode() const {
    QImage image = QImage::fromData(bytes_, Decoder());
    if (image.isNull()) failInvalid();
    return QPixmap::fromImage(std::move(image));
}

QSize cLoadResPicture::Encoded::Size() const {
    QByteArray bytes = bytes_;
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer, Decoder());
    const QSize size = reader.size();
    if (!size.isValid()) failInvalid();
    return size;
}

std::unique_ptr<QSvgRenderer> cLoadResPicture::Encoded::Drawing() const {
    if (decoder_ != "svg") return nullptr;
    auto drawing = std::make_unique<QSvgRenderer>(bytes_);
    if (!drawing->isValid()) failInvalid();
    return drawing;
}

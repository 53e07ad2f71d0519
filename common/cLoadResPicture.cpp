/*
 * Finds a module's picture resource by trying a fixed list of file extensions under the resource
 * root, and returns its bytes together with the decoder that the found extension names. Encoded
 * then either decodes those bytes as a raster image or builds a QSvgRenderer for a .svg, drawing
 * it into a transparent image at the requested device pixel ratio. Size reads a drawing's size
 * from its XML alone and builds the renderer only when the drawing states its size in units other
 * than pixels. Every failure raises AppError with the source "<module>.cLoadResPicture".
 */
#include "common/cLoadResPicture.h"

#include "platform/AppError.h"
#include "platform/ErrorNumbers.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QStringList>
#include <QSvgRenderer>
#include <QXmlStreamReader>

#include <optional>
#include <utility>

namespace {

// A key names one resource; it never reaches into another folder.
bool IsPlainKey(const QString& key) {
    // The key is joined into a path as one segment, so empty keys, "." and "..", and anything with
    // a slash or backslash are refused; "../x", for instance, falls through to the not-found
    // error.
    return !key.isEmpty() && key != QLatin1String(".") && key != QLatin1String("..") &&
           !key.contains(QLatin1Char('/')) && !key.contains(QLatin1Char('\\'));
}

// A length of the drawing's outer element in pixels: a plain number or one in "px"; 0 for any other unit.
double PixelLength(QStringView text) {
    text = text.trimmed();
    if (text.endsWith(QLatin1String("px"))) text.chop(2);
    bool number = false;
    const double length = text.toDouble(&number);
    return number && length > 0 ? length : 0;
}

// The size a vector drawing gives itself (its outer element's width and height, else its view box), read
// without building the drawing; nothing when the bytes are no well-formed drawing, and an invalid size when
// the drawing states its size in other units, which only the drawing itself can convert.
std::optional<QSize> DrawingSize(const QByteArray& bytes) {
    QXmlStreamReader reader(bytes);
    // Only a document whose first element is <svg> counts as a drawing here.
    if (!reader.readNextStartElement() || reader.name() != QLatin1String("svg")) return std::nullopt;
    const QXmlStreamAttributes attributes = reader.attributes();
    QSizeF size(PixelLength(attributes.value(QLatin1String("width"))),
                PixelLength(attributes.value(QLatin1String("height"))));
    // Once width or height is present, even in another unit, the viewBox is not consulted:
    // width="10mm" height="5mm" gives 0×0, which ends as an invalid size that Size resolves
    // through the renderer.
    const bool stated =
        attributes.hasAttribute(QLatin1String("width")) || attributes.hasAttribute(QLatin1String("height"));
    if (!stated) {
        // Commas become spaces, so "0 0 24 24" and "0,0,24,24" both split into four fields and
        // give 24×24.
        const QStringList box = attributes.value(QLatin1String("viewBox"))
                                    .toString()
                                    .replace(QLatin1Char(','), QLatin1Char(' '))
                                    .split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (box.size() == 4) size = QSizeF(PixelLength(box[2]), PixelLength(box[3]));
    }
    while (!reader.atEnd()) reader.readNext();
    if (reader.hasError()) return std::nullopt;
    // If either side is 0 (for example width="10" with no height), the result is the invalid
    // QSize() rather than a half-known size.
    return size.isEmpty() ? QSize() : size.toSize();
}

} // namespace

// An empty resourceRoot makes the root ":/" plus the module name, so "tvObjDemo" reads from
// ":/tvObjDemo".
cLoadResPicture::cLoadResPicture(QString module, QString resourceRoot)
    : module_(std::move(module)),
      root_(resourceRoot.isEmpty() ? QStringLiteral(":/") + module_ : std::move(resourceRoot)) {}

QPixmap cLoadResPicture::LoadResPicture(int ID, const QString& Format) const {
    // A numeric ID is looked up by its decimal text, so 101 is the same resource as "101".
    return LoadResPicture(QString::number(ID), Format);
}

cLoadResPicture::Encoded cLoadResPicture::Read(const QString& ID, const QString& Format) const {
    const QString source = module_ + QStringLiteral(".cLoadResPicture");
    if (IsPlainKey(ID) && IsPlainKey(Format)) {
        // The bare name is tried first, so for ID "7" and Format "Buttons" the path root/Buttons/7
        // wins over 7.png; because its extension is empty, every decoder is asked for it.
        static const QStringList extensions{QString(), ".png", ".svg", ".gif", ".jpg", ".jpeg", ".bmp"};
        for (const QString& extension : extensions) {
            QFile file(root_ + QLatin1Char('/') + Format + QLatin1Char('/') + ID + extension);
            // mid(1) drops the dot, so ".svg" becomes the decoder "svg", and the bare name gets an
            // empty decoder.
            if (file.open(QIODevice::ReadOnly)) return {source, file.readAll(), extension.mid(1).toLatin1()};
        }
    }
    // A refused key ends here too, with the same not-found error as a missing file.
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

QPixmap cLoadResPicture::Encoded::Decode(qreal DevicePixelRatio) const {
    // Drawing returns null for a raster picture and throws for a broken drawing, so only valid
    // drawings take this branch.
    if (const std::unique_ptr<QSvgRenderer> drawing = Drawing()) {
        const QSize size = drawing->defaultSize();
        // The image holds size × ratio pixels (24×24 at ratio 2 gives 48×48), while the ratio set
        // on it lets the painter draw in the drawing's own 24×24 logical coordinates.
        QImage image(size * DevicePixelRatio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(DevicePixelRatio);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        drawing->render(&painter, QRectF(QPointF(0, 0), size));
        // Painting has to be finished before the image is handed to the pixmap.
        painter.end();
        return QPixmap::fromImage(std::move(image));
    }
    // A null decoder lets Qt guess the format from the bytes.
    QImage image = QImage::fromData(bytes_, Decoder());
    if (image.isNull()) failInvalid();
    return QPixmap::fromImage(std::move(image));
}

QSize cLoadResPicture::Encoded::Size() const {
    // A drawing's stated pixel size is used without building a renderer; a size in other units
    // (the invalid result) is taken from the renderer instead.
    if (IsDrawing()) {
        const std::optional<QSize> size = DrawingSize(bytes_);
        if (!size) failInvalid();
        if (size->isValid()) return *size;
        return Drawing()->defaultSize();
    }
    // QBuffer needs a non-const array, so it reads a local copy; QImageReader::size reads only
    // what it needs to report dimensions, not the whole image.
    QByteArray bytes = bytes_;
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer, Decoder());
    const QSize size = reader.size();
    if (!size.isValid()) failInvalid();
    return size;
}

std::unique_ptr<QSvgRenderer> cLoadResPicture::Encoded::Drawing() const {
    if (!IsDrawing()) return nullptr;
    auto drawing = std::make_unique<QSvgRenderer>(bytes_);
    // A drawing with no area is rejected as well, since Decode would otherwise produce an empty
    // image.
    if (!drawing->isValid() || drawing->defaultSize().isEmpty()) failInvalid();
    return drawing;
}

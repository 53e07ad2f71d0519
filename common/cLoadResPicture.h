#pragma once

#include <QByteArray>
#include <QPixmap>
#include <QSize>
#include <QString>

#include <memory>

class QSvgRenderer;

// Turns a picture kept among a module's resources into a picture a control can show. Each deliverable
// creates it with its own module name ("Tolvane-Zedu", "tvObjDemo") and so reads its own pictures, which
// it keeps as Qt resources under ":/<module>/<type>/<number or name>", with or without a picture file
// extension (.png, .svg, .gif, .jpg, .jpeg, .bmp).
//
// The picture is decoded from the resource's bytes in memory: no temporary file is written.
class cLoadResPicture {
public:
    // resourceRoot: where the module's pictures live; ":/<module>" when empty.
    explicit cLoadResPicture(QString module, QString resourceRoot = {});

    // Raises AppError with source "<module>.cLoadResPicture": 326 when there is no such resource, 481 when
    // its bytes are no picture.
    QPixmap LoadResPicture(int ID, const QString& Format) const;
    QPixmap LoadResPicture(const QString& ID, const QString& Format) const;

    // A picture's bytes as they were read, so that its size and the picture itself come from one read.
    class Encoded {
    public:
        // The picture's size without drawing it; raises 481 as LoadResPicture does.
        QSize Size() const;
        // With the errors of LoadResPicture. A vector picture is drawn at DevicePixelRatio device pixels to
        // the pixel of its size, and its pixels know that ratio; a picture of any other kind keeps its own.
        QPixmap Decode(qreal DevicePixelRatio = 1) const;
        // A picture kept as a vector drawing (.svg), to be drawn at paint time; null for a picture of any
        // other kind. With the errors of LoadResPicture.
        std::unique_ptr<QSvgRenderer> Drawing() const;
        // Whether the picture is kept as a vector drawing, told by its file's extension.
        bool IsDrawing() const { return decoder_ == "svg"; }

    private:
        friend class cLoadResPicture;
        Encoded(QString source, QByteArray bytes, QByteArray decoder);
        const char* Decoder() const { return decoder_.isEmpty() ? nullptr : decoder_.constData(); }
        [[noreturn]] void failInvalid() const;

        QString source_;
        QByteArray bytes_;
        // The decoder the file's extension names; without one every decoder is asked, which loads them all.
        QByteArray decoder_;
    };
    // Reads the picture's bytes; raises 326 as LoadResPicture does.
    Encoded Read(const QString& ID, const QString& Format) const;

private:
    QString module_;
    QString root_;
};

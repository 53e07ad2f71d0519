/*
 * Defines the PrintTo overloads declared in QtPrinters.h; each writes Qt's own debug text of the
 * value to GoogleTest's stream through one shared template.
 */
#include "support/QtPrinters.h"

#include <QByteArray>
#include <QChar>
#include <QColor>
#include <QDate>
#include <QDateTime>
#include <QDebug>
#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QTime>
#include <QVariant>

#include <ostream>

namespace {

// Qt's own debug text of a value: quoted and escaped for texts, the type and its fields for the rest.
template <typename T>
void PrintDebugText(const T& value, std::ostream* out) {
    // QDebug writes into text and flushes on destruction; the temporary dies at the end of its
    // statement, so text is complete by the next line.
    QString text;
    // nospace drops the spaces QDebug otherwise puts between streamed items.
    QDebug(&text).nospace() << value;
    *out << text.toStdString();
}

} // namespace

// Every overload goes through the same template, so the form shown depends only on Qt's QDebug
// operator<< for that type.
void PrintTo(const QByteArray& value, std::ostream* out) { PrintDebugText(value, out); }
void PrintTo(const QChar& value, std::ostream* out) { PrintDebugText(value, out); }
void PrintTo(const QColor& value, std::ostream* out) { PrintDebugText(value, out); }
void PrintTo(const QDate& value, std::ostream* out) { PrintDebugText(value, out); }
void PrintTo(const QDateTime& value, std::ostream* out) { PrintDebugText(value, out); }
void PrintTo(const QImage& value, std::ostream* out) { PrintDebugText(value, out); }
void PrintTo(const QPoint& value, std::ostream* out) { PrintDebugText(value, out); }
void PrintTo(const QPointF& value, std::ostream* out) { PrintDebugText(value, out); }
void PrintTo(const QRect& value, std::ostream* out) { PrintDebugText(value, out); }
void PrintTo(const QRectF& value, std::ostream* out) { PrintDebugText(value, out); }
void PrintTo(const QSize& value, std::ostream* out) { PrintDebugText(value, out); }
void PrintTo(const QString& value, std::ostream* out) { PrintDebugText(value, out); }
void PrintTo(const QTime& value, std::ostream* out) { PrintDebugText(value, out); }
void PrintTo(const QVariant& value, std::ostream* out) { PrintDebugText(value, out); }

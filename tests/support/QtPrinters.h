#pragma once
// How a failing comparison shows the Qt values it compares: as their text (QString "abc", QVariant
// (QString, "abc"), QRect(0,0 10x20)), not as the bytes of the object. GoogleTest finds a PrintTo by the
// value's namespace, the global one for Qt's classes, and every test file must see the same printer, so
// the test build puts this header in front of every test file. A list of these (QStringList, QList<QRect>)
// prints each element through them.
#include <iosfwd>

class QByteArray;
class QChar;
class QColor;
class QDate;
class QDateTime;
class QImage;
class QPoint;
class QPointF;
class QRect;
class QRectF;
class QSize;
class QString;
class QTime;
class QVariant;

void PrintTo(const QByteArray& value, std::ostream* out);
void PrintTo(const QChar& value, std::ostream* out);
void PrintTo(const QColor& value, std::ostream* out);
void PrintTo(const QDate& value, std::ostream* out);
void PrintTo(const QDateTime& value, std::ostream* out);
void PrintTo(const QImage& value, std::ostream* out);
void PrintTo(const QPoint& value, std::ostream* out);
void PrintTo(const QPointF& value, std::ostream* out);
void PrintTo(const QRect& value, std::ostream* out);
void PrintTo(const QRectF& value, std::ostream* out);
void PrintTo(const QSize& value, std::ostream* out);
void PrintTo(const QString& value, std::ostream* out);
void PrintTo(const QTime& value, std::ostream* out);
void PrintTo(const QVariant& value, std::ostream* out);

#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

class QPainter;
class QWidget;

// The captions of the controls are drawn like the platform's labels: Verdana, wrapped at word breaks to
// the label's width, drawn from its top, and clipped to the label, so that a long or multi-line caption
// never spills over its neighbours.

// What a caption label shows until the host writes its caption.
inline constexpr auto PlaceholderCaption = "Label1";

QFont VerdanaFont(qreal points = 10);

// The widget's text (a label's caption) in the colour Bgr, a decimal BGR value.
void SetTextColour(QWidget* widget, long Bgr);

// Pixel width of text in font; for text of several lines, the widest line.
int TextWidth(const QFont& font, const QString& text);

// Text with every line wider than width pixels cut with an ellipsis at its end; lines that fit stay whole.
QString ElidedText(const QFont& font, const QString& text, int width);

void DrawLabel(QPainter& painter, const QRect& label, const QString& text, const QColor& colour,
               Qt::Alignment horizontal = Qt::AlignLeft);

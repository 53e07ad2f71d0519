/*
 * Text helpers the controls share: the Verdana font, a widget's text colour from a BGR value, and
 * measuring, eliding and drawing labels. Before splitting or drawing, the measuring, eliding and
 * drawing helpers turn CR LF and a lone CR into LF, so each of the three break forms counts as one
 * break.
 */
#include "controls/LabelText.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPalette>
#include <QStringList>
#include <QWidget>

#include <algorithm>
#include <cmath>

#include "platform/Colour.h"

namespace {

QString WithPlainLineBreaks(QString text) {
    // CR LF goes first so that the pair becomes one LF, not two.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

} // namespace

QFont VerdanaFont(qreal points) {
    QFont font(QStringLiteral("Verdana"));
    font.setPointSizeF(points);
    return font;
}

void SetTextColour(QWidget* widget, long Bgr) {
    QPalette colours = widget->palette();
    // Only WindowText changes; the widget's other palette roles are kept.
    colours.setColor(QPalette::WindowText, platform::BgrColor(Bgr));
    widget->setPalette(colours);
}

int TextWidth(const QFont& font, const QString& text) {
    // Rounded up, so that a label exactly this wide holds the text on one line.
    const QFontMetricsF metrics(font);
    qreal widest = 0;
    // The widest line decides: for "ab\r\nabcd" the result is the advance of "abcd".
    for (const QString& line : WithPlainLineBreaks(text).split(QLatin1Char('\n'))) {
        widest = std::max(widest, metrics.horizontalAdvance(line));
    }
    return int(std::ceil(widest));
}

QString ElidedText(const QFont& font, const QString& text, int width) {
    const QFontMetricsF metrics(font);
    QStringList lines = WithPlainLineBreaks(text).split(QLatin1Char('\n'));
    for (QString& line : lines) {
        // Each line is elided on its own, so the number of lines stays the same.
        line = metrics.elidedText(line, Qt::ElideRight, width);
    }
    return lines.join(QLatin1Char('\n'));
}

void DrawLabel(QPainter& painter, const QRect& label, const QString& text, const QColor& colour,
               Qt::Alignment horizontal) {
    // An empty label or text draws nothing and leaves the painter as it was.
    if (label.isEmpty() || text.isEmpty()) {
        return;
    }
    painter.save();
    // The clip intersects any clip the caller set, and save and restore undo the clip and the pen
    // afterwards.
    painter.setClipRect(label, Qt::IntersectClip);
    painter.setPen(colour);
    painter.drawText(label, int(horizontal | Qt::AlignTop | Qt::TextWordWrap), WithPlainLineBreaks(text));
    painter.restore();
}

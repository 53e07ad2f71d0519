/*
 * Paints the dictionary panel's detail boxes. Each paint fills the frame grey, then the light grey
 * title band and the white text band, whose height a subclass gives through Geometry, then the
 * title and the wrapped text. The wrapped layout is rebuilt from the current text, character set
 * and font on every paint and every ShownLines call, so ShownLines reports exactly the lines
 * paintEvent draws.
 */
#include "controls/InfoBox.h"

#include "controls/LabelText.h"
#include "controls/Palette.h"
#include "controls/models/EntryPanelLayout.h"
#include "platform/Colour.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTextLayout>

using platform::BgrColor;

namespace {

constexpr int BoxWidth = EntryPanelLayout::Width;
constexpr int LabelLeft = 22;
constexpr int TitleTop = 5;
constexpr int TitleHeight = 18;
constexpr int TextLabelWidth = 551;
constexpr int TextBandTop = 24;
constexpr int TextTop = 27;
// The band covers rows 1 to 22 inside the one-pixel frame. With the text band starting at row 24,
// row 23 stays grey as a dividing line.
const QRect TitleBand(1, 1, BoxWidth - 2, 22);

// The text laid out in lines of the label's width, wrapped at word breaks; a line break in the text
// (CR LF, CR or LF) starts a new line.
class WrappedText {
public:
    WrappedText(QString text, const QFont& font, int width) {
        // CR LF is replaced first so that it makes one break, not two; QTextLayout starts a new
        // line at QChar::LineSeparator.
        text.replace(QStringLiteral("\r\n"), QString(QChar::LineSeparator));
        text.replace(QLatin1Char('\r'), QChar::LineSeparator);
        text.replace(QLatin1Char('\n'), QChar::LineSeparator);
        layout_.setText(text);
        layout_.setFont(font);
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout_.setTextOption(option);
        layout_.beginLayout();
        qreal y = 0;
        // Each line gets the label's width, so word wrap breaks there, and lines are stacked
        // directly below one another with no extra spacing.
        for (QTextLine line = layout_.createLine(); line.isValid(); line = layout_.createLine()) {
            line.setLineWidth(width);
            line.setPosition(QPointF(0, y));
            y += line.height();
        }
        layout_.endLayout();
    }

    // The lines whose whole height lies within height; the first line of a text in any case, cut at the
    // bottom.
    int LinesWithin(int height) const {
        // An empty text reports no lines, whatever the layout created for it.
        if (layout_.text().isEmpty()) {
            return 0;
        }
        int count = 0;
        // The first line always counts, even when taller than the label; later lines count while
        // their bottom lies within the height. With 15-pixel lines and a height of 40, the bottoms
        // are 15, 30 and 45, so two lines are shown.
        while (count < layout_.lineCount() && (count == 0 || layout_.lineAt(count).rect().bottom() <= height)) {
            ++count;
        }
        return count;
    }

    QString LineText(int index) const {
        const QTextLine line = layout_.lineAt(index);
        return layout_.text().mid(line.textStart(), line.textLength());
    }

    // Lines are drawn offset by topLeft; the caller clips them.
    void Draw(QPainter& painter, QPoint topLeft, int lines) const {
        for (int index = 0; index < lines; ++index) {
            layout_.lineAt(index).draw(&painter, topLeft);
        }
    }

private:
    QTextLayout layout_;
};

} // namespace

InfoBox::InfoBox(QWidget* parent, Geometry geometry) : ControlBase(parent), geometry_(geometry) {
    // The width is always the entry panel's width; only the height comes from the subclass's
    // geometry.
    FixSize(QSize(BoxWidth, geometry.height));
}

void InfoBox::setInfotitel(const QString& Infotitel) {
    infotitel_ = Infotitel;
    update();
}

void InfoBox::setInfo(const QString& Info) {
    info_ = Info;
    update();
}

void InfoBox::setTextCharset(bool greek) {
    // false selects the standard Ansi set.
    textCharset_ = greek ? CharacterSet::Greek : CharacterSet::Ansi;
    update();
}

QRect InfoBox::TitleRect() const { return QRect(LabelLeft, TitleTop, geometry_.titleWidth, TitleHeight); }

QRect InfoBox::TextRect() const { return QRect(LabelLeft, TextTop, TextLabelWidth, geometry_.textHeight); }

QStringList InfoBox::ShownLines() const {
    const QRect label = TextRect();
    const WrappedText text(CharacterSet::Drawn(textCharset_, info_), VerdanaFont(), label.width());
    QStringList lines;
    for (int index = 0, count = text.LinesWithin(label.height()); index < count; ++index) {
        lines.append(text.LineText(index));
    }
    return lines;
}

void InfoBox::mouseMoveEvent(QMouseEvent* event) { event->accept(); }

void InfoBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), BgrColor(Palette::Grey));
    painter.fillRect(TitleBand, BgrColor(Palette::LightGrey));
    // The white band's height, textBandHeight, is separate from the text label's height,
    // textHeight.
    painter.fillRect(QRect(1, TextBandTop, BoxWidth - 2, geometry_.textBandHeight), BgrColor(Palette::White));
    const QColor navy = BgrColor(Palette::Navy);
    painter.setFont(VerdanaFont());
    // The title goes through DrawLabel, which wraps it and clips it to TitleRect.
    DrawLabel(painter, TitleRect(), infotitel_, navy);

    const QRect label = TextRect();
    const WrappedText text(CharacterSet::Drawn(textCharset_, info_), VerdanaFont(), label.width());
    // The clip cuts off the bottom of a first line taller than the label, which LinesWithin always
    // includes.
    painter.setClipRect(label);
    painter.setPen(navy);
    text.Draw(painter, label.topLeft(), text.LinesWithin(label.height()));
}

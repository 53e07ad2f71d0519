/*
 * Draws the program's own message box: a header, a message painted into the lblmsg_ rectangle, and
 * three buttons captioned Yes, Cancel and No, where a button's index is the value it reports. Show
 * sets the message and title, then lclResize measures the texts, the first button and the screen,
 * and MessageBoxLayout::Fit returns the size, the message rectangle and the link line count.
 * Layout then places the header and buttons and re-enables all three, and ShowButtons picks which
 * ones are visible. Press stores the index in rtrn and ends the dialog with it.
 */
#include "app/frmMsg.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTextLayout>

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <utility>

#include "app/MessageBoxLayout.h"
#include "app/OwnedDialog.h"
#include "controls/LabelText.h"
#include "controls/Palette.h"
#include "controls/UcButton.h"
#include "controls/UcStdHeader.h"
#include "platform/Colour.h"

using platform::BgrColor;

namespace {

using MessageBoxLayout::ButtonPitch;
using MessageBoxLayout::LineHeight;
using MessageBoxLayout::MessageMargin;
using MessageBoxLayout::MessageTop;

const QString DefaultTitle = QStringLiteral("Tolvane");

// Line breaks as the text layout takes them; a CR LF pair is one break.
QString WithLineSeparators(QString text) {
    // CR LF is replaced first so that it becomes one break, then any lone CR, then LF; "a\r\nb\rc"
    // therefore gives exactly two separators. QTextLayout breaks lines at QChar::LineSeparator.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    return text;
}

// A text laid out centred in lines of `width`, lineHeight apart. A word longer than a line is broken.
void LayOut(QTextLayout& layout, int width, int lineHeight) {
    QTextOption option(Qt::AlignHCenter);
    // Lines break at word boundaries where possible, and anywhere inside a word that is wider than
    // the line.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    for (int line = 0;; ++line) {
        QTextLine next = layout.createLine();
        if (!next.isValid()) {
            break;
        }
        next.setLineWidth(width);
        // Lines are placed at a fixed pitch of lineHeight rather than at the font's own line
        // spacing.
        next.setPosition(QPointF(0, line * lineHeight));
    }
    layout.endLayout();
}

// The widest line of a text as LayOut places it when nothing wraps, rounded up: a label that wide holds
// each line whole. The layout can take a pixel more than the text's measured advance.
int LaidOutWidth(const QString& text) {
    QTextLayout layout(WithLineSeparators(text), VerdanaFont());
    // A width of half of int's maximum is large enough that only explicit breaks make new lines,
    // and it keeps clear of overflow inside the layout.
    LayOut(layout, std::numeric_limits<int>::max() / 2, LineHeight);
    qreal widest = 0;
    for (int i = 0; i < layout.lineCount(); ++i) {
        widest = std::max(widest, layout.lineAt(i).naturalTextWidth());
    }
    return int(std::ceil(widest));
}

} // namespace

// When the title is empty, setTitle falls back to this default.
frmMsg::frmMsg(QWidget* parent) : frmMsg(parent, QStringLiteral("frmMsg"), Sizing{DefaultTitle, {}}) {}

frmMsg::frmMsg(QWidget* parent, const QString& name, Sizing sizing)
    : BorderlessDialog(parent, name), sizing_(std::move(sizing)) {
    header_ = new UcStdHeader(this);
    header_->setObjectName(QStringLiteral("Header"));
    for (int i = 0; i < 3; ++i) {
        auto* button = new UcButton(this);
        button->setObjectName(QStringLiteral("cmdButton(%1)").arg(i));
        connect(button, &UcButton::ClickButton, this, [this, i] { Press(i); });
        buttons_.at(std::size_t(i)) = button;
    }
    setTabOrder(buttons_[0], buttons_[1]);
    setTabOrder(buttons_[1], buttons_[2]);

    header_->MoveWindowOnDrag();
    // The close picture answers like the first enabled of Cancel, Yes, No; the layout enables all three.
    connect(header_, &UcStdHeader::CancelClick, this, [this] { Press(platform::MsgCancel); });

    // This size only holds until lclResize: three button widths plus ButtonPitch, and one line of
    // message.
    resize(3 * buttons_[0]->width() + ButtonPitch, MessageTop + LineHeight + sizing_.rules.belowMessage);
    lblmsg_ = QRect(MessageMargin, MessageTop, width() - 2 * MessageMargin, LineHeight);
    setTitle({});
    Layout();
}

void frmMsg::setMessage(const QString& Message) {
    message_ = Message;
    // The message is painted; a screen reader reads it as the dialog's description.
    setAccessibleDescription(Message);
    update();
}

void frmMsg::setTitle(const QString& Title) { header_->setCaption(Title.isEmpty() ? sizing_.defaultTitle : Title); }

int frmMsg::WrappedLines(const QString& text, int width) {
    QTextLayout layout(WithLineSeparators(text), VerdanaFont());
    LayOut(layout, width, LineHeight);
    // At least 1 is returned so that an empty message still takes up one line.
    return std::max(1, layout.lineCount());
}

void frmMsg::DrawWrapped(QPainter& painter, const QRect& area, const QString& text, int lineHeight) {
    painter.save();
    // The clip keeps text that overflows the area from being painted over the buttons.
    painter.setClipRect(area, Qt::IntersectClip);
    QTextLayout layout(WithLineSeparators(text), VerdanaFont());
    LayOut(layout, area.width(), lineHeight);
    layout.draw(&painter, area.topLeft());
    painter.restore();
}

void frmMsg::lclResize() {
    const QFont font = VerdanaFont();
    // Measurements use the parent's screen, or the primary screen when there is no parent; with no
    // screen at all, the size limit is effectively unbounded.
    const QScreen* screen = parentWidget() != nullptr ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    const QString link = LinkCaption();
    const MessageBoxLayout::Measures measures{
        TextWidth(font, message_), TextWidth(font, header_->Caption()), buttons_[0]->width(),
        screen != nullptr ? screen->availableGeometry().size() : QSize(INT_MAX, INT_MAX),
        link.isEmpty() ? 0 : LaidOutWidth(link)};
    const MessageBoxLayout::Size size = MessageBoxLayout::Fit(
        measures, sizing_.rules, [this](int width) { return WrappedLines(message_, width); },
        [&link](int width) { return WrappedLines(link, width); });

    resize(size.width, size.height);
    lblmsg_ = size.message;
    linkLines_ = size.linkLines;
    Layout();
}

void frmMsg::Layout() {
    const int W = width();
    const int H = height();
    header_->Move(TwipsX(1), TwipsY(1));
    header_->setWidth(TwipsX(W - 2));
    lblmsg_.setWidth(W - 2 * MessageMargin);

    const int BW = buttons_[0]->width();
    // The three-button row is centred, with 58 allowed for the gaps between buttons.
    const double X0 = (W - (3 * BW + 58)) / 2.0;
    const QString captions[] = {QStringLiteral("Yes"), QStringLiteral("Cancel"), QStringLiteral("No")};
    for (int i = 0; i < 3; ++i) {
        UcButton* button = buttons_.at(std::size_t(i));
        // Buttons sit 30 above the bottom edge.
        button->Move(TwipsX(X0 + ButtonPitch * i), TwipsY(H - 30));
        button->setCaption(captions[i]);
        button->setEnabled(true);
    }
    buttons_[0]->setStatus(UcButton::Look::Standard);
    // Focus goes to Yes only when Yes is visible; Show may move it to No afterwards.
    if (!buttons_[0]->isHidden()) {
        buttons_[0]->setFocus();
    }
    update();
}

void frmMsg::Press(int index) {
    // rtrn keeps the pressed index after the dialog closes, and Show reads it there.
    rtrn = short(index);
    done(index);
}

void frmMsg::paintEvent(QPaintEvent* event) {
    BorderlessDialog::paintEvent(event);
    QPainter painter(this);
    painter.setPen(BgrColor(Palette::Navy));
    DrawWrapped(painter, lblmsg_, message_, LineHeight);
}

void frmMsg::mouseMoveEvent(QMouseEvent* event) {
    // Over the message, the header's highlight is cleaned and BorderlessDialog's own move handling
    // is skipped.
    if (lblmsg_.contains(event->position().toPoint())) {
        header_->Clean();
        QDialog::mouseMoveEvent(event);
        return;
    }
    BorderlessDialog::mouseMoveEvent(event);
}

void frmMsg::CleanControls() {
    for (UcButton* button : buttons_) {
        button->Clean();
    }
    header_->Clean();
}

void frmMsg::ShowButtons(bool yes, bool no, bool cancel) {
    UcButton* yesButton = cmdButton(platform::MsgYes);
    UcButton* cancelButton = cmdButton(platform::MsgCancel);
    UcButton* noButton = cmdButton(platform::MsgNo);
    // When no button is asked for, the Cancel button alone is shown, relabelled "OK", so the
    // answer is Cancel.
    if (yes || no || cancel) {
        cancelButton->setVisible(cancel);
        yesButton->setVisible(yes);
        noButton->setVisible(no);
    } else {
        cancelButton->setVisible(true);
        cancelButton->setEnabled(true);
        cancelButton->setCaption(QStringLiteral("OK"));
        yesButton->setVisible(false);
        noButton->setVisible(false);
    }
    for (UcButton* button : buttons_) {
        button->setStatus(UcButton::Look::Standard);
    }
}

platform::MsgButton frmMsg::Show(const platform::MessageBoxRequest& request) {
    OwnedDialog<frmMsg> box(request.owner);

    box->setMessage(request.message);
    box->setTitle(request.title);
    box->lclResize();
    box->ShowButtons(request.yes, request.no, request.cancel);
    // No gets focus only when it was asked for and is therefore visible.
    if (request.focusNo && request.no) box->buttons_[2]->setFocus();

    return box.exec() ? platform::MsgButton(box->rtrn) : platform::MsgCancel;
}

#include "app/frmMsg.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTextLayout>

#include <algorithm>
#include <climits>
#include <utility>

#include "app/OwnedDialog.h"
#include "controls/LabelText.h"
#include "controls/Palette.h"
#include "controls/UcButton.h"
#include "controls/UcStdHeader.h"
#include "platform/Colour.h"

using platform::BgrColor;

namespace {

constexpr int MessageTop = 36;
constexpr int LineHeight = 17;  // 1.7 times the font size
constexpr int WrapFrom = 594;   // a message at least this wide wraps in a box 600 wide
constexpr int WrappedWidth = 600;
constexpr int ButtonPitch = 116;
const QString DefaultTitle = QStringLiteral("Tolvane");

// Line breaks as the text layout takes them; a CR LF pair is one break.
QString WithLineSeparators(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    return text;
}

// The message laid out centred in lines of `width`, LineHeight apart. A word longer than a line is broken.
void LayOut(QTextLayout& layout, int width) {
    QTextOption option(Qt::AlignHCenter);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    for (int line = 0;; ++line) {
        QTextLine next = layout.createLine();
        if (!next.isValid()) {
            break;
        }
        next.setLineWidth(width);
        next.setPosition(QPointF(0, line * LineHeight));
    }
    layout.endLayout();
}

} // namespace

frmMsg::frmMsg(QWidget* parent) : frmMsg(parent, QStringLiteral("frmMsg"), Sizing{DefaultTitle}) {}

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

    connect(header_, &UcStdHeader::MouseDown, this, [this](int Button) {
        if (Button == 1) {
            header_->BeginDialogMove();
        }
    });
    // The close picture answers like the first enabled of Cancel, Yes, No; the layout enables all three.
    connect(header_, &UcStdHeader::CancelClick, this, [this] { Press(platform::MsgCancel); });

    resize(3 * buttons_[0]->width() + ButtonPitch, MessageTop + LineHeight + sizing_.belowMessage);
    lblmsg_ = QRect(3, MessageTop, width() - 6, LineHeight);
    setTitle({});
    Layout();
}

void frmMsg::setMessage(const QString& Message) {
    message_ = Message;
    update();
}

void frmMsg::setTitle(const QString& Title) { header_->setCaption(Title.isEmpty() ? sizing_.defaultTitle : Title); }

int frmMsg::WrappedLines(int width) const {
    QTextLayout layout(WithLineSeparators(message_), VerdanaFont());
    LayOut(layout, width);
    return std::max(1, layout.lineCount());
}

void frmMsg::lclResize() {
    const QFont font = VerdanaFont();
    const int T = TextWidth(font, message_);
    const int C = TextWidth(font, header_->Caption());
    const int BW = buttons_[0]->width();

    int W = 0;
    if (T >= WrapFrom) {
        W = WrappedWidth;
    } else if (C + 30 >= T) {
        W = C + 30;
    } else {
        W = T + 6;
    }
    if (sizing_.buttonRowMinimum) {
        W = std::max(W, 3 * BW + ButtonPitch);
    }

    const QScreen* screen = parentWidget() != nullptr ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    const QSize room = screen != nullptr ? screen->availableGeometry().size() : QSize(INT_MAX, INT_MAX);
    W = std::min(W, room.width());

    // The measured width tells how many lines a single paragraph needs at least; line breaks in the text and
    // words that do not fill a line to its end can need more.
    const int labelWidth = W - 6;
    const int measuredLines = sizing_.exactFitOneLine ? (T + labelWidth - 1) / labelWidth : T / labelWidth + 1;
    const int lines = std::max(measuredLines, WrappedLines(labelWidth));
    const int fittingLines = std::max(1, (room.height() - MessageTop - sizing_.belowMessage) / LineHeight);
    const int labelHeight = LineHeight * std::min(lines, fittingLines);

    resize(W, MessageTop + labelHeight + sizing_.belowMessage);
    lblmsg_ = QRect(3, MessageTop, labelWidth, labelHeight);
    Layout();
}

void frmMsg::Layout() {
    const int W = width();
    const int H = height();
    header_->Move(TwipsX(1), TwipsY(1));
    header_->setWidth(TwipsX(W - 2));
    lblmsg_.setWidth(W - 6);

    const int BW = buttons_[0]->width();
    const double X0 = (W - (3 * BW + 58)) / 2.0;
    const QString captions[] = {QStringLiteral("Yes"), QStringLiteral("Cancel"), QStringLiteral("No")};
    for (int i = 0; i < 3; ++i) {
        UcButton* button = buttons_.at(std::size_t(i));
        button->Move(TwipsX(X0 + ButtonPitch * i), TwipsY(H - 30));
        button->setCaption(captions[i]);
        button->setEnabled(true);
    }
    buttons_[0]->setStatus(2);
    if (!buttons_[0]->isHidden()) {
        buttons_[0]->setFocus();
    }
    update();
}

void frmMsg::Press(int index) {
    rtrn = short(index);
    done(index);
}

void frmMsg::paintEvent(QPaintEvent* event) {
    BorderlessDialog::paintEvent(event);
    QPainter painter(this);
    painter.setClipRect(lblmsg_);
    painter.setPen(BgrColor(Palette::Navy));
    QTextLayout layout(WithLineSeparators(message_), VerdanaFont());
    LayOut(layout, lblmsg_.width());
    layout.draw(&painter, lblmsg_.topLeft());
}

void frmMsg::mouseMoveEvent(QMouseEvent* event) {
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
        button->setStatus(2);
    }
}

platform::MsgButton frmMsg::Show(const platform::MessageBoxRequest& request) {
    OwnedDialog<frmMsg> box(request.owner);

    box->setMessage(request.message);
    box->setTitle(request.title);
    box->lclResize();
    box->ShowButtons(request.yes, request.no, request.cancel);

    return box.exec() ? platform::MsgButton(box->rtrn) : platform::MsgCancel;
}

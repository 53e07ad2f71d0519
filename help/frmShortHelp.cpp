#include "help/frmShortHelp.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <optional>

#include "app/OwnedDialog.h"
#include "common/mdlError.h"
#include "controls/LabelText.h"
#include "controls/Palette.h"
#include "controls/UcButton.h"
#include "controls/UcStdHeader.h"
#include "help/frmExtendedHelp.h"
#include "help/mdlHelp.h"
#include "platform/Colour.h"

using platform::BgrColor;

namespace {

constexpr int ButtonPitch = 116;
constexpr int LinkGap = 4;
constexpr int ShortHelpLinkHeight = 16;
// Under the text: the link line and the button row.
constexpr int BelowMessage = 64;

} // namespace

frmShortHelp::frmShortHelp(QWidget* parent)
    : frmMsg(parent, QStringLiteral("frmShortHelp"),
             Sizing{QStringLiteral("Tolvane - Help"), BelowMessage, /*buttonRowMinimum=*/false,
                    /*exactFitOneLine=*/true}) {
    linkColour_ = BgrColor(Palette::Navy);
    installEventFilter(this);
    for (QWidget* child : findChildren<QWidget*>()) {
        child->installEventFilter(this);
    }
    Layout();
}

bool frmShortHelp::eventFilter(QObject* watched, QEvent* event) {
    // Escape answers as the close picture whatever has the focus: a focused button would take it for its click,
    // and a question must never be confirmed by Escape.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        emit Header()->CancelClick();
        return true;
    }
    return frmMsg::eventFilter(watched, event);
}

void frmShortHelp::Layout() {
    frmMsg::Layout();
    const QRect text = MessageArea();
    lblMoreHelp_ = QRect(3, text.top() + text.height() + LinkGap, width() - 6, ShortHelpLinkHeight);
    moreHelpVisible_ = false;
    update();
}

void frmShortHelp::SetButtons(bool yes, bool no, bool cancel) {
    // No minimum width of its own, but the buttons shown stay inside the frame: the full row when an outer
    // slot is used, else the middle button with the text's margins.
    const int BW = cmdButton(0)->width();
    const int least = (yes || no) ? 3 * BW + ButtonPitch : BW + 6;
    if (width() < least) {
        resize(least, height());
        Layout();
    }
    ShowButtons(yes, no, cancel);
}

void frmShortHelp::SetLink(const QString& MoreHelpText, short HelpID) {
    if (!MoreHelpText.isEmpty() && HelpID != 0) {
        moreHelpCaption_ = QStringLiteral("Additional Help: ") + MoreHelpText;
        helpNumber_ = QString::number(HelpID);
        moreHelpVisible_ = true;
    } else {
        moreHelpVisible_ = false;
    }
    update();
}

void frmShortHelp::activeButton(int Number) {
    if (Number >= 0 && Number < 3) {
        cmdButton(Number)->setStatus(UcButton::Look::Standard);
    }
}

void frmShortHelp::lblMoreHelp_Click() {
    int step = 100;
    // A viewer left behind by a failure is unloaded with the others: it was never shown.
    std::optional<OwnedDialog<frmExtendedHelp>> viewer;
    try {
        if (helpNumber_.isEmpty()) {
            return;
        }
        step = 102;
        viewer.emplace(this);
        if (!(*viewer)->HasLibrary()) {
            return;
        }
        step = 104;
        (*viewer)->LoadHelp(QString::number(mdlHelp::ToHelpNumber(helpNumber_)));
        step = 106;
        if (!viewer->exec()) return; // gone with this dialog
        step = 108;
        SetLinkColour(Palette::Navy);
    } catch (...) {
        mdlError::ReportError(QStringLiteral("Tolvane.frmShortHelp.lblMoreHelp_Click"), mdlError::LineDetail(step));
    }
}

void frmShortHelp::SetLinkColour(long bgr) {
    const QColor colour = BgrColor(bgr);
    if (colour != linkColour_) {
        linkColour_ = colour;
        update(lblMoreHelp_);
    }
}

void frmShortHelp::paintEvent(QPaintEvent* event) {
    frmMsg::paintEvent(event);
    if (moreHelpVisible_) {
        QPainter painter(this);
        DrawLabel(painter, lblMoreHelp_, moreHelpCaption_, linkColour_, Qt::AlignHCenter);
    }
}

void frmShortHelp::mouseMoveEvent(QMouseEvent* event) {
    if (moreHelpVisible_ && lblMoreHelp_.contains(event->position().toPoint())) {
        SetLinkColour(Palette::Orange);
        QDialog::mouseMoveEvent(event);
        return;
    }
    SetLinkColour(Palette::Navy);
    frmMsg::mouseMoveEvent(event);
}

void frmShortHelp::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && moreHelpVisible_ && lblMoreHelp_.contains(event->position().toPoint())) {
        lblMoreHelp_Click();
        return;
    }
    frmMsg::mouseReleaseEvent(event);
}

void frmShortHelp::CleanControls() {
    frmMsg::CleanControls();
    SetLinkColour(Palette::Navy);
}

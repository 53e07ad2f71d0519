/*
 * Builds the short-help dialog on frmMsg, with a link line under the message that opens a help
 * document in a modal frmExtendedHelp. SetLink stores the caption and help number and shows or
 * hides a LinkStop; Layout and PlaceMoreHelpStop place the link rectangle and that stop after each
 * relayout. paintEvent draws the link, mouseMoveEvent turns it orange while the pointer is over it
 * and navy otherwise, and a left release or the stop's Click opens it through lblMoreHelp_Click.
 * An event filter on the dialog and on each child present at construction takes Escape first.
 */
#include "help/frmShortHelp.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <optional>

#include "app/MessageBoxLayout.h"
#include "app/OwnedDialog.h"
#include "common/mdlError.h"
#include "controls/LabelText.h"
#include "controls/LinkStop.h"
#include "controls/Palette.h"
#include "controls/UcButton.h"
#include "controls/UcStdHeader.h"
#include "help/frmExtendedHelp.h"
#include "help/mdlHelp.h"
#include "platform/Colour.h"

using platform::BgrColor;

namespace {

// With 80 px buttons, a row that shows Yes or No needs 3 * 80 + 116 = 356 px.
constexpr int ButtonPitch = 116;
// Under the text: the link's first line and the button row.
constexpr int BelowMessage = 64;

} // namespace

frmShortHelp::frmShortHelp(QWidget* parent)
    : frmMsg(parent, QStringLiteral("frmShortHelp"),
             Sizing{QStringLiteral("Tolvane - Help"), BelowMessage, /*buttonRowMinimum=*/false,
                    /*exactFitOneLine=*/true}),
      moreHelpStop_(new LinkStop(this)) {
    // Starts navy, so SetLinkColour skips the repaint when navy is asked for again.
    linkColour_ = BgrColor(Palette::Navy);
    moreHelpStop_->setObjectName(QStringLiteral("MoreHelpStop"));
    moreHelpStop_->hide();
    connect(moreHelpStop_, &LinkStop::Click, this, &frmShortHelp::lblMoreHelp_Click);
    installEventFilter(this);
    // Only children present now get the filter; one added later sees Escape itself.
    for (QWidget* child : findChildren<QWidget*>()) {
        child->installEventFilter(this);
    }
    Layout();
}

bool frmShortHelp::eventFilter(QObject* watched, QEvent* event) {
    // Escape answers as the close picture whatever has the focus: a focused button would take it for its click,
    // and a question must never be confirmed by Escape.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        // Emitting the header's signal follows the same path as a click on the close picture.
        emit Header()->CancelClick();
        return true;
    }
    return frmMsg::eventFilter(watched, event);
}

void frmShortHelp::Layout() {
    frmMsg::Layout();
    const QRect text = MessageArea();
    // std::max keeps the rectangle at least one link line high even when LinkLines gives 0.
    lblMoreHelp_ = QRect(MessageBoxLayout::MessageMargin, text.top() + text.height() + MessageBoxLayout::LinkGap,
                         width() - 2 * MessageBoxLayout::MessageMargin,
                         MessageBoxLayout::LinkLineHeight * std::max(1, LinkLines()));
    PlaceMoreHelpStop();
    update();
}

void frmShortHelp::PlaceMoreHelpStop() {
    // The stop covers only the words, centred: a 200 px caption in a 400 px line starts about 100
    // px in; a longer caption is cut to the line's width.
    const int words = std::min(lblMoreHelp_.width(), TextWidth(VerdanaFont(), moreHelpCaption_));
    moreHelpStop_->Cover(
        QRect(lblMoreHelp_.center().x() - words / 2, lblMoreHelp_.top(), words, lblMoreHelp_.height()));
}

// "" while hidden, even though an earlier caption is still kept.
QString frmShortHelp::LinkCaption() const { return moreHelpVisible_ ? moreHelpCaption_ : QString(); }

void frmShortHelp::SetButtons(bool yes, bool no, bool cancel) {
    // No minimum width of its own, but the buttons shown stay inside the frame: the full row when an outer
    // slot is used, else the middle button with the text's margins.
    const int BW = cmdButton(0)->width();
    // With 80 px buttons: 356 px when Yes or No shows, else 86 px for the middle button alone.
    const int least = (yes || no) ? 3 * BW + ButtonPitch : BW + 6;
    if (width() < least) {
        resize(least, height());
        // Relaid out so the text and the link take the new width.
        Layout();
    }
    ShowButtons(yes, no, cancel);
}

void frmShortHelp::SetLink(const QString& MoreHelpText, short HelpID) {
    // On a hide the old caption and help number stay, and the stop keeps the old text but is
    // hidden.
    if (!MoreHelpText.isEmpty() && HelpID != 0) {
        moreHelpCaption_ = QStringLiteral("Additional Help: ") + MoreHelpText;
        helpNumber_ = QString::number(HelpID);
        moreHelpVisible_ = true;
    } else {
        moreHelpVisible_ = false;
    }
    moreHelpStop_->setText(moreHelpCaption_);
    moreHelpStop_->setVisible(moreHelpVisible_);
    PlaceMoreHelpStop();
    update();
}

void frmShortHelp::activeButton(int Number) {
    // Indexes outside 0 to 2 never reach cmdButton.
    if (Number >= 0 && Number < 3) {
        cmdButton(Number)->setStatus(UcButton::Look::Standard);
    }
}

void frmShortHelp::lblMoreHelp_Click() {
    int step = 100;
    // A viewer left behind by a failure is unloaded with the others: it was never shown.
    std::optional<OwnedDialog<frmExtendedHelp>> viewer;
    try {
        // No help number means no document, and nothing is reported.
        if (helpNumber_.isEmpty()) {
            return;
        }
        step = 102;
        viewer.emplace(this);
        // Without the library the set-up has already reported why, so the click ends here and the
        // viewer unloads.
        if (!(*viewer)->HasLibrary()) {
            return;
        }
        step = 104;
        (*viewer)->LoadHelp(QString::number(mdlHelp::ToHelpNumber(helpNumber_)));
        step = 106;
        if (!viewer->exec()) return; // gone with this dialog
        step = 108;
        // Back to navy only after the viewer has shown and closed; a failure or a rejected close
        // skips this.
        SetLinkColour(Palette::Navy);
    } catch (...) {
        // 102 means the viewer could not be created, 104 the document failed to load, and 106 the
        // modal run failed.
        mdlError::ReportError(QStringLiteral("Tolvane.frmShortHelp.lblMoreHelp_Click"), mdlError::LineDetail(step));
    }
}

void frmShortHelp::SetLinkColour(long bgr) {
    const QColor colour = BgrColor(bgr);
    // Repaints only the link rectangle, and only on a change, so pointer moves don't repaint each
    // time.
    if (colour != linkColour_) {
        linkColour_ = colour;
        update(lblMoreHelp_);
    }
}

void frmShortHelp::paintEvent(QPaintEvent* event) {
    frmMsg::paintEvent(event);
    if (moreHelpVisible_) {
        QPainter painter(this);
        painter.setPen(linkColour_);
        // The caption wraps over the whole rectangle, while the stop covers only its words.
        DrawWrapped(painter, lblMoreHelp_, moreHelpCaption_, MessageBoxLayout::LinkLineHeight);
    }
}

void frmShortHelp::mouseMoveEvent(QMouseEvent* event) {
    if (moreHelpVisible_ && lblMoreHelp_.contains(event->position().toPoint())) {
        SetLinkColour(Palette::Orange);
        // Over the link, the move skips frmMsg's handling and goes to QDialog.
        QDialog::mouseMoveEvent(event);
        return;
    }
    SetLinkColour(Palette::Navy);
    frmMsg::mouseMoveEvent(event);
}

void frmShortHelp::mouseReleaseEvent(QMouseEvent* event) {
    // Only a left release over the visible link opens it; any other release goes to frmMsg.
    if (event->button() == Qt::LeftButton && moreHelpVisible_ && lblMoreHelp_.contains(event->position().toPoint())) {
        lblMoreHelp_Click();
        return;
    }
    frmMsg::mouseReleaseEvent(event);
}

void frmShortHelp::CleanControls() {
    frmMsg::CleanControls();
    // Resets the link to navy along with frmMsg's clean-up.
    SetLinkColour(Palette::Navy);
}

/*
 * Builds and runs the print settings dialog. The constructor creates the controls and connects
 * their signals, Form_Load lays them out and fills the printer list, and a 10 ms timer waits for
 * setupDone_ before marking the stored paper size and printer once. chosenLine_ is the state these
 * handlers share: it counts lines of the whole printer list from 1. Clicks and the locked mark use
 * rows of the four visible lines, so PrinterClicked and MarkChosenPrinter convert between the two
 * through FirstLineShown. A paper size is stored as soon as it is clicked, while Save stores the
 * printer and the four margins together and closes the dialog only when that succeeds.
 */
#include "dictionary/frmPrintSettings.h"

#include <QLabel>
#include <QPainter>
#include <QTimer>

#include <algorithm>
#include <limits>

#include "app/mdlCommon.h"
#include "common/mdlError.h"
#include "controls/LabelText.h"
#include "controls/Palette.h"
#include "controls/UcButton.h"
#include "controls/UcMultiLineSmall.h"
#include "controls/UcRadioSmall.h"
#include "controls/UcScrollbar.h"
#include "controls/UcStdHeader.h"
#include "controls/UcTextField.h"
#include "dictionary/PrintSettings.h"
#include "dictionary/PrinterList.h"
#include "platform/Colour.h"

using platform::BgrColor;

namespace {

// Lengths in pixels.
constexpr int DialogWidth = 300 + 87;
constexpr int DialogHeight = 384;
constexpr int ListLeft = 58;
constexpr int ListTop = 58;
// The list and its scrollbar together fill the width between the two ListLeft margins. The bar is
// placed one pixel over the list's right edge, so it ends one pixel inside the right margin.
constexpr int ListWidth = DialogWidth - 2 * ListLeft - UcScrollbar::BarWidth;
constexpr short VisibleRows = 4;
constexpr int Gap = 6;
constexpr int LabelToList = 2;
constexpr int FrameHeight = 28;
constexpr QPoint OptionInFrame{3, 4};
constexpr int FieldWidth = 100;
constexpr int WideFieldExtra = 10;
constexpr int FieldGap = 4;
constexpr int ButtonToBottom = 5;
constexpr int TimerIntervalMs = 10;
// Lines the printer list moves for each scroll click or scroll key, up or down.
constexpr short ScrollStep = 3;

// Order of the fields: top, right, bottom, left.
enum Margin { TopMargin = 0, RightMargin = 1, BottomMargin = 2, LeftMargin = 3 };

// The digits of a margin field as a 16-bit number; more than a 16-bit number can hold stores the largest.
int MarginValue(const QString& text) {
    // A failed conversion also stores the largest value, and so does a number too large for
    // qlonglong. For example, "1500" gives 1500 and "40000" gives 32767.
    bool ok = false;
    const qlonglong value = mdlCommon::DigitsOnly(text).toLongLong(&ok);
    constexpr int largest = std::numeric_limits<qint16>::max();
    return ok ? int(std::min<qlonglong>(value, largest)) : largest;
}

} // namespace

frmPrintSettings::frmPrintSettings(QWidget* parent)
    : BorderlessDialog(parent, QStringLiteral("frmPrintSettings")),
      header_(new UcStdHeader(this)),
      printers_(new UcMultiLineSmall(this)),
      scroll_(new UcScrollbar(this)),
      paperFrame_(new QWidget(this)),
      save_(new UcButton(this)),
      cancel_(new UcButton(this)),
      timer1_(new QTimer(this)) {
    header_->setObjectName(QStringLiteral("UcHeader"));
    printers_->setObjectName(QStringLiteral("UcPrinters"));
    scroll_->setObjectName(QStringLiteral("PrinterScroll"));
    paperFrame_->setObjectName(QStringLiteral("framePapersize"));
    save_->setObjectName(QStringLiteral("cmdSave"));
    cancel_->setObjectName(QStringLiteral("cmdCancel"));
    timer1_->setObjectName(QStringLiteral("Timer1"));
    // Each option passes its own index, so PaperSizeClicked can tell which option to keep and
    // which one to unmark.
    for (int i = 0; i < 2; ++i) {
        paperSizes_[std::size_t(i)] = new UcRadioSmall(paperFrame_);
        paperSizes_[std::size_t(i)]->setObjectName(QStringLiteral("rbPaperSize(%1)").arg(i));
        connect(paperSizes_[std::size_t(i)], &UcRadioSmall::Click, this, [this, i] { PaperSizeClicked(i); });
        // Tab reaches the paper sizes; the arrows move between them.
        paperSizes_[std::size_t(i)]->setFocusPolicy(Qt::TabFocus);
    }
    for (int i = 0; i < 4; ++i) {
        margins_[std::size_t(i)] = new UcTextField(this);
        margins_[std::size_t(i)]->setObjectName(QStringLiteral("txtMargin(%1)").arg(i));
    }
    // Tab follows the layout on screen (top, left, right, bottom) rather than the index order of
    // margins_, in which right comes before left.
    setTabOrder(margins_[TopMargin], margins_[LeftMargin]);
    setTabOrder(margins_[LeftMargin], margins_[RightMargin]);
    setTabOrder(margins_[RightMargin], margins_[BottomMargin]);

    // A click and an arrow-key lock on the list both choose the printer on that visible row.
    connect(printers_, &UcMultiLineSmall::Click, this, [this](short row, const QString&) { PrinterClicked(row); });
    connect(printers_, &UcMultiLineSmall::LockedByKey, this,
            [this](short row, const QString&) { PrinterClicked(row); });
    connect(printers_, &UcMultiLineSmall::ReturnKey, this, &frmPrintSettings::Save);
    connect(printers_, &UcMultiLineSmall::ScrollByKey, this, &frmPrintSettings::ScrollClicked);
    connect(scroll_, &UcScrollbar::Click, this, &frmPrintSettings::ScrollClicked);
    connect(save_, &UcButton::ClickButton, this, &frmPrintSettings::Save);
    connect(cancel_, &UcButton::ClickButton, this, &QDialog::reject);
    connect(header_, &UcStdHeader::CancelClick, this, &QDialog::reject);
    header_->MoveWindowOnDrag();
    connect(timer1_, &QTimer::timeout, this, &frmPrintSettings::Timer1_Timer);

    // The timer starts right after this call. Its ticks do nothing until setupDone_ is set, which
    // is Form_Load's last step.
    mdlError::GuardedLoad(objectName(), [this] { Form_Load(); });
    timer1_->start(TimerIntervalMs);
}

void frmPrintSettings::Form_Load() {
    setWindowTitle(QStringLiteral("Tolvane - Printer settings"));
    resize(DialogWidth, DialogHeight);
    header_->Move(TwipsX(1), TwipsY(1));
    header_->setWidth(TwipsX(DialogWidth - 2));
    header_->setCaption(QStringLiteral("Printer settings"));

    printers_->setNoLines(VisibleRows);
    printers_->setEnableLockedLine(true);
    printers_->Move(TwipsX(ListLeft), TwipsY(ListTop));
    printers_->setWidth(TwipsX(ListWidth));
    // The list's height is read only after setNoLines has fixed it at four rows; the scrollbar
    // beside it takes the same height.
    const int listHeight = printers_->height();
    scroll_->Move(TwipsX(ListLeft + ListWidth - 1), TwipsY(ListTop), TwipsX(UcScrollbar::BarWidth), TwipsY(listHeight));

    lbl1_ = AddLabel(QStringLiteral("lbl1"), QStringLiteral("Please select the printer"));
    lbl1_->move(ListLeft, ListTop - lbl1_->height() - LabelToList);
    lbl1_->setBuddy(printers_);
    lbl2_ = AddLabel(QStringLiteral("lbl2"), QStringLiteral("Please select the paper format"));
    lbl2_->move(ListLeft, ListTop + listHeight + Gap);
    // Both paper options take lbl2_ as their group label.
    for (UcRadioSmall* paperSize : paperSizes_) paperSize->setGroupLabel(lbl2_);

    const int frameTop = lbl2_->y() + lbl2_->height() + Gap;
    // The white frame sits one pixel inside shape1_, which paintEvent outlines in grey.
    paperFrame_->setGeometry(ListLeft + 1, frameTop, ListWidth - 2, FrameHeight);
    paperFrame_->setAutoFillBackground(true);
    QPalette white = paperFrame_->palette();
    white.setColor(QPalette::Window, BgrColor(Palette::White));
    paperFrame_->setPalette(white);
    shape1_ = QRect(ListLeft, frameTop - 1, paperFrame_->width() + 2, FrameHeight + 2);
    paperSizes_[0]->setCaption(QStringLiteral("A4"));
    paperSizes_[0]->Move(TwipsX(OptionInFrame.x()), TwipsY(OptionInFrame.y()));
    paperSizes_[1]->setCaption(QStringLiteral("US Letter"));
    // US Letter starts at the middle of the frame, and A4 starts at its left.
    paperSizes_[1]->Move(TwipsX(paperFrame_->width() / 2), TwipsY(OptionInFrame.y()));

    // Each row pairs a margin box with its caption and the function that reads its stored value.
    // The index picks the box, so the order of the rows does not matter.
    const struct {
        Margin index;
        const char* caption;
        int (*read)();
    } fields[]{{TopMargin, "Topmargin", mdlPrint::getTopMargin},
               {RightMargin, "Rightmargin", mdlPrint::getRightMargin},
               {BottomMargin, "Bottommargin", mdlPrint::getBottomMargin},
               {LeftMargin, "Leftmargin", mdlPrint::getLeftMargin}};
    for (const auto& field : fields) {
        UcTextField* box = margins_[field.index];
        // The bottom box is 10 pixels wider than the other three.
        box->setWidth(TwipsX(field.index == BottomMargin ? FieldWidth + WideFieldExtra : FieldWidth));
        box->setCaption(QString::fromLatin1(field.caption));
        box->setText(QString::number(field.read()));
    }
    const int topRow = frameTop + FrameHeight + Gap;
    const int sideRow = topRow + margins_[TopMargin]->height() + FieldGap;
    const int bottomRow = sideRow + margins_[RightMargin]->height() + FieldGap;
    // The top and bottom boxes are centred over the list, each by its own width. The right box
    // ends where the list ends, and the left box starts where the list starts.
    margins_[TopMargin]->Move(TwipsX(ListLeft + (ListWidth - FieldWidth) / 2.0), TwipsY(topRow));
    margins_[RightMargin]->Move(TwipsX(ListLeft + ListWidth - FieldWidth), TwipsY(sideRow));
    margins_[LeftMargin]->Move(TwipsX(ListLeft), TwipsY(sideRow));
    margins_[BottomMargin]->Move(TwipsX(ListLeft + (ListWidth - margins_[BottomMargin]->width()) / 2.0),
                                 TwipsY(bottomRow));

    save_->setCaption(QStringLiteral("OK"));
    cancel_->setCaption(QStringLiteral("Cancel"));
    const int buttonTop = DialogHeight - ButtonToBottom - save_->height();
    save_->Move(TwipsX(ListLeft), TwipsY(buttonTop));
    // When both buttons have the same width, Cancel's right edge falls at DialogWidth - ListLeft,
    // mirroring OK's left margin.
    cancel_->Move(TwipsX(ListLeft + save_->width() + (DialogWidth - 2 * ListLeft - 2 * cancel_->width())),
                  TwipsY(buttonTop));
    for (UcButton* button : {save_, cancel_}) {
        button->setEnabled(true);
        button->setStatus(UcButton::Look::Standard);
    }

    FillPrinterList();
    setupDone_ = true;
}

QLabel* frmPrintSettings::AddLabel(const QString& name, const QString& text) {
    auto* label = new QLabel(text, this);
    label->setObjectName(name);
    label->setFont(VerdanaFont(10));
    SetTextColour(label, Palette::Navy);
    label->adjustSize();
    // A move over a label is a move over the dialog's background.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

void frmPrintSettings::FillPrinterList() {
    const QStringList names = mdlPrint::Printers().DeviceNames;
    printerCount_ = int(names.size());
    // A single name goes through the one-line setLines overload. Any other count, including none,
    // is passed as the whole list.
    if (printerCount_ == 1) {
        printers_->setLines(names.first());
    } else {
        printers_->setLines(names);
    }
}

void frmPrintSettings::Timer1_Timer() {
    if (!setupDone_) return;
    timer1_->stop();
    MarkStoredPaperSize();
    // With no printer installed the documents go to PDF files: there is no printer to mark.
    if (printerCount_ > 0) {
        chosenLine_ = mdlPrint::getPrinterIndex() + 1;
        // A chosen printer below the fourth row is brought into view.
        if (chosenLine_ > printers_->NoLines()) {
            printers_->setCurrentTopLine(short(chosenLine_));
        }
        MarkChosenPrinter();
    }
    // The up arrow is active while a line is hidden above. The down arrow is active while top + 4
    // is still within the total; for example, top 1 with 6 printers gives 5 <= 6, so lines remain
    // below.
    scroll_->setUpActive(printers_->CurrentTopLine() > 1);
    scroll_->setDownActive(printers_->CurrentTopLine() + printers_->NoLines() <= printers_->TotalLines());
}

void frmPrintSettings::MarkChosenPrinter() {
    const int row = chosenLine_ - printers_->Model().FirstLineShown() + 1;
    printers_->Clean(true);
    printers_->setLockedLine(short(row >= 1 && row <= printers_->NoLines() ? row : 0));
}

void frmPrintSettings::PaperSizeClicked(int index) {
    // With two options, 1 - index is the other one, and only that one is unmarked here.
    UcRadioSmall* other = rbPaperSize(1 - index);
    other->setLocked(false);
    other->Clean();
    const QString notSaved = mdlPrint::setPaperSize(index == 0 ? mdlPrint::kPaperA4 : mdlPrint::kPaperUSLetter);
    if (notSaved.isEmpty()) {
        mdlCommon::TellSettingsSaved(this);
        return;
    }
    mdlCommon::ShowMessage(this, notSaved);
    // The marks go back to the size the documents are printed on, once the clicked option has marked itself.
    QTimer::singleShot(0, this, &frmPrintSettings::MarkStoredPaperSize);
}

void frmPrintSettings::MarkStoredPaperSize() {
    const int stored = mdlPrint::getPaperSize() == mdlPrint::kPaperA4 ? 0 : 1;
    // The other option is unmarked before the stored one is marked. Any stored size other than A4
    // marks US Letter.
    for (const int index : {1 - stored, stored}) {
        rbPaperSize(index)->setLocked(index == stored);
        rbPaperSize(index)->Clean();
    }
}

void frmPrintSettings::PrinterClicked(short row) {
    if (printerCount_ > 0) chosenLine_ = printers_->Model().FirstLineShown() + row - 1;
}

void frmPrintSettings::ScrollClicked(bool UpDown) {
    const short top = printers_->CurrentTopLine();
    // After the move, a chosen printer is marked again at its new visible row, or unmarked if it
    // scrolled out of view. The arrows are then set by the same rule as on the first tick.
    printers_->setCurrentTopLine(short(UpDown ? top - ScrollStep : top + ScrollStep));
    if (chosenLine_ > 0) MarkChosenPrinter();
    scroll_->setUpActive(printers_->CurrentTopLine() > 1);
    scroll_->setDownActive(printers_->CurrentTopLine() + printers_->NoLines() <= printers_->TotalLines());
}

void frmPrintSettings::Save() {
    save_->setStatus(UcButton::Look::Standard);
    mdlPrint::PrinterAndMargins values;
    // While chosenLine_ is 0 (no printers, or before the first tick), Printer keeps the value that
    // PrinterAndMargins starts with.
    if (chosenLine_ > 0) values.Printer = printers_->Line(short(chosenLine_));
    values.TopMargin = MarginValue(margins_[TopMargin]->Text());
    values.RightMargin = MarginValue(margins_[RightMargin]->Text());
    values.BottomMargin = MarginValue(margins_[BottomMargin]->Text());
    values.LeftMargin = MarginValue(margins_[LeftMargin]->Text());
    // An empty text means the values were stored; any other text is the reason shown to the
    // learner.
    const QString notSaved = mdlPrint::setPrinterAndMargins(values);
    if (!notSaved.isEmpty()) {
        // The learner's choices stay on the screen: they can mend the cause told and press OK again, or cancel.
        mdlCommon::ShowMessage(this, notSaved);
        return;
    }
    mdlCommon::TellSettingsSaved(this);
    accept();
}

void frmPrintSettings::setTitle(const QString& Title) { header_->setCaption(Title); }

// Resets the look of the header, the two buttons and the printer list. The paper options and the
// margin boxes are left as they are.
void frmPrintSettings::CleanControls() {
    header_->Clean();
    save_->Clean();
    cancel_->Clean();
    printers_->Clean(false);
}

void frmPrintSettings::paintEvent(QPaintEvent* event) {
    BorderlessDialog::paintEvent(event);
    QPainter painter(this);
    painter.setPen(BgrColor(Palette::Grey));
    // shape1_ stays an invalid rectangle until Form_Load sets it. It is shrunk by one because
    // drawRect with a one-pixel pen covers width plus one, which keeps the outline within shape1_.
    if (shape1_.isValid()) painter.drawRect(shape1_.adjusted(0, 0, -1, -1));
}

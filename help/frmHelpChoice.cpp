/*
 * Builds the help-topic chooser for one help unit, fills it from the Units and Exercises tables,
 * and sends a picked topic to the help viewer that is open. Choose is what the viewer's link runs
 * once Install has registered it: it creates the chooser, calls setTitle, then runs it modally.
 * setTitle arms a one-shot 100 ms timer so that Timer1_Timer can recheck the down arrow after the
 * dialog is shown; scrollCheckPending_ gates that check. A click or Return on a row looks its
 * title up again for the help number, hides the chooser, reloads the viewer and closes as
 * accepted.
 */
#include "help/frmHelpChoice.h"

#include <QPainter>
#include <QTimer>

#include "app/OwnedDialog.h"
#include "app/RecordLookup.h"
#include "common/DoEvents.h"
#include "common/mdlError.h"
#include "controls/LabelText.h"
#include "controls/Palette.h"
#include "controls/UcButton.h"
#include "controls/UcMultiLineSmall.h"
#include "controls/UcScrollbar.h"
#include "controls/UcStdHeader.h"
#include "help/frmExtendedHelp.h"
#include "help/mdlHelp.h"
#include "platform/Colour.h"

using platform::BgrColor;

namespace {

// Width in pixels for resize; SetUp converts it with TwipsX for the header width and for centring
// OK.
constexpr int ChoiceWindowWidth = 450 + 87;
constexpr int ChoiceWindowHeight = 331;
constexpr int ListLeft = 29;
constexpr int ListTop = 58;
// Ten visible rows; the arrow logic compares this with the list's total line count.
constexpr short ListRows = 10;
constexpr int ScrollStep = 3;

// Both drawn above the list and used as the list's accessible name, so the two always read the
// same.
const QString Prompt = QStringLiteral("Please click on to the help file you would like to see");

// A unit number is bound as a number when it reads as one, so that it compares with the numeric column.
QVariant UnitParam(const QString& unit) {
    bool ok = false;
    // trimmed() lets " 7 " bind as the integer 7; toInt fails on "7a" or "", which then bind
    // unchanged as text.
    const int number = unit.trimmed().toInt(&ok);
    return ok ? QVariant(number) : QVariant(unit);
}

} // namespace

frmHelpChoice::frmHelpChoice(QWidget* parent) : BorderlessDialog(parent, QStringLiteral("frmHelpChoice")) {
    setWindowTitle(QStringLiteral("Tolvane- Choose the Help you like"));
    header_ = new UcStdHeader(this);
    header_->setObjectName(QStringLiteral("UcHeader"));
    list_ = new UcMultiLineSmall(this);
    list_->setObjectName(QStringLiteral("UcPrinters"));
    list_->setAccessibleName(Prompt);
    bar_ = new UcScrollbar(this);
    bar_->setObjectName(QStringLiteral("PrinterScroll"));
    cancel_ = new UcButton(this);
    cancel_->setObjectName(QStringLiteral("cmdCancel"));
    timer1_ = new QTimer(this);
    // Single-shot, so each setTitle gives one check.
    timer1_->setSingleShot(true);

    header_->MoveWindowOnDrag();
    // The close picture and OK both reject, so neither counts as a choice and setAll is skipped.
    connect(header_, &UcStdHeader::CancelClick, this, &QDialog::reject);
    connect(cancel_, &UcButton::ClickButton, this, &QDialog::reject);
    connect(timer1_, &QTimer::timeout, this, &frmHelpChoice::Timer1_Timer);
    connect(bar_, &UcScrollbar::Click, this, &frmHelpChoice::PrinterScroll_Click);
    connect(list_, &UcMultiLineSmall::Click, this, &frmHelpChoice::UcPrinters_Click);
    connect(list_, &UcMultiLineSmall::ReturnKey, this, &frmHelpChoice::UcPrinters_Click);
    // Scrolling by key goes through the bar's handler, so the arrows' states follow it the same
    // way.
    connect(list_, &UcMultiLineSmall::ScrollByKey, this, &frmHelpChoice::PrinterScroll_Click);

    // SetUp runs only after every child exists, since it reads bar_'s width and cancel_'s size.
    mdlError::GuardedLoad(objectName(), [this] { SetUp(); });
}

void frmHelpChoice::SetUp() {
    resize(ChoiceWindowWidth, ChoiceWindowHeight);
    header_->Move(TwipsX(1), TwipsY(1));
    header_->setWidth(TwipsX(ChoiceWindowWidth));
    header_->setCaption({});

    // The list spans the width between two 29 px margins, less the bar; the bar then sits at its
    // right edge, one twip to the left.
    list_->setWidth(TwipsX(ChoiceWindowWidth - 2 * ListLeft) - bar_->Width());
    list_->Move(TwipsX(ListLeft), TwipsY(ListTop));
    list_->setNoLines(ListRows);
    list_->setEnableLockedLine(true);

    bar_->Move(list_->Left() + list_->Width() - TwipsX(1), list_->Top());
    bar_->setHeight(list_->Height());

    const QFont font = VerdanaFont();
    const int promptHeight = QFontMetrics(font).height();
    // The prompt is one font line high, 2 px above the list and 1 px wider than its text.
    lbl1_ = QRect(list_->x(), list_->y() - promptHeight - 2, TextWidth(font, Prompt) + 1, promptHeight);

    cancel_->setCaption(QStringLiteral("OK"));
    // OK is centred horizontally with 10 px left below it.
    cancel_->Move(TwipsX((ChoiceWindowWidth - cancel_->width()) / 2),
                  TwipsY(ChoiceWindowHeight - 10 - cancel_->height()));
    cancel_->setEnabled(true);
    cancel_->setStatus(UcButton::Look::Standard);
    scrollCheckPending_ = false;
}

void frmHelpChoice::Choose(const QString& unit, const QString& ID) {
    OwnedDialog<frmHelpChoice> chooser;
    chooser->setTitle(unit, ID);
    // setAll runs only on an accepted close, which UcPrinters_Click gives even after a reported
    // failure.
    if (chooser.exec()) {
        chooser->setAll();
    }
}

// The previous opener that SetTopicChooser returns is dropped.
void frmHelpChoice::Install() { frmExtendedHelp::SetTopicChooser(&frmHelpChoice::Choose); }

void frmHelpChoice::setTitle(const QString& unit, const QString& /*ID*/) {
    // One parameter list serves both queries, so the unit binds the same way in each.
    const QVariantList params{UnitParam(unit)};
    const QString title = mdlMenu::GetField(QStringLiteral("SELECT * FROM Units WHERE Theme = 'HELP' AND UnitID = ?;"),
                                            QStringLiteral("Description_1"), true, params)
                              .toString();
    header_->setCaption(QStringLiteral("Help Files for ") + title);
    // The rows are the unit's Description_1 values, which UcPrinters_Click later matches to find
    // the help number.
    list_->setLines(mdlMenu::GetField(
        QStringLiteral("SELECT * FROM Exercises WHERE Theme = 'HELP' AND UnitID = ? ORDER BY Description_1;"),
        QStringLiteral("Description_1"), false, params));
    // Showing the chooser makes both arrows inactive again; the tick after the show puts the down arrow
    // right for a list that overflows.
    bar_->setDownActive(true);
    // Timer1_Timer returns at once unless this is set.
    scrollCheckPending_ = true;
    timer1_->start(100);
}

void frmHelpChoice::Timer1_Timer() {
    if (!scrollCheckPending_) {
        return;
    }
    // With 10 rows and 14 topics this holds; with 10 or fewer topics the arrow is left as the show
    // left it.
    if (list_->NoLines() < list_->TotalLines()) {
        bar_->setDownActive(true);
        DoEvents();
    }
    scrollCheckPending_ = false;
    timer1_->stop();
}

void frmHelpChoice::PrinterScroll_Click(bool UpDown) {
    list_->setCurrentTopLine(short(list_->CurrentTopLine() + (UpDown ? -ScrollStep : ScrollStep)));
    bar_->setUpActive(list_->CurrentTopLine() > 1);
    bar_->setDownActive(list_->CurrentTopLine() + list_->NoLines() <= list_->TotalLines());
}

void frmHelpChoice::UcPrinters_Click(short /*lclIndex*/, const QString& Caption) {
    // step marks the stage reached for the error report: 100 before the lookup, 102 during it, 104
    // the hide, 106 the viewer load.
    int step = 100;
    try {
        // The title goes in as a LIKE pattern; an apostrophe becomes the single-character wildcard.
        QString title = Caption;
        title.replace(QLatin1Char('\''), QLatin1Char('_'));
        step = 102;
        const QVariant number =
            mdlMenu::GetField(QStringLiteral("SELECT * FROM Exercises WHERE Theme = 'HELP' AND Description_1 LIKE ?;"),
                              QStringLiteral("Help_ID"), true, {title});
        step = 104;
        hide();
        step = 106;
        const short helpNumber = mdlHelp::ToHelpNumber(number);
        // With no viewer loaded the choice is dropped and the chooser still closes.
        if (frmExtendedHelp* viewer = frmExtendedHelp::OpenViewer()) {
            viewer->LoadHelp(QString::number(helpNumber));
        }
    } catch (...) {
        // Any exception, LoadHelp's AppError included, is reported with its step; the chooser then
        // closes as accepted anyway.
        mdlError::ReportError(QStringLiteral("Tolvane.frmHelpChoice.UcPrinters_Click"), mdlError::LineDetail(step));
    }
    done(Accepted);
}

void frmHelpChoice::paintEvent(QPaintEvent* event) {
    // The base paints first, so the prompt is drawn over it in navy Verdana inside lbl1_.
    BorderlessDialog::paintEvent(event);
    QPainter painter(this);
    const QFont font = VerdanaFont();
    painter.setFont(font);

    DrawLabel(painter, lbl1_, Prompt, BgrColor(Palette::Navy));
}

// Header, list and OK are cleaned; the scrollbar is not.
void frmHelpChoice::CleanControls() {
    header_->Clean();
    list_->Clean();
    cancel_->Clean();
}

/*
 * Builds the frame that the user dialogs share. The constructor makes the header and the two
 * buttons. A subclass then calls AddField once for each field, may call AddLanguageChoices below
 * them, and calls PlaceButtons last, which sets the dialog's final height. Tab order is chained as
 * each control is added, so the order of these calls is the tab order. The selected language lives
 * in selectedIndex_ and selectedCaption_, with the selected button locked, and paintEvent draws
 * the navy frame only once AddLanguageChoices has set shpFrame_.
 */
#include "app/UserDialog.h"

#include <QLabel>
#include <QPainter>

#include "app/mdlCommon.h"
#include "app/mdlDictionary.h"
#include "controls/DesignArea.h"
#include "controls/LabelText.h"
#include "controls/Palette.h"
#include "controls/UcButton.h"
#include "controls/UcRadioButton.h"
#include "controls/UcStdHeader.h"
#include "controls/UcTextField.h"
#include "platform/Colour.h"

using platform::BgrColor;

namespace {

constexpr int DialogWidth = DesignArea::SmallDialogWidth;
constexpr double ColumnLeft = DesignArea::SmallDialogColumnLeft;
constexpr double ColumnWidth = DesignArea::SmallDialogColumnWidth;
// The top of field n is FieldPitch * (n + 0.9), so field 0 starts at 43.2 and field 2 at 139.2;
// FieldBottom uses the same formula.
constexpr double FieldPitch = 48;
constexpr double RowPitch = 30;
// The frame's height is fixed, not measured, so it has to hold all the rows of choices:
// AddLanguageChoices(72) gives a frame from 67 to 187.
constexpr double FrameHeight = 120;

} // namespace

UserDialog::UserDialog(QWidget* parent, const QString& name, const QString& windowTitle, const QString& headerCaption,
                       int startHeight)
    : BorderlessDialog(parent, name),
      header_(new UcStdHeader(this)),
      save_(new UcButton(this)),
      cancel_(new UcButton(this)) {
    header_->setObjectName(QStringLiteral("UcHeader"));
    save_->setObjectName(QStringLiteral("cmdSave"));
    cancel_->setObjectName(QStringLiteral("cmdCancel"));
    setWindowTitle(windowTitle);
    DrawTitleRule();
    resize(DialogWidth, startHeight);

    // The header is placed one unit in from the top left and is two units narrower than the
    // dialog.
    header_->Move(TwipsX(1), TwipsY(1));
    header_->setWidth(TwipsX(width() - 2));
    header_->setCaption(headerCaption);

    // Save is pure virtual; the lambda calls it when the button is clicked, after the subclass is
    // fully built, so the call reaches the subclass's override.
    connect(save_, &UcButton::ClickButton, this, [this] { Save(); });
    connect(cancel_, &UcButton::ClickButton, this, &QDialog::reject);
    connect(header_, &UcStdHeader::CancelClick, this, &QDialog::reject);
}

UcTextField* UserDialog::AddField(const QString& caption, bool password) {
    const int index = int(fields_.size());
    auto* field = new UcTextField(this);
    field->setObjectName(QStringLiteral("txtUserProperties(%1)").arg(index));
    // For index 1 the top is 48 × 1.9 = 91.2.
    field->Move(TwipsX(ColumnLeft), TwipsY(FieldPitch * (index + 0.9)));
    field->setWidth(TwipsX(ColumnWidth));
    field->setCaption(caption);
    field->setPassword(password);
    // The first field has no earlier field to follow in the tab chain.
    if (index > 0) {
        setTabOrder(fields_.back(), field);
    }
    fields_.push_back(field);
    return field;
}

double UserDialog::FieldBottom(int index) const {
    return FieldPitch * (index + 0.9) + txtUserProperties(index)->height();
}

double UserDialog::AddLanguageChoices(double firstRowTop) {
    const std::vector<mdlDictionary::LanguageChoice>& choices = mdlDictionary::LanguageChoices();
    for (int i = 0; i < int(choices.size()); ++i) {
        auto* choice = new UcRadioButton(this);
        choice->setObjectName(QStringLiteral("UcLang(%1)").arg(i));
        // Even indexes go in the left column (x 66) and odd ones in the right (x 203), two per
        // row; choice 3, for example, sits at x 203 in row 1, 30 below firstRowTop.
        choice->Move(TwipsX(i % 2 == 0 ? 66 : 203), TwipsY(firstRowTop + RowPitch * (i / 2)));
        choice->setCaption(choices[std::size_t(i)].Caption);
        connect(choice, &UcRadioButton::Click, this,
                [this, i](const QString& Caption) { LanguageClicked(i, Caption); });
        // Tab reaches the choices after the fields; the arrows move among them.
        choice->setFocusPolicy(Qt::TabFocus);
        // The first choice follows the last field in the tab chain, or starts the chain when there
        // are no fields; each later choice follows the one before it.
        if (QWidget* previous = languages_.empty() ? LastField() : languages_.back()) {
            setTabOrder(previous, choice);
        }
        languages_.push_back(choice);
    }

    // The frame starts 5 above the first row, and the heading starts 24 above it, so the heading
    // overlaps the frame's top edge.
    const double frameTop = firstRowTop - 5;
    shpFrame_ = QRect(int(ColumnLeft), qRound(frameTop), int(ColumnWidth), int(FrameHeight));

    lblLang_ = new QLabel(QStringLiteral("Your preferred language"), this);
    lblLang_->setObjectName(QStringLiteral("lblLang"));
    lblLang_->setGeometry(int(ColumnLeft), qRound(firstRowTop - 24), int(ColumnWidth), 33);
    lblLang_->setFont(VerdanaFont());
    lblLang_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblLang_->setWordWrap(true);
    SetTextColour(lblLang_, Palette::Navy);
    // A move over the heading is a move over the dialog's background.
    lblLang_->setAttribute(Qt::WA_TransparentForMouseEvents);
    for (UcRadioButton* choice : languages_) choice->setGroupLabel(lblLang_);
    return frameTop + FrameHeight;
}

// The index must be valid, because UcLang uses at(). The button selected before is neither
// unlocked nor cleaned here.
void UserDialog::SelectLanguage(int index) {
    UcRadioButton* choice = UcLang(index);
    choice->setLocked(true);
    choice->Highlight();
    choice->Clean();
    selectedIndex_ = index;
    selectedCaption_ = choice->Caption();
}

void UserDialog::LanguageClicked(int index, const QString& caption) {
    // A click on the choice that is already selected changes nothing. Any other click unlocks and
    // cleans the old choice, and the clicked button handles its own look.
    if (index == selectedIndex_) {
        return;
    }
    UcRadioButton* previous = UcLang(selectedIndex_);
    previous->setLocked(false);
    previous->Clean();
    selectedIndex_ = index;
    selectedCaption_ = caption;
}

QWidget* UserDialog::LastField() const { return fields_.empty() ? nullptr : fields_.back(); }

void UserDialog::PlaceButtons(double top) {
    // "Save" follows the last choice, or the last field when there are no choices, and "Cancel"
    // follows "Save".
    if (QWidget* previous = languages_.empty() ? LastField() : languages_.back()) {
        setTabOrder(previous, save_);
    }
    setTabOrder(save_, cancel_);
    save_->Move(TwipsX(ColumnLeft), TwipsY(top));
    save_->setCaption(QStringLiteral("Save"));
    save_->setEnabled(true);
    save_->setStatus(UcButton::Look::Standard);
    // "Cancel" is mirrored against "Save": its right edge lies ColumnLeft from the dialog's right
    // edge.
    cancel_->Move(TwipsX(DialogWidth - ColumnLeft - cancel_->width()), TwipsY(top));
    cancel_->setCaption(QStringLiteral("Cancel"));
    cancel_->setEnabled(true);
    cancel_->setStatus(UcButton::Look::Standard);
    resize(DialogWidth, qRound(top + save_->height() + 24));
}

void UserDialog::Tell(const QString& message) { mdlCommon::ShowMessage(this, message); }

void UserDialog::CleanControls() {
    header_->Clean();
    save_->Clean();
    cancel_->Clean();
    for (UcRadioButton* choice : languages_) {
        choice->Clean();
    }
}

void UserDialog::paintEvent(QPaintEvent* event) {
    BorderlessDialog::paintEvent(event);
    // A default QRect is invalid, so a dialog that never called AddLanguageChoices draws no frame.
    if (shpFrame_.isValid()) {
        QPainter painter(this);
        painter.setPen(BgrColor(Palette::Navy));
        // The rectangle is shrunk by one pixel so that a one-pixel pen covers exactly shpFrame_'s
        // width and height.
        painter.drawRect(shpFrame_.adjusted(0, 0, -1, -1));
    }
}

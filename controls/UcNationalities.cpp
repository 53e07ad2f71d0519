/*
 * One row of a three-column table built on TypedAnswerItem. The base's adopted answer box is
 * column 2, and column 3 has its own box that this class's event filter watches. Each box sits in
 * its own container widget, so the header look can disable the containers while the boxes keep
 * navy on white. Each box is checked leniently through CheckAnswer, and the row is right only when
 * both match. ShowLayout places the columns and reapplies the header look, which setIsHeader also
 * sets.
 */
#include "controls/UcNationalities.h"

#include "common/CheckAnswer.h"
#include "controls/ControlFactory.h"
#include "controls/Palette.h"
#include "controls/models/AnswerKeys.h"
#include "platform/Colour.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QStringList>

using namespace mdlCommonObjects;
using platform::BgrColor;

namespace {

const ControlRegistration<UcNationalities> UcNationalitiesRegistration("UcNationalities");

constexpr ItemCheckCycle::Rules NationalityRules{};

// The strip behind column 2's container, which PaintOver fills white.
const QRect MiddleBack(219, 1, 193, 22);

// Each column's box stands in its own container.
constexpr TypedAnswerItem::RowPlaces NationalityPlaces{
    .promptBack = QRect(30, 1, 188, 22), .prompt = QRect(32, 3, 185, 19), .answerBack = QRect(413, 1, 190, 22)};

bool Matches(const QString& Typed, const QString& Solution) {
    return CheckAnswer(Typed, Solution, kCommaSeparator, kAlternativeSeparator, CompareMode::Lenient, AfterGap{});
}

} // namespace

// The header look disables the box's container; the box keeps its navy on white then.
QLineEdit* UcNationalities::NewColumnBox(QWidget* frame) {
    // Overrides only the disabled text and base colours, so an enabled box keeps its normal
    // palette.
    QLineEdit* box = NewAnswerLine(frame);
    QPalette colours = box->palette();
    colours.setColor(QPalette::Disabled, QPalette::Text, BgrColor(Palette::Navy));
    colours.setColor(QPalette::Disabled, QPalette::Base, BgrColor(Palette::White));
    box->setPalette(colours);
    return box;
}

// Members are set in declaration order: frame3_, txtSolution2_, frame2_, txtSolution_. Each frame
// therefore exists before its box is created, and reordering those declarations would hand
// NewColumnBox an unset frame.
UcNationalities::UcNationalities(QWidget* parent)
    : TypedAnswerItem(QSize(632, 24), QRect(604, 1, 27, 22), 0, NationalityRules, parent),
      frame3_(new QWidget(this)),
      txtSolution2_(NewColumnBox(frame3_)),
      frame2_(new QWidget(this)),
      txtSolution_(NewColumnBox(frame2_)) {
    frame3_->setObjectName(QStringLiteral("frame3"));
    frame2_->setObjectName(QStringLiteral("frame2"));
    // Column 2 becomes the base class's answer box, while column 3 is watched by this object's
    // eventFilter.
    AdoptAnswerBox(txtSolution2_);
    txtSolution_->installEventFilter(this);
    // Tab runs from column 2 to column 3.
    setTabOrder(txtSolution2_, txtSolution_);
}

std::optional<QString> UcNationalities::Heading() const {
    if (!isHeader_) return std::nullopt;
    // With question text "Country" and titles "Nationality" and "Language", the result is
    // "Country, Nationality, Language".
    return QStringList{ReadQuestion(), txtSolution2_->text(), txtSolution_->text()}.join(QStringLiteral(", "));
}

void UcNationalities::setIsHeader(bool IsHeader) {
    isHeader_ = IsHeader;
    if (IsHeader) {
        // Titles are copied only when turning the header on; turning it off keeps the box texts.
        ShowText(txtSolution_, Solution());
        ShowText(txtSolution2_, solution2_);
    }
    frame2_->setEnabled(!IsHeader);
    frame3_->setEnabled(!IsHeader);
    ShowHeaderLook(IsHeader);
}

// The light grey blocks over the number and the status cell. They stay in front of the status cell, so a
// header row never shows its "?".
void UcNationalities::ShowHeaderLook(bool Header) {
    // SwitchNumberBox runs only when the look actually changes, whereas the status cover is
    // written every time.
    if (Header != headerLookShown_) {
        SwitchNumberBox(Header);
        headerLookShown_ = Header;
    }
    setStatusCovered(Header);
}

void UcNationalities::Clean() {
    // This class's own fields are emptied before the base Clean runs.
    setSolution(QString());
    setPresent(QString());
    setReference(QString());
    TypedAnswerItem::Clean();
}

void UcNationalities::NameOtherBoxes(const QString& Name) {
    txtSolution2_->setAccessibleName(Name + QStringLiteral(", answer 1"));
    txtSolution_->setAccessibleName(Name + QStringLiteral(", answer 2"));
}

void UcNationalities::ClearBox() {
    txtSolution2_->clear();
    txtSolution_->clear();
}

void UcNationalities::ShowLayout() {
    ShowRow(NationalityPlaces);
    // Resetting the flag makes a header row switch its number box again after ShowRow has placed
    // the row.
    headerLookShown_ = false;
    // Each frame sits 2 pixels inside its back, for example column 2's at x 221 inside MiddleBack
    // at 219, and each box fills its frame.
    frame3_->setGeometry(221, 3, 191, 19);
    txtSolution2_->setGeometry(0, 0, 191, 19);
    frame2_->setGeometry(415, 3, 185, 19);
    txtSolution_->setGeometry(0, 0, 185, 19);
    ShowHeaderLook(isHeader_);
}

bool UcNationalities::Column2IsRight() const { return Matches(txtSolution2_->text(), solution2_); }

bool UcNationalities::AnswerIsRight() {
    const bool column2 = Column2IsRight();
    const bool column3 = Matches(txtSolution_->text(), Solution());
    return column2 && column3;
}

void UcNationalities::setBoxText(const QString& Text) {
    // Column 2 always shows its own fitted solution, whatever Text holds.
    ShowText(txtSolution2_, SolutionToFit(txtSolution2_, solution2_));
    ShowText(txtSolution_, Text);
}

QString UcNationalities::RevealedText() const { return SolutionToFit(txtSolution_, Solution()); }

void UcNationalities::AnsweredRight(ItemState) { setBoxText(RevealedText()); }

void UcNationalities::SelectBoxText() {
    // Column 2 takes the focus unless it is right; only then does column 3 take it.
    QLineEdit* box = Column2IsRight() ? txtSolution_ : txtSolution2_;
    box->setFocus();
    box->setSelection(0, int(box->text().size()));
}

void UcNationalities::setBoxOpen(bool Open) {
    txtSolution2_->setReadOnly(!Open);
    txtSolution_->setReadOnly(!Open);
}

bool UcNationalities::BoxKey(const QKeyEvent& key) {
    if (!IsCheckKey(key)) {
        return false;
    }
    // A check key in column 2 moves to an empty column 3 instead of checking.
    if (txtSolution_->text().isEmpty()) {
        txtSolution_->setFocus();
    } else {
        check(ItemCheckCycle::Mode::Check);
    }
    return true;
}

bool UcNationalities::eventFilter(QObject* watched, QEvent* event) {
    // A header takes no keys, not even one sent straight to a box.
    if (isHeader_ && event->type() == QEvent::KeyPress && (watched == txtSolution_ || watched == txtSolution2_)) {
        return true;
    }
    if (watched == txtSolution_) {
        // In column 3, a check key always checks the row.
        if (event->type() == QEvent::KeyPress && IsCheckKey(*static_cast<QKeyEvent*>(event))) {
            check(ItemCheckCycle::Mode::Check);
            return true;
        }
        if (event->type() == QEvent::FocusIn) {
            // Column 3 reports its focus here through BoxFocused.
            BoxFocused();
        }
    }
    // All other events, including those for column 2, go on to the base filter.
    return TypedAnswerItem::eventFilter(watched, event);
}

void UcNationalities::PaintOver(QPainter& painter) { painter.fillRect(MiddleBack, BgrColor(Palette::White)); }

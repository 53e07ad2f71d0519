/*
 * Builds the four-option item from a large header and four radio buttons and hands both to
 * ChoiceItem, which runs the choosing and checking. Here the item is only sized, and the number,
 * question and exam mode are forwarded to the header.
 */
#include "controls/Uc4Choice.h"

#include "controls/ControlFactory.h"
#include "controls/Uc2LineHeader.h"
#include "controls/UcRadioButton.h"

namespace {

const ControlRegistration<Uc4Choice> Uc4ChoiceRegistration("Uc4Choice");

// The options stand below the header, this far from its bottom edge and from the item's left edge.
constexpr int OptionGap = 4;
constexpr int OptionIndent = 28;
constexpr int OptionHeight = 24;
constexpr int HeaderGap = 6;

} // namespace

Uc4Choice::Uc4Choice(QWidget* parent)
    : ChoiceItem(ChoiceItemModel::Rules{}, parent), UcQuestion_(new Uc2LineHeader(this)) {
    const int width = UcQuestion_->width();
    const int headerHeight = UcQuestion_->height();
    // With the 40-px header this gives 40 + 6 + 24 = 70 px of height, at the header's width of
    // 643.
    FixSize(QSize(width, headerHeight + HeaderGap + OptionHeight));
    // The option row starts at x 28 and y 44 (40 + 4), is 615 px wide and ends at y 68, inside the
    // 70-px item.
    Adopt(UcQuestion_,
          {new UcRadioButton(this), new UcRadioButton(this), new UcRadioButton(this), new UcRadioButton(this)},
          QRect(OptionIndent, headerHeight + OptionGap, width - OptionIndent, OptionHeight));
}

short Uc4Choice::Number() const { return short(UcQuestion_->Number().toInt()); }

void Uc4Choice::setNumber(short Number) { UcQuestion_->setNumber(QString::number(Number)); }

QString Uc4Choice::Question() const { return UcQuestion_->Question(); }

void Uc4Choice::setQuestion(const QString& Question) { UcQuestion_->setQuestion(Question); }

void Uc4Choice::setIsInExamMode(bool IsInExamMode) {
    setExamMode(IsInExamMode);
    UcQuestion_->setExamMode(IsInExamMode);
}

/*
 * A one-line typed-answer item built on TypedAnswerItem: the answer line sits inside its own
 * container widget frame1_, so enabling, disabling and placing the container govern the box. Given
 * text is shown formatted with the current Terminator. The check passes the typed text, the
 * solution, that terminator and the alternative separator to CheckAnswer in lenient mode. The
 * solution can be revealed only from the Open or Wrong picture.
 */
#include "controls/UcSingleLine.h"

#include "common/CheckAnswer.h"
#include "common/FormatSolution.h"
#include "controls/ControlFactory.h"

#include <QLineEdit>

using namespace mdlCommonObjects;

namespace {

const ControlRegistration<UcSingleLine> UcSingleLineRegistration("UcSingleLine");

constexpr ItemCheckCycle::Rules SingleLineRules{
    .RaisesAgainWhenCorrected = true, .WhiteWhenSolved = true, .SelectsWrongAnswer = false};

// The box frame starts 2 px right of and 3 px below the prompt back, at 30,1 and 573 x 22.
const QRect Frame(32, 4, 571, 19);

// The box stands in its own container at Frame.
constexpr TypedAnswerItem::RowPlaces SingleLinePlaces{.promptBack = QRect(30, 1, 573, 22)};

} // namespace

// frame1_ is declared before txtPresent_, so it already exists when AdoptAnswerLine receives it.
UcSingleLine::UcSingleLine(QWidget* parent)
    : TypedAnswerItem(QSize(632, 24), QRect(604, 1, 27, 22), 0, SingleLineRules, parent),
      frame1_(new QWidget(this)),
      txtPresent_(AdoptAnswerLine(frame1_)) {
    frame1_->setObjectName(QStringLiteral("frame1"));
}

// Disabling frame1_ also disables the line edit inside it, so a header takes no input.
void UcSingleLine::setIsHeader(bool IsHeader) {
    isHeader_ = IsHeader;
    SwitchNumberBox(IsHeader);
    frame1_->setEnabled(!IsHeader);
}

// An empty terminator falls back to kCommaSeparator.
QString UcSingleLine::Terminator() const { return terminator_.isEmpty() ? QString(kCommaSeparator) : terminator_; }

// ShowLayout uncovers the status cell whatever examMode_ holds, so the cover stays only if
// ExamMode is written after the show.
void UcSingleLine::setExamMode(bool ExamMode) {
    examMode_ = ExamMode;
    setStatusCovered(ExamMode);
}

void UcSingleLine::ShowGiven(const QString& Text) { setBoxText(FormatSolution(Text, Terminator())); }

bool UcSingleLine::Enable() const { return frame1_->isEnabled(); }

void UcSingleLine::setEnable(bool Enable) { frame1_->setEnabled(Enable); }

// The line edit fills frame1_ from its own origin, 571 x 19.
void UcSingleLine::ShowLayout() {
    ShowRow(SingleLinePlaces);
    frame1_->setGeometry(Frame);
    txtPresent_->setGeometry(0, 0, Frame.width(), Frame.height());
    setStatusCovered(false);
}

bool UcSingleLine::AnswerIsRight() {
    return CheckAnswer(BoxText(), Solution(), Terminator(), kAlternativeSeparator, CompareMode::Lenient,
                       AfterGapIn(Question()));
}

QString UcSingleLine::RevealedText() const { return FormatSolution(Solution(), Terminator()); }

// Any other picture does not reveal.
bool UcSingleLine::RevealsFrom(ItemState picture) const {
    return picture == ItemState::Open || picture == ItemState::Wrong;
}

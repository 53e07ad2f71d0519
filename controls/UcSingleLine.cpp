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

const QRect Frame(32, 4, 571, 19);

} // namespace

UcSingleLine::UcSingleLine(QWidget* parent)
    : TypedAnswerItem(QSize(632, 24), QRect(604, 1, 27, 22), 0, SingleLineRules, parent), frame1_(new QWidget(this)),
      txtPresent_(NewAnswerLine(frame1_)) {
    frame1_->setObjectName(QStringLiteral("frame1"));
    AdoptAnswerBox(txtPresent_);
}

void UcSingleLine::setIsHeader(bool IsHeader) {
    isHeader_ = IsHeader;
    SwitchNumberBox(IsHeader);
    frame1_->setEnabled(!IsHeader);
}

QString UcSingleLine::Terminator() const { return terminator_.isEmpty() ? QString(kCommaSeparator) : terminator_; }

void UcSingleLine::setExamMode(bool ExamMode) {
    examMode_ = ExamMode;
    setStatusCovered(ExamMode);
}

void UcSingleLine::setNumber(short Number) {
    number_ = Number;
    ShowNumber(QString::number(Number));
}

void UcSingleLine::setQuestion(const QString& Question) {
    question_ = Question;
    setBoxText(FormatSolution(Question, Terminator()));
}

bool UcSingleLine::Enable() const { return frame1_->isEnabled(); }

void UcSingleLine::setEnable(bool Enable) { frame1_->setEnabled(Enable); }

void UcSingleLine::Clean() {
    ShowOpen();
    setCounted(false);
    txtPresent_->clear();
}

void UcSingleLine::ShowLayout() {
    ShowOpen();
    PlaceNumberBox(QRect(1, 1, 28, 22), QRect(1, 3, 28, 19));
    look_.promptBack = QRect(30, 1, 573, 22);
    frame1_->setGeometry(Frame);
    txtPresent_->setGeometry(0, 0, Frame.width(), Frame.height());
    setStatusCovered(false);
    update();
}

bool UcSingleLine::AnswerIsRight() {
    return CheckAnswer(BoxText(), Solution(), Terminator(), kAlternativeSeparator, CompareMode::Lenient);
}

QString UcSingleLine::RevealedText() const { return FormatSolution(Solution(), Terminator()); }

bool UcSingleLine::RevealsFrom(ItemState picture) const {
    return picture == ItemState::Open || picture == ItemState::Wrong;
}

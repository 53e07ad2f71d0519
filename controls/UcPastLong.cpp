#include "controls/UcPastLong.h"

#include "common/CheckAnswer.h"
#include "common/FormatSolution.h"
#include "controls/AnswerKeys.h"
#include "controls/ControlFactory.h"
#include "controls/LabelText.h"
#include "controls/Palette.h"
#include "controls/TypedAnswer.h"
#include "platform/Colour.h"

#include <QPlainTextEdit>

using namespace mdlCommonObjects;
using platform::BgrColor;

namespace {

const ControlRegistration<UcPastLong> UcPastLongRegistration("UcPastLong");

constexpr ItemCheckCycle::Rules Rules{
    .RaisesAgainWhenCorrected = true, .WhiteWhenSolved = true, .SelectsWrongAnswer = false};

// Two lines of the box's text fit between its top and bottom.
constexpr qreal BoxTextMargin = 1;

} // namespace

UcPastLong::UcPastLong(QWidget* parent)
    : TypedAnswerItem(QSize(632, 40), QRect(604, 1, 27, 38), 0, Rules, parent),
      txtSolution_(new QPlainTextEdit(this)) {
    txtSolution_->setFrameShape(QFrame::NoFrame);
    txtSolution_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtSolution_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtSolution_->setTabChangesFocus(true);
    txtSolution_->document()->setDocumentMargin(BoxTextMargin);
    txtSolution_->setFont(VerdanaFont());
    QPalette colours = txtSolution_->palette();
    colours.setColor(QPalette::Text, BgrColor(Palette::Navy));
    colours.setColor(QPalette::Base, BgrColor(Palette::White));
    txtSolution_->setPalette(colours);
    AdoptAnswerBox(txtSolution_);
}

void UcPastLong::setNumber(short Number) {
    number_ = Number;
    ShowNumber(QString::number(Number));
}

void UcPastLong::setQuestion(const QString& Question) {
    question_ = Question;
    ShowPrompt(Question);
}

void UcPastLong::Clean() {
    ShowOpen();
    txtSolution_->clear();
    setCounted(false);
    ShowPrompt(QString());
}

void UcPastLong::ShowLayout() {
    ShowOpen();
    PlaceNumberBox(QRect(1, 1, 28, 38), QRect(1, 3, 28, 35));
    look_.promptBack = QRect(30, 1, 402, 38);
    look_.prompt = QRect(32, 3, 400, 35);
    look_.answerBack = QRect(433, 1, 170, 38);
    txtSolution_->setGeometry(435, 3, 168, 35);
    update();
}

QString UcPastLong::BoxText() const { return txtSolution_->toPlainText(); }

void UcPastLong::setBoxText(const QString& Text) { txtSolution_->setPlainText(Text); }

bool UcPastLong::BoxKey(const QKeyEvent& key) {
    // Once right, the box is an ordinary multi-line box: Enter breaks the line.
    if (IsCheckKey(key) && RightPictureShows()) {
        return false;
    }
    return TypedAnswerItem::BoxKey(key);
}

bool UcPastLong::AnswerIsRight() {
    QString answer = TypedAnswer::NoWordAnswer(BoxText(), true);
    if (removePunctuationAtEnd_) {
        answer = TypedAnswer::WithoutFinalMark(answer);
    }
    return CheckAnswer(answer, Solution(), kCommaSeparator, kAlternativeSeparator, CompareMode::Lenient);
}

QString UcPastLong::RevealedText() const { return FormatNoWordSolution(Solution(), kCommaSeparator); }

QString UcPastLong::PutBackText() const {
    return Solution() == kNoWordSolution ? QString() : FormatSolution(Solution(), kCommaSeparator);
}

void UcPastLong::AnsweredRight(ItemState from) {
    if (from == ItemState::Open) {
        setBoxText(ResolveCapitalTags(Solution()));
    }
    if (Solution() == kNoWordSolution) {
        setBoxText(kNoWordTyped);
    }
}

#include "controls/UcPastLong.h"

#include "common/CheckAnswer.h"
#include "common/FormatSolution.h"
#include "common/NoWordAnswer.h"
#include "controls/ControlFactory.h"
#include "controls/ItemStatusCell.h"
#include "controls/LabelText.h"
#include "controls/Palette.h"
#include "controls/models/AnswerKeys.h"
#include "controls/models/TypedAnswer.h"
#include "platform/Colour.h"

#include <QPlainTextEdit>
#include <QTextLayout>

using namespace mdlCommonObjects;
using platform::BgrColor;

namespace {

const ControlRegistration<UcPastLong> UcPastLongRegistration("UcPastLong");

constexpr ItemCheckCycle::Rules Rules{
    .RaisesAgainWhenCorrected = true, .WhiteWhenSolved = true, .SelectsWrongAnswer = false};

// Two lines of the box's text fit between its top and bottom.
constexpr qreal BoxTextMargin = 1;

// The answer box and its white back; on an exam paper both reach this much further, over the status
// cell's place to the item's right edge.
constexpr QRect SentenceAnswerBack(433, 1, 170, 38);
constexpr QRect SentenceAnswerBox(435, 3, 168, 35);
constexpr int SentenceExamAnswerExtra = 28;

} // namespace

UcPastLong::UcPastLong(QWidget* parent)
    : TypedAnswerItem(QSize(632, 40), QRect(604, 1, 27, 38), 0, Rules, parent), txtSolution_(new QPlainTextEdit(this)) {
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

void UcPastLong::Clean() {
    TypedAnswerItem::Clean();
    ShowPrompt(QString());
}

void UcPastLong::setIsInExamMode(bool IsInExamMode) {
    isInExamMode_ = IsInExamMode;
    Cell()->setHidden(IsInExamMode);
}

void UcPastLong::ShowLayout() {
    const int extra = isInExamMode_ ? SentenceExamAnswerExtra : 0;
    ShowRow({.promptBack = QRect(30, 1, 402, 38),
             .prompt = QRect(32, 3, 400, 35),
             .answerBack = SentenceAnswerBack.adjusted(0, 0, extra, 0),
             .answerBox = SentenceAnswerBox.adjusted(0, 0, extra, 0)});
    Cell()->setHidden(isInExamMode_);
}

QString UcPastLong::BoxText() const { return txtSolution_->toPlainText(); }

void UcPastLong::setBoxText(const QString& Text) { txtSolution_->setPlainText(Text); }

bool UcPastLong::BoxKey(const QKeyEvent& key) {
    // Once right, and on the example, the keys reach the closed box: Enter does nothing there and Tab
    // moves on.
    if (IsCheckKey(key) && (RightPictureShows() || IsExample())) {
        return false;
    }
    return TypedAnswerItem::BoxKey(key);
}

bool UcPastLong::AnswerIsRight() {
    QString answer = NoWordAnswer(BoxText());
    if (removePunctuationAtEnd_) {
        answer = TypedAnswer::WithoutFinalMark(answer);
    }
    return CheckAnswer(answer, Solution(), kCommaSeparator, kAlternativeSeparator, CompareMode::Lenient,
                       AfterGapIn(Question()));
}

QString UcPastLong::RevealedText() const {
    return FormatNoWordSolutionToFit(
        Solution(), kCommaSeparator, [this](const QString& Text) { return BoxShowsWhole(Text); }, BoxText());
}

QString UcPastLong::PutBackText() const {
    if (Solution() == kNoWordSolution) return QString();
    return FormatSolutionToFit(
        Solution(), kCommaSeparator, [this](const QString& Text) { return BoxShowsWhole(Text); }, BoxText());
}

bool UcPastLong::BoxShowsWhole(const QString& Text) const {
    // Laid out as the box lays out its text: wrapped at word boundaries, or anywhere in a longer word.
    const qreal margin = txtSolution_->document()->documentMargin();
    const QSizeF room = QSizeF(txtSolution_->viewport()->size()) - QSizeF(2 * margin, 2 * margin);
    QTextLayout layout(Text, txtSolution_->font());
    QTextOption wrapping;
    wrapping.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(wrapping);
    qreal height = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(room.width());
        height += line.height();
    }
    layout.endLayout();
    return height <= room.height();
}

void UcPastLong::AnsweredRight(ItemState from) {
    // In an exam the box keeps what was typed: the solution in its place would tell a right answer.
    if (isInExamMode_) return;
    if (from == ItemState::Open) {
        setBoxText(RevealedText());
    } else if (Solution() == kNoWordSolution) {
        setBoxText(kNoWordTyped);
    }
}

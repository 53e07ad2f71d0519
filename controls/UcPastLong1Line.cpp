/*
 * Builds a one-row matching item on the shared typed-answer base and keeps its answer line to one
 * character. Every change to the line's text passes through KeepOneLetter, which compares it with
 * the last accepted text in held_. BoxKey first sorts keys into check, replace, empty, ignore or
 * pass. Checking, revealing and putting back the solution use the common answer helpers, with
 * FitsLetterLine deciding how much of a solution the line shows.
 */
#include "controls/UcPastLong1Line.h"

#include "common/CheckAnswer.h"
#include "common/FormatSolution.h"
#include "common/LetterLine.h"
#include "common/NoWordAnswer.h"
#include "controls/ControlFactory.h"
#include "controls/ItemStatusCell.h"
#include "controls/models/AnswerKeys.h"

#include <QLineEdit>

using namespace mdlCommonObjects;

namespace {

const ControlRegistration<UcPastLong1Line> UcPastLong1LineRegistration("UcPastLong1Line");

constexpr ItemCheckCycle::Rules PastLongRules{
    .RaisesAgainWhenCorrected = true, .WhiteWhenSolved = true, .SelectsWrongAnswer = false};

// 500 + 105 = 605 stops just short of the status cell at x 606; in exam mode 500 + 133 = 633
// reaches the cell's right edge.
constexpr int AnswerBackWidth = 105;
// On an exam paper the answer's white box covers the place of the status cell as well.
constexpr int ExamAnswerBackWidth = 133;

} // namespace

UcPastLong1Line::UcPastLong1Line(QWidget* parent)
    : TypedAnswerItem(QSize(634, 24), QRect(606, 1, 27, 22), 0, PastLongRules, parent),
      txtSolution_(AdoptAnswerLine(this)) {
    // Text reaches the box as typed keys, one character at a time; any other road is held to the same rule.
    txtSolution_->setContextMenuPolicy(Qt::NoContextMenu);
    txtSolution_->setAcceptDrops(false);
    txtSolution_->setAttribute(Qt::WA_InputMethodEnabled, false);
    // setText raises textChanged too, so written text is held to the same rule as typed text.
    connect(txtSolution_, &QLineEdit::textChanged, this, &UcPastLong1Line::KeepOneLetter);
}

void UcPastLong1Line::KeepOneLetter() {
    const QString text = txtSolution_->text();
    // held_ is the text last let through, so the helper gets both the new text and the old one.
    const QString kept = LetterLineAfterChange(text, held_);
    // Writing the kept text comes back here with it.
    if (kept != text) {
        txtSolution_->setText(kept);
        return;
    }
    // Reached only when the text stands unchanged, including the second pass after a correction
    // above.
    held_ = text;
}

void UcPastLong1Line::setIsHeader(bool IsHeader) {
    isHeader_ = IsHeader;
    SwitchNumberBox(IsHeader);
}

void UcPastLong1Line::setExamMode(bool ExamMode) {
    examMode_ = ExamMode;
    setStatusCovered(ExamMode);
}

void UcPastLong1Line::setIsInExamMode(bool IsInExamMode) {
    isInExamMode_ = IsInExamMode;
    Cell()->setHidden(IsInExamMode);
}

void UcPastLong1Line::Clean() {
    TypedAnswerItem::Clean();
    ShowPrompt(QString());
}

void UcPastLong1Line::ShowAsExample() {
    Cell()->setWhiteBack(true);
    Cell()->ShowPicture(ItemState::Right);
}

void UcPastLong1Line::ShowLayout() {
    setStatusCovered(false);
    ShowRow({.promptBack = QRect(30, 1, 469, 22),
             .prompt = QRect(32, 3, 467, 19),
             .answerBack = QRect(500, 1, isInExamMode_ ? ExamAnswerBackWidth : AnswerBackWidth, 22),
             .answerBox = QRect(502, 3, 103, 19)});
    if (IsExample()) ShowAsExample();
}

bool UcPastLong1Line::BoxKey(const QKeyEvent& key) {
    const LetterBoxKeyResult result = LetterBoxKey(key);
    // Returning true consumes the key; only Pass hands it on to the line's own handling.
    switch (result.action) {
    case LetterBoxAction::Check:
        check(ItemCheckCycle::Mode::Check);
        return true;
    // Replace and Empty are still consumed on a closed answer, so a locked line keeps its text.
    case LetterBoxAction::Replace:
        if (AnswerOpen()) txtSolution_->setText(result.letter);
        return true;
    case LetterBoxAction::Empty:
        if (AnswerOpen()) txtSolution_->clear();
        return true;
    case LetterBoxAction::Ignore:
        return true;
    case LetterBoxAction::Pass:
        return false;
    }
    return false;
}

bool UcPastLong1Line::AnswerIsRight() {
    const QString answer = NoWordAnswer(txtSolution_->text());
    // An answer line stands alone: nothing follows it.
    return CheckAnswer(answer, Solution(), kCommaSeparator, kAlternativeSeparator, CompareMode::Lenient, AfterGap{});
}

// Both formatters get the line's current text and FitsLetterLine; the reveal uses the no-word
// variant, while PutBackText uses the plain one.
QString UcPastLong1Line::RevealedText() const {
    return FormatNoWordSolutionToFit(Solution(), kCommaSeparator, FitsLetterLine, txtSolution_->text());
}

QString UcPastLong1Line::PutBackText() const { return FittedSolution(); }

QString UcPastLong1Line::FittedSolution() const {
    return FormatSolutionToFit(Solution(), kCommaSeparator, FitsLetterLine, txtSolution_->text());
}

// In exam mode a wrong answer leaves the line as it is; otherwise DropNoWordMark runs first, then
// a line whose text is still a no-word mark is emptied.
void UcPastLong1Line::AnsweredWrong() {
    if (isInExamMode_) return;
    DropNoWordMark();
    if (IsNoWordMark(txtSolution_->text())) txtSolution_->clear();
}

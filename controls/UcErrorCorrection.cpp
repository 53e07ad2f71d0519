/*
 * Runs one line of an error-correction exercise: a caption label holding the line, a red
 * struck-through label laid over the wrong word, an answer box and a white cover over the right
 * side. A check either goes through TypedAnswerItem's cycle or, for ShowRight, fills the box
 * directly. Both paths end in SolutionShown, which greys the answer and places the mark. Exam mode
 * is read at layout and check time, so it widens the box, hides the cell and mark, and keeps the
 * answer navy.
 */
#include "controls/UcErrorCorrection.h"

#include "common/CheckAnswer.h"
#include "common/FormatSolution.h"
#include "common/NoWordAnswer.h"
#include "controls/ControlFactory.h"
#include "controls/ItemStatusCell.h"
#include "controls/LabelText.h"
#include "controls/Palette.h"
#include "controls/models/AnswerKeys.h"
#include "controls/models/WordInLine.h"
#include "platform/Colour.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>

using namespace mdlCommonObjects;
using platform::BgrColor;

namespace {

// Namespace-scope object built at static initialization with the class's name; the registration
// rests on its constructor.
const ControlRegistration<UcErrorCorrection> UcErrorCorrectionRegistration("UcErrorCorrection");

// The marked word is the only red of the library.
constexpr long MarkRed = 255;

// setQuestion strips this tag from the caption and picks TaggedFont, otherwise LineFont; only
// setfont ever applies the choice.
const QString FontTag = QStringLiteral("<csm>");
const QString TaggedFont = QStringLiteral("Comic Sans MS");
const QString LineFont = QStringLiteral("Verdana");

// The back spans x 554 to 659 and the box 555 to 654. With the exam extra of 28 the back reaches x
// 687, the right edge of the status cell at 660 + 27.
constexpr int AnswerBackWidth = 105;
constexpr int AnswerBoxWidth = 99;
// In exam mode the answer's back, and the box with it, also cover the place of the status cell, so that a
// longer answer shows whole.
constexpr int ExamAnswerBackExtra = 28;
// A mark at the line's start sits at x 2, the caption label's own left edge; after a prefix it
// sits 7 px past the prefix's measured width.
constexpr int MarkLeftAtLineStart = 2;
constexpr int MarkGapAfterPrefix = 7;

// Plain text format makes markup in a line show as typed; the label starts in Verdana at the given
// colour and place.
QLabel* NewLabel(QWidget* parent, long colour, const QRect& place) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setFont(VerdanaFont());
    SetTextColour(label, colour);
    label->setGeometry(place);
    return label;
}

} // namespace

// The item is 688 x 24 with the status cell at (660, 1, 27, 22). The mark starts with zero width,
// and the cover at x 553 with width 135 reaches the right edge over the answer back, box and cell.
UcErrorCorrection::UcErrorCorrection(QWidget* parent)
    : TypedAnswerItem(QSize(688, 24), QRect(660, 1, 27, 22), 0, CheckRules, parent),
      lblPresent_(NewLabel(this, Palette::Navy, QRect(2, 3, 550, 19))),
      lblHighLight_(NewLabel(this, MarkRed, QRect(2, 3, 0, 19))),
      txtSolution_(NewAnswerLine(this)),
      pctHider_(new QWidget(this)) {
    lblPresent_->setObjectName(QStringLiteral("lblPresent"));
    lblHighLight_->setObjectName(QStringLiteral("lblHighLight"));
    txtSolution_->setObjectName(QStringLiteral("txtSolution"));
    pctHider_->setObjectName(QStringLiteral("pctHider"));
    // HighlightWord treats a visible mark as already placed and returns, so the mark must start
    // hidden.
    lblHighLight_->hide();
    pctHider_->setAutoFillBackground(true);
    QPalette white = pctHider_->palette();
    white.setColor(QPalette::Window, BgrColor(Palette::White));
    pctHider_->setPalette(white);
    pctHider_->setGeometry(553, 0, 135, 24);
    pctHider_->hide();
    AdoptAnswerBox(txtSolution_);
    // A click on the status picture asks for the solution, as check's default button does.
    connect(Cell(), &ItemStatusCell::PictureClicked, this, [this] { check(Button::ShowSolution); });
    look_.promptBack = QRect(0, 0, 553, 24);
}

void UcErrorCorrection::setHideRightSide(bool HideRightSide) {
    hideRightSide_ = HideRightSide;
    // Raised so the cover stays above the box and the cell, which may have been raised since.
    pctHider_->raise();
    pctHider_->setVisible(HideRightSide);
}

// The raw line is kept with its tag: "<csm>He go" shows "He go" and asks for Comic Sans MS. The
// read text is the shown caption, trimmed.
void UcErrorCorrection::setQuestion(const QString& Question) {
    question_ = Question;
    const bool tagged = Question.startsWith(FontTag);
    lineFont_ = tagged ? TaggedFont : LineFont;
    lblPresent_->setText(tagged ? Question.mid(FontTag.size()) : Question);
    setReadText(lblPresent_->text().trimmed());
}

// ShowLayout and Clean put Verdana back, so setfont must be called after a show for the tagged
// font to stay.
void UcErrorCorrection::setfont() {
    QFont font = lblPresent_->font();
    font.setFamily(lineFont_);
    lblPresent_->setFont(font);
}

// The box's width only follows the mode at the next ShowLayout.
void UcErrorCorrection::setIsInExamMode(bool IsInExamMode) {
    examMode_ = IsInExamMode;
    Cell()->setVisible(!IsInExamMode);
    if (IsInExamMode) lblHighLight_->hide();
}

// question_ is left untouched; only the caption, its font choice, the cover and the mark are reset
// before laying out again.
void UcErrorCorrection::Clean() {
    TypedAnswerItem::Clean();
    lblPresent_->clear();
    lblPresent_->setFont(VerdanaFont());
    lineFont_.clear();
    setHideRightSide(false);
    lblHighLight_->hide();
    ShowLayout();
}

void UcErrorCorrection::ShowLayout() {
    ShowOpen();
    // Widths depend on examMode_ at this call: 105/99 px normally, 133/127 px in an exam.
    look_.answerBack = QRect(554, 1, AnswerBackWidth + (examMode_ ? ExamAnswerBackExtra : 0), 22);
    lblPresent_->setGeometry(2, 3, 550, 19);
    lblPresent_->setFont(VerdanaFont());
    txtSolution_->setGeometry(555, 3, AnswerBoxWidth + (examMode_ ? ExamAnswerBackExtra : 0), 19);
    txtSolution_->show();
    Cell()->setVisible(!examMode_);
    pctHider_->hide();
    setAnswerColour(Palette::Navy);
    update();
}

void UcErrorCorrection::BoxFocused() {
    // An empty Reference sends nothing; a non-numeric one is sent as 0, since toInt returns 0 on
    // failure.
    if (!Reference().isEmpty()) emit Activated(short(Reference().toInt()));
}

bool UcErrorCorrection::BoxKey(const QKeyEvent& key) {
    // Keys other than the check keys are left to the box.
    if (!IsCheckKey(key)) return false;
    check(Button::CheckTyped);
    return true;
}

QString UcErrorCorrection::ShownSolution() const {
    // The no-word solution shows as the typed no-word mark; any other solution is fitted to the
    // box by SolutionToFit.
    return Solution() == kNoWordSolution ? QString(kNoWordTyped) : SolutionToFit(txtSolution_, Solution());
}

bool UcErrorCorrection::AnswerIsRight() {
    // The word of an extra-word line is named as it stands there; a gap takes the learner's own word.
    const Wording words = WordInLine::ShowsGap(question_) ? Wording::Own : Wording::AsShown;
    return CheckAnswer(NoWordAnswer(BoxText()), Solution(), kCommaSeparator, kAlternativeSeparator,
                       CompareMode::Lenient, AfterGapIn(question_), words);
}

void UcErrorCorrection::setAnswerColour(long Colour) {
    QPalette colours = txtSolution_->palette();
    colours.setColor(QPalette::Text, BgrColor(Colour));
    txtSolution_->setPalette(colours);
}

// ShowRight on a line whose Right picture is not yet shown sets the picture and the box and calls
// SolutionShown directly, so no Solved is raised. Every other case, including ShowRight once the
// picture shows, goes through the base cycle. Only ShowSolution reveals; the rest check.
void UcErrorCorrection::check(Button button) {
    // The host's handler runs inside the check and may delete the line.
    const QPointer<UcErrorCorrection> alive(this);
    // A line right at the first try (or shown right) only shows its solution again, whatever is asked.
    if (button == Button::ShowRight && !RightPictureShows()) {
        Cell()->ShowPicture(ItemState::Right);
        setBoxText(Solution() == kNoWordSolution ? QString(kNoWordTyped) : Solution());
        SolutionShown();
    } else {
        TypedAnswerItem::check(button == Button::ShowSolution ? ItemCheckCycle::Mode::Reveal
                                                              : ItemCheckCycle::Mode::Check);
    }
    // Only touched if the host's handler left the item alive; in an exam this undoes the grey
    // SolutionShown set.
    if (alive && examMode_) setAnswerColour(Palette::Navy);
}

void UcErrorCorrection::setBoxText(const QString& Text) {
    if (!examMode_ || Text != BoxText()) TypedAnswerItem::setBoxText(Text);
}

// RevealedText gives the typed text in an exam and ShownSolution otherwise.
void UcErrorCorrection::ShowSolved() {
    setBoxText(RevealedText());
    SolutionShown();
}

void UcErrorCorrection::SolutionShown() {
    setAnswerColour(Palette::Grey);
    HighlightWord();
}

// No mark for an empty or no-word solution, or when a mark is already visible, so repeated calls
// place it once. In an exam the mark stays hidden, so each call lays it out again.
void UcErrorCorrection::HighlightWord() {
    const QString solution = Solution();
    if (solution.isEmpty() || solution == kNoWordSolution || IsNoWordMark(solution) || !lblHighLight_->isHidden()) {
        return;
    }
    // Positions are measured in Verdana whatever font the caption uses.
    const QFont measure = VerdanaFont();
    const QString caption = lblPresent_->text();
    const std::optional<qsizetype> prefix = WordInLine::PrefixLength(caption, solution);
    // No prefix means the line does not hold the solution as a word, and nothing is marked.
    if (!prefix) return;

    QFont struck = VerdanaFont();
    struck.setStrikeOut(true);
    lblHighLight_->setFont(struck);
    lblHighLight_->setText(solution.trimmed());
    lblHighLight_->raise();
    const int left =
        *prefix == 0 ? MarkLeftAtLineStart : TextWidth(measure, caption.left(*prefix)) + MarkGapAfterPrefix;
    // One extra pixel of width keeps the struck word from being cut at the label's edge.
    lblHighLight_->setGeometry(left, 3, TextWidth(measure, lblHighLight_->text()) + 1, 19);
    lblHighLight_->setVisible(!examMode_);
}

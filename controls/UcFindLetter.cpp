/*
 * Runs one find-the-letter row on TypedAnswerItem with default check rules and fixed places. The
 * word is drawn with the current Solution's letter hidden, and the whole word is shown in grey
 * once solved.
 */
#include "controls/UcFindLetter.h"

#include "controls/ControlFactory.h"
#include "controls/Palette.h"
#include "controls/models/FindLetterWord.h"
#include "platform/Colour.h"

#include <QLineEdit>

using platform::BgrColor;

namespace {

const ControlRegistration<UcFindLetter> UcFindLetterRegistration("UcFindLetter");

// Default-constructed rules: every rule takes its default value.
constexpr ItemCheckCycle::Rules FindLetterRules{};

constexpr TypedAnswerItem::RowPlaces FindLetterPlaces{.promptBack = QRect(30, 1, 233, 22),
                                                      .prompt = QRect(33, 3, 227, 19),
                                                      .answerBack = QRect(264, 1, 116, 22),
                                                      .answerBox = QRect(267, 3, 111, 19)};

} // namespace

// The row is 409 x 24, with its status cell at (381, 1, 27, 22).
UcFindLetter::UcFindLetter(QWidget* parent)
    : TypedAnswerItem(QSize(409, 24), QRect(381, 1, 27, 22), 0, FindLetterRules, parent),
      txtSolution_(AdoptAnswerLine(this)) {
    txtSolution_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
}

// The gaps use Solution at the moment Present is written, so Solution must be set first.
void UcFindLetter::ShowGiven(const QString& Text) { ShowPrompt(FindLetterWord::WithGaps(Text, Solution())); }

void UcFindLetter::setAnswerColour(long Colour) {
    QPalette colours = txtSolution_->palette();
    colours.setColor(QPalette::Text, BgrColor(Colour));
    txtSolution_->setPalette(colours);
}

void UcFindLetter::Clean() {
    TypedAnswerItem::Clean();
    setAnswerColour(Palette::Navy);
}

void UcFindLetter::ShowLayout() {
    ShowRow(FindLetterPlaces);
    setAnswerColour(Palette::Navy);
}

bool UcFindLetter::AnswerIsRight() { return FindLetterWord::IsRight(BoxText(), Solution()); }

void UcFindLetter::ShowSolvedLook() {
    // Given is the whole word, so the solved row drops the gaps.
    ShowPrompt(Given());
    setAnswerColour(Palette::Grey);
}

void UcFindLetter::AnsweredRight(ItemState) { ShowSolvedLook(); }

#include "controls/UcFindLetter.h"

#include "controls/ControlFactory.h"
#include "controls/FindLetterWord.h"
#include "controls/Palette.h"
#include "platform/Colour.h"

#include <QLineEdit>

using platform::BgrColor;

namespace {

const ControlRegistration<UcFindLetter> UcFindLetterRegistration("UcFindLetter");

constexpr ItemCheckCycle::Rules FindLetterRules{};

} // namespace

UcFindLetter::UcFindLetter(QWidget* parent)
    : TypedAnswerItem(QSize(409, 24), QRect(381, 1, 27, 22), 0, FindLetterRules, parent), txtSolution_(NewAnswerLine(this)) {
    txtSolution_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    AdoptAnswerBox(txtSolution_);
}

void UcFindLetter::setNumber(short Number) {
    number_ = Number;
    ShowNumber(QString::number(Number));
}

void UcFindLetter::setPresent(const QString& Present) {
    present_ = Present;
    ShowPrompt(FindLetterWord::WithGaps(Present, Solution()));
}

void UcFindLetter::setAnswerColour(long Colour) {
    QPalette colours = txtSolution_->palette();
    colours.setColor(QPalette::Text, BgrColor(Colour));
    txtSolution_->setPalette(colours);
}

void UcFindLetter::Clean() {
    ShowOpen();
    setAnswerColour(Palette::Navy);
    txtSolution_->clear();
    setCounted(false);
}

void UcFindLetter::ShowLayout() {
    ShowOpen();
    PlaceNumberBox(QRect(1, 1, 28, 22), QRect(1, 3, 28, 19));
    look_.promptBack = QRect(30, 1, 233, 22);
    look_.prompt = QRect(33, 3, 227, 19);
    look_.answerBack = QRect(264, 1, 116, 22);
    txtSolution_->setGeometry(267, 3, 111, 19);
    setAnswerColour(Palette::Navy);
    update();
}

bool UcFindLetter::AnswerIsRight() { return FindLetterWord::IsRight(BoxText(), Solution()); }

void UcFindLetter::ShowSolvedLook() {
    ShowPrompt(present_);
    setAnswerColour(Palette::Grey);
}

// Only a solved row has the solution put into its box.
void UcFindLetter::setBoxText(const QString& Text) {
    TypedAnswerItem::setBoxText(Text);
    ShowSolvedLook();
}

void UcFindLetter::AnsweredRight(ItemState) { ShowSolvedLook(); }

/*
 * Builds and drives the passage area of the passage screens. MakePassage creates the multi-line
 * text, a grey rule under it and a scroll bar at the text's right edge. setPassage fills the text
 * from its top, and OpenPassage sets the arrows. Each arrow click asks the screen's ScrollRule for
 * the new top line and arrow states. Except clearMenu, every method uses the widgets unchecked, so
 * MakePassage must run first.
 */
#include "exercises/PassageScreen.h"

#include <QFrame>

#include "controls/DesignArea.h"
#include "controls/Palette.h"
#include "controls/UcMultiLine.h"
#include "controls/UcScrollbar.h"
#include "exercises/ColourStrip.h"

PassageScreen::PassageScreen(const Kind& kind, ScrollRule rule) : ExerciseScreenBase(kind), scrollRule_(rule) {}

int PassageScreen::MakePassage(short Rows, int RuleBelow) {
    UcText_ = new UcMultiLine(this);
    UcText_->setObjectName("UcText");
    UcText_->setNoLines(Rows);
    UcText_->move(InArea(QPoint(DesignArea::PassageLeft, DesignArea::PassageTop)));
    // The text's geometry, taken after setNoLines and move, decides where the rule and the bar go,
    // so this order matters.
    const QRect text = UcText_->geometry();

    const int ruleTop = DesignArea::PassageTop + text.height() + RuleBelow;
    pctLine_ = NewColourStrip(this, "pctLine", Palette::Grey);
    pctLine_->setGeometry(InArea(QRect(1, ruleTop, DesignArea::InnerWidth, 1)));
    pctLine_->raise();
    pctLine_->show();

    UcTextScroll_ = new UcScrollbar(this);
    UcTextScroll_->setObjectName("UcTextScroll");
    // The text's geometry is already in widget coordinates after its move, so the bar is set
    // beside it without InArea.
    UcTextScroll_->setGeometry(text.right(), text.top(), UcScrollbar::BarWidth, text.height());
    connect(UcTextScroll_, &UcScrollbar::Click, this, &PassageScreen::UcTextScroll_Click);
    return ruleTop;
}

void PassageScreen::setPassage(const QStringList& Lines) {
    UcText_->setCurrentTopLine(1);
    UcText_->setLines(Lines);
}

void PassageScreen::OpenPassage() {
    const PassageScroll::View view = PassageScroll::Opening(UcText_->NoLines(), UcText_->TotalLines());
    UcTextScroll_->setDownActive(view.DownActive);
    UcTextScroll_->setUpActive(view.UpActive);
}

void PassageScreen::UcTextScroll_Click(bool UpDown) {
    // The rule gets the current top line and the line counts and returns the whole view; the top
    // line and both arrows are set from it.
    const PassageScroll::View view =
        scrollRule_(UcText_->CurrentTopLine(), UpDown, UcText_->NoLines(), UcText_->TotalLines());
    UcText_->setCurrentTopLine(view.TopLine);
    UcTextScroll_->setUpActive(view.UpActive);
    UcTextScroll_->setDownActive(view.DownActive);
}

void PassageScreen::clearMenu() {
    ExerciseScreenBase::clearMenu();
    // The null checks let clearMenu run before MakePassage has made the widgets.
    if (UcText_) UcText_->Clean();
    if (UcTextScroll_) UcTextScroll_->Clean();
}

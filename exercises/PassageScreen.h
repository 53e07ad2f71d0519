#pragma once

#include <QStringList>

#include "exercises/ExerciseScreenBase.h"
#include "exercises/PassageScroll.h"

class QFrame;
class UcMultiLine;
class UcScrollbar;

// The base of the screens with a passage to read beside their answers (the cloze and the reading
// answers): the passage at its place in the design area with its scroll bar, and the grey rule under it.
// The scroll bar's arrows move the passage by the screen's rule; closing the menus drops their hover looks.
class PassageScreen : public ExerciseScreenBase {
    Q_OBJECT

public:
    void clearMenu() override;

    UcMultiLine* UcText() const { return UcText_; }
    UcScrollbar* UcTextScroll() const { return UcTextScroll_; }
    QFrame* pctLine() const { return pctLine_; }

protected:
    // How a click of an arrow moves the passage (PassageScroll::ClozeClick or ReadingClick).
    using ScrollRule = PassageScroll::View (*)(short TopLine, bool Up, short NoLines, short TotalLines);

    PassageScreen(const Kind& kind, ScrollRule rule);

    // The passage screens belong to the papers' button.
    short TopButton() const override { return TopButtons::Papers; }

    // Makes the passage of Rows rows, its scroll bar, and the rule RuleBelow px under the passage; the
    // rule's top in the design area.
    int MakePassage(short Rows, int RuleBelow);
    // The passage shows Lines from its first line on.
    void setPassage(const QStringList& Lines);
    // Puts the arrows in their opening states for the passage shown.
    void OpenPassage();

private:
    void UcTextScroll_Click(bool UpDown);

    ScrollRule scrollRule_;
    UcMultiLine* UcText_ = nullptr;
    UcScrollbar* UcTextScroll_ = nullptr;
    QFrame* pctLine_ = nullptr;
};

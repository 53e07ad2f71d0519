/*
 * Holds the choice items' rules without widgets: RightOption reads the stored solution, Next turns
 * a pick into a Step, and Columns places the four options in their row.
 */
#include "controls/models/ChoiceItemModel.h"

#include "platform/Twips.h"

using platform::PixelsToTwips;
using platform::TwipsToPixels;

namespace ChoiceItemModel {

std::optional<int> RightOption(const QString& Solution) {
    bool ok = false;
    // " 2 " gives 2; a blank or non-numeric solution gives none.
    const int value = Solution.trimmed().toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

Step Next(const Rules& rules, bool lastWasWrong, std::optional<int> rightOption, Pick Asked) {
    Step step;
    // Outside exam mode, a reveal or a right answer ends the answering; in exam mode Solved stays
    // unset, so the options keep reacting.
    const bool ends = !rules.ExamMode;
    if (Asked == Pick::Reveal()) {
        step.What = Outcome::Revealed;
        step.Picture = ItemState::Corrected;
        step.SelectsRightOption = true;
        step.RaisesSolved = true;
        step.Solved = ends;
    } else if (Asked == Pick::Example() && rules.MarksExample) {
        step.What = Outcome::Example;
        step.Picture = ItemState::Right;
        step.SelectsRightOption = true;
        // The example shows its answer and takes none, on a paper too.
        step.Solved = true;
    } else if (rightOption == Asked.Index()) {
        step.What = Outcome::Right;
        step.Picture = lastWasWrong ? ItemState::Corrected : ItemState::Right;
        step.RaisesSolved = true;
        step.Success = true;
        step.Solved = ends;
    } else {
        // The defaults make this a Wrong step with the Wrong picture, Solved left unset.
        step.RaisesSolved = true;
    }
    return step;
}

std::array<Column, OptionCount> Columns(int rowLeft, int rowWidth) {
    // The division keeps whole twips only, so any remainder is dropped and the columns may fall
    // short of the row's right end.
    const int columnTwips = PixelsToTwips(rowWidth) / OptionCount;
    const int gapTwips = PixelsToTwips(2);
    std::array<Column, OptionCount> columns;
    for (int i = 0; i < OptionCount; ++i) {
        // Each left edge is computed from twips rather than by adding pixel widths, so rounding
        // does not build up from column to column.
        columns[i] = {TwipsToPixels(PixelsToTwips(rowLeft) + i * columnTwips), TwipsToPixels(columnTwips - gapTwips)};
    }
    return columns;
}

} // namespace ChoiceItemModel

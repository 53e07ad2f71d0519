/*
 * Computes the passage view after an arrow click from the current top line and the line counts,
 * with no state of its own.
 */
#include "exercises/PassageScroll.h"

#include <algorithm>

namespace PassageScroll {

namespace {

// The view keeps no top line below 1.
short Clamped(int TopLine) { return short(std::max(TopLine, 1)); }

} // namespace

View Opening(short NoLines, short TotalLines) { return {1, false, NoLines < TotalLines}; }

View ClozeClick(short TopLine, bool Up, short NoLines, short TotalLines) {
    const short top = Clamped(Up ? TopLine - Step : TopLine + Step);
    // Example: NoLines 10, TotalLines 20, top 1, down gives 4; 4 + 10 <= 20, so down stays active.
    return {top, top > 1, top + NoLines <= TotalLines};
}

View ReadingClick(short TopLine, bool Up, short NoLines, short TotalLines) {
    int top = Up ? TopLine - Step : TopLine + Step;
    if (!Up && TopLine + Step + NoLines > TotalLines + 1) top = TotalLines - NoLines + 1;
    const short shown = Clamped(top);
    return {shown, shown > 1, shown + NoLines < TotalLines + 1};
}

} // namespace PassageScroll

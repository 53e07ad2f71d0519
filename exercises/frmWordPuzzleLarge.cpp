/*
 * Sets up the large word puzzle. Its frame, clue-row, tile and catcher places go to the
 * WordPuzzleScreenOf base, which does the work. The screen only adds a cleared menu-bar field on
 * its first page and the top button for its theme.
 */
#include "exercises/frmWordPuzzleLarge.h"

#include "controls/TolvaneMenu.h"
#include "platform/Themes.h"

namespace {

constexpr WordPuzzleScreen::Geometry kPlaces{.FrameTop = 130,
                                             .FrameHeight = 442,
                                             .RowStep = 46,
                                             .TileTop = {373, 405},
                                             .CatcherLeft = 495,
                                             .CatcherSize = QSize(114, 38),
                                             .PageRows = frmWordPuzzleLarge::PageRows};
// Sixteen rows must fill exactly two pages of eight.
static_assert(frmWordPuzzleLarge::RowCount == 2 * frmWordPuzzleLarge::PageRows);

} // namespace

frmWordPuzzleLarge::frmWordPuzzleLarge() : WordPuzzleScreenOf("frmWordPuzzleLarge", kPlaces) {}

void frmWordPuzzleLarge::ShowFirstPage() {
    WordPuzzleScreen::ShowFirstPage();
    Menu()->clearField();
}

short frmWordPuzzleLarge::TopButton() const {
    // Vocabulary and word games have their own buttons; every other theme shows Papers.
    if (Themes::Is(Theme(), Themes::Vocabulary)) return TopButtons::Practice;
    if (Themes::Is(Theme(), Themes::WordGames)) return TopButtons::PuzzlesAndGames;
    return TopButtons::Papers;
}

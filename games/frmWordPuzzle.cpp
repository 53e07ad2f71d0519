/*
 * Sets up the shared word puzzle screen with the fixed geometry kPlaces and adds rules by theme.
 * ShowFirstPage switches the help button before the shared first page runs. TopButton picks the
 * menu bar button from the theme. clearMenu also hides the help menu.
 */
#include "games/frmWordPuzzle.h"

#include "controls/TolvaneMenu.h"
#include "controls/Uc2ndHeader.h"
#include "controls/UcMenuTolvane.h"
#include "platform/Themes.h"

namespace {

constexpr WordPuzzleScreen::Geometry kPlaces{.FrameTop = 140,
                                             .FrameHeight = 432,
                                             .RowStep = 36,
                                             .TileTop = {360, 396},
                                             .CatcherLeft = 500,
                                             .CatcherSize = QSize(114, 22),
                                             .PageRows = frmWordPuzzle::PageRows};
// Keeps the row count at exactly two pages of PageRows.
static_assert(frmWordPuzzle::RowCount == 2 * frmWordPuzzle::PageRows);

} // namespace

frmWordPuzzle::frmWordPuzzle() : WordPuzzleScreenOf("frmWordPuzzle", kPlaces) {}

void frmWordPuzzle::clearMenu() {
    // The shared menu clearing runs first, then the help menu is hidden as well.
    WordPuzzleScreen::clearMenu();
    mnHelp()->hide();
}

void frmWordPuzzle::ShowFirstPage() {
    const QString theme = Theme();
    // Themes outside these four leave the help button as it was.
    if (Themes::Is(theme, Themes::WordGames)) {
        header2()->setEnableHelp(false);
    } else if (Themes::Is(theme, Themes::UseOfEnglish) || Themes::Is(theme, Themes::Vocabulary) ||
               Themes::Is(theme, Themes::Grammar)) {
        header2()->setEnableHelp(true);
    }
    // Runs after the help button is set, so the shared first page opens with it already decided.
    WordPuzzleScreen::ShowFirstPage();
}

short frmWordPuzzle::TopButton() const {
    const QString theme = Theme();
    if (Themes::Is(theme, Themes::WordGames)) return TopButtons::PuzzlesAndGames;
    if (Themes::Is(theme, Themes::UseOfEnglish)) return TopButtons::Exam;
    if (Themes::Is(theme, Themes::Vocabulary) || Themes::Is(theme, Themes::Grammar)) return TopButtons::Practice;
    // Any other theme leaves the bar's selection as it is.
    return const_cast<frmWordPuzzle*>(this)->Menu()->Locked();
}

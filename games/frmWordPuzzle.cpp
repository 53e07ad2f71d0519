#include "games/frmWordPuzzle.h"

#include "controls/TolvaneMenu.h"
#include "controls/Uc2ndHeader.h"
#include "controls/UcMenuTolvane.h"

namespace {

constexpr WordPuzzleScreen::Geometry kPlaces{.FrameTop = 140,
                                             .FrameHeight = 432,
                                             .RowStep = 36,
                                             .TileTop = {360, 396},
                                             .CatcherLeft = 500,
                                             .CatcherSize = QSize(114, 22),
                                             .PageRows = frmWordPuzzle::PageRows};
static_assert(frmWordPuzzle::RowCount == 2 * frmWordPuzzle::PageRows);

} // namespace

frmWordPuzzle::frmWordPuzzle() : WordPuzzleScreenOf("frmWordPuzzle", kPlaces) {}

void frmWordPuzzle::clearMenu() {
    WordPuzzleScreen::clearMenu();
    mnHelp()->hide();
}

void frmWordPuzzle::ShowFirstPage() {
    const QString theme = Theme().toLower();
    if (theme == QLatin1String("vocgames")) {
        header2()->setEnableHelp(false);
    } else if (theme == QLatin1String("use of english") || theme == QLatin1String("vocabulary") ||
               theme == QLatin1String("grammar")) {
        header2()->setEnableHelp(true);
    }
    WordPuzzleScreen::ShowFirstPage();
}

short frmWordPuzzle::TopButton() const {
    const QString theme = Theme().toLower();
    if (theme == QLatin1String("vocgames")) return TopButton::PuzzlesAndGames;
    if (theme == QLatin1String("use of english")) return TopButton::Exam;
    if (theme == QLatin1String("vocabulary") || theme == QLatin1String("grammar")) return TopButton::Practice;
    // Any other theme leaves the bar's selection as it is.
    return const_cast<frmWordPuzzle*>(this)->Menu()->Locked();
}

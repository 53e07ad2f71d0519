/*
 * Holds the steps the word-puzzle screen delegates: reading one clue and answer from the current
 * record, dealing an answer onto a free tile, and the drag from tile to drop target. A tile press
 * builds a drag whose data names the tile through ControlDragData. TargetEvent accepts only such
 * data and hands the tile on; the row's check then ends in RowSolved, which hides the used pieces
 * and scores the row once on the menu bar.
 */
#include "exercises/WordPuzzleTiles.h"

#include <QCursor>
#include <QDrag>
#include <QDropEvent>
#include <QMouseEvent>

#include "controls/ControlDrag.h"
#include "controls/TolvaneMenu.h"
#include "controls/WordPuzzleRow.h"
#include "controls/WordPuzzleSolution.h"
#include "platform/Random.h"

namespace WordPuzzleTiles {

namespace {

// Enough tries to place most answers at random before taking the first free tile.
constexpr int kPlacingDraws = 10;

} // namespace

RowTexts TextsOf(platform::Recordset& Rows, const QString& SpecialString) {
    const QString id = Rows.Fields("ID").ToString();
    // A Null column gives the placeholder; any other value gives its text.
    const auto textOr = [](const platform::FieldValue& value, const QString& placeholder) {
        return value.IsNull() ? placeholder : value.ToString();
    };
    const QString missing = QStringLiteral("Error ID: ") + id;
    const platform::FieldValue quest = Rows.Fields("Quest");
    // A Null Quest is replaced by a marker with the row's ID; a present one is trimmed of
    // surrounding spaces.
    RowTexts texts{quest.IsNull() ? QStringLiteral("ErrorID: vg.") + id : quest.ToString().trimmed(),
                   textOr(Rows.Fields("Solution"), missing)};
    if (SpecialString == QLatin1String("wp")) {
        texts.Answer = textOr(Rows.Fields("Hint"), missing);
    } else if (SpecialString == QLatin1String("owtm")) {
        texts.Clue += QStringLiteral(" / ") + textOr(Rows.Fields("Hint"), missing);
    }
    return texts;
}

void PlaceOnFreeTile(const QList<WordPuzzleSolution*>& PageTiles, const QString& Answer) {
    // With no tiles there is nowhere to place the answer.
    if (PageTiles.isEmpty()) return;
    const auto isFree = [](const WordPuzzleSolution* tile) { return tile->Solution() == FreeTile; };
    for (int draw = 0; draw < kPlacingDraws; ++draw) {
        // Rnd scaled by the list size picks the index of a tile to try.
        WordPuzzleSolution* tile = PageTiles[int(platform::Rnd() * PageTiles.size())];
        if (isFree(tile)) return tile->setSolution(Answer);
    }
    // After the random draws the first free tile in list order is taken; when no tile is free the
    // answer is placed nowhere.
    for (WordPuzzleSolution* tile : PageTiles) {
        if (isFree(tile)) return tile->setSolution(Answer);
    }
}

bool DragOnPress(WordPuzzleSolution* Tile, QEvent* Event) {
    // Only a left button press starts a drag; other events go back to the caller untouched.
    if (Event->type() != QEvent::MouseButtonPress || static_cast<QMouseEvent*>(Event)->button() != Qt::LeftButton) {
        return false;
    }
    auto* drag = new QDrag(Tile);
    drag->setMimeData(new ControlDragData(Tile));
    drag->setPixmap(Tile->grab());
    // The hot spot is the cursor's place on the tile, so the picture stays where it was grabbed.
    drag->setHotSpot(Tile->mapFromGlobal(QCursor::pos()));
    // exec blocks until the drag ends in a drop or is given up.
    drag->exec(Qt::MoveAction);
    return true;
}

bool TargetEvent(QEvent* Event, const std::function<void(const WordPuzzleSolution& Tile)>& Dropped) {
    switch (Event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* drag = static_cast<QDragMoveEvent*>(Event);
        // Both accepting and ignoring return true, so the target's own handling never sees a
        // puzzle drag.
        if (DraggedControl<WordPuzzleSolution>(drag->mimeData())) {
            drag->acceptProposedAction();
        } else {
            drag->ignore();
        }
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(Event);
        const WordPuzzleSolution* tile = DraggedControl<WordPuzzleSolution>(drop->mimeData());
        // A drop that carries no tile is swallowed without being accepted.
        if (!tile) return true;
        drop->acceptProposedAction();
        Dropped(*tile);
        return true;
    }
    default:
        return false;
    }
}

void RowSolved(TolvaneMenu& Bar, WordPuzzleRow& Row, QWidget& Target, WordPuzzleSolution* DroppedTile,
               const QList<WordPuzzleSolution*>& PageTiles, bool Success, short Index1) {
    if (Success) {
        Target.hide();
        if (DroppedTile) DroppedTile->hide();
    } else if (Index1 == WordPuzzleRow::RevealIndex) {
        if (!Target.isHidden()) {
            for (WordPuzzleSolution* tile : PageTiles) {
                if (tile->Visible() && tile->Solution() == Row.Solution()) {
                    tile->hide();
                    break;
                }
            }
        }
        Target.hide();
    }
    // Counted keeps later results of the row, such as a reveal after a right drop, off the score.
    if (!Row.Counted()) {
        if (Success) {
            Bar.setOk(short(Bar.Ok() + 1));
        } else {
            Bar.setMistakes(short(Bar.Mistakes() + 1));
        }
        Row.setCounted(true);
    }
}

} // namespace WordPuzzleTiles

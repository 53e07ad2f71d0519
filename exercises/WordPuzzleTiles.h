#pragma once

#include <QList>
#include <QString>

#include <functional>

#include "platform/Database.h"

class QEvent;
class QWidget;
class TolvaneMenu;
class WordPuzzleRow;
class WordPuzzleSolution;

// What the word-puzzle screens share about their clue rows and loose tiles: the clue and the answer a
// content row gives, placing an answer on a free tile of its page, dragging a tile onto a row's drop
// target, and what a row's result does to its target, its tile and the counters.
namespace WordPuzzleTiles {

// The Solution of a tile that carries no answer yet.
inline const QString FreeTile = QStringLiteral("Label1");

struct RowTexts {
    QString Clue;
    QString Answer;
};

// The current content row's clue and answer as SpecialString asks: "owtm" adds " / " and the Hint to the
// clue, "wp" takes the Hint as the answer, any other takes the Solution. A Null column shows its row's ID
// in its place, so a broken row still plays.
RowTexts TextsOf(platform::Recordset& Rows, const QString& SpecialString);

// Puts Answer on one of PageTiles that is still free: a few random draws first, then the first free tile.
void PlaceOnFreeTile(const QList<WordPuzzleSolution*>& PageTiles, const QString& Answer);

// A left mouse press on Tile drags it as a whole and returns true once it was dropped or given up; any
// other event returns false at once.
bool DragOnPress(WordPuzzleSolution* Tile, QEvent* Event);

// A drag event on a row's drop target: only a puzzle tile is taken, and a tile dropped there is handed to
// Dropped. True when the event was one of the drag's (the target has dealt with it).
bool TargetEvent(QEvent* Event, const std::function<void(const WordPuzzleSolution& Tile)>& Dropped);

// Row reported Success for the tile numbered Index1 (WordPuzzleRow::RevealIndex: its solution was shown).
// A right tile leaves with the row's Target; a shown solution takes the Target and, while the Target still
// showed, the first shown tile of PageTiles that carries the row's answer. The row's first result counts
// on Bar: Ok when right, Mistakes otherwise.
void RowSolved(TolvaneMenu& Bar, WordPuzzleRow& Row, QWidget& Target, WordPuzzleSolution* DroppedTile,
               const QList<WordPuzzleSolution*>& PageTiles, bool Success, short Index1);

} // namespace WordPuzzleTiles

/*
 * Lays out and runs the word-puzzle screen shared by the puzzle kinds. LayOut builds, once, two
 * page frames, each holding one page of clue rows, one answer tile and one drop target per row;
 * FillInDetails shows as many rows as the recordset gives, up to the two pages, and spreads each
 * page's answers at random over that page's tiles. The screen filters the tiles' and targets'
 * events: a press on a tile starts a drag, a drop on a target passes the tile to its row, and the
 * row's Solved signal returns through wp_Solved to WordPuzzleTiles::RowSolved. rows_ is set while
 * loading and bounds every later per-page range.
 */
#include "exercises/WordPuzzleScreen.h"

#include <QFrame>
#include <QLabel>

#include <algorithm>
#include <memory>

#include "common/mdlError.h"
#include "controls/Palette.h"
#include "controls/TolvaneMenu.h"
#include "controls/Uc2ndHeader.h"
#include "controls/UcPageControl.h"
#include "controls/WordPuzzleRow.h"
#include "controls/WordPuzzleSolution.h"
#include "exercises/WordPuzzleTiles.h"
#include "platform/Colour.h"
#include "platform/Themes.h"

namespace {

constexpr int kPages = 2;
constexpr int kFrameLeftPx = 88;
constexpr int kFrameMarginPx = 10;
constexpr int kTilesInFirstLine = 5;
constexpr int kTileLeftPx = 5;
constexpr int kPagerGapPx = 2;

// Gives the widget an opaque background of a palette colour.
void Paint(QWidget* widget, long colour) {
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, platform::BgrColor(colour));
    widget->setPalette(palette);
}

} // namespace

WordPuzzleScreen::WordPuzzleScreen(const char* Name, const Geometry& Places, RowMaker MakeRow)
    : ExerciseScreenBase({.Name = Name, .HelpList = true}), places_(Places), makeRow_(MakeRow) {}

// Rows 1 to PageRows sit on page 1 and the rest on page 2; with PageRows 8, row 10 is on page 2.
int WordPuzzleScreen::PageOf(int i) const { return i <= places_.PageRows ? 1 : 2; }

// The place on the page counts from 1; with PageRows 8, row 10 is place 2.
int WordPuzzleScreen::PlaceOf(int i) const { return i - places_.PageRows * (PageOf(i) - 1); }

void WordPuzzleScreen::LayOut() {
    // A throwaway row with no parent gives the width of a row of this kind, and the unique_ptr
    // deletes it at once.
    const int rowWidth = std::unique_ptr<WordPuzzleRow>(makeRow_(nullptr))->width();
    const QRect frameArea =
        InArea(QRect(kFrameLeftPx, places_.FrameTop, rowWidth + kFrameMarginPx, places_.FrameHeight));
    for (int page = 1; page <= kPages; ++page) {
        auto* frame = new QFrame(this);
        frame->setObjectName(QStringLiteral("frame%1").arg(page));
        Paint(frame, Palette::LightGrey);
        frame->setGeometry(frameArea);
        frame->hide();
        frames_.append(frame);
    }
    // The first tile line holds five tiles across the row's width, since the frame is a row plus
    // the margin wide.
    const double tileStep = double(frameArea.width() - kFrameMarginPx) / kTilesInFirstLine;
    for (int i = 1; i <= kPages * places_.PageRows; ++i) {
        // Rows, tiles and targets are children of their page's frame, so showing a frame shows its
        // whole page.
        QFrame* frame = frames_[PageOf(i) - 1];
        const int k = PlaceOf(i);

        WordPuzzleRow* row = makeRow_(frame);
        row->setObjectName(QStringLiteral("wp(%1)").arg(i));
        row->move(0, places_.RowStep * (k - 1));
        row->setNumber(short(i));
        row->hide();
        // The lambda captures i, so wp_Solved learns which row reported.
        connect(row, &WordPuzzleRow::Solved, this,
                [this, i](bool Success, short Index1) { wp_Solved(i, Success, Index1); });
        wp_.append(row);

        auto* tile = new WordPuzzleSolution(frame);
        tile->setObjectName(QStringLiteral("sol(%1)").arg(i));
        tile->setIndex(short(i));
        const int line = k <= kTilesInFirstLine ? 0 : 1;
        const int column = line == 0 ? k - 1 : k - 1 - kTilesInFirstLine;
        tile->move(kTileLeftPx + int(tileStep * column), places_.TileTop[line]);
        tile->hide();
        tile->installEventFilter(this);
        sol_.append(tile);

        auto* target = new QLabel(frame);
        target->setObjectName(QStringLiteral("pctCatcher(%1)").arg(i));
        Paint(target, Palette::LightGrey);
        // The target sits one pixel below the top of its row, at the puzzle's catcher column.
        target->setGeometry(QRect(QPoint(places_.CatcherLeft, row->y() + 1), places_.CatcherSize));
        target->setAcceptDrops(true);
        target->installEventFilter(this);
        // Each target goes above its row so that drops reach the target rather than the row.
        target->raise();
        pctCatcher_.append(target);
    }
    // Tiles are raised after all targets, so a tile lying over a target can still be pressed.
    for (WordPuzzleSolution* tile : sol_) tile->raise();

    UcPageControl* pager = AddPages({frames_[0], frames_[1]});
    // The pager's right edge sits a margin inside the frame's right edge, two pixels below the
    // frame.
    pager->move(frameArea.right() + 1 - (pager->width() + kFrameMarginPx), frameArea.bottom() + 1 + kPagerGapPx);
    pager->hide();
}

void WordPuzzleScreen::BeforeLoading() {
    for (QFrame* frame : frames_) frame->hide();
    Page()->hide();
    // Each load restarts on page 1 with frames and pager hidden until ShowFirstPage.
    Page()->setCurrentPage(1);
}

QString WordPuzzleScreen::IdPrefix() const { return Themes::IdPrefix(Theme(), Themes::WordPuzzles); }

QList<WordPuzzleSolution*> WordPuzzleScreen::AnswerTiles(int Page) const {
    // Only rows that hold content count. With PageRows 8 and rows_ 11, page 2 gives tiles 9 to 11,
    // and a page beyond rows_ gives an empty list.
    const int first = places_.PageRows * (Page - 1) + 1;
    const int last = std::min(rows_, first + places_.PageRows - 1);
    return first <= last ? sol_.mid(first - 1, last - first + 1) : QList<WordPuzzleSolution*>{};
}

void WordPuzzleScreen::FillInDetails(platform::Recordset& Rows) {
    // Every row slot is reset first, so rows from a longer earlier exercise do not linger, and
    // every tile becomes free again.
    for (int i = 1; i <= int(wp_.size()); ++i) {
        Row(i)->hide();
        sol(i)->hide();
        pctCatcher(i)->hide();
        sol(i)->setSolution(WordPuzzleTiles::FreeTile);
    }
    // Extra records beyond the two pages are dropped.
    rows_ = int(std::min<long>(Rows.RecordCount(), wp_.size()));
    Rows.MoveFirst();
    for (int j = 1; j <= rows_; ++j, Rows.MoveNext()) {
        WordPuzzleRow* row = Row(j);
        row->Clean();
        row->show();
        sol(j)->show();
        pctCatcher(j)->show();
        row->setReference(Rows.Fields("ID").ToString());
        const WordPuzzleTiles::RowTexts texts = WordPuzzleTiles::TextsOf(Rows, SpecialString());
        row->setQuestion(texts.Clue);
        row->setSolution(texts.Answer);
        // Each page has exactly as many tiles in play as rows, so once all answers are placed
        // every tile of the page carries one, in random order.
        WordPuzzleTiles::PlaceOnFreeTile(AnswerTiles(PageOf(j)), texts.Answer);
    }
}

void WordPuzzleScreen::ShowFirstPage() {
    ShowPage(1);
    // The pager shows only when some rows are on page 2.
    Page()->setVisible(rows_ > places_.PageRows);
}

QList<ExerciseScreenBase::HelpQuestion> WordPuzzleScreen::HelpQuestions() {
    // Only rows that exist: the current page's, numbered as the rows are.
    const int first = places_.PageRows * (Page()->CurrentPage() - 1) + 1;
    const int last = std::min(rows_, first + places_.PageRows - 1);
    QList<HelpQuestion> questions;
    for (int i = first; i <= last; ++i) {
        questions.append({QStringLiteral("Question %1").arg(i), Row(i)->Reference()});
    }
    return questions;
}

bool WordPuzzleScreen::eventFilter(QObject* watched, QEvent* event) {
    // A left press on a puzzle tile is consumed by the drag it starts; any other tile event goes
    // to the base filter.
    if (auto* tile = qobject_cast<WordPuzzleSolution*>(watched); tile && sol_.contains(tile)) {
        return WordPuzzleTiles::DragOnPress(tile, event) || ExerciseScreenBase::eventFilter(watched, event);
    }
    // A watched object that is not one of the targets gives index -1, so target 0 skips the drop
    // handling.
    const int target = pctCatcher_.indexOf(qobject_cast<QLabel*>(watched)) + 1;
    if (target > 0 && WordPuzzleTiles::TargetEvent(event, [this, target](const WordPuzzleSolution& tile) {
            // The row's check runs guarded, so a failure in it is reported under the handler's
            // name instead of leaving the event filter.
            mdlError::Guarded("pctCatcher_DragDrop", mdlError::LineDetail(),
                              [&] { Row(target)->DragDropCheck(tile.Index(), tile.Solution()); });
        })) {
        return true;
    }
    return ExerciseScreenBase::eventFilter(watched, event);
}

void WordPuzzleScreen::wp_Solved(int Index, bool Success, short Index1) {
    // The dropped tile is passed only on success, so only a right tile is taken away. The page
    // tiles are the current page's full slice of sol_, hidden ones included.
    WordPuzzleTiles::RowSolved(*Menu(), *Row(Index), *pctCatcher(Index), Success ? sol(Index1) : nullptr,
                               sol_.mid(places_.PageRows * (Page()->CurrentPage() - 1), places_.PageRows), Success,
                               Index1);
}

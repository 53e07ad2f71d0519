/*
 * Builds the find-the-letter screen and routes each item's result to the shared scoring. LayOut
 * stacks one UcFindLetter per item inside a frame and chains them in tab order. FillInDetails
 * fills the items in order from the recordset and hides those past its end. ShowFirstPage shows
 * the frame and focuses the first item. Each item's Solved signal carries its 1-based number to
 * Letter_Solved, which passes the 0-based position to CountResult.
 */
#include "games/frmFindLetter.h"

#include <QFrame>
#include <QLineEdit>

#include "controls/DesignArea.h"
#include "controls/SafeFocus.h"
#include "controls/Uc2ndHeader.h"
#include "controls/UcFindLetter.h"
#include "exercises/ItemFrame.h"
#include "games/FindLetterRows.h"
#include "platform/Themes.h"

frmFindLetter::frmFindLetter()
    : ExerciseScreenBase({.Name = "frmFindLetter",
                          .IdPrefix = Themes::WordGamesPrefix,
                          .HelpButton = false,
                          .Theme = &Themes::WordGames,
                          .ReportsLoadFailure = true}) {}

void frmFindLetter::LayOut() {
    frmHider_ = NewItemFrame(this, QStringLiteral("frmHider"));
    for (int i = 1; i <= FindLetterRows::ItemCount; ++i) {
        auto* item = new UcFindLetter(frmHider_);
        item->setObjectName(QStringLiteral("Letter(%1)").arg(i));
        // Item i sits i-1 row steps down, so item 1 is at the top and item 3 is at 2 *
        // ItemRowStep.
        item->move(0, (i - 1) * DesignArea::ItemRowStep);
        item->setNumber(short(i));
        item->show();
        Letter_.append(item);
        // The lambda captures i by value, so each item reports its own number and not the loop's
        // last one.
        connect(item, &UcFindLetter::Solved, this,
                [this, i](short Success, bool MoveOn) { Letter_Solved(i, Success, MoveOn); });
        // Letter_[i - 2] is the previous item, so Tab walks the items in number order.
        if (i > 1) setTabOrder(Letter_[i - 2], item);
    }
    // The frame is sized from the first item's size and the item count.
    PlaceItemFrame(*frmHider_, InArea(QPoint(DesignArea::ItemColumnLeft, 0)).x(), *header2(), Letter_.first()->size(),
                   FindLetterRows::ItemCount, TenItemColumn);
}

// Keeps the frame hidden while an exercise loads; ShowFirstPage shows it again.
void frmFindLetter::BeforeLoading() { frmHider_->hide(); }

// A game with fewer rows than words shows only the words it has.
void frmFindLetter::FillInDetails(platform::Recordset& Rows) {
    // Rewinds so that item 1 takes the first row, item 2 the second, and so on.
    Rows.MoveFirst();
    for (UcFindLetter* item : Letter_) {
        // Cleaned before the visibility test, so items hidden below also lose answers from the
        // last exercise.
        item->Clean();
        // With 7 rows, items 1 to 7 are shown and filled and items 8 onward are hidden.
        item->setVisible(!Rows.IsEOF());
        if (Rows.IsEOF()) continue;
        const FindLetterRows::Item row = FindLetterRows::ReadItem(Rows);
        // The word is drawn with the letter current when it is written.
        item->setSolution(row.Solution);
        item->setPresent(row.Word);
        Rows.MoveNext();
    }
}

void frmFindLetter::ShowFirstPage() {
    frmHider_->raise();
    frmHider_->show();
    // Focus goes to the first item's text box once the frame is visible.
    GiveFocus(Letter_.first()->TextBox());
}

short frmFindLetter::TopButton() const { return TopButtons::PuzzlesAndGames; }

void frmFindLetter::Letter_Solved(int Index, short Success, bool MoveOn) {
    CountResult(Letter_, Index - 1, Success, MoveOn);
}

/*
 * Builds the short drill: ItemCount UCpast items in columns of ten inside one frame, with tab
 * order following their numbers. FillInDetails shows and fills only as many items as the recordset
 * has rows, up to ItemCount. An item's Activated signal makes its reference current, and Solved
 * counts through CountResult. BeforeLoading saves the menu bar's locked button. TopButton falls
 * back to that saved button when ShortDrillRows::TopButton gives none for the theme.
 */
#include "games/frmShortDrill.h"

#include <QFrame>
#include <QLineEdit>

#include "controls/DesignArea.h"
#include "controls/SafeFocus.h"
#include "controls/TolvaneMenu.h"
#include "controls/UCpast.h"
#include "controls/Uc2ndHeader.h"
#include "exercises/ItemFrame.h"
#include "games/ShortDrillRows.h"
#include "platform/Themes.h"

namespace {

constexpr int kFrameTopPx = 160;
constexpr int kFrameHeightPx = 396;
constexpr int kItemsPerColumn = 10;
// The second column starts this far right of the first one's end; the frame ends one pixel further.
constexpr int kColumnGapPx = 59;
constexpr int kFrameExtraWidthPx = 60;

} // namespace

frmShortDrill::frmShortDrill() : ExerciseScreenBase({.Name = "frmShortDrill"}) {}

void frmShortDrill::LayOut() {
    framePastWord_ = NewItemFrame(this, QStringLiteral("framePastWord"));
    for (int i = 1; i <= ShortDrillRows::ItemCount; ++i) {
        auto* item = new UCpast(framePastWord_);
        item->setObjectName(QStringLiteral("Past(%1)").arg(i));
        item->setNumber(short(i));
        // Items stay hidden until FillInDetails gives them a row.
        item->hide();
        Past_.append(item);
        connect(item, &UCpast::Activated, this, [this, item] { setCurrentReference(item->Reference()); });
        connect(item, &UCpast::Solved, this,
                [this, i](short Success, bool MoveOn) { Past_Solved(i, Success, MoveOn); });
    }
    // Positions are set only after every item exists, all from the first item's size.
    const QSize item = Past_.first()->size();
    for (int i = 1; i <= ShortDrillRows::ItemCount; ++i) {
        // Item 10 is column 0, row 9. Item 11 is column 1, row 0, at x = item width + 59.
        const int column = (i - 1) / kItemsPerColumn;
        Past_[i - 1]->move(column * (item.width() + kColumnGapPx),
                           ((i - 1) % kItemsPerColumn) * DesignArea::ItemRowStep);
        if (i > 1) setTabOrder(Past_[i - 2], Past_[i - 1]);
    }
    // The frame's top and height are fixed, and its width holds two columns plus the gap. InArea
    // places it in the design area.
    framePastWord_->setGeometry(
        InArea(QRect(DesignArea::ItemFrameLeft, kFrameTopPx, 2 * item.width() + kFrameExtraWidthPx, kFrameHeightPx)));
}

void frmShortDrill::BeforeLoading() {
    framePastWord_->hide();
    // Saved before loading, so TopButton can keep the bar's selection for themes without a drill
    // button.
    unchangedButton_ = Menu()->Locked();
}

QString frmShortDrill::IdPrefix() const { return Themes::IdPrefix(Theme(), Themes::ShortDrill); }

void frmShortDrill::FillInDetails(platform::Recordset& Rows) {
    // Every item is hidden first, so none filled by the last exercise stays visible.
    for (UCpast* item : Past_) item->hide();
    // shown is the smaller of RecordCount() and ItemCount. With ItemCount 20, 25 rows show 20
    // items and 7 rows show 7.
    const long shown = std::min<long>(Rows.RecordCount(), ShortDrillRows::ItemCount);
    Rows.MoveFirst();
    // MoveNext runs in the loop step, after each item is filled from the current row.
    for (long i = 0; i < shown; ++i, Rows.MoveNext()) {
        const ShortDrillRows::Item row = ShortDrillRows::ReadItem(Rows, Theme());
        UCpast* item = Past_[i];
        item->show();
        item->Clean();
        item->setReference(row.Reference);
        item->setPresent(row.Prompt);
        item->setSolution(row.Solution);
    }
}

void frmShortDrill::ShowFirstPage() {
    framePastWord_->raise();
    framePastWord_->show();
    GiveFocus(Past_.first()->TextBox());
    Menu()->clearField();
}

// Without a button for the theme, the one saved in BeforeLoading is used.
short frmShortDrill::TopButton() const { return ShortDrillRows::TopButton(Theme()).value_or(unchangedButton_); }

void frmShortDrill::Past_Solved(int Index, short Success, bool MoveOn) {
    CountResult(Past_, Index - 1, Success, MoveOn);
}

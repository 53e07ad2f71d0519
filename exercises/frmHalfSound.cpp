/*
 * Builds and runs a ten-item listening drill. LayOut stacks ten UcSndNormal items in one frame and
 * connects each item's signals: activation sets the current reference, play passes the item's
 * reference and sound file to PlayPrompt, and Solved goes to Past_Solved with the item's 1-based
 * number. FillInDetails clears every item and then fills items from the content rows.
 * ShowFirstPage shows the frame and puts the focus in the first item's text box. A pointer move
 * over the background label resets the header's and the items' looks.
 */
#include "exercises/frmHalfSound.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>

#include "controls/AnswerItemContract.h"
#include "controls/DesignArea.h"
#include "controls/SafeFocus.h"
#include "controls/Uc2ndHeader.h"
#include "controls/UcSndNormal.h"
#include "exercises/ListeningScreen.h"

frmHalfSound::frmHalfSound() : ListeningItemsScreen("frmHalfSound", QEvent::MouseButtonPress) {}

void frmHalfSound::LayOut() {
    MakeFrame();
    for (int i = 1; i <= ListeningScreen::ItemCount; ++i) {
        auto* item = new UcSndNormal(Frame1());
        item->setObjectName(QStringLiteral("Past(%1)").arg(i));
        // Items are one row step apart, so item 3 sits two steps below the top.
        item->move(0, DesignArea::ItemRowStep * (i - 1));
        item->setNumber(short(i));
        item->show();
        Past_.append(item);
        connect(item, &UcSndNormal::Activated, this, [this](const QString& RedId) { setCurrentReference(RedId); });
        // Reference and sound file are read when play fires, so the prompt is always the one
        // FillInDetails set last.
        connect(item, &UcSndNormal::play, this, [this, item] { PlayPrompt(item->Reference(), item->SoundFile()); });
        connect(item, &UcSndNormal::Solved, this,
                [this, i](bool Success, bool MoveOn) { Past_Solved(i, Success, MoveOn); });
    }
    // Nine calls chain the tab order 1→2→…→10.
    for (int i = 1; i < ListeningScreen::ItemCount; ++i) setTabOrder(Past_[i - 1], Past_[i]);

    PlaceFrame(Past_.first()->size(), TenItemColumn);
    // Lowering the background label keeps it from covering the items.
    lblSpecialBG()->lower();
}

void frmHalfSound::CleanItemLooks() {
    for (UcSndNormal* item : Past_) item->clean1();
}

void frmHalfSound::FillInDetails(platform::Recordset& Rows) {
    // All ten are cleared first, so items past the rows shown keep nothing from the previous
    // exercise.
    for (UcSndNormal* item : Past_) item->Clean();
    const int shown = ListeningScreen::RowsShown(this, Rows.RecordCount());
    // Reading always starts at the first row, wherever the recordset stood after counting.
    Rows.MoveFirst();
    for (int i = 0; i < shown; ++i, Rows.MoveNext()) {
        UcSndNormal* item = Past_[i];
        item->setSoundFile(ListeningScreen::PromptFile(Rows.Fields("RecKey"), QStringLiteral("a.ogg")));
        item->setReference(Rows.Fields("ID").ToString());
        const platform::FieldValue solution = Rows.Fields("Solution");
        // A row with a null Solution gets an error text as its solution; for example, ID 42 gives
        // "Error ID:list 42".
        item->setSolution(solution.IsNull() ? "Error ID:list " + Rows.Fields("ID").ToString()
                                            : solution.ToString().trimmed());
    }
}

void frmHalfSound::ShowFirstPage() {
    ShowFrame();
    GiveFocus(Past_.first()->TextBox());
}

bool frmHalfSound::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove && watched == lblSpecialBG()) {
        header2()->Clean();
        CleanItemLooks();
        // Returning false lets the move go on to its usual handling after the looks are reset.
        return false;
    }
    return ListeningItemsScreen::eventFilter(watched, event);
}

void frmHalfSound::Past_Solved(int Index, bool Success, bool MoveOn) {
    // After the last item the focus goes round to the first.
    if (Index == ListeningScreen::ItemCount) {
        // CountAnswer gets a two-item list with the answered item at index 0, so the item after it
        // is item 1.
        AnswerItem* const round[] = {Past_.last(), Past_.first()};
        CountAnswer(round, 0, Success, MoveOn);
        return;
    }
    // Index is 1-based and Past_ is 0-based, so item 4 is counted at position 3.
    CountAnswer(Past_, Index - 1, Success, MoveOn);
}

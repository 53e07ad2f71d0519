/*
 * Builds the listening word-completion screen. LayOut stacks ItemCount letter-box items in one
 * frame and wires each item's signals to the screen. FillInDetails loads the shown content rows
 * into the items in order, and ShowFirstPage rebuilds their letter patterns once they are visible.
 * filled_ links these last two steps, so FillInDetails must run before ShowFirstPage. A solved
 * item is counted once on the menu bar and may pass the focus to the item below.
 */
#include "exercises/frmSndWordAssociation.h"

#include <QFrame>
#include <QStringList>

#include "app/mdlCommon.h"
#include "controls/DesignArea.h"
#include "controls/UcSndWordAssociation.h"
#include "controls/models/LetterBoxWord.h"
#include "exercises/ListeningScreen.h"
#include "exercises/mdlExercises.h"

namespace {

constexpr ItemFrameMargins kWordFrameMargins{48, 120};
// The mark of a row with a spoken word.
const QString kSpokenWord = QStringLiteral("-");

} // namespace

frmSndWordAssociation::frmSndWordAssociation() : ListeningItemsScreen("frmSndWordAssociation", QEvent::MouseMove) {}

void frmSndWordAssociation::LayOut() {
    // Lets mouse moves reach the screen while no button is pressed.
    setMouseTracking(true);
    MakeFrame();
    for (int i = 1; i <= ListeningScreen::ItemCount; ++i) {
        auto* item = new UcSndWordAssociation(Frame1());
        item->setObjectName(QStringLiteral("sol(%1)").arg(i));
        item->move(0, DesignArea::ItemRowStep * (i - 1));
        item->setNumber(short(i));
        item->show();
        sol_.append(item);
        connect(item, &UcSndWordAssociation::Activated, this,
                [this](const QString& RedId) { setCurrentReference(RedId); });
        connect(item, &UcSndWordAssociation::play, this,
                [this, item] { PlayPrompt(item->Reference(), item->AudioFile()); });
        // The lambda keeps i, so Solved reaches sol_Solved with the same 1-based index that sol()
        // takes.
        connect(item, &UcSndWordAssociation::Solved, this,
                [this, i](bool Success, bool MoveOn) { sol_Solved(i, Success, MoveOn); });
    }

    // The frame is sized from the first item, so LayOut needs an ItemCount of at least one.
    PlaceFrame(sol_.first()->size(), kWordFrameMargins);
}

void frmSndWordAssociation::FillInDetails(platform::Recordset& Rows) {
    for (UcSndWordAssociation* item : sol_) item->Clean();
    const int shown = ListeningScreen::RowsShown(this, Rows.RecordCount());
    QStringList refused;
    filled_ = 0;
    Rows.MoveFirst();
    // filled_ rises in the loop step, which also runs after a refused row's continue, so it counts
    // every shown row. With four rows shown and row 2 refused, filled_ is still 4.
    for (int i = 0; i < shown; ++i, Rows.MoveNext(), ++filled_) {
        UcSndWordAssociation* item = sol_[i];
        const QString id = Rows.Fields("ID").ToString();
        const platform::FieldValue hint = Rows.Fields("Hint");
        if (hint.IsNull()) mdlCommon::RaiseError("FillInDetails", "The word of item " + id + " has no letter pattern.");
        const platform::FieldValue solution = Rows.Fields("Solution");
        // A Null Solution becomes an error text with the row's ID and is not measured against the
        // boxes, so only its pattern can refuse that row.
        const QString word = solution.IsNull() ? "ErrorID gr." + id : solution.ToString().trimmed();
        const QString pattern = hint.ToString().trimmed();
        const bool wordTooLong = !solution.IsNull() && LetterBoxWord::Letters(word).size() > LetterBoxWord::BoxCount;
        if (wordTooLong || pattern.size() > LetterBoxWord::BoxCount) {
            refused.append(id);
            // A refused item gets an empty pattern and none of the row's other values;
            // ShowFirstPage still prepares it, from that empty pattern.
            item->setPartString({});
            continue;
        }
        item->setReference(id);
        item->setSolution(word);
        item->setPartString(pattern);
        // Only rows marked with kSpokenWord get a sound file, built from RecKey with ".ogg"; every
        // other row gets ListeningScreen::NoSound.
        item->setAudioFile(Rows.Fields("SoundFile").ToString() == kSpokenWord
                               ? ListeningScreen::PromptFile(Rows.Fields("RecKey"), QStringLiteral(".ogg"))
                               : ListeningScreen::NoSound);
    }
    // The refused IDs are gathered first so that the learner sees one message listing them all,
    // not one message per row.
    if (!refused.isEmpty()) {
        mdlCommon::ShowMessage(this, QStringLiteral("These words are longer than the %1 letter boxes and are left out: "
                                                    "ID %2.")
                                         .arg(LetterBoxWord::BoxCount)
                                         .arg(refused.join(", ")));
    }
}

void frmSndWordAssociation::ShowFirstPage() {
    ShowFrame();
    // Items and letter boxes lay themselves out when they first appear, which opens and empties every box:
    // the patterns are built again over them.
    for (int i = 0; i < filled_; ++i) sol_[i]->prepareField(sol_[i]->PartString());
    sol_.first()->SetFocus();
}

void frmSndWordAssociation::sol_Solved(int Index, bool Success, bool MoveOn) {
    mdlExercises::CountOnce(*Menu(), *sol(Index), Success);
    // Only a finished word moves on. After a wrong word the focus stays in the box the learner typed last,
    // so that the next letter mends the word; after the last item it stays too.
    if (MoveOn && Index < ListeningScreen::ItemCount && sol(Index + 1)->Visible()) sol(Index + 1)->SetFocus();
}

void frmSndWordAssociation::CleanItemLooks() {
    for (UcSndWordAssociation* item : sol_) item->clean1();
}

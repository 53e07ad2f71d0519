#pragma once

#include <QEvent>
#include <QSize>

#include <memory>

#include "exercises/ExerciseScreenBase.h"
#include "exercises/ItemFrame.h"

class QFrame;
class cMCI_Adv;

// The base of the two listening screens: their ten items stand in one frame under the second header,
// hidden while an exercise loads, and the identifier starts by the theme. The items' hover looks are put
// to rest when the pointer moves over the frame or the work area, and on a mouse event of the screen's own.
// Only an item with a content row plays its prompt. The screen holds a multimedia object from its creation
// to its closing, which closes every multimedia device of the process both times.
class ListeningItemsScreen : public ExerciseScreenBase {
    Q_OBJECT

public:
    ~ListeningItemsScreen() override;

    QFrame* Frame1() const { return Frame1_; }

protected:
    // LooksRestOn: the screen's own mouse event (a press or a move) that, while the frame shows, puts the
    // items' hover looks to rest.
    ListeningItemsScreen(const char* Name, QEvent::Type LooksRestOn);

    // Makes the items' frame; its pointer moves reach the screen's eventFilter.
    void MakeFrame();
    // Sets the frame under the second header by Margins, as wide as an item of size Item, for the ten items.
    void PlaceFrame(QSize Item, ItemFrameMargins Margins);
    // Shows the frame above the screen's other parts.
    void ShowFrame();
    // Puts the hover looks of every item to rest.
    virtual void CleanItemLooks() = 0;
    // Plays File, the prompt of the item with content row Reference; an item without a row ("") stays
    // silent.
    void PlayPrompt(const QString& Reference, const QString& File);

    void BeforeLoading() override;
    // A pointer move over the frame, or over the work area while the frame shows, rests the items' looks.
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;
    // By the theme ("ID:list." for listening, "ID: vg." for word games).
    QString IdPrefix() const override;
    void closeEvent(QCloseEvent* event) override;

private:
    std::unique_ptr<cMCI_Adv> mci_;
    QEvent::Type looksRestOn_;
    QFrame* Frame1_ = nullptr;
};

/*
 * Gives the listening screens one frame for their items, placed under the second header and hidden
 * until ShowFrame, and resets the items' hover looks on the right mouse events. MakeFrame installs
 * the screen as the frame's event filter, so pointer moves over the frame reach eventFilter. The
 * event type passed at construction reaches event instead. Both paths call the subclass's
 * CleanItemLooks. MakeFrame must run before PlaceFrame, ShowFrame and BeforeLoading, which use
 * Frame1_ without a null check.
 */
#include "exercises/ListeningItemsScreen.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>

#include "common/cMCI_Adv.h"
#include "controls/DesignArea.h"
#include "controls/Uc2ndHeader.h"
#include "exercises/ItemFrame.h"
#include "exercises/ListeningScreen.h"
#include "platform/Themes.h"

ListeningItemsScreen::ListeningItemsScreen(const char* Name, QEvent::Type LooksRestOn)
    : ExerciseScreenBase({.Name = Name}), mci_(std::make_unique<cMCI_Adv>()), looksRestOn_(LooksRestOn) {}

ListeningItemsScreen::~ListeningItemsScreen() = default;

void ListeningItemsScreen::MakeFrame() {
    Frame1_ = NewItemFrame(this, QStringLiteral("Frame1"));
    Frame1_->installEventFilter(this);
}

void ListeningItemsScreen::PlaceFrame(QSize Item, ItemFrameMargins Margins) {
    PlaceItemFrame(*Frame1_, InArea(QPoint(DesignArea::ItemColumnLeft, 0)).x(), *header2(), Item,
                   ListeningScreen::ItemCount, Margins);
    // Placing leaves the frame hidden; only ShowFrame makes it visible.
    Frame1_->hide();
}

void ListeningItemsScreen::ShowFrame() {
    Frame1_->show();
    // raise lifts the frame above sibling widgets that would otherwise cover it.
    Frame1_->raise();
}

void ListeningItemsScreen::PlayPrompt(const QString& Reference, const QString& File) {
    // An empty Reference means no content row, so nothing plays and no message appears, unlike
    // Play with an empty File.
    if (!Reference.isEmpty()) ListeningScreen::Play(this, File);
}

void ListeningItemsScreen::BeforeLoading() { Frame1_->hide(); }

bool ListeningItemsScreen::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove &&
        (watched == Frame1_ || (watched == lblSpecialBG() && !Frame1_->isHidden()))) {
        CleanItemLooks();
    }
    return ExerciseScreenBase::eventFilter(watched, event);
}

bool ListeningItemsScreen::event(QEvent* event) {
    // Frame1_ is tested because this event can arrive before MakeFrame has made the frame.
    if (event->type() == looksRestOn_ && Frame1_ && !Frame1_->isHidden()) CleanItemLooks();
    return ExerciseScreenBase::event(event);
}

QString ListeningItemsScreen::IdPrefix() const { return Themes::IdPrefix(Theme(), Themes::ListeningScreens); }

void ListeningItemsScreen::closeEvent(QCloseEvent* event) {
    // The base handler runs first, so its accept or ignore decision is known before the player is
    // dropped.
    ExerciseScreenBase::closeEvent(event);
    // A close request the frame turned down leaves the screen and its player as they are.
    if (event->isAccepted()) mci_.reset();
}

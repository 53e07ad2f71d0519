#include "exercises/ListeningItemsScreen.h"

#include <QCloseEvent>
#include <QFrame>

#include "common/cMCI_Adv.h"
#include "controls/DesignArea.h"
#include "controls/Uc2ndHeader.h"
#include "exercises/ItemFrame.h"
#include "exercises/ListeningScreen.h"
#include "platform/Themes.h"

ListeningItemsScreen::ListeningItemsScreen(const char* Name)
    : ExerciseScreenBase({.Name = Name}), mci_(std::make_unique<cMCI_Adv>()) {}

ListeningItemsScreen::~ListeningItemsScreen() = default;

void ListeningItemsScreen::MakeFrame() {
    Frame1_ = NewItemFrame(this, QStringLiteral("Frame1"));
    Frame1_->installEventFilter(this);
}

void ListeningItemsScreen::PlaceFrame(QSize Item, int Gap, int ExtraHeight) {
    const QWidget* header = header2();
    Frame1_->setGeometry(InArea(QPoint(DesignArea::ItemColumnLeft, 0)).x(), header->y() + header->height() + Gap,
                         Item.width(), ListeningScreen::ItemCount * Item.height() + ExtraHeight);
    Frame1_->hide();
}

void ListeningItemsScreen::ShowFrame() {
    Frame1_->show();
    Frame1_->raise();
}

void ListeningItemsScreen::BeforeLoading() { Frame1_->hide(); }

QString ListeningItemsScreen::IdPrefix() const { return Themes::IdPrefix(Theme(), Themes::ListeningScreens); }

void ListeningItemsScreen::closeEvent(QCloseEvent* event) {
    mci_.reset();
    ExerciseScreenBase::closeEvent(event);
}

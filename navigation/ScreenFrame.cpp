/*
 * Builds and wires the frame shared by full-screen screens. The constructor names the window and
 * prepares the timer. Load lists the window in Forms, builds the frame and the screen's layout
 * under an error guard, and then starts the timer. Signals from the bar and the layers go to the
 * menu modules, and each layer's index is bound into its connections.
 */
#include "navigation/ScreenFrame.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPainter>
#include <QTimer>

#include "app/Forms.h"
#include "common/mdlError.h"
#include "controls/DesignArea.h"
#include "controls/MenuKeys.h"
#include "controls/Palette.h"
#include "controls/TolvaneMenu.h"
#include "controls/UcMenuTolvane.h"
#include "navigation/mdlMenuClick.h"
#include "navigation/mdlMenuHide.h"
#include "platform/Colour.h"

ScreenFrame::ScreenFrame(const Looks& looks)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), looks_(looks), tmrClear_(new QTimer(this)) {
    setObjectName(looks.Name);
    setWindowTitle("Tolvane");
    tmrClear_->setObjectName("tmrClear");
    tmrClear_->setInterval(looks.TickMs);
    connect(tmrClear_, &QTimer::timeout, this, &ScreenFrame::tmrClear_Timer);
}

void ScreenFrame::Load() {
    // The window is listed before building starts, so Forms knows it even when the guarded load
    // fails part way.
    Forms::Add(this);
    mdlError::GuardedLoad(objectName(), [this] {
        BuildFrame();
        LoadLayout();
        // Raised after LoadLayout, so controls that a screen adds do not cover the bar.
        TolvaneMenu_->raise();
    });
    tmrClear_->start();
}

UcMenuTolvane* ScreenFrame::mnTV(int Index) {
    // A negative index, or one of 3 or more, gives nullptr instead of reading past the array.
    return Index >= 0 && Index < int(mnTV_.size()) ? mnTV_[std::size_t(Index)] : nullptr;
}

void ScreenFrame::clearMenu() {
    for (UcMenuTolvane* layer : mnTV_) {
        // Skips null slots, which exist until BuildFrame fills the array.
        if (layer) layer->setVisible(false);
    }
}

QRect ScreenFrame::DesignAreaRect() const {
    // The position comes from mdlMenuHide's current offsets and the size from its fixed design
    // size.
    return {mdlMenuHide::gAreaLeftPx, mdlMenuHide::gAreaTopPx, mdlMenuHide::kDesignWidthPx,
            mdlMenuHide::kDesignHeightPx};
}

// Shifts by the area's top-left: (1,1), with the area at (112,84), becomes (113,85).
QRect ScreenFrame::InArea(const QRect& pixels) const { return pixels.translated(DesignAreaRect().topLeft()); }

QPoint ScreenFrame::InArea(const QPoint& pixels) const { return pixels + DesignAreaRect().topLeft(); }

void ScreenFrame::BuildFrame() {
    using namespace mdlMenuHide;
    setGeometry(0, 0, gScreenWidthPx, gScreenHeightPx);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, platform::BgrColor(Palette::ScreenBack));
    setPalette(pal);
    // Without auto-fill, the palette's Window colour would not be painted behind the children.
    setAutoFillBackground(true);

    lblSpecialBG_ = new QLabel(this);
    lblSpecialBG_->setObjectName("lblSpecialBG");
    // The work area is inset one pixel, so it does not cover the top and left edges of the outline
    // drawn in paintEvent.
    lblSpecialBG_->setGeometry(InArea(QRect(1, 1, DesignArea::InnerWidth, DesignArea::InnerHeight)));
    QPalette workArea = lblSpecialBG_->palette();
    workArea.setColor(QPalette::Window, platform::BgrColor(looks_.WorkAreaColour));
    lblSpecialBG_->setPalette(workArea);
    lblSpecialBG_->setAutoFillBackground(true);

    TolvaneMenu_ = new TolvaneMenu(this);
    TolvaneMenu_->setObjectName("TolvaneMenu");
    // Move takes twips: the area's offset plus one pixel on each axis, matching the work area's
    // inset.
    TolvaneMenu_->Move(gAreaLeftTwips + gTwipsPerPixelX, gAreaTopTwips + gTwipsPerPixelY);
    TolvaneMenu_->setTitel({});
    TolvaneMenu_->setShowframe(looks_.ShowCounters);
    TolvaneMenu_->setLocked(99);

    // Each layer is told its index and starts hidden until a menu shows it.
    for (int i = 0; i < int(mnTV_.size()); ++i) {
        auto* layer = new UcMenuTolvane(this);
        layer->setObjectName(QStringLiteral("mnTV(%1)").arg(i));
        layer->setMenuLayer(short(i));
        layer->hide();
        mnTV_[std::size_t(i)] = layer;
    }
    // Wiring runs only once every layer exists, because the connections and MenuKeys are handed
    // the filled layer array.
    WireMenus();
}

void ScreenFrame::WireMenus() {
    // The handler runs under mdlError::Guarded with the window's name as detail, so a failure
    // while opening a top menu is reported instead of leaving the slot.
    connect(TolvaneMenu_, &TolvaneMenu::ButtonClick, this, [this](int Index) {
        mdlError::Guarded("TolvaneMenu_ButtonClick", mdlError::FormDetail(objectName()),
                          [&] { mdlMenuHide::OpenTopMenu(*this, Index); });
    });
    connect(TolvaneMenu_, &TolvaneMenu::activeButton, this, [this](int Index) {
        mdlError::Guarded("TolvaneMenu_activeButton", mdlError::FormDetail(objectName()),
                          [&] { mdlMenuHide::ActivateTopButton(*this, Index); });
    });
    connect(TolvaneMenu_, &TolvaneMenu::clearMenu, this, [this] { clearMenu(); });
    // The layers are hidden before minimising, so none is still open when the window is restored.
    connect(TolvaneMenu_, &TolvaneMenu::Minimize, this, [this] {
        clearMenu();
        showMinimized();
    });
    connect(TolvaneMenu_, &TolvaneMenu::ExitButton, this, [] { mdlMenu::RunCommand("exit", {}); });
    new MenuKeys(TolvaneMenu_, mnTV_, this);

    for (int i = 0; i < int(mnTV_.size()); ++i) {
        UcMenuTolvane* layer = mnTV_[std::size_t(i)];
        connect(layer, &UcMenuTolvane::Click, this,
                [this, i](short LocalIndex, const QString& Button, bool Active, float posLeft, float posTop) {
                    mdlMenu::MenuClick(this, i, LocalIndex, Button, Active, posLeft, posTop);
                });
        connect(layer, &UcMenuTolvane::clearSubmenu, this, [this, i] {
            mdlError::Guarded("mnTV_clearSubmenu", mdlError::FormDetail(objectName()),
                              [&] { mdlMenuHide::CloseSubmenus(*this, i); });
        });
    }
}

void ScreenFrame::closeEvent(QCloseEvent* event) {
    // A window that Forms does not list, such as one the program already unloaded, closes in the
    // normal way.
    if (!Forms::All().contains(this)) {
        QWidget::closeEvent(event);
        return;
    }
    // The program takes a window off the open windows before it closes it, so a listed window is asked to
    // close from outside: Alt+F4 or a window manager's close button, or the end of the session. That is
    // answered as the bar's exit picture is, from the event loop (the end of the program unloads this
    // window, which cannot close from within its own close).
    event->ignore();
    // A zero-delay call runs ExitClick after this close event returns. Because the bar is the
    // context, the call is dropped if the bar is destroyed first.
    QTimer::singleShot(0, TolvaneMenu_, &TolvaneMenu::ExitClick);
}

void ScreenFrame::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    QPainter painter(this);
    painter.setPen(platform::BgrColor(Palette::Navy));
    // Shrinking by one pixel keeps the outline inside the area, since a one-pixel pen draws a rect
    // of width w across w+1 pixels.
    painter.drawRect(DesignAreaRect().adjusted(0, 0, -1, -1));
}

void ScreenFrame::tmrClear_Timer() {
    mdlError::Guarded("tmrClear_Timer", mdlError::FormDetail(objectName()), [this] {
        // The menus' auto-close rule runs first, so the screen's Tick sees the menus as that rule
        // left them.
        mdlMenuHide::AutoCloseMenus(*this, false);
        Tick();
    });
}

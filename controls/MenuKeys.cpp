/*
 * Drives keyboard navigation of a menu bar and its three layers from one application-wide event
 * filter. TakeKey ignores key events outside the bar's window. It sends presses on the bar to
 * BarKey and presses on a layer to LayerKey. F10 elsewhere, or a lone Alt release, focuses the
 * bar. The bar, the layers and the widget focused before the menu are held in QPointers, since a
 * key press can run host code that deletes them. FocusBar saves the earlier focus and LeaveMenu
 * gives it back.
 */
#include "controls/MenuKeys.h"

#include "controls/AccessibleControls.h"
#include "controls/SafeFocus.h"
#include "controls/TolvaneMenu.h"
#include "controls/TopButtons.h"
#include "controls/UcMenuTolvane.h"

#include <QApplication>
#include <QKeyEvent>

#include <algorithm>
#include <utility>

MenuKeys::MenuKeys(TolvaneMenu* bar, const std::array<UcMenuTolvane*, 3>& layers, QObject* parent)
    : QObject(parent), bar_(bar) {
    for (std::size_t i = 0; i < layers.size(); ++i) {
        layers_[i] = layers[i];
    }
    // The keys go to the focus widget, which may be any of the window's; the filter takes those it knows.
    qApp->installEventFilter(this);
}

bool MenuKeys::Holding() const { return Holding(bar_, {layers_[0], layers_[1], layers_[2]}); }

bool MenuKeys::Holding(const QWidget* bar, const std::array<const QWidget*, 3>& layers) {
    const QWidget* focus = bar ? bar->window()->focusWidget() : nullptr;
    return focus && (focus == bar || std::find(layers.begin(), layers.end(), focus) != layers.end());
}

bool MenuKeys::InBarWindow(QObject* receiver) const {
    const auto* widget = qobject_cast<QWidget*>(receiver);
    // A hidden bar takes no keys, so F10 and Alt do nothing on a screen whose menu bar is not
    // shown.
    return bar_ && widget && widget->window() == bar_->window() && bar_->isVisible();
}

void MenuKeys::FocusBar() {
    if (!bar_ || !bar_->isVisible()) {
        return;
    }
    // Only entry from outside saves the focus; pressing F10 again inside the menu must not
    // overwrite before_ with the bar or a layer.
    if (!Holding()) {
        before_ = bar_->window()->focusWidget();
    }
    // A layer holding the focus is hidden, as the keys start again from the bar.
    for (const auto& layer : layers_) {
        if (layer && layer == bar_->window()->focusWidget()) {
            layer->hide();
        }
    }
    bar_->setFocus(Qt::ShortcutFocusReason);
    if (bar_->HoveredButton() < 0) {
        bar_->HoverButton(TopButtons::ProductName);
    }
}

void MenuKeys::LeaveMenu() {
    if (!bar_) {
        return;
    }
    bar_->clearField(false);
    // If the earlier widget is gone or refuses the focus, the focus simply leaves the bar.
    if (!GiveFocus(before_)) {
        bar_->clearFocus();
    }
    before_ = nullptr;
}

bool MenuKeys::EnterLayer(int Index) {
    UcMenuTolvane* layer = layers_[std::size_t(Index)];
    if (!layer || !GiveFocus(layer)) {
        return false;
    }
    // A layer opened again still holds the row highlighted when it was last left.
    layer->StepRow(-MenuPanelModel::MaxEntries);
    return true;
}

bool MenuKeys::BarKey(const QKeyEvent& key) {
    const int button = bar_->HoveredButton();
    switch (key.key()) {
    case Qt::Key_Left:
    case Qt::Key_Right: {
        const int step = key.key() == Qt::Key_Left ? -1 : 1;
        const int count = TopButtons::EmptyField;
        // This wraps round the EmptyField top buttons, stepping from 0 when none is hovered; for a
        // count of 5, Left from button 0 gives (0 - 1 + 5) % 5 = 4, the last button.
        bar_->HoverButton(((button < 0 ? 0 : button) + step + count) % count);
        return true;
    }
    case Qt::Key_Down:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space: {
        if (button < 0) {
            return true;
        }
        // PressButton runs the host's handler, which may delete this filter or the bar. Both are
        // checked, and the first layer is entered only if the press showed it.
        const QPointer<MenuKeys> alive(this);
        bar_->PressButton(button);
        if (alive && bar_ && layers_[0] && layers_[0]->isVisible()) {
            EnterLayer(0);
        }
        return true;
    }
    case Qt::Key_Escape:
    case Qt::Key_F10:
        LeaveMenu();
        return true;
    default:
        return false;
    }
}

bool MenuKeys::LayerKey(int layer, const QKeyEvent& key) {
    UcMenuTolvane* panel = layers_[std::size_t(layer)];
    // Another road (the pointer's, a leaf) closed the layer the focus was left in: its rows are no longer
    // the menu's, so the keys start again from the bar.
    if (!panel->isVisible()) {
        FocusBar();
        return true;
    }
    switch (key.key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
        panel->StepRow(key.key() == Qt::Key_Up ? -1 : 1);
        return true;
    case Qt::Key_Home:
    case Qt::Key_End:
        // A step as large as the maximum entry count reaches the first or the last row.
        panel->StepRow(key.key() == Qt::Key_Home ? -MenuPanelModel::MaxEntries : MenuPanelModel::MaxEntries);
        return true;
    case Qt::Key_Right:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space: {
        const int row = panel->KeyRow();
        const auto& rows = panel->Model().Rows();
        // This is read before PressRow, since pressing may change or close the rows.
        const bool opensLayer = row >= 0 && row < int(rows.size()) && rows[std::size_t(row)].arrowShown;
        const QPointer<MenuKeys> alive(this);
        const QPointer<UcMenuTolvane> still(panel);
        panel->PressRow();
        // A leaf may have closed the screen or the menu.
        if (!alive || !still) {
            return true;
        }
        if (opensLayer && layer + 1 < int(layers_.size())) {
            EnterLayer(layer + 1);
        } else if (!panel->isVisible()) {
            LeaveMenu();
        }
        return true;
    }
    case Qt::Key_Left:
    case Qt::Key_Escape:
        if (layer == 0) {
            panel->hide();
            GiveFocus(bar_);
        } else {
            UcMenuTolvane* parent = layers_[std::size_t(layer - 1)];
            // The parent layer is told to close its child before this panel hides and the focus
            // returns to the parent.
            parent->CloseChild();
            panel->hide();
            GiveFocus(parent);
        }
        return true;
    case Qt::Key_F10:
        LeaveMenu();
        return true;
    default:
        return false;
    }
}

bool MenuKeys::eventFilter(QObject* watched, QEvent* event) {
    const QPointer<MenuKeys> alive(this);
    const bool taken = TakeKey(watched, event);
    // The announcement follows only a taken key, and only while the menu still holds the focus, so
    // nothing is read after LeaveMenu.
    if (taken && alive && Holding()) {
        AnnounceFocusedPart(bar_->window()->focusWidget());
    }
    return taken;
}

bool MenuKeys::TakeKey(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseButtonPress) {
        // Any mouse press between Alt's press and its release cancels the lone-Alt gesture.
        altAlone_ = false;
        return false;
    }
    if ((type != QEvent::KeyPress && type != QEvent::KeyRelease) || !InBarWindow(watched)) {
        return false;
    }
    const auto& key = *static_cast<QKeyEvent*>(event);
    if (type == QEvent::KeyRelease) {
        // Only an Alt release with altAlone_ set counts, and exchange clears the flag, so a second
        // release does nothing.
        if (key.key() != Qt::Key_Alt || !std::exchange(altAlone_, false)) {
            return false;
        }
        if (Holding()) {
            LeaveMenu();
        } else {
            FocusBar();
        }
        return true;
    }
    // Every key press resets the flag and only a first Alt press sets it, so Alt with another key
    // never toggles the menu.
    altAlone_ = key.key() == Qt::Key_Alt && !key.isAutoRepeat();
    if (watched == bar_) {
        return BarKey(key);
    }
    for (std::size_t i = 0; i < layers_.size(); ++i) {
        if (watched == layers_[i]) {
            return LayerKey(int(i), key);
        }
    }
    // F10 with any modifier, such as Shift+F10, is left to the focused widget.
    if (key.key() == Qt::Key_F10 && key.modifiers() == Qt::NoModifier) {
        FocusBar();
        return true;
    }
    return false;
}

#pragma once

#include <QObject>
#include <QPointer>

#include <array>

class QKeyEvent;
class QWidget;
class TolvaneMenu;
class UcMenuTolvane;

// The keyboard's way through a screen's menu bar and its three layers, beside the pointer's and by its roads
// (the bar's hover and click, a row's highlight and click), so that the host opens and closes the layers as
// it does for the pointer. F10, or Alt pressed and released alone, anywhere in the bar's window puts the focus
// on the bar. On the bar Left and Right move between the top buttons, Down or Return opens the button's layer
// and Escape gives the focus back to where it was. In a layer Up and Down move through the entries, Right or
// Return opens the next layer or runs the entry, Left and Escape close the layer.
class MenuKeys : public QObject {
    Q_OBJECT

public:
    MenuKeys(TolvaneMenu* bar, const std::array<UcMenuTolvane*, 3>& layers, QObject* parent);

    // Whether the keys hold the menu now: the focus is on the bar or in one of its layers.
    bool Holding() const;
    // The same for any bar and its layers. The focus is the window's own, where the keys go: a desktop that
    // never activates the window still sends it the keys, while the application's focus stays empty.
    static bool Holding(const QWidget* bar, const std::array<const QWidget*, 3>& layers);
    // Puts the focus on the bar with a top button highlighted, keeping where it was to give it back.
    void FocusBar();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool InBarWindow(QObject* receiver) const;
    // The filter's work; true when the key was taken. The filter then tells a screen reader the entry now
    // highlighted.
    bool TakeKey(QObject* watched, QEvent* event);
    // The watched widget's own keys; true when the key was taken.
    bool BarKey(const QKeyEvent& key);
    bool LayerKey(int layer, const QKeyEvent& key);
    // Gives the focus to layer Index when the host opened it, with its first entry highlighted.
    bool EnterLayer(int Index);
    void LeaveMenu();

    QPointer<TolvaneMenu> bar_;
    std::array<QPointer<UcMenuTolvane>, 3> layers_;
    QPointer<QWidget> before_;
    // Alt went down and no other key since.
    bool altAlone_ = false;
};

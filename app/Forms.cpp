/*
 * Keeps the loaded windows in a static list of guarded pointers, which turn null when their window
 * is destroyed. Each public call prunes those entries first, so callers only get live windows.
 */
#include "app/Forms.h"

namespace Forms {

namespace {
QList<QPointer<QWidget>>& list() {
    static QList<QPointer<QWidget>> windows;
    return windows;
}

void prune() {
    list().removeIf([](const QPointer<QWidget>& w) { return w.isNull(); });
}
} // namespace

void Add(QWidget* window) {
    prune();
    // A null window or one already listed is ignored, so a window appears in the list once.
    if (window && !list().contains(window)) list().append(window);
}

void Remove(QWidget* window) {
    list().removeAll(window);
    prune();
}

QList<QWidget*> All() {
    prune();
    QList<QWidget*> windows;
    for (const auto& w : list()) windows.append(w.data());
    return windows;
}

int Count() { return static_cast<int>(All().size()); }

QWidget* Front() {
    const QList<QWidget*> open = All();
    // Walks backwards from the last loaded window, skipping hidden ones.
    for (auto it = open.crbegin(); it != open.crend(); ++it) {
        if (!(*it)->isHidden()) return *it;
    }
    return nullptr;
}

QWidget* Find(const QString& name) {
    for (QWidget* w : All()) {
        if (w->objectName().compare(name, Qt::CaseInsensitive) == 0) return w;
    }
    return nullptr;
}

void Unload(QWidget* window) {
    Remove(window);
    // The window has already left the list when it closes, so Front, Find and All no longer return
    // it.
    window->close();
    window->deleteLater();
}

void UnloadAll() {
    // Closing one window may unload others; take the first of what is left each time.
    for (QList<QWidget*> open = All(); !open.isEmpty(); open = All()) Unload(open.first());
}

} // namespace Forms

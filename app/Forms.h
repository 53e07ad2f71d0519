#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

// The program's open windows in the order they were loaded (screens and the hidden sound host). A window
// is listed from its load until it is unloaded or destroyed.
namespace Forms {

void Add(QWidget* window);
void Remove(QWidget* window);
// The windows still alive, in load order.
QList<QWidget*> All();
int Count();
// The screen in front: the last loaded window still shown (the hidden sound host never counts), or
// nullptr when none is shown.
QWidget* Front();
// The first window with this object name (case-insensitive), or nullptr.
QWidget* Find(const QString& name);
// Unloads a window: it leaves the list and closes at once, and is deleted once control is back in the
// event loop, since the unload is usually asked for by one of the window's own handlers.
void Unload(QWidget* window);
// Unloads every listed window, first to last.
void UnloadAll();

} // namespace Forms

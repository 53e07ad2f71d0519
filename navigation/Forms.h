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
// The first window with this object name (case-insensitive), or nullptr.
QWidget* Find(const QString& name);
// Unloads (closes and deletes) every listed window, first to last.
void UnloadAll();

} // namespace Forms

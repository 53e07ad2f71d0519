#pragma once

#include <QKeyEvent>
#include <QString>

// The key that plays the recording of the item or entry the focus is in, the keyboard's road to a play
// button; no answer box or list takes it.
inline bool IsPlayKey(const QKeyEvent& Key) {
    return Key.key() == Qt::Key_F5 && !(Key.modifiers() & ~Qt::KeypadModifier);
}

// What a screen reader reads as the question of an item whose question is only heard.
inline QString HeardQuestion() { return QStringLiteral("heard, F5 plays it"); }

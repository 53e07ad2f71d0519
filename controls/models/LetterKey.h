#pragma once

#include <QChar>

class QKeyEvent;

// What a key pressed in a letter cell does. The cell takes only the letters A to Z, in either case.
enum class LetterKeyAction {
    Pass,     // left to the entry: moving the cursor, Delete, and Tab to move the focus
    Swallow,  // dropped without a trace: any other character, Enter, the editing shortcuts
    Store,    // the entry becomes the letter, upper-case
    Empty,    // Backspace on a letter: the entry is emptied
    MoveBack, // Backspace on an empty entry
};

struct LetterKeyResult {
    LetterKeyAction action;
    QChar letter; // the upper-case letter to store, for Store
};

LetterKeyResult LetterKey(const QKeyEvent& key, bool entryEmpty);

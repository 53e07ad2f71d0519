#pragma once

#include <QString>

class QKeyEvent;

// What keys do in the answer boxes of the typed items.

// Enter, line feed and Tab: the keys that have the typed answer checked. Shift+Tab is none of them; it
// moves the focus back.
bool IsCheckKey(const QKeyEvent& key);

// The one-letter box: it holds the one character typed last, in upper case.
enum class LetterBoxAction {
    Check,   // a check key
    Replace, // a printable character: the box becomes it, upper-case
    Empty,   // Backspace or Delete: the box is emptied
    Ignore,  // dropped: Escape and every other control character, characters typed with Ctrl, Alt or Meta,
             // the editing shortcuts (paste, cut, undo, redo)
    Pass,    // left to the box: keys that type nothing, such as the arrows
};

struct LetterBoxKeyResult {
    LetterBoxAction action;
    QString letter; // for Replace: the character typed last, upper-case
};

LetterBoxKeyResult LetterBoxKey(const QKeyEvent& key);

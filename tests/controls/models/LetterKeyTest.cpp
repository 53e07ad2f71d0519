/*
 * Tests how a letter cell reads one key press. LetterKey gets the Qt key event and whether the
 * entry is empty. It returns an action, and for Store also the capital letter to put in the cell.
 * Other printable text is swallowed, Backspace empties the cell or moves back, and keys for moving
 * between cells pass through to the entry.
 */
#include "controls/models/LetterKey.h"

#include <QKeyEvent>

#include <gtest/gtest.h>

namespace {

using KeyAction = LetterKeyAction;

// Only the plain letters A to Z are stored, as capitals, with or without Shift. Accented letters,
// the dotless i, digits, blanks, Enter and any Ctrl or Alt combination are swallowed. Backspace
// empties a filled cell, but on an empty one it asks to move back. Delete, Tab, arrows and Home
// are passed on.
TEST(LetterKey, TheCellTakesThePlainLettersAndLeavesMovingToTheEntry) {
    const struct {
        const char* what;
        int key;
        Qt::KeyboardModifiers modifiers;
        QString text;
        bool entryEmpty;
        KeyAction action;
        QChar letter;
    } cases[] = {
        {"a small letter", Qt::Key_A, Qt::NoModifier, "a", false, KeyAction::Store, 'A'},
        {"a capital", Qt::Key_Z, Qt::ShiftModifier, "Z", true, KeyAction::Store, 'Z'},
        {"an accented letter", Qt::Key_Eacute, Qt::NoModifier, QStringLiteral("é"), true, KeyAction::Swallow, {}},
        {"the dotless i", Qt::Key_unknown, Qt::NoModifier, QStringLiteral("ı"), true, KeyAction::Swallow, {}},
        {"a digit", Qt::Key_1, Qt::NoModifier, "1", true, KeyAction::Swallow, {}},
        {"a blank", Qt::Key_Space, Qt::NoModifier, " ", true, KeyAction::Swallow, {}},
        {"Enter", Qt::Key_Return, Qt::NoModifier, "\r", true, KeyAction::Swallow, {}},
        {"Ctrl with a letter", Qt::Key_B, Qt::ControlModifier, "\x02", true, KeyAction::Swallow, {}},
        {"Alt with a letter", Qt::Key_B, Qt::AltModifier, "b", true, KeyAction::Swallow, {}},
        {"paste", Qt::Key_V, Qt::ControlModifier, "", true, KeyAction::Swallow, {}},
        {"undo", Qt::Key_Z, Qt::ControlModifier, "", true, KeyAction::Swallow, {}},
        {"Backspace on a letter", Qt::Key_Backspace, Qt::NoModifier, "\b", false, KeyAction::Empty, {}},
        {"Backspace on an empty entry", Qt::Key_Backspace, Qt::NoModifier, "\b", true, KeyAction::MoveBack, {}},
        {"Delete", Qt::Key_Delete, Qt::NoModifier, "\x7f", false, KeyAction::Pass, {}},
        {"Tab", Qt::Key_Tab, Qt::NoModifier, "\t", true, KeyAction::Pass, {}},
        {"Shift+Tab", Qt::Key_Backtab, Qt::ShiftModifier, "", true, KeyAction::Pass, {}},
        {"an arrow", Qt::Key_Left, Qt::NoModifier, "", false, KeyAction::Pass, {}},
        {"Home", Qt::Key_Home, Qt::NoModifier, "", false, KeyAction::Pass, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The event carries the text a keyboard would produce, such as "\x02" for Ctrl+B. The
        // table uses this to test how the text and the modifiers work together.
        const QKeyEvent key(QEvent::KeyPress, c.key, c.modifiers, c.text);
        const LetterKeyResult result = LetterKey(key, c.entryEmpty);
        EXPECT_EQ(result.action, c.action);
        EXPECT_EQ(result.letter, c.letter);
    }
}

} // namespace

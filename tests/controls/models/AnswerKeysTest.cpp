/*
 * Checks the two key rules used by answer controls. IsCheckKey tells whether a key press asks for
 * the answer to be checked. LetterBoxKey turns a key press into what a one-letter box does with
 * it, along with the letter the box would then hold. Both take a QKeyEvent built by Key, so each
 * case sets the key code, the text the platform would attach and the modifiers.
 */
#include "controls/models/AnswerKeys.h"

#include <QKeyEvent>
#include <gtest/gtest.h>

namespace {

// Builds a key press. Its text is what the keyboard produced, which is empty for keys such as
// arrows.
QKeyEvent Key(Qt::Key key, const QString& text, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    return QKeyEvent(QEvent::KeyPress, key, modifiers, text);
}

} // namespace

// Return with each modifier tried, keypad Enter, Ctrl+J giving a line feed, and plain Tab all
// check the answer. Shift+Tab, letters, Escape and arrows do not.
TEST(AnswerKeys, EnterLineFeedAndTabCheckTheAnswer) {
    struct Case {
        Qt::Key key;
        QString text;
        Qt::KeyboardModifiers modifiers;
        bool checks;
        const char* what;
    };
    const Case cases[] = {
        {Qt::Key_Return, QStringLiteral("\r"), Qt::NoModifier, true, "Enter"},
        {Qt::Key_Enter, QStringLiteral("\r"), Qt::KeypadModifier, true, "keypad Enter"},
        {Qt::Key_Return, QStringLiteral("\r"), Qt::ControlModifier, true, "Ctrl+Enter"},
        {Qt::Key_J, QStringLiteral("\n"), Qt::ControlModifier, true, "line feed"},
        {Qt::Key_Tab, QStringLiteral("\t"), Qt::NoModifier, true, "Tab"},
        {Qt::Key_Backtab, QStringLiteral("\t"), Qt::ShiftModifier, false, "Shift+Tab"},
        {Qt::Key_A, QStringLiteral("a"), Qt::NoModifier, false, "a letter"},
        {Qt::Key_Escape, QStringLiteral("\x1b"), Qt::NoModifier, false, "Escape"},
        {Qt::Key_Left, QString(), Qt::NoModifier, false, "an arrow"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsCheckKey(Key(c.key, c.text, c.modifiers)), c.checks) << c.what;
    }
}

// Printable text replaces the letter with its last character, upper-cased: b gives B, é gives É
// and ab gives B. ß stays one character, and a character beyond 16 bits is kept whole. Backspace
// and Delete empty the box, while control characters, Ctrl and Alt combinations and Shift+Insert
// are ignored. Enter and Tab check the answer, and keys with no text pass on.
TEST(AnswerKeys, TheLetterBoxTakesTheLastPrintableCharacterUpperCaseAndNoControlCharacter) {
    struct Case {
        Qt::Key key;
        QString text;
        Qt::KeyboardModifiers modifiers;
        LetterBoxAction action;
        QString letter;
        const char* what;
    };
    const Case cases[] = {
        {Qt::Key_B, QStringLiteral("b"), Qt::NoModifier, LetterBoxAction::Replace, QStringLiteral("B"), "letter"},
        {Qt::Key_C, QStringLiteral("C"), Qt::ShiftModifier, LetterBoxAction::Replace, QStringLiteral("C"), "capital"},
        {Qt::Key_Minus, QStringLiteral("-"), Qt::NoModifier, LetterBoxAction::Replace, QStringLiteral("-"), "dash"},
        {Qt::Key_7, QStringLiteral("7"), Qt::NoModifier, LetterBoxAction::Replace, QStringLiteral("7"), "digit"},
        {Qt::Key_Space, QStringLiteral(" "), Qt::NoModifier, LetterBoxAction::Replace, QStringLiteral(" "), "blank"},
        {Qt::Key_Less, QStringLiteral("<"), Qt::NoModifier, LetterBoxAction::Replace, QStringLiteral("<"), "markup"},
        {Qt::Key_Eacute, QStringLiteral("é"), Qt::NoModifier, LetterBoxAction::Replace, QStringLiteral("É"), "accent"},
        {Qt::Key_unknown, QStringLiteral("ß"), Qt::NoModifier, LetterBoxAction::Replace, QStringLiteral("ß"),
         "sharp s stays one character"},
        {Qt::Key_unknown, QStringLiteral("ab"), Qt::NoModifier, LetterBoxAction::Replace, QStringLiteral("B"),
         "two at once: the last"},
        {Qt::Key_unknown, QStringLiteral("\U0001D49C"), Qt::NoModifier, LetterBoxAction::Replace,
         QStringLiteral("\U0001D49C"), "a character beyond 16 bits"},
        {Qt::Key_Backspace, QStringLiteral("\b"), Qt::NoModifier, LetterBoxAction::Empty, QString(), "Backspace"},
        {Qt::Key_Delete, QStringLiteral("\x7f"), Qt::NoModifier, LetterBoxAction::Empty, QString(), "Delete"},
        {Qt::Key_Escape, QStringLiteral("\x1b"), Qt::NoModifier, LetterBoxAction::Ignore, QString(), "Escape"},
        {Qt::Key_A, QStringLiteral("\x01"), Qt::ControlModifier, LetterBoxAction::Ignore, QString(), "Ctrl+A"},
        {Qt::Key_V, QStringLiteral("\x16"), Qt::ControlModifier, LetterBoxAction::Ignore, QString(), "paste"},
        {Qt::Key_Insert, QString(), Qt::ShiftModifier, LetterBoxAction::Ignore, QString(), "paste by Shift+Insert"},
        {Qt::Key_Z, QString(), Qt::ControlModifier, LetterBoxAction::Ignore, QString(), "undo"},
        {Qt::Key_A, QStringLiteral("a"), Qt::AltModifier, LetterBoxAction::Ignore, QString(), "Alt+a"},
        {Qt::Key_Return, QStringLiteral("\r"), Qt::NoModifier, LetterBoxAction::Check, QString(), "Enter"},
        {Qt::Key_Tab, QStringLiteral("\t"), Qt::NoModifier, LetterBoxAction::Check, QString(), "Tab"},
        {Qt::Key_Left, QString(), Qt::NoModifier, LetterBoxAction::Pass, QString(), "arrow"},
        {Qt::Key_Shift, QString(), Qt::ShiftModifier, LetterBoxAction::Pass, QString(), "Shift alone"},
    };
    for (const Case& c : cases) {
        const LetterBoxKeyResult result = LetterBoxKey(Key(c.key, c.text, c.modifiers));
        EXPECT_EQ(result.action, c.action) << c.what;
        EXPECT_EQ(result.letter, c.letter) << c.what;
    }
}

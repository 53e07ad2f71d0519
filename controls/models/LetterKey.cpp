#include "controls/models/LetterKey.h"

#include <QKeyEvent>
#include <QKeySequence>

LetterKeyResult LetterKey(const QKeyEvent& key, bool entryEmpty) {
    switch (key.key()) {
    case Qt::Key_Backspace:
        return {entryEmpty ? LetterKeyAction::MoveBack : LetterKeyAction::Empty, {}};
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete:
        return {LetterKeyAction::Pass, {}};
    default:
        break;
    }
    const QString text = key.text();
    const bool commanded = key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    // Only the plain Latin letters count: an accented letter, or one whose capital is a plain letter
    // (the dotless i, the long s), is no letter of the cell.
    if (text.size() == 1 && !commanded) {
        const char16_t c = text.at(0).unicode();
        if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z')) {
            return {LetterKeyAction::Store, text.at(0).toUpper()};
        }
    }
    if (!text.isEmpty() || key.matches(QKeySequence::Paste) || key.matches(QKeySequence::Cut) ||
        key.matches(QKeySequence::Undo) || key.matches(QKeySequence::Redo)) {
        return {LetterKeyAction::Swallow, {}};
    }
    return {LetterKeyAction::Pass, {}};
}

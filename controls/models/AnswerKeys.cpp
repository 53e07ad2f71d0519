#include "controls/models/AnswerKeys.h"

#include <QKeyEvent>
#include <QKeySequence>

namespace {

bool TypesControlCharacter(const QString& text, char16_t c) { return text.size() == 1 && text.at(0) == QChar(c); }

} // namespace

bool IsCheckKey(const QKeyEvent& key) {
    switch (key.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab:
        return true;
    case Qt::Key_Backtab:
        return false;
    default:
        break;
    }
    const QString text = key.text();
    return TypesControlCharacter(text, u'\r') || TypesControlCharacter(text, u'\n') ||
           TypesControlCharacter(text, u'\t');
}

LetterBoxKeyResult LetterBoxKey(const QKeyEvent& key) {
    if (IsCheckKey(key)) {
        return {LetterBoxAction::Check, {}};
    }
    if (key.key() == Qt::Key_Backspace || key.key() == Qt::Key_Delete) {
        return {LetterBoxAction::Empty, {}};
    }
    if (key.matches(QKeySequence::Paste) || key.matches(QKeySequence::Cut) || key.matches(QKeySequence::Undo) ||
        key.matches(QKeySequence::Redo)) {
        return {LetterBoxAction::Ignore, {}};
    }
    const QString text = key.text();
    if (text.isEmpty()) {
        return {LetterBoxAction::Pass, {}};
    }
    const bool commanded = key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    // Several characters arrive at once from a held key or an input method: the last one stays.
    const char32_t last = text.toUcs4().constLast();
    if (commanded || !QChar::isPrint(last)) {
        return {LetterBoxAction::Ignore, {}};
    }
    // One character to one character: a letter whose capital is two letters keeps its own form.
    const char32_t upper = QChar::toUpper(last);
    return {LetterBoxAction::Replace, QString::fromUcs4(&upper, 1)};
}

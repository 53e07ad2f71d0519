/*
 * Letters splits a word into upper-cased code points. Pattern turns those into boxes, and IsRight
 * compares them with what the boxes show. NextToFill, BackFrom and PlayTarget scan the item's
 * BoxView list for where typing goes.
 */
#include "controls/models/LetterBoxWord.h"

#include <algorithm>

namespace LetterBoxWord {

QList<PatternBox> Pattern(const QString& PartString) {
    QList<PatternBox> boxes;
    for (const QString& character : Letters(PartString)) {
        // Characters past BoxCount are dropped, so a longer pattern still builds only 13 boxes.
        if (boxes.size() == BoxCount) {
            break;
        }
        if (character == OpenMark) {
            boxes.append({true, QString()});
        } else {
            boxes.append({false, character});
        }
    }
    return boxes;
}

QStringList Letters(const QString& Word) {
    QStringList letters;
    for (const char32_t c : Word.toUcs4()) {
        const char32_t upper = QChar::toUpper(c);
        letters.append(QString::fromUcs4(&upper, 1));
    }
    return letters;
}

bool IsRight(const QList<BoxView>& boxes, const QString& Solution) {
    const QStringList letters = Letters(Solution);
    for (int i = 0; i < letters.size(); ++i) {
        // Boxes past the solution's length are not checked, so extra filled boxes still leave the
        // word right.
        if (i >= boxes.size() || boxes[i].text != letters[i]) {
            return false;
        }
    }
    return true;
}

int NextToFill(const QList<BoxView>& boxes) {
    for (int i = 0; i < boxes.size(); ++i) {
        if (boxes[i].visible && boxes[i].text.isEmpty()) {
            return i;
        }
    }
    return -1;
}

int BackFrom(const QList<BoxView>& boxes, int from) {
    // The clamp makes a from past the end start at the last box; a from of 0 or less gives -1.
    for (int i = std::min(from, int(boxes.size())) - 1; i >= 0; --i) {
        if (boxes[i].open) {
            return i;
        }
    }
    return -1;
}

int PlayTarget(const QList<BoxView>& boxes) {
    for (int i = 0; i < boxes.size(); ++i) {
        if (boxes[i].visible && boxes[i].open && boxes[i].text.isEmpty()) {
            return i;
        }
    }
    return 0;
}

} // namespace LetterBoxWord

#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The rules of the letter-box word items, apart from the widgets. A word stands in a row of letter boxes,
// one character a box; the boxes are numbered here from 0.
namespace LetterBoxWord {

inline constexpr int BoxCount = 13;

// The mark of an open box in a letter pattern.
inline constexpr QChar OpenMark = u'_';

// A box as a letter pattern builds it: open for typing and empty, or closed and showing a given character.
struct PatternBox {
    bool open = false;
    QString shown; // the given character in upper case; empty for an open box
};

// The boxes a pattern builds: one a character, at most BoxCount. OpenMark makes an open box; any other
// character, a blank included, a given one.
QList<PatternBox> Pattern(const QString& PartString);

// The characters of a word as the boxes show them, one a position and each in upper case. A character
// is a whole one, never half of a pair that encodes one; its capital is taken only when it is a single
// character.
QStringList Letters(const QString& Word);

// What the item sees of a box.
struct BoxView {
    bool visible = false;
    bool open = false;
    QString text; // what the box shows: "" when empty
};

// The word is right when every position of Solution holds its upper-case character exactly. Positions
// beyond the boxes count as empty boxes, so a solution longer than the row is never right.
bool IsRight(const QList<BoxView>& boxes, const QString& Solution);

// The first box that is shown and empty, from the first box on; -1 when every shown box holds something.
int NextToFill(const QList<BoxView>& boxes);

// The nearest open box before box from; -1 from the first box or when there is none.
int BackFrom(const QList<BoxView>& boxes, int from);

// The first box that is shown, open and empty; the first box when there is none.
int PlayTarget(const QList<BoxView>& boxes);

} // namespace LetterBoxWord

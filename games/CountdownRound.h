#pragma once

#include <QList>
#include <QString>

// One round of the countdown game, apart from its widgets: a hidden word, one cell per character, the
// letter keys "A" to "Z" each played at most once, and ten tries. A key whose letter occurs fills every
// cell where it occurs, in capitals; a key whose letter does not occur costs a try. The round is won when
// no cell is empty and lost when no try is left; after that no key plays.
class CountdownRound {
public:
    enum class State { Playing, Won, Lost };

    static constexpr int Tries = 10;
    // The keys of an exercise that a round draws from.
    static constexpr int FirstKey = 1;
    static constexpr int LastKey = 20;

    // A word whose every cell a key can fill: one or more letters "A" to "Z" in either case. Others are
    // never drawn.
    static bool IsPlayable(const QString& Word);

    // The key of the next round's word among Keys (the keys FirstKey..LastKey that hold a playable word;
    // not empty). One number r from platform::Rnd() gives Int(r * 20) + 1, each key equally likely; when
    // that key is not among Keys a second number picks one of Keys, so a gap never stops the game.
    static int DrawKey(const QList<int>& Keys);

    explicit CountdownRound(QString Word);

    // As stored: neither trimmed nor case-changed.
    const QString& Word() const { return word_; }
    int Length() const { return int(cells_.size()); }
    // Cell i (1-based): "" until its letter is found, then the capital letter.
    QString Cell(int i) const { return cells_.value(i - 1); }
    int TriesLeft() const { return triesLeft_; }
    State state() const { return state_; }
    bool Played(QChar Letter) const;

    // Plays the key of Letter (either case): false, and nothing changes, when the round is over, the key
    // was played before or Letter is not a letter "A" to "Z".
    bool Press(QChar Letter);

    // The text shown when the round is over ("" while it is played).
    QString EndMessage() const;

private:
    QString word_;
    QStringList cells_;
    QString played_;
    int triesLeft_ = Tries;
    State state_ = State::Playing;
};

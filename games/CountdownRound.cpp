/*
 * Keeps one countdown round apart from its widgets. Press updates the played keys, the cells, the
 * tries and the state together, and EndMessage reads that state once the round is over.
 */
#include "games/CountdownRound.h"

#include <algorithm>

#include "platform/Random.h"

namespace {

// Only the ASCII capitals count, so a letter with an accent is never a key.
bool IsKeyLetter(QChar Letter) { return Letter >= u'A' && Letter <= u'Z'; }

} // namespace

bool CountdownRound::IsPlayable(const QString& Word) {
    // Letters are checked as capitals: "Dog" is playable, while "dog!" and "" are not.
    return !Word.isEmpty() && std::all_of(Word.cbegin(), Word.cend(), [](QChar c) { return IsKeyLetter(c.toUpper()); });
}

int CountdownRound::DrawKey(const QList<int>& Keys) {
    Q_ASSERT(!Keys.isEmpty());
    const int drawn = platform::RandomInt(FirstKey, LastKey);
    if (Keys.contains(drawn)) return drawn;
    // With Keys {3, 7} and a first draw of 12, the second draw picks index 0 or 1 of Keys.
    return Keys[platform::RandomInt(0, int(Keys.size()) - 1)];
}

CountdownRound::CountdownRound(QString Word) : word_(std::move(Word)) {
    for (int i = 0; i < word_.size(); ++i) cells_ << QString();
}

bool CountdownRound::Played(QChar Letter) const { return played_.contains(Letter.toUpper()); }

bool CountdownRound::Press(QChar Letter) {
    const QChar key = Letter.toUpper();
    if (state_ != State::Playing || !IsKeyLetter(key) || played_.contains(key)) return false;
    played_ += key;
    bool found = false;
    for (int i = 0; i < word_.size(); ++i) {
        if (word_[i].toUpper() != key) continue;
        cells_[i] = key;
        found = true;
    }
    // A try is lost only when the key fills no cell: "B" on "Abba" fills cells 2 and 3 and costs
    // nothing.
    if (!found) --triesLeft_;
    if (!cells_.contains(QString())) {
        state_ = State::Won;
    } else if (triesLeft_ == 0) {
        state_ = State::Lost;
    }
    return true;
}

QString CountdownRound::EndMessage() const {
    const QString another = QStringLiteral("Would you like to do another exercise from this category?");
    switch (state_) {
    case State::Won:
        return QStringLiteral("You've done it. ") + another;
    case State::Lost:
        return QStringLiteral("You've run out of tries... The word was: ") + word_ + QStringLiteral(". ") + another;
    case State::Playing:
        break;
    }
    return {};
}

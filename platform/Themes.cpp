/*
 * Lists the content themes and chooses each screen's identifier prefix by its theme.
 */
#include "platform/Themes.h"

namespace Themes {

const QStringList& All() {
    static const QStringList themes = {Grammar,      Vocabulary, Listening,   Reading, WordGames,
                                       UseOfEnglish, Writing,    Composition, Speaking};
    return themes;
}

QString IdPrefix(const QString& Theme, const OtherPrefixes& Others) {
    // These comparisons are exact: "vocabulary" in lower case matches none of them and falls to
    // Others.Rest, not to the vocabulary prefix.
    if (Theme == WordGames) return QString::fromLatin1(WordGamesPrefix);
    if (Theme == UseOfEnglish) return QString::fromLatin1(UseOfEnglishPrefix);
    if (Theme == Vocabulary) return QString::fromLatin1(VocabularyPrefix);
    return QString::fromLatin1(Theme == Listening ? Others.Listening : Others.Rest);
}

} // namespace Themes

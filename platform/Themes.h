#pragma once

#include <QString>
#include <QStringList>

// The content themes, spelled as the catalogue and the navigation hand them over; each also names its theme
// table in the content file. And the identifier prefixes the screens write by the theme before
// "<unit>.<exercise>" in their second header.
namespace Themes {

inline const QString Grammar = QStringLiteral("Grammar");
inline const QString Vocabulary = QStringLiteral("Vocabulary");
inline const QString Listening = QStringLiteral("Listening");
inline const QString Reading = QStringLiteral("Reading");
inline const QString WordGames = QStringLiteral("Vocgames");
inline const QString UseOfEnglish = QStringLiteral("Use of English");
inline const QString Writing = QStringLiteral("writing");
inline const QString Composition = QStringLiteral("Composition");
inline const QString Speaking = QStringLiteral("Speaking");

// Every theme, one a theme table.
const QStringList& All();

// Whether `theme` names the theme `name`, in any case.
inline bool Is(const QString& theme, const QString& name) { return theme.compare(name, Qt::CaseInsensitive) == 0; }

inline constexpr char WordGamesPrefix[] = "ID: vg.";
inline constexpr char UseOfEnglishPrefix[] = "ID:uoe.";
inline constexpr char VocabularyPrefix[] = "ID:voc.";
// The listening drill and the word completion for the listening theme and any other.
inline constexpr char ListeningScreenPrefix[] = "ID:list.";
// The short drill and the three-column table for the listening theme.
inline constexpr char ListeningDrillPrefix[] = "ID: list.";
inline constexpr char UnknownThemePrefix[] = "ID: ukn.";

// What a kind of screen writes for the themes without a prefix of their own: the listening theme, the rest.
struct OtherPrefixes {
    const char* Listening;
    const char* Rest;
};
inline constexpr OtherPrefixes ListeningScreens{ListeningScreenPrefix, ListeningScreenPrefix};
inline constexpr OtherPrefixes WordPuzzles{UnknownThemePrefix, UnknownThemePrefix};
inline constexpr OtherPrefixes ShortDrill{ListeningDrillPrefix, UnknownThemePrefix};

// The prefix for Theme, compared exactly: the word games, use of English and vocabulary have their own;
// Others gives the rest.
QString IdPrefix(const QString& Theme, const OtherPrefixes& Others);

} // namespace Themes

#pragma once

#include <QString>

// What every word game shares: its content theme and the top button it opens under.
namespace WordGames {

inline const QString Theme = QStringLiteral("Vocgames");
inline constexpr short TopButton = 5;

} // namespace WordGames

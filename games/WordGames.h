#pragma once

// What every word game shares besides its content theme (Themes::WordGames): the top button it opens under.
namespace WordGames {

inline constexpr short TopButton = 5;

} // namespace WordGames

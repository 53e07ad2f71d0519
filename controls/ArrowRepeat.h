#pragma once

// The press-and-hold repeat every scroll arrow shares (the scroll bar, the word list, the menu panels):
// the first tick comes this long after the press, and each later one after the interval.
namespace ArrowRepeat {

inline constexpr int FirstDelayMs = 300;
inline constexpr int IntervalMs = 100;

} // namespace ArrowRepeat

#pragma once

// The top buttons of the menu bar (TolvaneMenu) by their place from the left, as its Locked, ButtonClick and
// activeButton count them and as a screen names the button it belongs to. Button 0 carries the product name.
namespace TopButtons {

// The program's own menu: settings, accounts, help, exit.
inline constexpr short ProductName = 0;
inline constexpr short Practice = 1;
inline constexpr short Papers = 2;
inline constexpr short Exam = 3;
inline constexpr short Dictionary = 4;
inline constexpr short PuzzlesAndGames = 5;
// The empty field under the window pictures.
inline constexpr short EmptyField = 6;

} // namespace TopButtons

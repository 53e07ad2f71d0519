#pragma once

// The colours of the control library and the dialogs, as decimal BGR values (0x00BBGGRR).
// Convert with platform::BgrColor at the point of use.
namespace Palette {

inline constexpr long Navy = 6234381;     // text and frames
inline constexpr long Orange = 45041;     // hover and active
inline constexpr long BlueGrey = 8342845; // bars; buttons in their standard look
inline constexpr long White = 16777215;
inline constexpr long LightGrey = 16119285; // dialog and button backgrounds
inline constexpr long Grey = 11776947;      // borders and disabled text
inline constexpr long ScreenBack = 4930610; // backdrop
inline constexpr long BarShadeDark = 10451566;
inline constexpr long BarShadeLight = 12032914;
inline constexpr long Layer0 = 2538483;
inline constexpr long Layer1 = 5031925;
inline constexpr long Layer2 = 7590903;
inline constexpr long LayerText = 8869961;
inline constexpr long LayerBorder = 952300;

} // namespace Palette

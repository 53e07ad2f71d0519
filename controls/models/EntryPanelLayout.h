#pragma once

// The dictionary entry panel and its parts, and where the panel puts its boxes, in pixels. Every part is
// as wide as the panel. The word list sits at the top; the translation box follows 24 pixels below it,
// and each box 12 pixels below the one above. In the English-only mode the translation box is hidden and
// the other two take its place.
namespace EntryPanelLayout {

inline constexpr int Width = 586;
inline constexpr int Height = 409;
inline constexpr int ListHeight = 168;
inline constexpr int TranslationHeight = 47;
inline constexpr int TextBoxHeight = 64;
inline constexpr int FirstBoxTop = ListHeight + 24;
inline constexpr int BoxGap = 12;

struct Tops {
    bool translationShown;
    int translation; // meaningless while hidden
    int definition;
    int example;
};

Tops For(bool IntVersion);

} // namespace EntryPanelLayout

#pragma once

#include <QImage>
#include <QSize>

// The arrow head of the menu panels' scroll rows and of the scroll bar: a 20 x 13 pixel picture with a
// grey outline. The fill is the inside of the head; a fill equal to the background gives the hollow
// (inactive) head. Colours are decimal BGR values.
inline constexpr QSize ArrowHeadSize(20, 13);

QImage ArrowHeadPicture(bool up, long fill, long background);

// The arrow of a scroll bar or a list on light grey: blue-grey, orange under the pointer, hollow when it
// cannot scroll.
QImage ScrollArrowPicture(bool up, bool active, bool hover);

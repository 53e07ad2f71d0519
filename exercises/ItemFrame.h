#pragma once

#include <QFrame>
#include <QSize>
#include <QString>

// A frame that holds a screen's items (one page of them): the work area's light grey, hidden until the
// screen shows it, and passing the pointer's moves on so the screen can drop hover looks.
QFrame* NewItemFrame(QWidget* parent, const QString& name);

// Where a column of items stands under the second header: Gap px below it, and ExtraHeight px more than
// the items need.
struct ItemFrameMargins {
    int Gap;
    int ExtraHeight;
};
// The column of ten items of the listening drill and of the find-the-letter game.
inline constexpr ItemFrameMargins TenItemColumn{40, 108};

// Places Frame at Left (px of the window), Margins.Gap px under Header, as wide as an item of size Item and
// as high as Rows items and Margins.ExtraHeight px more.
void PlaceItemFrame(QFrame& Frame, int Left, const QWidget& Header, QSize Item, int Rows, ItemFrameMargins Margins);

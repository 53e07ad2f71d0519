#pragma once

#include <QPixmap>

// The window pictures of the menu bar and the dialog title bar, 12 x 12 pixels: a blue-grey field in a
// dark frame with the symbol in the dark shade, or in orange while the pointer is over the picture.
QPixmap MinimizePicture(bool PointerOver);
QPixmap ExitPicture(bool PointerOver);
// The title bar's close picture carries the same cross as the menu bar's exit picture.
QPixmap ClosePicture(bool PointerOver);

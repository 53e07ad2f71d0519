#pragma once

#include <QPixmap>
#include <QString>
#include <array>

// The control library's own pictures (resource types "HEADER", "SMILIES", "AUDIOCONTROL", "WORDPUZZLE"),
// loaded the first time a control asks for one and kept for the rest of the run.
//   HEADER 1  the maker's logo on the menu bar, 44 x 25
//   SMILIES 3  the menu bar's right-answer symbol, 20 x 20
//   SMILIES 4  the menu bar's wrong-answer symbol, 20 x 20
//   SMILIES 5, 1, 2  the answer items' Right, Corrected and Wrong faces, 27 x 22, 27 x 22 and 20 x 20
//   AUDIOCONTROL 30, 31  the play button at rest and under the pointer, 21 x 22
//   WORDPUZZLE 11, 10  the joint between a small clue row's clue and its slot, open and closed, 5 x 22:
//                      a grey torn edge, white to its left, the slot's light grey (open) or white to its right
//   WORDPUZZLE 21, 20  the same for the large clue row, 6 x 50, of which the row shows 5 x 38
//   WORDPUZZLE 12  the tab of a puzzle tile, 5 x 24: the same edge, light grey to its left and white to its
//                  right, with the tile's top and bottom lines
// Raises the loader's AppError when the picture is missing or unreadable.
QPixmap LibraryPicture(int ID, const QString& Format);
// The picture's size, without drawing a picture not yet loaded; the errors of LibraryPicture.
QSize LibraryPictureSize(int ID, const QString& Format);

// The play button at rest and under the pointer (AUDIOCONTROL 30, 31).
std::array<QPixmap, 2> PlayButtonPictures();

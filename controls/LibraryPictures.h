#pragma once

#include <QPixmap>
#include <QString>

// The control library's own pictures (resource types "HEADER", "SMILIES", "AUDIOCONTROL", "WORDPUZZLE"),
// loaded the first time a control asks for one and kept for the rest of the run.
//   HEADER 1  the maker's logo on the menu bar, 44 x 25
//   SMILIES 3  the menu bar's right-answer symbol, 20 x 20
//   SMILIES 4  the menu bar's wrong-answer symbol, 20 x 20
// Raises the loader's AppError when the picture is missing or unreadable.
QPixmap LibraryPicture(int ID, const QString& Format);

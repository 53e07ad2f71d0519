#pragma once

#include <QPixmap>
#include <QString>

// The control library's own pictures (resource types "HEADER", "SMILIES", "AUDIOCONTROL", "WORDPUZZLE"),
// loaded the first time a control asks for one and kept for the rest of the run.
//   HEADER 1  close picture of the dialog title bar, normal look
//   HEADER 2  the same in its hover look
// Raises the loader's AppError when the picture is missing or unreadable.
QPixmap LibraryPicture(int ID, const QString& Format);

#pragma once

#include <QImage>
#include <QSize>

// The sound pictures of the dictionary word list, 21 x 22 pixels on the blue-grey title cell: a play
// triangle and a loudspeaker with sound waves, both outlined grey. At rest the triangle is white and the
// loudspeaker light grey; under the pointer either is filled orange.
inline constexpr QSize SoundPictureSize(21, 22);

QImage PlayPicture(bool hover);
QImage SpeakerPicture(bool hover);

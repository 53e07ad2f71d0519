#pragma once

#include <QRect>
#include <QSize>
#include <QtGlobal>

#include "platform/Twips.h"

#include <optional>

// The scale of the vertical volume slider, without any widget. Knob positions are the knob's top edge in
// twips from the control's top; the knob travels from 4 px (the value Max) down to 86 px (the value 0).
// Rounding is to the nearest whole number, halves to the even one.
namespace VolumeSliderModel {

inline constexpr int Tpp = platform::TwipsPerPixel;

// The control and its painted parts, in pixels.
inline constexpr QSize ControlSize(20, 94);
inline constexpr QRect Track(8, 4, 5, 88);
inline constexpr int KnobLeft = 3;
inline constexpr int KnobWidth = 15;
inline constexpr int KnobHeight = 6;

// A mixer line's range as the slider uses it: a value n stands for the level Minimum + n x Step.
struct MixerScale {
    qint32 Minimum = 0;
    qint32 Maximum = 0;
    // (Maximum - Minimum) / 100; 0 for a range of 50 or less, or for no line at all.
    qint32 Step = 0;

    // Whether levels can be shown and written: a range too small to make a step cannot.
    bool Usable() const { return Step > 0; }
};

MixerScale ScaleOf(qint32 minimum, qint32 maximum);

// The value that shows a level read from the line (whole steps above the minimum, rounded down); 0 when
// the scale is not usable.
int ValueOfLevel(qint32 level, const MixerScale& scale);
// The level that a value sets, kept inside the line's range (the minimum when the scale is not usable).
qint32 LevelOfValue(int value, const MixerScale& scale);

// Where the knob shows value on a scale of 0 to max. A value outside the scale puts the knob outside
// its travel.
int KnobTop(int value, int max);
// The value the knob at knobTop shows.
int ValueAt(int knobTop, int max);

// A dragged knob follows the pointer's y (twips) inside the control, kept between 2 px from the top and
// 84 px; DragValue is the value for such a clamped position.
int ClampKnob(int y);
int DragValue(int clampedTop, int max);

// The value a key (Qt::Key) moves the knob to from value on a scale of 0 to max: Up and Right one louder,
// Down and Left one softer, Page Up and Page Down ten, Home to 0 and End to max, never past an end; none for
// a key the slider does not take.
std::optional<int> KeyValue(int key, int value, int max);

// The figure ProgressChange carries for a value assigned: the value's share of the control height
// less the knob, in twips.
int ProgressFigure(int value, int max);

} // namespace VolumeSliderModel

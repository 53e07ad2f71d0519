/*
 * Converts between slider values, knob positions in twips and mixer levels for the volume slider.
 * Values run from 0 to max; positions follow the 82 px travel between the knob tops at 4 px and 86
 * px, and levels follow a MixerScale whose Step is a hundredth of the line's range.
 */
#include "controls/models/VolumeSliderModel.h"

#include <Qt>

#include <algorithm>
#include <cmath>
#include <limits>

namespace VolumeSliderModel {

namespace {

constexpr int TravelTop = 4 * Tpp;
constexpr int TravelBottom = 86 * Tpp;
constexpr int Travel = 82 * Tpp;
constexpr int ControlHeight = ControlSize.height() * Tpp;
constexpr int KnobHeightTwips = KnobHeight * Tpp;

// nearbyint rounds in the default mode, to nearest with halves to even.
int Round(double value) {
    // Clamping to the int range first keeps the conversion from overflowing.
    return int(
        std::nearbyint(std::clamp<double>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max())));
}

} // namespace

MixerScale ScaleOf(qint32 minimum, qint32 maximum) {
    // A range of 65535 gives a step of 655; a range of 50 gives 0.5, which rounds to 0, and 150
    // gives 2.
    const double step = std::nearbyint((double(maximum) - double(minimum)) / 100.0);
    return {minimum, maximum, step > 0 ? qint32(step) : 0};
}

int ValueOfLevel(qint32 level, const MixerScale& scale) {
    if (!scale.Usable()) return 0;
    const qint64 above = qint64(std::clamp(level, scale.Minimum, scale.Maximum)) - scale.Minimum;
    return int(above / scale.Step);
}

qint32 LevelOfValue(int value, const MixerScale& scale) {
    if (!scale.Usable()) return scale.Minimum;
    const qint64 level = qint64(scale.Minimum) + qint64(value) * scale.Step;
    return qint32(std::clamp<qint64>(level, scale.Minimum, scale.Maximum));
}

// Value 50 of 100 puts the top 41 px above 86 px, at 45 px; ValueAt turns 45 px back into 50.
int KnobTop(int value, int max) { return TravelBottom - Round(double(value) / max * Travel); }

int ValueAt(int knobTop, int max) { return max - Round(double(knobTop - TravelTop) / Travel * max); }

int ClampKnob(int y) {
    if (y <= TravelTop) return 2 * Tpp;
    // A top of 84 px (94 − 4 − 6) gives DragValue 0.
    if (y + KnobHeightTwips >= ControlHeight - 6 * Tpp) return ControlHeight - 4 * Tpp - KnobHeightTwips;
    return y;
}

int DragValue(int clampedTop, int max) { return Round(double(84 * Tpp - clampedTop) / Travel * max); }

std::optional<int> KeyValue(int key, int value, int max) {
    constexpr int PageStep = 10;
    int to = value;
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Right:
        to = value + 1;
        break;
    case Qt::Key_Down:
    case Qt::Key_Left:
        to = value - 1;
        break;
    case Qt::Key_PageUp:
        to = value + PageStep;
        break;
    case Qt::Key_PageDown:
        to = value - PageStep;
        break;
    case Qt::Key_Home:
        to = 0;
        break;
    case Qt::Key_End:
        to = max;
        break;
    default:
        return std::nullopt;
    }
    return qBound(0, to, max);
}

int ProgressFigure(int value, int max) { return Round(double(ControlHeight - KnobHeightTwips) * value / max); }

} // namespace VolumeSliderModel

/*
 * Tests the arithmetic behind the volume slider, starting with how a mixer line's level range maps
 * onto values 0 to 100 in whole steps. It also checks placing the knob for a value and reading a
 * value back from the knob's top. Further tests cover turning a pointer drag into a value, the
 * progress figure and the key moves. Positions are in units where one pixel is Px.
 */
#include "controls/models/VolumeSliderModel.h"

#include <Qt>
#include <gtest/gtest.h>

#include <limits>
#include <set>

namespace model = VolumeSliderModel;

namespace {

constexpr int Px = model::Tpp;

} // namespace

TEST(VolumeSliderScale, TheStepIsAHundredthOfTheRangeRoundedHalvesToEven) {
    // The step is the range divided by 100, rounded half to even: 65535 gives 655.35 and so 655,
    // 150 gives 1.5 and so 2, 250 gives 2.5 and so 2, and 50 gives 0.5 and so 0. A reversed or
    // empty range gives 0, and the full qint32 range gives 42949672.95 and so 42949673 without
    // overflowing.
    const struct {
        qint32 minimum, maximum, step;
    } cases[] = {
        {0, 65535, 655},   {0, 100, 1},
        {0, 50, 0},        {0, 51, 1},
        {0, 150, 2},       {0, 250, 2},
        {0, 350, 4},       {0, 0, 0},
        {100, 65635, 655}, {-6400, 0, 64},
        {500, 100, 0},     {std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max(), 42949673},
    };
    for (const auto& c : cases) {
        const model::MixerScale scale = model::ScaleOf(c.minimum, c.maximum);
        EXPECT_EQ(scale.Step, c.step) << c.minimum << ".." << c.maximum;
        EXPECT_EQ(scale.Usable(), c.step > 0) << c.minimum << ".." << c.maximum;
    }
}

TEST(VolumeSliderScale, LevelsAndValuesCountWholeStepsAboveTheLinesMinimum) {
    // A value counts whole steps above the minimum, truncated: 32768 / 655 is 50.02, giving 50,
    // and writing 50 back gives 50 * 655 = 32750, so a round trip can land up to one step below
    // the level.
    const struct {
        qint32 minimum, maximum, level;
        int value;
        qint32 levelOfValue; // the level the value writes back
    } cases[] = {
        {0, 65535, 32768, 50, 32750},
        {0, 65535, 65535, 100, 65500},
        {0, 65535, 654, 0, 0},
        {0, 65535, 655, 1, 655},
        {100, 65635, 32868, 50, 32850},
        {100, 65635, 100, 0, 100},
        {-6400, 0, -3200, 50, -3200},
        // A level outside the line's range (a refused read gives 0) is taken as the nearest bound.
        {1000, 66535, 0, 0, 1000},
        {0, 65535, 90000, 100, 65500},
        // No step: nothing is shown and the minimum is all a value can give.
        {0, 50, 40, 0, 0},
        {0, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        const model::MixerScale scale = model::ScaleOf(c.minimum, c.maximum);
        const int value = model::ValueOfLevel(c.level, scale);
        EXPECT_EQ(value, c.value) << c.minimum << ".." << c.maximum << " at " << c.level;
        EXPECT_EQ(model::LevelOfValue(value, scale), c.levelOfValue) << c.minimum << ".." << c.maximum;
    }
    // LevelOfValue keeps the result inside the line's range: 200 steps of 655 would be 131000 but
    // gives 65535, and -5 gives the minimum 0.
    const model::MixerScale full = model::ScaleOf(0, 65535);
    EXPECT_EQ(model::LevelOfValue(200, full), 65535) << "a value past the scale stays inside the range";
    EXPECT_EQ(model::LevelOfValue(-5, full), 0);
}

TEST(VolumeSliderScale, EveryValueFromZeroToMaxPlacesTheKnobWhereItReadsBack) {
    // The knob's top runs from 4 pixels at the maximum value to 86 pixels at zero, so a larger
    // value puts the knob higher.
    EXPECT_EQ(model::KnobTop(100, 100), 4 * Px);
    EXPECT_EQ(model::KnobTop(0, 100), 86 * Px);
    EXPECT_EQ(model::KnobTop(50, 100), 86 * Px - 615);
    for (const int max : {100, 7, 255, 1000}) {
        for (int value = 0; value <= max; ++value) {
            const int top = model::KnobTop(value, max);
            EXPECT_GE(top, 4 * Px);
            EXPECT_LE(top, 86 * Px);
            EXPECT_EQ(model::ValueAt(top, max), value) << value << " of " << max;
        }
    }
    // Outside the scale the knob leaves its travel.
    EXPECT_LT(model::KnobTop(150, 100), 4 * Px);
    EXPECT_GT(model::KnobTop(-20, 100), 86 * Px);
}

TEST(VolumeSliderScale, DraggingReachesTheEndsAtTheEdgesOfTheTravel) {
    const struct {
        int pointerPx;
        int value;
    } cases[] = {{-30, 100}, {0, 100}, {4, 100}, {5, 96}, {43, 50}, {45, 48}, {81, 4}, {82, 0}, {94, 0}, {400, 0}};
    for (const auto& c : cases) {
        // A pointer at 4 pixels or less gives 100 and at 82 pixels or more gives 0, but 5 pixels
        // already gives 96, so the values next to the ends are skipped.
        const int top = model::ClampKnob(c.pointerPx * Px);
        EXPECT_EQ(model::DragValue(top, 100), c.value) << c.pointerPx << " px";
    }
    // ClampKnob moves a pointer at 4 pixels to a top of 2 pixels and one at 82 pixels to 84, while
    // a pointer one unit short of 82 pixels passes through unchanged.
    EXPECT_EQ(model::ClampKnob(4 * Px), 2 * Px);
    EXPECT_EQ(model::ClampKnob(82 * Px), 84 * Px);
    EXPECT_EQ(model::ClampKnob(82 * Px - 1), 82 * Px - 1);
}

TEST(VolumeSliderScale, SomeValuesNextToTheEndsCannotBeDraggedTo) {
    std::set<int> reached;
    // The pointer is at a whole pixel.
    for (int y = -100; y <= 200; ++y) {
        const int top = model::ClampKnob(y * Px);
        // What the knob then shows: the drag places it by the value and reads it back.
        reached.insert(model::ValueAt(model::KnobTop(model::DragValue(top, 100), 100), 100));
    }
    for (const int never : {1, 2, 3, 97, 98, 99}) EXPECT_EQ(reached.count(never), 0U) << never;
    for (const int value : {0, 4, 50, 96, 100}) EXPECT_EQ(reached.count(value), 1U) << value;
    EXPECT_EQ(*reached.begin(), 0);
    EXPECT_EQ(*reached.rbegin(), 100);
}

TEST(VolumeSliderScale, TheProgressFigureIsTheValuesShareOfTheHeightLessTheKnob) {
    const struct {
        int value, max, progress;
    } cases[] = {{50, 100, 660}, {100, 100, 1320}, {0, 100, 0}, {1, 100, 13}, {3, 200, 20}, {-10, 100, -132}};
    // At the full value the figure is 1320, and values in between round to nearest: 1/100 gives
    // 13.2 and so 13, while 3/200 gives 19.8 and so 20. A negative value is not clamped.
    for (const auto& c : cases) EXPECT_EQ(model::ProgressFigure(c.value, c.max), c.progress) << c.value;
}

TEST(VolumeSliderScale, KeysMoveByOneByTenOrToAnEndAndNeverPastOne) {
    const struct {
        int key;
        int value, max;
        // An empty optional means the key moves nothing. Otherwise the result is clamped into
        // 0..max even when the start lies outside it, so 150 with Up gives 100.
        std::optional<int> to;
    } cases[] = {
        {Qt::Key_Up, 50, 100, 51},      {Qt::Key_Right, 50, 100, 51},  {Qt::Key_Down, 50, 100, 49},
        {Qt::Key_Left, 50, 100, 49},    {Qt::Key_PageUp, 50, 100, 60}, {Qt::Key_PageDown, 50, 100, 40},
        {Qt::Key_Home, 50, 100, 0},     {Qt::Key_End, 50, 100, 100},   {Qt::Key_Up, 100, 100, 100},
        {Qt::Key_PageUp, 95, 100, 100}, {Qt::Key_Down, 0, 100, 0},     {Qt::Key_PageDown, 4, 100, 0},
        {Qt::Key_End, 3, 200, 200},     {Qt::Key_Up, 150, 100, 100},   {Qt::Key_Down, -5, 100, 0},
        {Qt::Key_Space, 50, 100, {}},   {Qt::Key_Tab, 50, 100, {}},    {Qt::Key_Escape, 50, 100, {}},
        {Qt::Key_Return, 50, 100, {}},  {Qt::Key_Plus, 50, 100, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(model::KeyValue(c.key, c.value, c.max), c.to) << Qt::Key(c.key) << " from " << c.value;
    }
}

/*
 * Checks the exam clock's pure rules. They decide from elapsed and remaining seconds whether the
 * time text blinks, which colour it shows on a given update, and when the time is up.
 */
#include "controls/models/ExamClock.h"
#include "controls/Palette.h"

#include <gtest/gtest.h>

namespace {

// The rows pin each boundary. The text blinks only in the first 15 seconds (14 does, 15 does not),
// or while 900 to 915 or 300 to 315 seconds remain, both ends included.
TEST(ExamClock, BlinksAtTheStartAndWhileFifteenOrFiveMinutesRemain) {
    const struct {
        qint32 elapsed;
        qint32 remaining;
        bool blinks;
    } cases[] = {
        {0, 3600, true},   {14, 3586, true},  {15, 3585, false}, {100, 916, false}, {100, 915, true},
        {100, 900, true},  {100, 899, false}, {100, 316, false}, {100, 315, true},  {100, 300, true},
        {100, 299, false}, {3600, 0, false},  {3601, -1, false}, {5, 905, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ExamClock::Blinks(c.elapsed, c.remaining), c.blinks) << "E " << c.elapsed << ", R " << c.remaining;
    }
}

// While blinking, odd update counts give White and even ones Navy. With 2000 seconds remaining the
// text does not blink, so it stays Navy on every update.
TEST(ExamClock, BlinkingTurnsWhiteOnOddUpdatesAndSteadyTextStaysNavy) {
    const struct {
        qint32 elapsed;
        qint32 remaining;
        quint32 ticks;
        long colour;
    } cases[] = {
        {0, 3600, 1, Palette::White}, {0, 3600, 2, Palette::Navy},   {100, 910, 3, Palette::White},
        {100, 910, 4, Palette::Navy}, {100, 2000, 1, Palette::Navy}, {100, 2000, 2, Palette::Navy},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ExamClock::TextColour(c.elapsed, c.remaining, c.ticks), c.colour)
            << "E " << c.elapsed << ", R " << c.remaining << ", update " << c.ticks;
    }
}

// Zero seconds remaining is not yet up; only a negative remainder is.
TEST(ExamClock, TimeIsUpOnlyOnceLessThanNothingRemains) {
    EXPECT_FALSE(ExamClock::TimeIsUp(1));
    EXPECT_FALSE(ExamClock::TimeIsUp(0));
    EXPECT_TRUE(ExamClock::TimeIsUp(-1));
}

} // namespace

/*
 * Tests the exam clock functions of mdlExamsCommon against a fake clock. Elapsed and remaining
 * seconds come from the steady millisecond clock, so changing the wall time neither ends a paper
 * nor stops its count. A start is an optional reading of that clock, and no start counts as
 * nothing elapsed. Results stay within 32 bits, and the clock text shows the hours, minutes and
 * seconds left.
 */
#include "common/mdlExamsCommon.h"
#include "support/FakeClock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

using namespace mdlExamsCommon;

namespace {

constexpr qint32 Max32 = std::numeric_limits<qint32>::max();
constexpr qint32 Min32 = std::numeric_limits<qint32>::min();

class ExamClockProcedures : public ::testing::Test {
protected:
    // A start Seconds before now on the steady clock.
    qint64 Ago(qint64 Seconds) const { return clock.MonotonicMs() - Seconds * 1000; }

    const QDateTime now{QDate(2024, 3, 1), QTime(10, 0)};
    // Members are built in declaration order, so the fake clock exists, set to now, before
    // ScopedClock installs it.
    testsupport::FakeClock clock{now};
    testsupport::ScopedClock use{clock};
};

TEST_F(ExamClockProcedures, ElapsedSecondsAreWholeSecondsSinceTheStart) {
    // 90 900 ms rounds down to 90 whole seconds. A start 30 seconds ahead gives 0, not a negative
    // count, and more seconds than qint32 holds are held at Max32.
    const struct {
        std::optional<qint64> start;
        qint32 elapsed;
        const char* what;
    } cases[] = {
        {std::nullopt, 0, "no paper has run"},
        {Ago(0), 0, "just started"},
        {clock.MonotonicMs() - 90'900, 90, "rounded down"},
        {Ago(3601), 3601, "over an hour"},
        {Ago(-30), 0, "a start ahead counts as just started"},
        {Ago(qint64(Max32) + 100), Max32, "beyond 32 bits"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GetElapsedSeconds(c.start), c.elapsed) << c.what;
    }
}

TEST_F(ExamClockProcedures, APaperThatRunsPastMidnightGoesOnCounting) {
    clock.SetNow(QDateTime(QDate(2024, 2, 29), QTime(23, 40)));
    const qint64 start = clock.MonotonicMs();
    // 3 660 000 ms is 3660 s, 60 s past a 3600 s paper. So the remaining time is -60 while the
    // text stops at zero.
    clock.AdvanceMs(3660'000);
    EXPECT_EQ(GetElapsedSeconds(start), 3660);
    EXPECT_EQ(GetRemainingSeconds(start, 3600), -60);
    EXPECT_EQ(FormatRemainingTime(start, 3600), "0:00:00");
}

TEST_F(ExamClockProcedures, SettingTheSystemTimeNeitherEndsThePaperNorStopsItsClock) {
    const qint64 start = clock.MonotonicMs();
    // After 100 s, each step moves the wall clock and then lets steady time pass; only the steady
    // time changes the counts. In the first row, 3600 - 100 = 3500 s is shown as 0:58:20.
    clock.AdvanceMs(100'000);
    const struct {
        qint64 wallStepSeconds;
        qint64 passingMs;
        qint32 elapsed;
        const char* text;
        const char* what;
    } steps[] = {
        {2 * 3600, 0, 100, "0:58:20", "two hours ahead"},
        {2 * 3600, 3'000, 103, "0:58:17", "three seconds after that"},
        {-4 * 3600, 0, 103, "0:58:17", "back to two hours behind"},
        {0, 60'000, 163, "0:57:17", "a minute after that"},
        {-24 * 3600, 1'000, 164, "0:57:16", "a day back"},
    };
    for (const auto& step : steps) {
        clock.SetNow(clock.Now().addSecs(step.wallStepSeconds));
        clock.AdvanceMs(step.passingMs);
        EXPECT_EQ(GetElapsedSeconds(start), step.elapsed) << step.what;
        EXPECT_EQ(GetRemainingSeconds(start, 3600), 3600 - step.elapsed) << step.what;
        EXPECT_EQ(FormatRemainingTime(start, 3600), step.text) << step.what;
    }
}

TEST_F(ExamClockProcedures, RemainingSecondsAreTheLengthLessTheElapsedSeconds) {
    EXPECT_EQ(GetRemainingSeconds(Ago(100), 3600), 3500);
    EXPECT_EQ(GetRemainingSeconds(Ago(3601), 3600), -1);
    EXPECT_EQ(GetRemainingSeconds(std::nullopt, 3600), 3600) << "no start leaves the whole length";
    // Taking 10 from Min32 would go below 32 bits, so the result stays at Min32.
    EXPECT_EQ(GetRemainingSeconds(Ago(10), Min32), Min32) << "stays within 32 bits";
}

TEST(ExamClockLength, RoundsHalvesToTheEvenNeighbourWithin32Bits) {
    // A half goes to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. Lengths out of range are
    // held at the 32-bit limits, and NaN gives 0.
    const struct {
        double length;
        qint32 seconds;
    } cases[] = {
        {3600, 3600}, {2.5, 2},      {3.5, 4},       {-2.5, -2},        {59.4, 59},
        {59.6, 60},   {1e12, Max32}, {-1e12, Min32}, {std::nan(""), 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WholeSeconds(c.length), c.seconds) << c.length;
    }
}

TEST_F(ExamClockProcedures, ClockTextShowsHoursMinutesAndSecondsRemaining) {
    // 90000 s is 25 hours and shows as 1:00:00, so the hour field wraps at 24. 5400 - 900 = 4500 s
    // shows as 1:15:00. Zero, overrun and negative remainders all show 0:00:00.
    const struct {
        double length;
        qint32 elapsed;
        const char* text;
    } cases[] = {
        {3600, 0, "1:00:00"},  {3600, 1, "0:59:59"},   {59, 0, "0:00:59"},      {36000, 0, "10:00:00"},
        {90000, 0, "1:00:00"}, {5400, 900, "1:15:00"}, {3600, 3600, "0:00:00"}, {3600, 3605, "0:00:00"},
        {0, 0, "0:00:00"},     {0, 20, "0:00:00"},     {-100, 0, "0:00:00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatRemainingTime(Ago(c.elapsed), c.length), c.text)
            << c.length << " s long, " << c.elapsed << " s gone";
    }
    // A start in the future counts as nothing elapsed, so the whole length is shown.
    EXPECT_EQ(FormatRemainingTime(Ago(-120), 3600), "1:00:00") << "a start ahead";
    EXPECT_EQ(FormatRemainingTime(std::nullopt, 3600), "1:00:00") << "no start";
}

} // namespace

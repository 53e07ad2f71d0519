#include "common/mdlExamsCommon.h"
#include "platform/Clock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace mdlExamsCommon;

namespace {

constexpr qint32 Max32 = std::numeric_limits<qint32>::max();
constexpr qint32 Min32 = std::numeric_limits<qint32>::min();

class ExamClockProcedures : public ::testing::Test {
protected:
    const QDateTime now{QDate(2024, 3, 1), QTime(10, 0)};
    platform::FakeClock clock{now};
    platform::ScopedClock use{clock};
};

TEST_F(ExamClockProcedures, ElapsedSecondsAreWholeSecondsSinceTheStart) {
    const struct {
        QDateTime start;
        qint32 elapsed;
        const char* what;
    } cases[] = {
        {QDateTime(), 0, "no paper has run"},
        {now, 0, "just started"},
        {now.addMSecs(-90'900), 90, "rounded down"},
        {now.addSecs(-3601), 3601, "over an hour"},
        {now.addSecs(30), 0, "a start in the future counts as just started"},
        {QDateTime(QDate(1900, 1, 1), QTime(0, 0)), Max32, "beyond 32 bits"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GetElapsedSeconds(c.start), c.elapsed) << c.what;
    }
}

TEST_F(ExamClockProcedures, APaperThatRunsPastMidnightGoesOnCounting) {
    const QDateTime start(QDate(2024, 2, 29), QTime(23, 40));
    clock.SetNow(QDateTime(QDate(2024, 3, 1), QTime(0, 41)));
    EXPECT_EQ(GetElapsedSeconds(start), 3660);
    EXPECT_EQ(GetRemainingSeconds(start, 3600), -60);
    EXPECT_EQ(FormatRemainingTime(start, 3600), "0:00:00");
}

TEST_F(ExamClockProcedures, RemainingSecondsAreTheLengthLessTheElapsedSeconds) {
    EXPECT_EQ(GetRemainingSeconds(now.addSecs(-100), 3600), 3500);
    EXPECT_EQ(GetRemainingSeconds(now.addSecs(-3601), 3600), -1);
    EXPECT_EQ(GetRemainingSeconds(QDateTime(), 3600), 3600) << "a start of 0 leaves the whole length";
    EXPECT_EQ(GetRemainingSeconds(now.addSecs(-10), Min32), Min32) << "stays within 32 bits";
}

TEST(ExamClockLength, RoundsHalvesToTheEvenNeighbourWithin32Bits) {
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
        EXPECT_EQ(FormatRemainingTime(now.addSecs(-c.elapsed), c.length), c.text)
            << c.length << " s long, " << c.elapsed << " s gone";
    }
    EXPECT_EQ(FormatRemainingTime(now.addSecs(120), 3600), "1:00:00") << "a start in the future";
    EXPECT_EQ(FormatRemainingTime(QDateTime(), 3600), "1:00:00") << "no start";
}

} // namespace

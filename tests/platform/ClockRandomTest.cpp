/*
 * Checks the platform clock and random-number seams. A FakeClock installed by ScopedClock answers
 * CurrentClock, Now, Timer and MonotonicMs until its scope ends, and nested scopes restore the
 * previous clock in turn. Rnd and RandomInt draw from a generator that repeats its sequence for a
 * given seed, or from a ScopedRandomSource function that replaces the generator without advancing
 * it.
 */
#include "platform/Clock.h"
#include "platform/Random.h"
#include "support/FakeClock.h"

#include <gtest/gtest.h>

#include <vector>

using namespace platform;
using testsupport::FakeClock;
using testsupport::ScopedClock;

TEST(Clock, FakeClockStandsInForTheSystemClockWhileInstalled) {
    Clock& system = CurrentClock();
    const QDateTime start(QDate(2024, 5, 6), QTime(23, 59, 58, 250));
    FakeClock fake(start);
    {
        ScopedClock use(fake);
        EXPECT_EQ(&CurrentClock(), &fake);
        EXPECT_EQ(Now(), start);
        // Timer gives the seconds since midnight, so 23:59:58.250 reads as 86398.25.
        EXPECT_DOUBLE_EQ(Timer(), 86398.25);

        const qint64 before = CurrentClock().MonotonicMs();
        fake.AdvanceMs(2000);
        EXPECT_EQ(CurrentClock().MonotonicMs() - before, 2000);
        // Advancing 2000 ms from 23:59:58.250 crosses midnight to 00:00:00.250 the next day, so
        // Timer falls back to 0.25.
        EXPECT_EQ(Now(), QDateTime(QDate(2024, 5, 7), QTime(0, 0, 0, 250)));
        EXPECT_DOUBLE_EQ(Timer(), 0.25) << "Timer starts again at midnight";

        // Moving the wall clock back a day leaves the monotonic count where AdvanceMs put it.
        fake.SetNow(start.addDays(-1));
        EXPECT_EQ(CurrentClock().MonotonicMs() - before, 2000) << "setting the wall clock is not time passing";
    }
    EXPECT_EQ(&CurrentClock(), &system);
}

TEST(Clock, ScopedClocksNestAndRestoreInTurn) {
    FakeClock outer(QDateTime(QDate(2024, 1, 1), QTime(8, 0)));
    FakeClock inner(QDateTime(QDate(2024, 1, 1), QTime(9, 0)));
    ScopedClock useOuter(outer);
    {
        ScopedClock useInner(inner);
        EXPECT_EQ(Now().time(), QTime(9, 0));
    }
    EXPECT_EQ(Now().time(), QTime(8, 0));
}

TEST(Clock, SystemClockIsNearTheRealTimeAndMonotonic) {
    const QDateTime before = QDateTime::currentDateTime();
    const QDateTime now = CurrentClock().Now();
    // Allows up to 5000 ms between reading Qt's time and the clock's, but never a negative gap.
    EXPECT_LE(before.msecsTo(now), 5000);
    EXPECT_GE(before.msecsTo(now), 0);
    const qint64 first = CurrentClock().MonotonicMs();
    EXPECT_GE(CurrentClock().MonotonicMs(), first);
}

namespace {

std::vector<double> Draw(int count) {
    std::vector<double> values;
    for (int i = 0; i < count; ++i) {
        values.push_back(Rnd());
    }
    return values;
}

} // namespace

TEST(Random, SeededSequenceRepeatsAndStaysInUnitInterval) {
    Randomize(42);
    const std::vector<double> first = Draw(1000);
    Randomize(42);
    EXPECT_EQ(Draw(1000), first);
    Randomize(43);
    // A different seed must give a different sequence over the 1000 draws.
    EXPECT_NE(Draw(1000), first);
    for (const double value : first) {
        ASSERT_GE(value, 0.0);
        ASSERT_LT(value, 1.0);
    }
}

TEST(Random, RandomIntCoversTheWholeInclusiveRange) {
    Randomize(7);
    std::vector<int> seen(6, 0);
    for (int i = 0; i < 6000; ++i) {
        // Values from -2 to 3 map to slots 0 to 5 through value + 2; 6000 draws average 1000 per
        // value, and each must exceed 800.
        const int value = RandomInt(-2, 3);
        ASSERT_GE(value, -2);
        ASSERT_LE(value, 3);
        ++seen[value + 2];
    }
    for (const int count : seen) {
        EXPECT_GT(count, 800);
    }
    EXPECT_EQ(RandomInt(5, 5), 5);
}

TEST(Random, ScriptedSourceDrivesRndAndRandomIntUntilRestored) {
    Randomize(1);
    const double builtInFirst = Rnd();
    Randomize(1);
    {
        std::vector<double> script = {0.0, 0.999999, 0.5, 0.25};
        size_t next = 0;
        ScopedRandomSource scripted([&] { return script[next++ % script.size()]; });
        // The scripted values are consistent with low + floor(r × 4): 0.0 gives 1, 0.999999 gives
        // 1 + 3 = 4, and 0.5 gives 1 + 2 = 3.
        EXPECT_EQ(RandomInt(1, 4), 1);
        EXPECT_EQ(RandomInt(1, 4), 4);
        EXPECT_EQ(RandomInt(1, 4), 3);
        EXPECT_DOUBLE_EQ(Rnd(), 0.25);
    }
    // Reseeding with 1 before the scope means a matching draw here proves the scripted source
    // consumed no built-in draws.
    EXPECT_DOUBLE_EQ(Rnd(), builtInFirst) << "the built-in generator was not touched while replaced";
}

TEST(Random, RandomIntStaysInRangeWhateverTheSourceGives) {
    // Each of these values lies outside [0, 1), yet the result must still fall within 10 to 12.
    for (const double scripted : {1.0, 1.5, -0.1}) {
        ScopedRandomSource source([scripted] { return scripted; });
        const int value = RandomInt(10, 12);
        EXPECT_GE(value, 10) << scripted;
        EXPECT_LE(value, 12) << scripted;
    }
}

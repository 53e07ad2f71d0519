#include "startup/FontWarmUp.h"

#include <QFontDatabase>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

// The warm-up's thread ends in every order of events: a start that stops before its application exists
// must not wait for it, and one told twice or waited on twice must not fail.
TEST(FontWarmUp, EndsWhetherOrNotTheApplicationWasAnnounced) {
    { const FontWarmUp untold; }
    {
        FontWarmUp told;
        told.ApplicationReady(QFont());
        told.ApplicationReady(QFont());
        told.Wait();
        told.Wait();
    }
    EXPECT_FALSE(QFontDatabase::families().isEmpty());
}

} // namespace

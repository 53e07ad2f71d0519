// A solution list too long for its box: the first alternatives that fit, each whole.
#include "common/FormatSolution.h"

#include <gtest/gtest.h>

using namespace mdlCommonObjects;

namespace {

TEST(SolutionToFit, AListTooLongShowsItsFirstWholeAlternativesAndAlwaysTheFirst) {
    // A box of so many characters.
    const auto within = [](int room) { return [room](const QString& text) { return text.size() <= room; }; };
    const struct {
        QString solution;
        int room;
        QString shown;
    } cases[] = {
        {"have not seen;haven't seen", 40, "have not seen, haven't seen"},  // fits whole
        {"have not seen;haven't seen", 26, "have not seen"},
        {"a;bb;ccc;dddd", 9, "a, bb"},
        {"a;bb;ccc;dddd", 10, "a, bb, ccc"},
        {"wish I had studied;wish I'd studied", 5, "wish I had studied"},  // the first even when cut
        {" <u>one ; two", 3, "One"},                                         // trimmed, tags resolved
        {"went, has gone", 2, "went"},                                       // no ";": as FormatSolution
        {"a;;b", 4, "a, "},                                                  // an empty slot counts as shown
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatSolutionToFit(c.solution, ",", within(c.room)), c.shown)
            << c.solution.toStdString() << " in " << c.room;
    }
}

} // namespace

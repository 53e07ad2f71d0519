// A solution list too long for its box: the first alternatives that fit, each whole.
#include "common/FormatSolution.h"

#include <gtest/gtest.h>

using namespace mdlCommonObjects;

namespace {

// A box of so many characters.
std::function<bool(const QString&)> Within(int room) {
    return [room](const QString& text) { return text.size() <= room; };
}

struct FitCase {
    QString solution;
    int room;
    QString shown;
};

TEST(SolutionToFit, AListTooLongShowsItsFirstWholeAlternativesAndAlwaysTheFirst) {
    const FitCase cases[] = {
        {"have not seen;haven't seen", 40, "have not seen, haven't seen"}, // fits whole
        {"have not seen;haven't seen", 26, "have not seen"},
        {"a;bb;ccc;dddd", 9, "a, bb"},
        {"a;bb;ccc;dddd", 10, "a, bb, ccc"},
        {"wish I had studied;wish I'd studied", 5, "wish I had studied"}, // the first even when cut
        {" <u>one ; two", 3, "One"},                                      // trimmed, tags resolved
        {"went, has gone", 2, "went"},                                    // no ";": as FormatSolution
        {"a;;b", 4, "a, "},                                               // an empty slot counts as shown
    };
    for (const FitCase& c : cases) {
        EXPECT_EQ(FormatSolutionToFit(c.solution, ",", Within(c.room)), c.shown)
            << c.solution.toStdString() << " in " << c.room;
    }
}

// Where "0" means that no word is needed, a cut list shows what the whole one shows: "-" for a no-word
// alternative, the alternatives as stored, and only whole ones.
TEST(SolutionToFit, ACutNoWordListShowsItsAlternativesAsTheWholeListDoes) {
    const FitCase cases[] = {
        {"0;not;never", 20, "-,not,never"}, // fits whole
        {"0;not;never", 5, "-,not"},
        {"0;not;never", 4, "-"},
        {"0", 0, "-"}, // the first even when cut
        {"not;0;never", 5, "not,-"},
        {"had,0", 4, "had"}, // "," parts a solution without ";"
        {"<u>never;0", 5, "Never"},
        {"went;has gone", 6, "went"}, // no no-word alternative: as FormatSolutionToFit
        {"in 2000;<u>since 2000", 30, "in 2000, Since 2000"},
    };
    for (const FitCase& c : cases) {
        EXPECT_EQ(FormatNoWordSolutionToFit(c.solution, ",", Within(c.room)), c.shown)
            << c.solution.toStdString() << " in " << c.room;
        EXPECT_TRUE(FormatNoWordSolution(c.solution, ",").startsWith(c.shown)) << c.solution.toStdString();
    }
}

} // namespace

// A solution list too long for its box: the first alternatives that fit, each whole.
#include "common/CheckAnswer.h"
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
        EXPECT_EQ(FormatSolutionToFit(c.solution, ",", Within(c.room), QString()), c.shown)
            << c.solution.toStdString() << " in " << c.room;
    }
}

// A right answer typed as an alternative the cut would leave out stands first, so that the learner sees it
// among the accepted answers; one the cut shows, or a text that is no alternative, leaves the list as it is.
TEST(SolutionToFit, AnAlternativeTypedThatTheCutWouldLeaveOutStandsFirst) {
    const QString tags = QStringLiteral("don't they;haven't they;do they not; have they not");
    const struct {
        QString solution;
        int room;
        QString shown;
        QString typed; // what the box holds
    } cases[] = {
        {tags, 26, "have they not, don't they", "have they not"},
        {tags, 26, "have they not, don't they", " Have They  Not?"},
        {tags, 12, "have they not", "have they not"},
        {tags, 26, "don't they, haven't they", "haven't they"},
        {tags, 26, "don't they, haven't they", "have they"},
        {tags, 26, "don't they, haven't they", ""},
        {tags, 60, "don't they, haven't they, do they not, have they not", "have they not"},
        {"<u>rome;<u>paris;<u>london", 13, "London, Rome", "london"},
        {"0;not in the least;not at all;in no way", 12, "in no way,-", "in no way"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatNoWordSolutionToFit(c.solution, ",", Within(c.room), c.typed), c.shown)
            << c.solution.toStdString() << " in " << c.room << " holding " << c.typed.toStdString();
        if (!c.solution.startsWith(kNoWordSolution)) {
            EXPECT_EQ(FormatSolutionToFit(c.solution, ",", Within(c.room), c.typed), c.shown) << c.typed.toStdString();
        }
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
        EXPECT_EQ(FormatNoWordSolutionToFit(c.solution, ",", Within(c.room), QString()), c.shown)
            << c.solution.toStdString() << " in " << c.room;
        EXPECT_TRUE(FormatNoWordSolution(c.solution, ",").startsWith(c.shown)) << c.solution.toStdString();
    }
}

} // namespace

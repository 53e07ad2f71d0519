/*
 * Checks, case by case, how a stored solution becomes the text shown to the learner.
 * CutAtSeparator keeps what stands before the separator, FormatSolution lists the alternatives
 * parted by ";", and FormatNoWordSolution also shows an alternative of "0" as "-". Each table row
 * is text in, shown text out.
 */
#include "common/FormatSolution.h"

#include <gtest/gtest.h>

using namespace mdlCommonObjects;

namespace {

// Only the first separator counts, and spaces stay. A "<u>" is dropped and capitalises the letter
// after it, so "<u>a;b" at ";" gives "A". An empty separator gives an empty result.
TEST(SolutionDisplay, TextBeforeTheSeparatorWithTagsResolved) {
    const struct {
        QString text, separator, shown;
    } cases[] = {
        {"went, has gone", ",", "went"},
        {"went ,gone", ",", "went "},
        {"<u>paris", ",", "Paris"},
        {" a ", ",", " a "},
        {"abc<u>", ",", "abc"},
        {"<u>a;b", ";", "A"},
        {"a,b", "", ""},
        {"", ",", ""},
    };
    // The failure message names the text and the separator, because the rows share one assertion.
    for (const auto& c : cases) {
        EXPECT_EQ(CutAtSeparator(c.text, c.separator), c.shown)
            << "'" << c.text.toStdString() << "' at '" << c.separator.toStdString() << "'";
    }
}

// When ";" is present, every alternative is shown joined by ", ", even with an empty separator
// ("a;b" gives "a, b"), and commas inside an alternative stay. Without ";", only the part before
// the separator is shown, so "went" with "" gives "". A null QString shows as "".
TEST(SolutionDisplay, AllSemicolonAlternativesOrTheFirstOfTheOthers) {
    const struct {
        QString solution, separator, shown;
    } cases[] = {
        {"<u>i have been; I've been", ",", "I have been, I've been"},
        {"went, has gone", ",", "went"},
        {"went, gone; has gone", ",", "went, gone, has gone"},
        {"<u>paris", ",", "Paris"},
        {" a ", ",", " a "},
        {"a;;b", ",", "a, , b"},
        {"a;", ",", "a, "},
        {"x<u>;y", ",", "x, y"},
        {"<u", ",", "<u"},
        {"went. has gone", ".", "went"},
        {"went", "", ""},
        {"a;b", "", "a, b"},
        {"", ",", ""},
        {QString(), ",", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatSolution(c.solution, c.separator), c.shown)
            << "'" << c.solution.toStdString() << "' with '" << c.separator.toStdString() << "'";
    }
}

// An alternative that is a whole "0" shows as "-" and keeps its spaces; a "0" inside "10" or "in
// 2000" stays. The results are joined by the separator alone: "0;not" gives "-,not". "had,0" stays
// whole as "had,-", while "10, ten" is cut to "10".
TEST(SolutionDisplay, OnlyAWholeZeroAlternativeShowsAsNoWord) {
    const struct {
        QString solution, shown;
    } cases[] = {
        {"0", "-"},
        {" 0 ", " - "},
        {"0;not", "-,not"},
        {"had,0", "had,-"},
        {"10;0", "10,-"},
        {"<u>london;0", "London,-"},
        {"in 2000", "in 2000"},
        {"10", "10"},
        {"10, ten", "10"},
        {"2000; 0", "2000, -"},
        {"<u>i have been; I've been", "I have been, I've been"},
        {"went, has gone", "went"},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatNoWordSolution(c.solution, ","), c.shown) << "'" << c.solution.toStdString() << "'";
    }
}

} // namespace

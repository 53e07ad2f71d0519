#include "controls/models/WordInLine.h"

#include <gtest/gtest.h>

namespace {

TEST(WordInLine, FindsTheWordOnlyWhereItStandsAsAWordOfItsOwn) {
    struct Case {
        const char* Line;
        const char* Word;
        qsizetype Prefix; // -1: not in the line
    };
    const Case cases[] = {
        {"I have went gone ", "went", 6},
        {"I have went gone ", " went ", 6}, // the stored word's outer blanks do not count
        {"it was it ", "it", 6},            // between blanks first, as the line is filled
        {"We saw it, it was fine. ", "it", 10},
        {"He came too.", "too", 7},   // at the end of the line, before a mark
        {"He came too", "too", 7},    // at the very end
        {"Went we home ", "Went", 0}, // at the start
        {"Went, we said ", "Went", 0},
        {"I have went gone ", "WENT", -1},         // another letter case
        {"They said something nice ", "some", -1}, // only the start of a longer word
        {"Wentworth is here ", "Went", -1},
        {"He said it's fine ", "it", -1}, // apostrophes and hyphens belong to the word
        {"A well-known face ", "well", -1},
        {"More than half (1) ..... the people ", "of", -1},
        {"I saw the a dog ", "the;a", -1},
        {"Any line ", "", -1},
        {"Any line ", "  ", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Line) + " / " + c.Word);
        const std::optional<qsizetype> prefix = WordInLine::PrefixLength(c.Line, c.Word);
        EXPECT_EQ(prefix.value_or(-1), c.Prefix);
    }
}

TEST(WordInLine, ALineWithAGapAsksForAWordToFillIt) {
    const struct {
        const char* Line;
        bool Gap;
    } cases[] = {
        {"More than half (1) ..... the people ", true},
        {"Her work was slow and often (3) ......   DANGER ", true}, // the gap before a full stop
        {"The clock tower was built (0) ..... 1872.   Example: in ", true},
        {".....", true},
        {"the summer if you will have time. Could I bring my ", false},
        {"Wait... I will go went home ", false}, // an ellipsis is no gap
        {"Wait .... here ", false},
        {"", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WordInLine::ShowsGap(c.Line), c.Gap) << "'" << c.Line << "'";
    }
}

} // namespace

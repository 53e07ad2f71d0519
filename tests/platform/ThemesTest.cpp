/*
 * Checks Themes::IdPrefix across a table of theme names for three kinds of screen. Only
 * "Vocgames", "Use of English", "Vocabulary" and "Listening", spelled exactly, differ from the
 * fallback: "ID:list." on listening screens and "ID: ukn." elsewhere.
 */
#include "platform/Themes.h"

#include <gtest/gtest.h>

namespace {

TEST(Themes, EachKindOfScreenWritesItsPrefixForTheThemeSpelledExactly) {
    // "Listening" differs from the fallback only on a short drill, whose "ID: list." has a space
    // that the listening-screen prefix lacks.
    const struct {
        QString theme;
        QString listeningScreen, wordPuzzle, shortDrill;
    } cases[] = {
        {"Vocgames", "ID: vg.", "ID: vg.", "ID: vg."},     {"Use of English", "ID:uoe.", "ID:uoe.", "ID:uoe."},
        {"Vocabulary", "ID:voc.", "ID:voc.", "ID:voc."},   {"Listening", "ID:list.", "ID: ukn.", "ID: list."},
        {"Grammar", "ID:list.", "ID: ukn.", "ID: ukn."},   {"vocgames", "ID:list.", "ID: ukn.", "ID: ukn."},
        {"listening", "ID:list.", "ID: ukn.", "ID: ukn."}, {"", "ID:list.", "ID: ukn.", "ID: ukn."},
    };
    for (const auto& c : cases) {
        // The trace names the theme, so a failed expectation points to its row of the table.
        SCOPED_TRACE(c.theme.toStdString());
        EXPECT_EQ(Themes::IdPrefix(c.theme, Themes::ListeningScreens), c.listeningScreen);
        EXPECT_EQ(Themes::IdPrefix(c.theme, Themes::WordPuzzles), c.wordPuzzle);
        EXPECT_EQ(Themes::IdPrefix(c.theme, Themes::ShortDrill), c.shortDrill);
    }
}

} // namespace

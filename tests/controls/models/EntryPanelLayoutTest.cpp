/*
 * Checks where the entry panel places its translation, definition and example boxes in its two
 * modes. Each mode is looked up with EntryPanelLayout::For, and the test checks the tops it
 * returns, the space left under the example box, and that no box overlaps the box or word list
 * above it.
 */
#include "controls/models/EntryPanelLayout.h"

#include <gtest/gtest.h>

TEST(EntryPanelLayout, BoxTopsByMode) {
    using EntryPanelLayout::Tops;
    const struct {
        bool englishOnly;
        bool translationShown;
        int definition;
        int example;
        int spaceBelow;
    } cases[] = {
        {false, true, 251, 327, 18},
        {true, false, 192, 268, 77},
    };
    for (const auto& c : cases) {
        const Tops tops = EntryPanelLayout::For(c.englishOnly);
        EXPECT_EQ(tops.translationShown, c.translationShown) << c.englishOnly;
        EXPECT_EQ(tops.definition, c.definition) << c.englishOnly;
        EXPECT_EQ(tops.example, c.example) << c.englishOnly;
        // The space below is the panel height minus the bottom of the example box. The two modes
        // differ by 59 (77 − 18), which is exactly how far the example box moves up (327 − 268).
        EXPECT_EQ(EntryPanelLayout::Height - (tops.example + EntryPanelLayout::TextBoxHeight), c.spaceBelow)
            << c.englishOnly;
        const int above = tops.translationShown ? tops.translation + EntryPanelLayout::TranslationHeight : 0;
        EXPECT_GE(tops.definition, above) << "no box overlaps the one above";
        EXPECT_GE(tops.definition, EntryPanelLayout::ListHeight + 24) << "the word list keeps its gap";
    }
    // With the translation shown, its box starts at 192, the same top the definition takes when
    // English only is shown.
    EXPECT_EQ(EntryPanelLayout::For(false).translation, 192);
}

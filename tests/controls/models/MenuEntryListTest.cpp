/*
 * Checks two rules for a single menu entry and the list that gathers entries. A stored has-submenu
 * value counts as true unless it is null or reads as zero. A caption is a separator only when it
 * is exactly two dashes once blanks are trimmed. Append adds each entry to both Entries and Count.
 */
#include "controls/models/MenuEntryList.h"

#include <gtest/gtest.h>

namespace {

TEST(MenuEntryList, AStoredSubmenuValueMarksChildrenUnlessItReadsAsZeroOrIsNull) {
    const struct {
        const char* what;
        QVariant value;
        bool children;
    } cases[] = {
        {"0", QVariant(0), false},
        {"1", QVariant(1), true},
        {"-1, as a stored True", QVariant(-1), true},
        {"a flag off", QVariant(false), false},
        {"a flag on", QVariant(true), true},
        {"the text 0", QVariant(QStringLiteral("0")), false},
        {"the text 0.0", QVariant(QStringLiteral("0.0")), false},
        {"the text 2", QVariant(QStringLiteral("2")), true},
        {"a text that is no number", QVariant(QStringLiteral("yes")), true},
        {"an empty text", QVariant(QString()), true},
        {"Null", QVariant(), false},
    };
    // Each case carries its own label, so a failure names the value that was misread; -1 counts as
    // children because any non-zero number does.
    for (const auto& c : cases) {
        EXPECT_EQ(HasChildrenValue(c.value), c.children) << c.what;
    }
}

TEST(MenuEntryList, ASeparatorIsTwoDashesWhateverTheBlanksAroundThem) {
    const struct {
        const char* caption;
        bool separator;
    } cases[] = {
        {"--", true}, {"  --  ", true}, {"-", false}, {"---", false}, {"- -", false}, {"--x", false}, {"", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ((MenuEntry{c.caption, false}.IsSeparator()), c.separator) << '"' << c.caption << '"';
    }
}

TEST(MenuEntryList, CountIsTheNumberOfEntriesHeld) {
    MenuEntryList list;
    EXPECT_EQ(list.Count, 0);
    list.Append({"first", true});
    list.Append({"--", false});
    EXPECT_EQ(list.Count, 2);
    EXPECT_EQ(list.Entries.back(), (MenuEntry{"--", false}));
}

} // namespace

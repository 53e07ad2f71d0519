/*
 * Checks that NoWordAnswer turns a typed dash, or nothing at all, into the stored mark "0". The
 * typed text is split into comma-separated items, each item is trimmed, and the items are joined
 * again with ", ". Only an item that is a lone dash becomes "0". A dash inside a word, a double
 * dash, or two dashes separated by a blank stay as typed. The typographic apostrophe becomes a
 * plain one, and a null string is treated like an empty one.
 */
#include "common/NoWordAnswer.h"

#include <gtest/gtest.h>

using mdlCommonObjects::NoWordAnswer;

TEST(NoWordAnswer, TurnsTheTypedDashIntoTheStoredNoWordMark) {
    // Blanks, no-break spaces and apostrophes count as the comparison counts them: "- " is "-".
    struct Case {
        QString typed;
        QString answer;
    };
    // A lone blank or a lone no-break space gives "0" just as an empty answer does.
    const Case cases[] = {
        {QString(), QStringLiteral("0")},
        {QStringLiteral(""), QStringLiteral("0")},
        {QStringLiteral(" "), QStringLiteral("0")},
        {QStringLiteral("\u00a0"), QStringLiteral("0")},
        {QStringLiteral("-"), QStringLiteral("0")},
        {QStringLiteral("- "), QStringLiteral("0")},
        {QStringLiteral(" -"), QStringLiteral("0")},
        {QStringLiteral(" - "), QStringLiteral("0")},
        {QStringLiteral("-\u00a0"), QStringLiteral("0")},
        {QStringLiteral("had,-"), QStringLiteral("had, 0")},
        {QStringLiteral("-,went"), QStringLiteral("0, went")},
        {QStringLiteral("- ,went"), QStringLiteral("0, went")},
        {QStringLiteral("-,-"), QStringLiteral("0, 0")},
        {QStringLiteral("Had,-"), QStringLiteral("Had, 0")},
        {QStringLiteral("had , - "), QStringLiteral("had, 0")},
        {QStringLiteral("well-known"), QStringLiteral("well-known")},
        {QStringLiteral("--"), QStringLiteral("--")},
        {QStringLiteral("- -"), QStringLiteral("- -")},
        {QStringLiteral(" Went "), QStringLiteral("Went")},
        {QStringLiteral("don\u2019t"), QStringLiteral("don't")},
        {QStringLiteral("10"), QStringLiteral("10")},
    };
    // The typed text is quoted in the failure message, so a case that is only blanks can still be
    // told apart.
    for (const Case& c : cases) {
        EXPECT_EQ(NoWordAnswer(c.typed), c.answer) << '"' << c.typed.toStdString() << '"';
    }
}

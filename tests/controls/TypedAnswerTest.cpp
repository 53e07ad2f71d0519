/*
 * Uses table rows to test three text helpers from TypedAnswer. NoWordAnswer turns a typed dash
 * into the stored no-word mark "0". WithoutFinalMark strips one closing mark. MatchesTrimmedLower
 * compares a typed word with a solution list. A failing row prints its input in quotes.
 */
#include "controls/TypedAnswer.h"

#include <gtest/gtest.h>

using namespace TypedAnswer;

TEST(TypedAnswer, NoWordAnswerTurnsTheTypedDashIntoTheStoredNoWordMark) {
    struct Case {
        QString typed;
        bool lower;
        QString answer;
    };
    // The rows show that a dash becomes 0 only where a comma or the end of the text follows it:
    // "had, -" gives "had, 0" and "--" gives "-0", while "- ,went" and "well-known" stay as they
    // are. A null or empty entry gives "0" whatever the lower flag says. Lowering shows only in
    // rows where no dash was turned, and digits pass unchanged.
    const Case cases[] = {
        {QString(), false, QStringLiteral("0")},
        {QStringLiteral(""), true, QStringLiteral("0")},
        {QStringLiteral("-"), true, QStringLiteral("0")},
        {QStringLiteral("had,-"), false, QStringLiteral("had,0")},
        {QStringLiteral("-,went"), false, QStringLiteral("0,went")},
        {QStringLiteral("-,-"), false, QStringLiteral("0,0")},
        {QStringLiteral("Had,-"), true, QStringLiteral("Had,0")}, // letter case kept once a dash is in
        {QStringLiteral("well-known"), true, QStringLiteral("well-known")},
        {QStringLiteral("- ,went"), false, QStringLiteral("- ,went")},
        {QStringLiteral("had, -"), false, QStringLiteral("had, 0")},
        {QStringLiteral("--"), false, QStringLiteral("-0")},
        {QStringLiteral(" "), true, QStringLiteral(" ")},
        {QStringLiteral("Went"), true, QStringLiteral("went")},
        {QStringLiteral("Went"), false, QStringLiteral("Went")},
        {QStringLiteral("10"), true, QStringLiteral("10")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NoWordAnswer(c.typed, c.lower), c.answer) << '"' << c.typed.toStdString() << '"';
    }
}

TEST(TypedAnswer, WithoutFinalMarkDropsOneDotCommaOrQuestionMark) {
    struct Case {
        QString text;
        QString result;
    };
    // Blanks are trimmed only when a mark is dropped, so " no mark " keeps them. "it?." loses just
    // the dot, "!" is left in place, and a lone "?" leaves nothing.
    const Case cases[] = {
        {QStringLiteral("isn't it?"), QStringLiteral("isn't it")},
        {QStringLiteral("  isn't it? "), QStringLiteral("isn't it")},
        {QStringLiteral("it?."), QStringLiteral("it?")},
        {QStringLiteral("yes,"), QStringLiteral("yes")},
        {QStringLiteral("stop!"), QStringLiteral("stop!")},
        {QStringLiteral(" no mark "), QStringLiteral(" no mark ")},
        {QStringLiteral("?"), QString()},
        {QString(), QString()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WithoutFinalMark(c.text), c.result) << '"' << c.text.toStdString() << '"';
    }
}

// The typed word matches any trimmed alternative of a semicolon list, and a <U> marker in the
// solution does not stop "london" from matching. Null against null counts as a match.
TEST(TypedAnswer, ThePastFormComparisonIgnoresBlanksAroundAndLetterCase) {
    EXPECT_TRUE(MatchesTrimmedLower(QStringLiteral("Went "), QStringLiteral("went")));
    EXPECT_TRUE(MatchesTrimmedLower(QStringLiteral("  HAS GONE"), QStringLiteral(" went; has gone ")));
    EXPECT_TRUE(MatchesTrimmedLower(QStringLiteral("london"), QStringLiteral("<U>london")));
    EXPECT_FALSE(MatchesTrimmedLower(QStringLiteral("goed"), QStringLiteral("went")));
    EXPECT_FALSE(MatchesTrimmedLower(QString(), QStringLiteral("went")));
    EXPECT_TRUE(MatchesTrimmedLower(QString(), QString()));
}

/*
 * Checks two helpers for typed answers: dropping one closing dot, comma or question mark, and
 * comparing a typed past form with the stored one.
 */
#include "controls/models/TypedAnswer.h"

#include <gtest/gtest.h>

using namespace TypedAnswer;

TEST(TypedAnswer, WithoutFinalMarkDropsOneDotCommaOrQuestionMark) {
    struct Case {
        QString text;
        QString result;
    };
    // Blanks around the text are trimmed only when a mark is dropped. For example, "  isn't it? "
    // loses both its blanks and the question mark, while " no mark " keeps its blanks. Also,
    // "it?." loses only the dot, and "!" is never dropped.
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

TEST(TypedAnswer, ThePastFormComparisonIgnoresBlanksAroundAndLetterCase) {
    EXPECT_TRUE(MatchesTrimmedLower(QStringLiteral("Went "), QStringLiteral("went")));
    // The stored form may list alternatives separated by a semicolon and carry a <U> prefix, and a
    // typed form equal to the second alternative still counts.
    EXPECT_TRUE(MatchesTrimmedLower(QStringLiteral("  HAS GONE"), QStringLiteral(" went; has gone ")));
    EXPECT_TRUE(MatchesTrimmedLower(QStringLiteral("london"), QStringLiteral("<U>london")));
    EXPECT_FALSE(MatchesTrimmedLower(QStringLiteral("goed"), QStringLiteral("went")));
    EXPECT_FALSE(MatchesTrimmedLower(QString(), QStringLiteral("went")));
    EXPECT_TRUE(MatchesTrimmedLower(QString(), QString()));
}

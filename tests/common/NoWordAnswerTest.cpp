#include "common/NoWordAnswer.h"

#include <gtest/gtest.h>

using mdlCommonObjects::NoWordAnswer;

TEST(NoWordAnswer, TurnsTheTypedDashIntoTheStoredNoWordMark) {
    struct Case {
        QString typed;
        bool lower;
        QString answer;
    };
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

/*
 * Tests the two rules of the find-the-letter exercise. WithGaps shows a word with every occurrence
 * of the solution character replaced by " _ ". IsRight compares a typed answer with the solution
 * after trimming and lowering case.
 */
#include "controls/models/FindLetterWord.h"

#include <gtest/gtest.h>

// Only a solution of exactly one character hides anything. "tt", an empty solution and a blank
// missing from the word all leave the word as it is. Matching is case-sensitive, and a character
// outside the basic plane such as U+1D4B6 counts as one character, giving one gap.
TEST(FindLetterWord, HidesEveryCharacterEqualToTheWholeSolutionInTheSameCase) {
    struct Case {
        QString word;
        QString solution;
        QString shown;
    };
    const Case cases[] = {
        {QStringLiteral("letter"), QStringLiteral("t"), QStringLiteral("le _  _ er")},
        {QStringLiteral("Elephant"), QStringLiteral("e"), QStringLiteral("El _ phant")},
        {QStringLiteral("Elephant"), QStringLiteral("E"), QStringLiteral(" _ lephant")},
        {QStringLiteral("letter"), QStringLiteral("tt"), QStringLiteral("letter")},
        {QStringLiteral("letter"), QString(), QStringLiteral("letter")},
        {QStringLiteral("letter"), QStringLiteral(" "), QStringLiteral("letter")},
        {QStringLiteral("ice cream"), QStringLiteral(" "), QStringLiteral("ice _ cream")},
        {QString(), QStringLiteral("e"), QString()},
        {QStringLiteral("<b>b</b>"), QStringLiteral("b"), QStringLiteral("< _ > _ </ _ >")},
        {QStringLiteral("caf\u00e9"), QStringLiteral("\u00e9"), QStringLiteral("caf _ ")},
        // An accent written as its own mark belongs to its letter: the plain letter is not that character.
        {QStringLiteral("cafe\u0301 cafe"), QStringLiteral("e"), QStringLiteral("cafe\u0301 caf _ ")},
        {QStringLiteral("x\U0001D4B6y"), QStringLiteral("\U0001D4B6"), QStringLiteral("x _ y")},
        {QStringLiteral("\u0441\u043b\u043e\u0432\u043e"), QStringLiteral("\u043e"),
         QStringLiteral("\u0441\u043b _ \u0432 _ ")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FindLetterWord::WithGaps(c.word, c.solution), c.shown) << c.word.toStdString();
    }
}

// Surrounding spaces are ignored and case does not count, so "  e " matches " E". A leading tab
// still makes the answer wrong, and an empty answer is right only when the solution is empty or
// blank.
TEST(FindLetterWord, AnAnswerIsRightWhenItIsTheSolutionTrimmedAndInLowerCase) {
    struct Case {
        QString typed;
        QString solution;
        bool right;
    };
    const Case cases[] = {
        {QStringLiteral("e"), QStringLiteral("e"), true},
        {QStringLiteral("E"), QStringLiteral("e"), true},
        {QStringLiteral("  e "), QStringLiteral(" E"), true},
        {QStringLiteral("ee"), QStringLiteral("e"), false},
        {QStringLiteral("e e"), QStringLiteral("ee"), false},
        {QStringLiteral("\te"), QStringLiteral("e"), false},
        {QString(), QStringLiteral("e"), false},
        {QString(), QString(), true},
        {QString(), QStringLiteral("   "), true},
        {QStringLiteral("e."), QStringLiteral("e"), false},
        {QStringLiteral("a"), QStringLiteral("a;b"), false},
        {QStringLiteral("\u00c9"), QStringLiteral("\u00e9"), true},
        {QStringLiteral("<B>"), QStringLiteral("<b>"), true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FindLetterWord::IsRight(c.typed, c.solution), c.right)
            << c.typed.toStdString() << " for " << c.solution.toStdString();
    }
}

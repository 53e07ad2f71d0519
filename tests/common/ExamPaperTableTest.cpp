/*
 * Tests the paper table. Numbers 1 to 5 map to names and part counts, names map back to numbers in
 * any letter case, and unknown numbers or names give an empty name and zero.
 */
#include <gtest/gtest.h>

#include "common/mdlExamsCommon.h"

using namespace mdlExamsCommon;

namespace {

TEST(ExamPaperTable, NumbersNamesAndPartCounts) {
    const struct {
        int nr;
        QString name;
        int parts;
    } papers[] = {
        {1, "Reading", 4}, {2, "Writing", 2}, {3, "Use of English", 5}, {4, "Listening", 4}, {5, "Speaking", 4},
    };
    for (const auto& p : papers) {
        SCOPED_TRACE(p.name.toStdString());
        EXPECT_EQ(PaperName(p.nr), p.name);
        EXPECT_EQ(PaperPartCount(p.nr), p.parts) << p.nr;
        EXPECT_EQ(PaperNumber(p.name), p.nr);
        EXPECT_EQ(PaperNumber(p.name.toUpper()), p.nr);
        EXPECT_EQ(PaperNumber(p.name.toLower()), p.nr);
    }
}

TEST(ExamPaperTable, UnknownNumbersAndNamesGiveEmptyAndZero) {
    for (const int nr : {-1, 0, 6, 7, 32767}) {
        EXPECT_EQ(PaperName(nr), "") << nr;
        EXPECT_EQ(PaperPartCount(nr), 0) << nr;
    }
    // Matching is exact apart from letter case, so a trailing blank, a doubled blank or a digit
    // string gives 0.
    for (const char* name : {"", "Reading ", "Use  of English", "Grammar", "1"}) {
        EXPECT_EQ(PaperNumber(name), 0) << name;
    }
}

} // namespace

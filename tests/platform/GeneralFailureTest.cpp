// A general failure is told in the one text of its number, whichever part of the program raises it.
#include "platform/AppError.h"

#include <gtest/gtest.h>

namespace {

TEST(GeneralFailure, EachNumberIsToldInItsOneText) {
    const struct {
        long number;
        const char* text;
    } cases[] = {
        {platform::Err::Overflow, "Overflow"},
        {platform::Err::SubscriptOutOfRange, "Subscript out of range"},
        {platform::Err::TypeMismatch, "Type mismatch"},
        {platform::Err::PathFileAccess, "Path/File access error"},
        {platform::Err::ObjectError, ""},
    };
    for (const auto& c : cases) {
        const platform::AppError failure = platform::GeneralFailure(c.number, QStringLiteral("Raiser"));
        EXPECT_EQ(failure.Number(), c.number);
        EXPECT_EQ(failure.Source(), "Raiser");
        EXPECT_EQ(failure.Description(), c.text) << c.number;
        EXPECT_STREQ(failure.what(), c.text);
    }
}

} // namespace

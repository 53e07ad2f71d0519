#pragma once

#include <QString>

#include <array>
#include <vector>

#include "platform/Database.h"

// The questions of a multiple-choice exercise, read from its content rows, and how they spread over the
// pages of the screen. A theme's rows make questions in one of three ways: one row a question for grammar
// (question in Quest) and for writing (question in Question), the options in SOL2, Sol3, SOL4 and Desc and
// the right one's number 1 to 4 in Solution; four rows a question for every other theme, the question in
// Question of the first row, the options in Solution of the four rows and the right one marked by a true Ok.
namespace MultipleChoiceQuestions {

inline constexpr int OptionCount = 4;
inline constexpr int RowsPerQuestion = 4; // of the four-row layout
inline constexpr int PerPage = 5;
inline constexpr int MostPages = 4;
inline constexpr int MostQuestions = PerPage * MostPages;

enum class RowLayout { Grammar, Writing, FourRows };

// The layout of Theme's rows (letter case ignored).
RowLayout LayoutOf(const QString& Theme);

struct Question {
    QString Text;
    std::array<QString, OptionCount> Options;
    // The 0-based index of the right option, as text; "" when none of a question's four rows is marked right.
    QString Solution;
    // The ID of the right row in the four-row layout, whose help the question opens; "" otherwise.
    QString Reference;
};

// The questions of Rows from the current row on. A Null text shows as "Error ID: <ID>" (question) or
// "Error ID uoem.<ID>" (option) in the four-row layout and as "Error ID: gr.<ID>" (question) in the others;
// when two of four rows are marked right, the later one is.
// Content the screen cannot show raises AppError (source "FillInDetails") naming what is wrong: a one-row
// question whose Solution is not a whole number from 1 to 4 or that lacks an option, a four-row exercise
// whose row count is no multiple of four, and more than MostQuestions questions.
std::vector<Question> Read(platform::Recordset& Rows, RowLayout Layout);

// The pages Count questions fill (at least one).
short PageCount(int Count);

// The page (1-based) that question Number (1-based) stands on, and its place on that page (1-based).
struct Place {
    short Page;
    int Position;
};
Place PlaceOf(int Number);

// The number of the first question of Page; the page holds it and the PerPage - 1 after it.
int FirstOnPage(short Page);

} // namespace MultipleChoiceQuestions

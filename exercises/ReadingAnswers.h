#pragma once

#include <QString>
#include <QStringList>

#include <vector>

#include "platform/Database.h"

// The rows of a reading exercise: every row's Question is a line of the text (Null gives one blank); a row
// whose Solution is "0" gives the header line above the answers (its Desc); a row with any other Solution
// is an answer line: its Desc the prompt, its Solution the letters, its ID the reference. Rows with an empty
// or Null Solution add only their line. Answer line 0 is the worked example.
namespace ReadingAnswers {

inline constexpr int PerPage = 5;
inline constexpr int MostPages = 3;
inline constexpr int MostLines = PerPage * MostPages;

struct AnswerLine {
    QString Prompt;
    QString Solution;
    QString Reference;
};

struct Reading {
    QStringList Text;
    // "" when no row gives it; the last such row wins.
    QString Header;
    // At most MostLines; answer rows past them add only their line of text.
    std::vector<AnswerLine> Answers;
};

// The text, header line and answer lines of Rows, from the first row on.
Reading Read(platform::Recordset& Rows);

// The pages Count answer lines fill: Count / PerPage, rounded up, and at least the one page.
short PageCount(int Count);

// Where answer line Index (from 0) stands: its page (1-based) and its top in the page's frame, in pixels of
// a line ItemHeight high. The lines of the first page stand a pixel closer together than those of the others.
struct Place {
    short Page;
    int Top;
};
Place PlaceOf(int Index, int ItemHeight);

} // namespace ReadingAnswers

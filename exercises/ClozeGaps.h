#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

#include "platform/Database.h"

// The rows of a multiple-choice cloze and where its gaps stand. Every row is a line of the passage (its
// Question; Null leaves the line empty); the first MostGaps rows are also the gaps, each with the row's ID
// as its reference, the right option's stored number 1 to 4 in Solution and the options' captions in SOL2,
// Sol3, SOL4 and Desc. Gap 0 is the worked example.
namespace ClozeGaps {

inline constexpr int OptionCount = 4;
inline constexpr int PerPage = 4;
inline constexpr int MostPages = 4;
inline constexpr int MostGaps = PerPage * MostPages;

struct Gap {
    QString Reference;
    // The 0-based index of the right option; nothing when the row's Solution is Null.
    std::optional<int> Solution;
    // Nothing where the column is Null: the gap's caption then stays as cleaned.
    std::array<std::optional<QString>, OptionCount> Captions;
};

struct Cloze {
    QStringList Lines;
    std::vector<Gap> Gaps;
};

// The passage and the gaps of Rows, from the first row on.
Cloze Read(platform::Recordset& Rows);

// The page (1-based) of gap Index (from 0) and its top in its page frame, in pixels.
struct Place {
    short Page;
    int Top;
};
Place PlaceOf(int Index);

// The pages Count gaps fill (at least one).
short PageCount(int Count);

// The sentence of the passage Lines that holds gap Number, its gaps read as "(k) blank", as a screen reader
// reads the gap's question; "" when no line marks the gap.
QString GapSentence(const QStringList& Lines, int Number);

// The gap numbers the help list names on Page: the example on page 1 has none.
std::vector<int> HelpGaps(short Page);

} // namespace ClozeGaps

/*
 * Reads a reading exercise's rows into its text, header and answer lines, and computes where each
 * answer line stands on the pages.
 */
#include "exercises/ReadingAnswers.h"

#include <algorithm>

namespace ReadingAnswers {

namespace {

const QString kHeaderSolution = QStringLiteral("0");
constexpr int kFirstPageGap = 4;
constexpr int kGap = 5;

} // namespace

Reading Read(platform::Recordset& Rows) {
    Reading reading;
    // An empty recordset returns an empty Reading without calling MoveFirst.
    if (Rows.RecordCount() == 0) return reading;
    for (Rows.MoveFirst(); !Rows.IsEOF(); Rows.MoveNext()) {
        const platform::FieldValue question = Rows.Fields("Question");
        // Every row adds its line before the Solution test, so the text keeps all rows.
        reading.Text << (question.IsNull() ? QStringLiteral(" ") : question.ToString());
        const QString solution = Rows.Fields("Solution").ToString();
        if (solution.isEmpty()) continue;
        if (solution == kHeaderSolution) {
            reading.Header = Rows.Fields("Desc").ToString();
        } else if (int(reading.Answers.size()) < MostLines) {
            reading.Answers.push_back({Rows.Fields("Desc").ToString(), solution, Rows.Fields("ID").ToString()});
        }
    }
    return reading;
}

// Example: 0 lines give 1 page, 15 give 3, 16 give 4; MostPages does not cap the count.
short PageCount(int Count) { return short(std::max(1, (Count + PerPage - 1) / PerPage)); }

Place PlaceOf(int Index, int ItemHeight) {
    const short page = short(Index / PerPage + 1);
    const int gap = page == 1 ? kFirstPageGap : kGap;
    // Example: index 7, height 20 gives page 2, gap 5 and top 2 * 25 = 50; index 2 on page 1 gives
    // 2 * 24 = 48.
    return {page, (Index % PerPage) * (ItemHeight + gap)};
}

} // namespace ReadingAnswers

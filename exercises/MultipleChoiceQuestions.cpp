/*
 * Turns a recordset's content rows into multiple-choice questions and maps question numbers to
 * pages of PerPage. Read counts the rows left from the current position and picks the one-row or
 * four-row reader by layout. Either reader advances Rows as it goes. Content the screen cannot
 * show is raised through mdlCommon::RaiseError under kSource. The page helpers are plain
 * arithmetic on 1-based numbers.
 */
#include "exercises/MultipleChoiceQuestions.h"

#include <optional>

#include "app/mdlCommon.h"
#include "controls/models/ChoiceItemModel.h"

namespace MultipleChoiceQuestions {

namespace {

using platform::FieldValue;
using platform::Recordset;

const char* const kSource = "FillInDetails";

QString TextOr(const FieldValue& value, const QString& placeholder) {
    return value.IsNull() ? placeholder : value.ToString();
}

QString RowId(const Recordset& Rows) { return Rows.Fields("ID").ToString(); }

// Ok marks the right row with a true value, as 1 or as -1.
bool MarksRight(const FieldValue& ok) {
    const QString text = ok.ToString().trimmed();
    // Only the texts "1" and "-1" count as right; "0", "true" or a Null field do not.
    return !ok.IsNull() && (text == QLatin1String("1") || text == QLatin1String("-1"));
}

void CheckCount(long Count) {
    // Example: 21 questions raise; 20 (5 a page times 4 pages) pass.
    if (Count > MostQuestions) {
        mdlCommon::RaiseError(kSource, QStringLiteral("The exercise has %1 questions; the screen shows at most %2.")
                                           .arg(Count)
                                           .arg(MostQuestions));
    }
}

std::vector<Question> ReadFourRows(Recordset& Rows, long RowCount) {
    // Example: 10 rows raise; 12 rows make 3 questions.
    if (RowCount % RowsPerQuestion != 0) {
        mdlCommon::RaiseError(kSource, QStringLiteral("The exercise has %1 rows, which do not make questions of "
                                                      "four rows each.")
                                           .arg(RowCount));
    }
    CheckCount(RowCount / RowsPerQuestion);
    std::vector<Question> questions(static_cast<std::size_t>(RowCount / RowsPerQuestion));
    for (Question& question : questions) {
        // The question text comes from the group's first row, read before the inner loop moves the
        // cursor.
        question.Text = TextOr(Rows.Fields("Question"), "Error ID: " + RowId(Rows));
        // MoveNext runs after each option, so one pass consumes the question's four rows and the
        // next pass starts at the next group.
        for (int k = 0; k < OptionCount; ++k, Rows.MoveNext()) {
            question.Options[k] = TextOr(Rows.Fields("Solution"), "Error ID uoem." + RowId(Rows));
            // A later marked row overwrites an earlier one; with none marked, Solution and
            // Reference stay empty.
            if (MarksRight(Rows.Fields("Ok"))) {
                question.Solution = QString::number(k);
                question.Reference = RowId(Rows);
            }
        }
    }
    return questions;
}

std::vector<Question> ReadOneRow(Recordset& Rows, long RowCount, const char* QuestionColumn) {
    // Option k + 1 is read from optionColumns[k].
    static const std::array<const char*, OptionCount> optionColumns = {"SOL2", "Sol3", "SOL4", "Desc"};
    CheckCount(RowCount);
    std::vector<Question> questions(static_cast<std::size_t>(RowCount));
    int number = 1;
    for (Question& question : questions) {
        const QString id = RowId(Rows);
        // The lambda builds the location text only when an error is raised, and it reads number as
        // it stands at that moment.
        const auto where = [&] { return QStringLiteral("Question %1 (ID %2)").arg(number).arg(id); };
        question.Text = TextOr(Rows.Fields(QuestionColumn), "Error ID: gr." + id);
        const std::optional<int> right = ChoiceItemModel::RightOption(Rows.Fields("Solution").ToString());
        // Solution holds a 1-based option number; "3" is stored below as the 0-based "2".
        if (!right || *right < 1 || *right > OptionCount) {
            mdlCommon::RaiseError(kSource, where() + " names no option from 1 to 4 as its solution.");
        }
        question.Solution = QString::number(*right - 1);
        for (int k = 0; k < OptionCount; ++k) {
            const FieldValue option = Rows.Fields(optionColumns[k]);
            if (option.IsNull()) {
                mdlCommon::RaiseError(
                    kSource,
                    where() +
                        QStringLiteral(" has no option %1 (%2).").arg(k + 1).arg(QLatin1String(optionColumns[k])));
            }
            question.Options[k] = option.ToString();
        }
        ++number;
        // Each question is one row, so the cursor moves once per pass.
        Rows.MoveNext();
    }
    return questions;
}

} // namespace

RowLayout LayoutOf(const QString& Theme) {
    // Letter case is ignored, so "Grammar" and "GRAMMAR" both give the one-row layout.
    if (Theme.compare(QLatin1String("grammar"), Qt::CaseInsensitive) == 0) return RowLayout::Grammar;
    if (Theme.compare(QLatin1String("writing"), Qt::CaseInsensitive) == 0) return RowLayout::Writing;
    return RowLayout::FourRows;
}

std::vector<Question> Read(Recordset& Rows, RowLayout Layout) {
    // Rows before the cursor are left out of the count that both readers rely on.
    const long rowCount = Rows.RecordCount() - Rows.AbsolutePosition();
    switch (Layout) {
    case RowLayout::Grammar:
        return ReadOneRow(Rows, rowCount, "Quest");
    case RowLayout::Writing:
        return ReadOneRow(Rows, rowCount, "Question");
    case RowLayout::FourRows:
        break;
    }
    // FourRows leaves the switch and is read here.
    return ReadFourRows(Rows, rowCount);
}

// Example: 0 or 5 questions give 1 page, 6 give 2, 20 give 4.
short PageCount(int Count) { return Count <= PerPage ? short(1) : short((Count + PerPage - 1) / PerPage); }

// Example: question 7 stands on page (6 / 5) + 1 = 2, at position 6 % 5 + 1 = 2.
Place PlaceOf(int Number) { return {short((Number - 1) / PerPage + 1), (Number - 1) % PerPage + 1}; }

// Example: page 3 starts with question 5 * 2 + 1 = 11.
int FirstOnPage(short Page) { return PerPage * (Page - 1) + 1; }

} // namespace MultipleChoiceQuestions

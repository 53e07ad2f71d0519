/*
 * Reads a gap-fill exercise's items from the database. Rows chooses the recordset, widening
 * "Random Selection" to its whole unit. ReadItems walks the rows in Key order, or visits the
 * positions Draw returns, and makes each row into an Item through ReadItem and JoinSolution.
 * PageCount and PageOf divide items into pages of ItemsPerPage.
 */
#include "exercises/GrammarItems.h"

#include <algorithm>
#include <numeric>

#include "exercises/ExerciseCatalogue.h"
#include "platform/DataStore.h"
#include "platform/Random.h"

namespace GrammarItems {

namespace {

const QString kWordsLayout = QStringLiteral("words");
const QString kTensesRandom = QStringLiteral("Tenses Random");
const QString kRandomSelection = QStringLiteral("Random Selection");
const QString kQuestionTags = QStringLiteral("Question Tags");
const QString kPrepositions = QStringLiteral("Prepositions");
// The exercises of the unit "Prepositions" that its random selection draws on.
constexpr short kLastPrepositionsExercise = 12;

QChar SeparatorOf(Presentation Kind) { return Kind == Presentation::Words ? u',' : u';'; }

// Blanks count as separators too, so "; " and " ," are both trimmed.
bool IsSeparatorOrBlank(QChar c, QChar separator) { return c == separator || c.isSpace(); }

// The text is taken by value, so chopping works on a copy.
QString WithoutSeparatorsAtEnd(QString text, QChar separator) {
    while (!text.isEmpty() && IsSeparatorOrBlank(text.back(), separator)) text.chop(1);
    return text;
}

QString WithoutSeparatorsAtStart(const QString& text, QChar separator) {
    qsizetype start = 0;
    while (start < text.size() && IsSeparatorOrBlank(text.at(start), separator)) ++start;
    return text.mid(start);
}

} // namespace

Presentation PresentationOf(const QString& Layout) {
    return Layout == kWordsLayout ? Presentation::Words : Presentation::Sentences;
}

bool DrawsAtRandom(const QString& ExName) { return ExName.startsWith(kTensesRandom) || ExName == kRandomSelection; }

bool DropsFinalMark(const QString& ExName) { return ExName.startsWith(kQuestionTags, Qt::CaseInsensitive); }

platform::Recordset Rows(platform::Database& Db, const QString& Theme, short UnitID, short ExerciseID,
                         const QString& ExName) {
    if (ExName != kRandomSelection) return ExerciseCatalogue::ContentRows(Db, Theme, UnitID, ExerciseID);
    // An empty result stands for a theme without a content table; ContentRows then handles it as
    // for any other exercise.
    const QString table = platform::QuotedThemeTable(Theme);
    // A theme without a content table is refused as for any exercise.
    if (table.isEmpty()) return ExerciseCatalogue::ContentRows(Db, Theme, UnitID, ExerciseID);
    // The unit title is trimmed and compared without regard to letter case.
    if (ExerciseCatalogue::UnitTitle(Db, Theme, UnitID).trimmed().compare(kPrepositions, Qt::CaseInsensitive) == 0) {
        // The table name is joined into the text of the query, while UnitID and the exercise limit
        // are bound as parameters.
        return Db.OpenRecordset("SELECT * FROM " + table + " WHERE UnitID = ? AND ExerciseID <= ? ORDER BY Key",
                                {UnitID, kLastPrepositionsExercise});
    }
    return Db.OpenRecordset("SELECT * FROM " + table + " WHERE UnitID = ? ORDER BY Key", {UnitID});
}

QString JoinSolution(const QString& Solution, const QList<platform::FieldValue>& More, Presentation Kind) {
    const QChar separator = SeparatorOf(Kind);
    QString joined = Solution;
    for (const platform::FieldValue& piece : More) {
        if (piece.IsNull()) continue;
        // Separators and blanks are trimmed from both ends of the piece. With Solution "in; on;"
        // and a piece "; at ;", joined becomes "in; on" + ';' + "at" = "in; on;at".
        const QString text = WithoutSeparatorsAtEnd(WithoutSeparatorsAtStart(piece.ToString(), separator), separator);
        if (text.isEmpty()) continue;
        joined = WithoutSeparatorsAtEnd(joined, separator);
        // When Solution is empty, the first piece that has text starts the result with no leading
        // separator.
        joined = joined.isEmpty() ? text : joined + separator + text;
    }
    return joined;
}

Item ReadItem(const platform::Recordset& Row, Presentation Kind) {
    const QString id = Row.Fields("ID").ToString();
    const platform::FieldValue quest = Row.Fields("Quest");
    const platform::FieldValue solution = Row.Fields("Solution");
    Item item;
    item.Text = quest.IsNull() ? "ErrorID: " + id : quest.ToString().trimmed();
    item.Reference = id;
    item.Solution = JoinSolution(solution.IsNull() ? "Error ID: " + id : solution.ToString(),
                                 {Row.Fields("SOL2"), Row.Fields("Sol3"), Row.Fields("SOL4")}, Kind);
    return item;
}

std::vector<long> Draw(long RowCount, int Count) {
    // A negative RowCount is treated as 0 and gives no positions.
    std::vector<long> rows(std::size_t(std::max(RowCount, 0L)));
    std::iota(rows.begin(), rows.end(), 0L);
    // For example, RowCount 5 and Count 20 give drawn = 5, and a negative Count gives 0.
    const long drawn = std::min<long>(RowCount, std::max(Count, 0));
    // Each draw takes one of the rows not drawn yet, so no row comes twice and every draw ends.
    for (long i = 0; i < drawn; ++i) {
        // A partial Fisher–Yates shuffle: position i swaps with one chosen between the bounds i
        // and RowCount - 1, so the first drawn slots hold distinct rows.
        std::swap(rows[std::size_t(i)], rows[std::size_t(platform::RandomInt(int(i), int(RowCount - 1)))]);
    }
    rows.resize(std::size_t(std::max(drawn, 0L)));
    return rows;
}

QList<Item> ReadItems(platform::Recordset& Rows, Presentation Kind, bool AtRandom) {
    QList<Item> items;
    if (AtRandom) {
        for (const long row : Draw(Rows.RecordCount(), MaxItems)) {
            // Each drawn row is reached by stepping from the first row, so n draws cost up to n ×
            // RowCount moves.
            Rows.MoveFirst();
            for (long i = 0; i < row; ++i) Rows.MoveNext();
            items.append(ReadItem(Rows, Kind));
        }
        return items;
    }
    // Reading stops at the end of the rows or at MaxItems, whichever comes first.
    for (Rows.MoveFirst(); !Rows.IsEOF() && items.size() < MaxItems; Rows.MoveNext()) {
        items.append(ReadItem(Rows, Kind));
    }
    return items;
}

// 15 items give (15 + 6) / 7 = 3 pages; 0 items give 0, raised to 1; 25 items give 4, cut to 3.
short PageCount(int ItemCount) { return short(std::clamp((ItemCount + ItemsPerPage - 1) / ItemsPerPage, 1, 3)); }

// With 7 items per page, Index 7 gives page 2 and Index 6 gives page 1.
short PageOf(int Index) { return short(Index / ItemsPerPage + 1); }

} // namespace GrammarItems

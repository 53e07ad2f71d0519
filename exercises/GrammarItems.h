#pragma once

#include <QList>
#include <QString>

#include <vector>

#include "platform/Database.h"

// What the gap-fill screen reads of an exercise and the rules with numbers in them: which rows it opens,
// how a content row becomes an item (text, reference, solution), the random draw, and how the items spread
// over pages. Plain code over the database; the screen only shows what it returns.
namespace GrammarItems {

// The screen holds this many items of each kind, seven sentences to a page.
inline constexpr int MaxItems = 20;
inline constexpr int ItemsPerPage = 7;

// Sentences: gap-fill sentences on up to three pages. Words: a given word and a typed form, in two
// columns on one page.
enum class Presentation { Sentences, Words };

// "words" (as the catalogue spells layout names) gives the word presentation; any other layout sentences.
Presentation PresentationOf(const QString& Layout);

// Exercises whose name begins with "Tenses Random", and "Random Selection", show items drawn at random.
bool DrawsAtRandom(const QString& ExName);
// Question-tag exercises (the name begins with "Question Tags" in any letter case) let the learner end the
// answer with its question mark.
bool DropsFinalMark(const QString& ExName);

// The content rows of an exercise in Key order, on the first row. "Random Selection" draws on every
// exercise of its unit (in the unit "Prepositions" on exercises 1 to 12 only); any other exercise has
// rows of its own. The theme must name a content table (see ExerciseCatalogue::ContentRows).
platform::Recordset Rows(platform::Database& Db, const QString& Theme, short UnitID, short ExerciseID,
                         const QString& ExName);

// One item as a content row gives it.
struct Item {
    QString Text;      // the sentence with its gap, or the given word: Quest trimmed
    QString Reference; // the row's ID
    QString Solution;  // Solution continued by SOL2, Sol3 and SOL4
};

// The item of the current row. A Null Quest or Solution shows "ErrorID: <ID>" or stands as "Error ID: <ID>",
// so a faulty row is seen rather than failing the exercise.
Item ReadItem(const platform::Recordset& Row, Presentation Kind);

// The solution stored in pieces: Solution and then each non-Null piece of More, one separator between
// two pieces (";" for sentences, "," for words), so that the last alternative of one piece never runs into
// the first of the next, whether or not a piece ends with the separator. A piece of nothing but
// separators and blanks adds nothing.
QString JoinSolution(const QString& Solution, const QList<platform::FieldValue>& More, Presentation Kind);

// Count distinct positions 0..RowCount-1, each drawn with platform::RandomInt; fewer when there are
// fewer rows.
std::vector<long> Draw(long RowCount, int Count);

// The items of an exercise: the rows in order, or drawn at random; at most MaxItems. Moves Rows.
QList<Item> ReadItems(platform::Recordset& Rows, Presentation Kind, bool AtRandom);

// The pages that ItemCount sentences fill (1 to 3), and the page (1-based) of the item at Index (0-based).
short PageCount(int ItemCount);
short PageOf(int Index);

} // namespace GrammarItems

/*
 * Checks DictionaryWordList against a fresh fixture table built from kHeadwords for each test.
 * Every search text is run under each Limits setting in kWays. The IDs the list returns must match
 * what SQLite's LIKE selects over the whole table with the search's own pattern and backslash
 * escape, ordered by ENGLISH then ID. Reads go through From and Before, each taking a previously
 * returned entry as its key, so paging either way must join into one complete, unbroken order. A
 * last test checks that the translation column is filled only when a column is named.
 */
#include "dictionary/DictionaryWordList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "support/FixtureDatabase.h"

namespace {

using Entry = DictionaryWordList::Entry;

// Headwords by ID, stored out of their list order: letter cases, a headword twice, two without a headword,
// and the characters that are wildcards or escapes elsewhere.
const std::vector<std::pair<int, const char*>> kHeadwords{
    {1, "sing"},      {2, "Singer"}, {3, "singing"},       {4, "ring"},     {5, "bring"},   {6, "Bringing"},
    {7, "ping-pong"}, {8, "zing"},   {9, nullptr},         {10, nullptr},   {11, "sing"},   {12, "50% off"},
    {13, "a_b"},      {14, "a\\b"},  {15, "don't"},        {16, "Ωμέγα"},   {17, "émigré"}, {18, "a@b"},
    {19, "aAb"},      {20, "a[b"},   {21, "INGOT"},        {22, "kingdom"}, {23, "thing"},  {24, "swing"},
    {25, "wing"},     {26, "Sing"},  {27, "say \"sing\""},
};

// Emits one INSERT per pair in kHeadwords. A null headword becomes SQL NULL, and FRENCH is "mot "
// followed by the ID, which the translation test relies on.
QString HeadwordRows() {
    QString sql;
    for (const auto& [id, english] : kHeadwords) {
        // Doubling each single quote keeps the literal valid SQL, so "don't" is written as
        // 'don''t'.
        QString word = english ? "'" + QString::fromUtf8(english).replace("'", "''") + "'" : QStringLiteral("NULL");
        sql += QString("INSERT INTO Dictionary (ID, ENGLISH, TYPE, FRENCH) VALUES (%1, %2, 'noun', 'mot %1');\n")
                   .arg(id)
                   .arg(word);
    }
    return sql;
}

// Keeps the entries' order, so comparing ID vectors also compares the order the list produced.
std::vector<int> Ids(const std::vector<Entry>& rows) {
    std::vector<int> ids;
    for (const Entry& e : rows) ids.push_back(e.ID.toInt());
    return ids;
}

// Each way a search with wildcards can take on this small table.
const std::vector<std::pair<DictionaryWordList::Limits, std::string>> kWays{
    {{}, "the few candidates of the trigram index"},
    {{0, 1000}, "the headwords in order, all of them at once"},
    {{0, 3}, "three headwords in order, then every candidate"},
    {{0, 1}, "one headword in order, then every candidate"},
    {{0, 1000, 1}, "as many headwords in order as there are candidates, then every candidate"},
    {{1, 1000, 1000}, "a thousand headwords in order for each candidate, at most a thousand"},
};

// The entries From to From + Count - 1 of a list, as far as they exist.
std::vector<int> Slice(const std::vector<int>& list, long From, long Count) {
    // Clamping both ends keeps the slice inside the list. With five entries, From -2 and Count 2
    // give first 0 and last 0, an empty slice. From 4 and Count 3 give first 4 and last 5, a
    // single entry.
    const long first = std::clamp(From, 0L, long(list.size()));
    const long last = std::clamp(From + Count, 0L, long(list.size()));
    return {list.begin() + first, list.begin() + last};
}

// Takes its argument by value, so the caller's vector is left as it was.
std::vector<int> Reversed(std::vector<int> list) {
    std::reverse(list.begin(), list.end());
    return list;
}

class DictionaryWordListTest : public ::testing::Test {
protected:
    DictionaryWordListTest() : db(testsupport::OpenFixture(testsupport::ContentSchemaWith(HeadwordRows()))) {}

    // An empty text means no filter at all, so every row is listed, including the two with a NULL
    // headword. The empty second argument names no translation column.
    DictionaryWordList List(const QString& text, DictionaryWordList::Limits limits) {
        return DictionaryWordList(
            *db, {}, text.isEmpty() ? std::nullopt : std::optional(DictionarySearch::SearchFilter(text)), limits);
    }
    // What the search selects, read at once by SQLite's own LIKE over the whole table.
    std::vector<int> Expected(const QString& text) {
        // This is the oracle. It uses the pattern the SearchFilter itself builds, so any
        // disagreement lies in how the list serves the search, not in the pattern.
        platform::Recordset rs =
            text.isEmpty()
                ? db->OpenRecordset("SELECT ID FROM Dictionary ORDER BY ENGLISH, ID")
                : db->OpenRecordset("SELECT ID FROM Dictionary WHERE ENGLISH LIKE ? ESCAPE '\\' ORDER BY ENGLISH, ID",
                                    {DictionarySearch::SearchFilter(text).Pattern});
        std::vector<int> ids;
        for (; !rs.IsEOF(); rs.MoveNext()) ids.push_back(rs.Fields(0).ToInt());
        return ids;
    }

    std::unique_ptr<platform::Database> db;
};

TEST_F(DictionaryWordListTest, WildcardSearchesFindEveryMatchInOrder) {
    // The expected lists show that a search also matches longer headwords: "*ing" takes "INGOT"
    // and "kingdom". The order ignores letter case, so "bring" (5) comes before "Bringing" (6) and
    // "INGOT" (21) before "kingdom" (22). Equal headwords such as "sing" (1, 11) and "Sing" (26)
    // fall in ID order.
    const std::vector<std::pair<QString, std::vector<int>>> cases{
        // "ing" anywhere, in any letter case; the same headword in ID order.
        {"*ing", {5, 6, 21, 22, 7, 4, 27, 1, 11, 26, 2, 3, 24, 23, 25, 8}},
        {"*ING*", {5, 6, 21, 22, 7, 4, 27, 1, 11, 26, 2, 3, 24, 23, 25, 8}},
        {"?ing", {22, 7, 4, 1, 11, 26, 2, 3, 25, 8}},
        {"*ing?", {6, 21, 22, 7, 27, 2, 3}},
        {"s*ng*er", {2}},
        {"*ing*ing", {6, 3}},
        {"*'t", {15}},
        {"*g*g", {6, 7, 3}},
        {"*%*", {12}},
        {"a?b", {18, 20, 14, 13, 19}},
    };
    // No case expects more than sixteen IDs, so reading twenty from the start returns each whole
    // list under every way.
    for (const auto& [text, ids] : cases) {
        for (const auto& [limits, way] : kWays) {
            EXPECT_EQ(Ids(List(text, limits).From(nullptr, 20)), ids) << text.toStdString() << ": " << way;
        }
    }
}

// Every list read forwards and backwards a few entries at a time, and around each of its entries, is the
// list SQLite's LIKE selects, whichever way the search is served.
TEST_F(DictionaryWordListTest, ReadsByKeyGiveTheWholeListInEitherDirection) {
    // The texts include the empty one, upper and lower case, SQL wildcard and escape characters,
    // non-ASCII letters, and texts such as "xyz" and "singing*x" that match nothing, for which
    // every loop below must stop at once.
    const QStringList texts{"",   "s",      "S",   "sing", "sing*", "*ing",    "?ing",      "*in",      "s*ing", "*ng?",
                            "??", "50%",    "a_",  "a\\",  "don'",  "*'t",     "Ω",         "é",        "a@",    "A@",
                            "a[", "*ing*g", "xyz", "*zz*", "*ing?", "s?ng*er", "*\"sing\"", "singing*x"};
    for (const QString& text : texts) {
        const std::vector<int> expected = Expected(text);
        for (const auto& [limits, way] : kWays) {
            SCOPED_TRACE(text.toStdString() + ": " + way);
            DictionaryWordList list = List(text, limits);
            std::vector<Entry> forward = list.From(nullptr, 3);
            while (!forward.empty()) {
                const std::vector<Entry> more = list.From(&forward.back(), 4); // the last one again, then on
                // From returns its key entry first, so a batch of one means only the key came back
                // and nothing lies beyond it.
                if (more.size() <= 1) break;
                forward.insert(forward.end(), more.begin() + 1, more.end());
            }
            EXPECT_EQ(Ids(forward), expected);

            // Before leaves out its key, so each batch is appended whole, and an empty batch marks
            // the start of the list.
            std::vector<Entry> backward = list.Before(nullptr, 3);
            while (!backward.empty()) {
                const std::vector<Entry> more = list.Before(&backward.back(), 3);
                if (more.empty()) break;
                backward.insert(backward.end(), more.begin(), more.end());
            }
            EXPECT_EQ(Ids(backward), std::vector<int>(expected.rbegin(), expected.rend()));

            // Around entry i, From must give i, i+1 and i+2, and Before must give i-1 then i-2.
            // For i = 0, Slice(expected, -2, 2) is empty, so Before must return nothing there.
            for (std::size_t i = 0; i < forward.size(); ++i) {
                EXPECT_EQ(Ids(list.From(&forward[i], 3)), Slice(expected, long(i), 3));
                EXPECT_EQ(Ids(list.Before(&forward[i], 2)), Reversed(Slice(expected, long(i) - 2, 2)));
            }
        }
    }
}

TEST_F(DictionaryWordListTest, ReadsTheTranslationColumnItIsGiven) {
    // The column is passed as a quoted SQL identifier. The third row's translation must then be
    // "mot " followed by its own ID.
    const std::vector<Entry> french = DictionaryWordList(*db, "\"FRENCH\"", std::nullopt).From(nullptr, 3);
    ASSERT_EQ(french.size(), 3u);
    EXPECT_EQ(french[2].Translation.toString(), "mot " + french[2].ID.toString());
    // With no column named, the translation stays a null value even though the table has a FRENCH
    // column.
    EXPECT_TRUE(DictionaryWordList(*db, {}, std::nullopt).From(nullptr, 1).at(0).Translation.isNull());
}

} // namespace

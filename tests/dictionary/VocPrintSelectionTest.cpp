/*
 * Checks the print-selection helpers that turn the vocabulary print dialog's inputs into a word
 * list. The dialog title picks cards or list, a language code picks the translation column, the
 * pages text becomes a short, and the page limit caps how many words go to cards. The last two
 * tests run the SQL from Statement against an in-memory Dictionary table. They bind the prefix
 * pattern from DictionarySearch first and then each type in order, and read the rows back through
 * BuildList or the ENGLISH field.
 */
#include "dictionary/VocPrintSelection.h"

#include <gtest/gtest.h>

#include "dictionary/DictionarySearch.h"
#include "navigation/LeafRules.h"
#include "platform/AppError.h"
#include "platform/Database.h"

namespace {

namespace sel = VocPrintSelection;

TEST(VocPrintSelection, TheTitleTellsTheCardsFromTheList) {
    EXPECT_TRUE(sel::IsCardsTitle("Tolvane - Learning Cards - Print settings"));
    // The match is exact and case-sensitive: the list's title, a lower-cased title, a trailing
    // space or an empty text all read as not cards.
    for (const char* other : {"Tolvane - Vocabulary List - Print settings", "tolvane - learning cards - print settings",
                              "Tolvane - Learning Cards - Print settings ", ""})
        EXPECT_FALSE(sel::IsCardsTitle(other)) << other;
}

// The two ends of the title: the menu's "print-out" leaves give it, the dialog reads its printout from it.
TEST(VocPrintSelection, EachPrintOutLeafOpensTheDialogOfItsPrintout) {
    const struct {
        const char* button;
        bool cards;
    } cases[] = {{"learning cards", true}, {"vocabulary list", false}};
    for (const auto& c : cases) {
        const mdlMenu::LeafAction leaf =
            mdlMenu::ChooseLeafAction(QStringList{"4", "print-out", c.button}, c.button, 0);
        EXPECT_EQ(leaf.Kind, mdlMenu::LeafKind::VocabularyPrint) << c.button;
        // The title the leaf carries, read back by IsCardsTitle, must name cards for the cards
        // button only, so a change to either end's title text shows here.
        EXPECT_EQ(sel::IsCardsTitle(leaf.Title), c.cards) << c.button;
    }
}

TEST(VocPrintSelection, EveryGermanCodeReadsTheGermanColumnAndUnknownCodesNone) {
    const std::pair<const char*, const char*> cases[] = {
        {"GERMAN (HUMAN)", "\"GERMAN\""}, {"GERMAN", "\"GERMAN\""}, {"GER", "\"GERMAN\""}, {"FRENCH", "\"FRENCH\""},
        {"GREEK", "\"GREEK\""},           {"INTVER", ""},           {"french", ""},        {"x\" OR 1=1 --", ""}};
    // All three German codes share one column. A lower-case code, the international code and a
    // code holding a quote all map to an empty name instead of a column.
    for (const auto& [code, column] : cases) EXPECT_EQ(sel::TranslationColumn(code), column) << code;
}

TEST(VocPrintSelection, PagesTextReadsAsAWholeNumberOrRaises) {
    // Decimal text is rounded with halves going to the even neighbour (2.5 to 2, 3.5 to 4).
    // Surrounding spaces are allowed, and both bounds of a short are accepted as they are.
    const std::pair<const char*, short> good[] = {{"1", 1}, {" 3 ", 3}, {"2.5", 2},       {"3.5", 4},
                                                  {"0", 0}, {"-2", -2}, {"32767", 32767}, {"-32768", -32768}};
    for (const auto& [text, value] : good) EXPECT_EQ(sel::PagesValue(text), value) << text;
    // Empty or non-numeric text, trailing words, a value one past 32767, the exponent form and nan
    // all raise AppError rather than returning a number.
    for (const char* bad : {"", "abc", "1 page", "32768", "1e9", "nan"})
        EXPECT_THROW(sel::PagesValue(bad), platform::AppError) << bad;
}

TEST(VocPrintSelection, CardsTakeAtMostTheirPagesOfWordsAListTakesAll) {
    struct Case {
        long rows;
        bool cards;
        int maxPages;
        long passed;
    } cases[] = {{50, true, 2, 42}, {50, true, 3, 50},  {42, true, 2, 42},  {43, true, 2, 42}, {50, true, 0, 0},
                 {50, true, -1, 0}, {50, false, 1, 50}, {50, false, 0, 50}, {1, true, 1, 1},   {5000, true, 10, 210}};
    // The cases fit 21 words per page of cards: two pages pass min(50, 42) = 42, three pages pass
    // all 50, and ten pages of 5000 rows pass 210. Zero or negative pages pass none. A list
    // ignores maxPages and passes every row.
    for (const Case& c : cases) EXPECT_EQ(sel::WordsToPass(c.rows, c.cards, c.maxPages), c.passed) << c.rows;
}

TEST(VocPrintSelection, TheStatementSelectsInAlphabeticalOrderByABoundLetter) {
    auto db = platform::Database::Open(":memory:", platform::Database::Mode::ReadWriteCreate);
    // ENGLISH is COLLATE NOCASE, so "Apple" sorts between "%bad" and "ball". Row 3 lacks GERMAN,
    // row 1 lacks FRENCH and row 4 lacks ENGLISH, which brings out the error texts.
    db->ExecuteScript(
        "CREATE TABLE Dictionary (ID INTEGER PRIMARY KEY, ENGLISH TEXT COLLATE NOCASE, TYPE TEXT, GERMAN TEXT, "
        "FRENCH TEXT);"
        "INSERT INTO Dictionary VALUES (1, 'bread', 'noun', 'Brot', NULL), (2, 'Apple', 'noun', 'Apfel', 'pomme'),"
        "(3, 'ball', 'noun', NULL, 'balle'), (4, NULL, 'verb', 'x', 'y'), (5, '%bad', 'noun', 'p', 'q');");
    // Without the letter, the NULL headword sorts first and prints as "Error ID: 4"; any bound
    // letter, even an empty one, drops it. A "%" letter matches only "%bad", so the pattern takes
    // it literally. A missing translation prints as the ID followed by the column name.
    struct Case {
        const char* column;
        QString letter;
        bool byLetter;
        mdlPrint::PrintWordList expected;
    } cases[] = {
        {"\"GERMAN\"",
         {},
         false,
         {{"Error ID: 4", "x"},
          {"%bad", "p"},
          {"Apple", "Apfel"},
          {"ball", "Error ID: 3 (GERMAN)"},
          {"bread", "Brot"}}},
        {"\"FRENCH\"", "b", true, {{"ball", "balle"}, {"bread", "Error ID: 1 (FRENCH)"}}},
        {"\"GERMAN\"", "A", true, {{"Apple", "Apfel"}}},
        {"\"GERMAN\"", "%", true, {{"%bad", "p"}}},
        {"\"GERMAN\"",
         {},
         true,
         {{"%bad", "p"}, {"Apple", "Apfel"}, {"ball", "Error ID: 3 (GERMAN)"}, {"bread", "Brot"}}},
        {"\"GERMAN\"", "z", true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.letter.toStdString() + c.column);
        // The letter parameter is bound only when byLetter is set, matching a statement built with
        // or without its letter clause.
        platform::Recordset rows =
            db->OpenRecordset(sel::Statement(c.column, c.byLetter),
                              c.byLetter ? QVariantList{DictionarySearch::PrefixPattern(c.letter)} : QVariantList{});
        ASSERT_EQ(rows.RecordCount(), long(c.expected.size()));
        // BuildList gets the bare column name, which appears in its error text as "(GERMAN)".
        const QString name = QString(c.column).remove('"');
        EXPECT_EQ(sel::BuildList(rows, rows.RecordCount(), name), c.expected);
    }
    platform::Recordset all = db->OpenRecordset(sel::Statement("\"GERMAN\"", false));
    // With the cursor already moved to the last record, asking BuildList for two entries still
    // yields two.
    all.MoveLast();
    EXPECT_EQ(sel::BuildList(all, 2, "GERMAN").size(), 2u);
}

// The types chosen bind after the letter and narrow the words to those types.
TEST(VocPrintSelection, TheStatementNarrowsToTheBoundTypes) {
    auto db = platform::Database::Open(":memory:", platform::Database::Mode::ReadWriteCreate);
    db->ExecuteScript(
        "CREATE TABLE Dictionary (ID INTEGER PRIMARY KEY, ENGLISH TEXT COLLATE NOCASE, TYPE TEXT, GERMAN TEXT);"
        "INSERT INTO Dictionary VALUES (1, 'wide', 'adjective', 'breit'), (2, 'walk', 'verb', 'gehen'),"
        "(3, 'warm', 'adjective', 'warm'), (4, 'bold', 'adjective', 'mutig'), (5, 'wall', 'noun', 'die Mauer');");
    struct Case {
        QString letter;
        QStringList types;
        QStringList words;
    } cases[] = {
        {{}, {}, {"bold", "walk", "wall", "warm", "wide"}},
        {"w", {}, {"walk", "wall", "warm", "wide"}},
        {"w", {"adjective"}, {"warm", "wide"}},
        {{}, {"adjective"}, {"bold", "warm", "wide"}},
        {{}, {"adjective", "noun"}, {"bold", "wall", "warm", "wide"}},
        {"w", {"pronoun"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.letter.toStdString() + " " + c.types.join(',').toStdString());
        // Parameters go letter first, then one per type in the given order; the third argument to
        // Statement is the number of type placeholders. An unmatched type gives no rows, and types
        // alone without a letter still narrow the list.
        QVariantList params;
        if (!c.letter.isEmpty()) params.append(DictionarySearch::PrefixPattern(c.letter));
        for (const QString& type : c.types) params.append(type);
        QStringList words;
        for (platform::Recordset rows =
                 db->OpenRecordset(sel::Statement("\"GERMAN\"", !c.letter.isEmpty(), c.types.size()), params);
             !rows.IsEOF(); rows.MoveNext()) {
            words.append(rows.Fields("ENGLISH").ToString());
        }
        EXPECT_EQ(words, c.words);
    }
}

} // namespace

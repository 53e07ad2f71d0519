/*
 * Tests of the TranslationQuery functions. BuildStatement turns a Choice (select all, ticked
 * types, first letter) into SQL plus bound Params, and its rows are read back in headword order.
 * PageCount, ShowsPager and FirstRowOfPage split results into pages. TranslationColumn turns a
 * language code into a dictionary column, and WordOf turns the current recordset row into a Word.
 * AcceptsAnswer and HoldsTranslation decide which typed headwords count as right. Most tests read
 * small fixture dictionaries built through OpenDictionary, and the last one reads the shipped
 * dictionary through ProgramFixture.
 */
#include "exercises/TranslationQuery.h"

#include <QHash>
#include <QSet>

#include <algorithm>

#include <gtest/gtest.h>

#include "common/CheckAnswer.h"
#include "platform/Database.h"
#include "support/FixtureDatabase.h"
#include "support/ProgramFixture.h"
#include "support/TestEnvironment.h"

namespace {

using namespace TranslationQuery;

// A content database whose dictionary holds Rows, each giving ID, ENGLISH, TYPE and the two translation
// columns Languages names.
std::unique_ptr<platform::Database> OpenDictionary(const QString& Languages, const QString& Rows) {
    // Languages is spliced into the column list by arg, and Rows is appended as it stands. So Rows
    // must be VALUES tuples in the order ID, ENGLISH, TYPE and the two named columns, ending with
    // its own semicolon.
    return testsupport::OpenFixture(testsupport::ContentSchemaWith(
        QStringLiteral("INSERT INTO Dictionary (ID, ENGLISH, TYPE, %1) VALUES\n").arg(Languages) + Rows));
}

// Words of every type and several letters, in mixed letter case; one row with a Null type and one with
// a Null translation and headword.
std::unique_ptr<platform::Database> OpenWordsOfEveryType() {
    // Row 14's NULL headword comes back as "" and sorts first. Row 15's doubled quote stores
    // "m's", which sorts before "make". "Mild" sorts between "mate" and "mine", so ordering
    // ignores letter case. Row 13's NULL type is found only when no type filter applies.
    return OpenDictionary(QStringLiteral("GERMAN, FRENCH"), QStringLiteral(R"sql(
  (1, 'mouse', 'noun', 'Maus', 'souris'),
  (2, 'make', 'verb', 'machen', 'faire'),
  (3, 'Mild', 'adjective', 'mild', 'doux'),
  (4, 'able', 'adjective', 'fähig', 'capable'),
  (5, 'abroad', 'adverb', 'im Ausland', 'à l''étranger'),
  (6, 'ask', 'verb', 'fragen', 'demander'),
  (7, 'apple', 'noun', 'Apfel', 'pomme'),
  (8, 'quiet', 'adjective', 'leise', 'calme'),
  (9, 'e.g.', 'abbreviation', 'z. B.', 'p. ex.'),
  (10, 'give up', 'phrasal verb', 'aufgeben', 'abandonner'),
  (11, 'under', 'preposition', 'unter', 'sous'),
  (12, 'mine', 'pronoun', 'meiner', 'le mien'),
  (13, 'mate', NULL, 'Kumpel', 'pote'),
  (14, NULL, 'noun', NULL, NULL),
  (15, 'm''s', 'noun', 'x', 'x');
)sql"));
}

class TranslationQueryTest : public ::testing::Test {
protected:
    // gtest builds a new fixture object for each test, so every test reads its own freshly opened
    // copy of these rows.
    std::unique_ptr<platform::Database> db = OpenWordsOfEveryType();

    // Runs the built SQL with its Params and keeps each row's ENGLISH in recordset order, so the
    // comparisons check order as well as membership. A NULL headword becomes "" through toString.
    QStringList Headwords(const Choice& choice) {
        const Statement statement = BuildStatement(choice);
        platform::Recordset rows = db->OpenRecordset(statement.Sql, statement.Params);
        QStringList words;
        for (; !rows.IsEOF(); rows.MoveNext()) words.append(rows.Fields("ENGLISH").Value().toString());
        return words;
    }
};

// Ticks the given boxes by index into Choice::Types with SelectAll off. An empty list ticks
// nothing, and Letter only matters when byLetter is set.
Choice Types(std::initializer_list<int> boxes, bool byLetter = false, QChar letter = u'a') {
    Choice choice;
    choice.SelectAll = false;
    for (int box : boxes) choice.Types[std::size_t(box)] = true;
    choice.ByLetter = byLetter;
    choice.Letter = letter;
    return choice;
}

// Indices into Choice::Types used by these tests.
constexpr int Adjectives = 1, Adverbs = 2, Nouns = 3, Verbs = 7;

// Nouns and verbs give "", apple, ask, m's, make and mouse. "give up" is missing because its type
// "phrasal verb" is not "verb", so types match whole. Row 14's NULL headword appears through its
// noun type.
TEST_F(TranslationQueryTest, TheSixChoicesFindTheirWordsInHeadwordOrderWithEveryValueBound) {
    Choice letterM;
    letterM.ByLetter = true;
    letterM.Letter = u'm';
    const struct {
        const char* name;
        Choice choice;
        QStringList words;
    } cases[] = {
        {"all words, select all",
         Choice{},
         {"", "able", "abroad", "apple", "ask", "e.g.", "give up", "m's", "make", "mate", "Mild", "mine", "mouse",
          "quiet", "under"}},
        {"all words, nouns and verbs", Types({Nouns, Verbs}), {"", "apple", "ask", "m's", "make", "mouse"}},
        {"all words, adjectives only", Types({Adjectives}), {"able", "Mild", "quiet"}},
        {"letter m, select all", letterM, {"m's", "make", "mate", "Mild", "mine", "mouse"}},
        {"letter m, adjectives only", Types({Adjectives}, true, u'm'), {"Mild"}},
        {"letter a, adjectives, adverbs and verbs",
         Types({Adjectives, Adverbs, Verbs}, true, u'a'),
         {"able", "abroad", "ask"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Statement statement = BuildStatement(c.choice);
        // No single quote in any statement means the letter and the types never appear as SQL
        // literals and must come through Params.
        EXPECT_FALSE(statement.Sql.contains('\'')) << statement.Sql.toStdString();
        EXPECT_EQ(Headwords(c.choice), c.words);
    }
}

TEST_F(TranslationQueryTest, NoTickedTypeMeansNoTypeFilterAndALetterChoiceAlwaysNamesOneLetter) {
    // With no box ticked, no type filter is applied, so the result equals select all.
    EXPECT_EQ(Headwords(Types({})), Headwords(Choice{}));
    // The letter's case is folded: 'M' finds what 'm' finds.
    EXPECT_EQ(Headwords(Types({}, true, u'M')), Headwords(Types({}, true, u'm')));
    // A letter outside a to z, the wildcard among them, asks for "a".
    for (QChar odd : {QChar(u'%'), QChar(u'_'), QChar(u'\''), QChar()}) {
        // '%', '_', a quote and the null QChar all fall back to 'a', so each finds exactly the
        // four words starting with a.
        EXPECT_EQ(Headwords(Types({}, true, odd)), QStringList({"able", "abroad", "apple", "ask"}));
    }
}

// Letter and type filters combine. 'q' alone would find "quiet", but that word is an adjective, so
// with only Nouns ticked nothing is found.
TEST_F(TranslationQueryTest, ALetterWithoutWordsFindsNothing) {
    EXPECT_TRUE(Headwords(Types({}, true, u'z')).isEmpty());
    EXPECT_TRUE(Headwords(Types({Nouns}, true, u'q')).isEmpty());
}

// Pages hold ten rows, rounded up and capped at nine: 25 rows give 3 pages, 91 rows would give 10
// but yield 9, and 0 rows give 0. The pager shows only above ten rows, so 10 rows show none and 11
// rows show it. A page starts at row (page − 1) × 10, so page 3 starts at 20.
TEST(TranslationPages, TenWordsToAPageAtMostNinePages) {
    const struct {
        long rows;
        int pages;
        bool pager;
    } cases[] = {{0, 0, false}, {1, 1, false}, {7, 1, false}, {10, 1, false}, {11, 2, true},
                 {25, 3, true}, {30, 3, true}, {90, 9, true}, {91, 9, true},  {150, 9, true}};
    for (const auto& c : cases) {
        EXPECT_EQ(PageCount(c.rows), c.pages) << c.rows;
        EXPECT_EQ(ShowsPager(c.rows), c.pager) << c.rows;
    }
    EXPECT_EQ(FirstRowOfPage(1), 0);
    EXPECT_EQ(FirstRowOfPage(3), 20);
}

// "GERMAN (HUMAN)" maps to GERMAN, and the other listed languages map to themselves. ENGLISH,
// INTVER, the empty code and text with SQL in it give nullopt, so only these names can become a
// column.
TEST(TranslationColumns, TheLanguageCodeNamesTheColumnAsked) {
    const struct {
        const char* code;
        std::optional<QString> column;
    } cases[] = {{"GERMAN (HUMAN)", "GERMAN"},
                 {"GERMAN", "GERMAN"},
                 {"FRENCH", "FRENCH"},
                 {"PORTUGUES", "PORTUGUES"},
                 {"ITALIAN", "ITALIAN"},
                 {"GREEK", "GREEK"},
                 {"SPANISH", "SPANISH"},
                 {"INTVER", std::nullopt},
                 {"", std::nullopt},
                 {"ENGLISH", std::nullopt},
                 {"ID; DROP TABLE Dictionary", std::nullopt}};
    for (const auto& c : cases) EXPECT_EQ(TranslationColumn(c.code), c.column) << c.code;
}

// Present is the translation, four spaces and the type in parentheses; a NULL type leaves "()".
// Solution is the headword. Row 14, with NULL headword and translation, gets "Error TransEx 14" in
// both fields. WordOf reads the current row, and the loop moves on by itself.
TEST_F(TranslationQueryTest, AWordShowsItsTranslationAndTypeOrAnErrorMarkForMissingValues) {
    platform::Recordset rows = db->OpenRecordset("SELECT * FROM Dictionary WHERE ID IN (1, 13, 14) ORDER BY ID");
    const struct {
        const char* present;
        const char* solution;
    } expected[] = {{"Maus    (noun)", "mouse"}, {"Kumpel    ()", "mate"}, {"Error TransEx 14", "Error TransEx 14"}};
    for (const auto& e : expected) {
        SCOPED_TRACE(e.present);
        const Word word = WordOf(rows, "GERMAN");
        EXPECT_EQ(word.Present, e.present);
        EXPECT_EQ(word.Solution, e.solution);
        rows.MoveNext();
    }
}

// Headwords that share a translation in one language and not in another; a translation written with its
// alternatives in another order; near misses: another type, another letter case, one alternative more.
std::unique_ptr<platform::Database> OpenSharedTranslations() {
    // IDs 1 and 2 share German exactly and Spanish with reordered alternatives. IDs 3 and 4 share
    // German "flach", but Spanish "plano; llano" holds more than "plano". ID 7 differs in letter
    // case and ID 8 in type. ID 9 has no headword and ID 10 no translation.
    return OpenDictionary(QStringLiteral("GERMAN, SPANISH"), QStringLiteral(R"sql(
  (1, 'flat', 'noun', 'die Wohnung', 'el piso; el apartamento'),
  (2, 'apartment', 'noun', 'die Wohnung', 'el apartamento; el piso'),
  (3, 'flat', 'adjective', 'flach', 'plano'),
  (4, 'level', 'adjective', 'flach', 'plano; llano'),
  (5, 'almost', 'adverb', 'fast; beinahe', 'casi'),
  (6, 'nearly', 'adverb', 'fast', 'casi'),
  (7, 'home', 'noun', 'Die Wohnung', 'el hogar'),
  (8, 'house', 'verb', 'die Wohnung', 'alojar'),
  (9, NULL, 'noun', 'die Wohnung', 'el piso'),
  (10, 'lodging', 'noun', NULL, NULL),
  (11, 'o''clock', 'adverb', 'Uhr', 'en punto'),
  (12, 'sharp', 'adverb', 'Uhr', 'en punto');
)sql"));
}

// Where is spliced in raw, so callers pass a whole clause such as "WHERE ID = 1". Each row in ID
// order becomes one Word through WordOf.
QList<Word> DictionaryWordsOf(platform::Database& db, const QString& column, const QString& where = {}) {
    QList<Word> words;
    for (platform::Recordset rows = db.OpenRecordset("SELECT * FROM Dictionary " + where + " ORDER BY ID");
         !rows.IsEOF(); rows.MoveNext()) {
        words.append(WordOf(rows, column));
    }
    return words;
}

// What the item of the word with ID accepts when the learner types Typed.
bool Accepts(platform::Database& db, const QString& column, int id, const QString& typed) {
    // front() needs the list to hold a row, so id must name an existing row.
    return AcceptsAnswer(db, column, DictionaryWordsOf(db, column, QStringLiteral("WHERE ID = %1").arg(id)).front(),
                         typed);
}

// Each entry lists the headwords its ID must accept. German ID 5, "fast; beinahe", accepts only
// "almost", while ID 6, "fast", also accepts "almost" because "fast; beinahe" holds "fast".
// Spanish ID 4, "plano; llano", accepts only "level", while ID 3, "plano", accepts "flat" and
// "level". ID 9 accepts nothing, and ID 10 only itself.
TEST(SharedTranslations, AWordAcceptsEveryHeadwordOfItsTypeWhoseTranslationHoldsItsOwn) {
    const std::unique_ptr<platform::Database> db = OpenSharedTranslations();
    const QStringList german{"flat; apartment",
                             "apartment; flat",
                             "flat; level",
                             "level; flat",
                             "almost",
                             "nearly; almost",
                             "home",
                             "house",
                             "",
                             "lodging",
                             "o'clock; sharp",
                             "sharp; o'clock"};
    const QStringList spanish{"flat; apartment",
                              "apartment; flat",
                              "flat; level",
                              "level",
                              "almost; nearly",
                              "nearly; almost",
                              "home",
                              "house",
                              "",
                              "lodging",
                              "o'clock; sharp",
                              "sharp; o'clock"};
    const QStringList everyHeadword{"flat", "apartment", "level",   "almost",  "nearly",
                                    "home", "house",     "lodging", "o'clock", "sharp"};
    for (const auto& [column, accepted] : {std::pair{"GERMAN", german}, std::pair{"SPANISH", spanish}}) {
        for (int id = 1; id <= accepted.size(); ++id) {
            // The entry split at ';' is what must be accepted; every other headword must be
            // refused.
            const QStringList right = mdlCommonObjects::SplitList(accepted.at(id - 1), ";");
            for (const QString& typed : everyHeadword) {
                EXPECT_EQ(Accepts(*db, column, id, typed), right.contains(typed))
                    << column << " " << id << ": " << typed.toStdString();
            }
        }
    }
    // The typed answer's letter case is ignored.
    EXPECT_TRUE(Accepts(*db, "GERMAN", 1, "Flat"));
}

// One alternative of a word begins another ("die Uhr", "die Uhrzeit"): neither is held by the other.
TEST(SharedTranslations, AnAlternativeThatBeginsAnotherIsNotIt) {
    // Alternatives match whole. ID 1's "die Uhr; die Uhrzeit" holds ID 3's "die Uhrzeit", so shown
    // 3 accepts "clock". "die Uhrzeit" lacks "die Uhr", so shown 1 refuses "watch".
    const std::unique_ptr<platform::Database> db =
        OpenDictionary(QStringLiteral("GERMAN, SPANISH"), QStringLiteral(R"sql(
  (1, 'clock', 'noun', 'die Uhr; die Uhrzeit', 'el reloj'),
  (2, 'timepiece', 'noun', 'die Uhrzeit; die Uhr', 'el reloj'),
  (3, 'watch', 'noun', 'die Uhrzeit', 'el reloj de pulsera');
)sql"));
    const struct {
        int shown;
        const char* typed;
        bool right;
    } cases[] = {{1, "timepiece", true}, {2, "clock", true}, {1, "watch", false}, {3, "clock", true}};
    // Shown 1 and shown 2 hold the same two alternatives in swapped order, so each accepts the
    // other's headword.
    for (const auto& c : cases) EXPECT_EQ(Accepts(*db, "GERMAN", c.shown, c.typed), c.right) << c.typed;
}

TEST(SharedTranslations, OnlyATranslationColumnIsAsked) {
    const std::unique_ptr<platform::Database> db = OpenSharedTranslations();
    // ID 1, "flat", shares "die Wohnung" with ID 2, "apartment".
    const Word flat = DictionaryWordsOf(*db, "GERMAN", "WHERE ID = 1").front();
    // For a column that is not a translation, only the word's own headword is accepted:
    // "apartment" is refused although it shares the German translation.
    for (const QString column : {"ENGLISH", "GERMAN\" FROM Dictionary; --", "INTVER", ""}) {
        EXPECT_TRUE(AcceptsAnswer(*db, column, flat, "flat")) << column.toStdString();
        EXPECT_FALSE(AcceptsAnswer(*db, column, flat, "apartment")) << column.toStdString();
    }
}

// True when every alternative of shown is among those of other. Splitting at ';' trims spaces
// around each piece, so "el piso;el apartamento" matches. Comparison is sensitive to case and
// inner spaces, duplicates collapse ("a; a" holds "a"), and either side empty never holds. "fast"
// is held by "fast; beinahe", but not the reverse.
TEST(SharedTranslations, ATranslationHoldsAnotherWhenItHoldsEachOfItsAlternatives) {
    const struct {
        const char *shown, *other;
        bool holds;
    } cases[] = {
        {"die Wohnung", "die Wohnung", true},
        {"el piso; el apartamento", "el apartamento; el piso", true},
        {"el piso;el apartamento", "el apartamento; el piso", true},
        {"fast", "fast; beinahe", true},
        {"fast; beinahe", "fast", false},
        {"o pai", "o pai ou a mãe; os pais", false},
        {"o pai ou a mãe", "o pai ou a mãe; os pais", true},
        {"die Uhr", "die Uhrzeit", false},
        {"die Wohnung", "Die Wohnung", false},
        {"die Wohnung", "die  Wohnung", false},
        {"a; a", "a", true},
        {"", "", false},
        {"", "a", false},
        {"a", "", false},
    };
    for (const auto& c : cases) EXPECT_EQ(HoldsTranslation(c.shown, c.other), c.holds) << c.shown << " / " << c.other;
}

// Near synonyms of one type in two languages: one headword's translation holds all of another's and more
// ("klein; wenig" holds "klein"), or not in the other language; another type; the same words in another
// letter case; a row without a translation.
std::unique_ptr<platform::Database> OpenSynonyms() {
    // "little" and "watch" are headwords of two types, and "start" appears as both a verb and a
    // noun. "Die Uhr" in ID 13 differs from "die Uhr" only by case. ID 14 has no translation.
    return OpenDictionary(QStringLiteral("GERMAN, SPANISH"), QStringLiteral(R"sql(
  (1, 'small', 'adjective', 'klein', 'pequeño'),
  (2, 'little', 'adjective', 'klein; wenig', 'pequeño; poco'),
  (3, 'little', 'adverb', 'wenig', 'poco'),
  (4, 'fast', 'adjective', 'schnell', 'rápido'),
  (5, 'quick', 'adjective', 'schnell; kurz', 'rápido'),
  (6, 'quickly', 'adverb', 'schnell', 'rápidamente'),
  (7, 'begin', 'verb', 'beginnen; anfangen', 'empezar; comenzar'),
  (8, 'start', 'verb', 'anfangen; beginnen; starten', 'empezar'),
  (9, 'start', 'noun', 'der Anfang', 'el comienzo'),
  (10, 'clock', 'noun', 'die Uhr', 'el reloj'),
  (11, 'watch', 'noun', 'die Armbanduhr; die Uhr', 'el reloj de pulsera'),
  (12, 'watch', 'verb', 'ansehen; zuschauen; die Uhr', 'mirar; ver'),
  (13, 'timer', 'noun', 'Die Uhr; die Eieruhr', 'el reloj'),
  (14, 'lodging', 'noun', NULL, NULL),
  (15, 'today', 'adverb', 'heute', 'hoy');
)sql"));
}

// A typed headword is right when one of its rows has the shown type and its translation holds the
// shown one. Shown 1, "klein", accepts "little", whose "klein; wenig" holds it; shown 2 refuses
// "small". Typing is trimmed, case folded and a trailing period dropped. Verbs allow a leading
// "to", nouns allow "a", "an" or "the", and neither allows the other. A doubled space after "to"
// still passes.
TEST(SharedTranslations, AHeadwordOfTheTypeWhoseTranslationHoldsTheShownOneIsRightWithOrWithoutToOrArticle) {
    const std::unique_ptr<platform::Database> db = OpenSynonyms();
    const struct {
        const char* column;
        int shown;
        const char* typed;
        bool right;
    } cases[] = {
        // "klein (adjective)": "little" says it too; "klein; wenig" is more than "small" says.
        {"GERMAN", 1, "small", true},
        {"GERMAN", 1, "little", true},
        {"GERMAN", 1, " Little. ", true},
        {"GERMAN", 2, "small", false},
        {"GERMAN", 3, "small", false},
        // "schnell (adjective)": the adverb is another type, and "fast" is not all "schnell; kurz" says.
        {"GERMAN", 4, "quick", true},
        {"GERMAN", 4, "quickly", false},
        {"GERMAN", 5, "fast", false},
        {"GERMAN", 6, "fast", false},
        {"GERMAN", 6, "quick", false},
        // "beginnen; anfangen (verb)": "to" before a verb, never an article, never "to" after it.
        {"GERMAN", 7, "start", true},
        {"GERMAN", 7, "to start", true},
        {"GERMAN", 7, "To begin", true},
        {"GERMAN", 7, "to  begin", true},
        {"GERMAN", 7, "begin", true},
        {"GERMAN", 7, "start to", false},
        {"GERMAN", 7, "a start", false},
        {"GERMAN", 7, "the begin", false},
        {"GERMAN", 7, "to", false},
        {"GERMAN", 7, "tostart", false},
        {"GERMAN", 8, "begin", false},
        {"GERMAN", 8, "to begin", false},
        // "der Anfang (noun)": an article, never "to".
        {"GERMAN", 9, "a start", true},
        {"GERMAN", 9, "the start", true},
        {"GERMAN", 9, "to start", false},
        // "die Uhr (noun)": the noun "watch", with or without its article; not the verb, not "Die Uhr".
        {"GERMAN", 10, "watch", true},
        {"GERMAN", 10, "a watch", true},
        {"GERMAN", 10, "The watch", true},
        {"GERMAN", 10, "an clock", true},
        {"GERMAN", 10, "to watch", false},
        {"GERMAN", 10, "watch a", false},
        {"GERMAN", 10, "a", false},
        {"GERMAN", 10, "timer", false},
        {"GERMAN", 10, "x' OR '1'='1", false},
        {"GERMAN", 11, "clock", false},
        {"GERMAN", 12, "to watch", true},
        {"GERMAN", 12, "a watch", false},
        {"GERMAN", 14, "lodging", true},
        {"GERMAN", 14, "a lodging", true},
        {"GERMAN", 14, "clock", false},
        {"GERMAN", 15, "today", true},
        {"GERMAN", 15, "to day", false},
        // The same pairs in Spanish, where the translations tell other words apart.
        {"SPANISH", 1, "little", true},
        {"SPANISH", 4, "quick", true},
        {"SPANISH", 7, "start", false},
        {"SPANISH", 8, "begin", true},
        {"SPANISH", 8, "to begin", true},
        {"SPANISH", 10, "watch", false},
        {"SPANISH", 10, "timer", true},
        {"SPANISH", 10, "a timer", true},
    };
    // A typed answer with quotes and SQL words is refused like any unknown headword.
    for (const auto& c : cases) {
        EXPECT_EQ(Accepts(*db, c.column, c.shown, c.typed), c.right) << c.column << " " << c.shown << ": " << c.typed;
    }
}

// Every word of the shipped dictionary, in every language, accepts each headword of its type whose
// translation it shares; a few known words are named with what a learner may type for them.
TEST(SharedTranslations, TheShippedDictionaryAcceptsEverySharedHeadwordInEveryLanguage) {
    // Uses the shipped dictionary rather than a fixture, so the checks cover every real row.
    testsupport::ProgramFixture fx;
    // Groups words of the same type with the same set of alternatives: trimmed, empties removed,
    // deduplicated and sorted. "noun" with "el piso; el apartamento" or with "el apartamento; el
    // piso" both gives "noun|el apartamento|el piso". Within one group each translation holds the
    // other, so each word must accept every headword of its group. Dereferences Translation, so
    // callers skip words without one.
    const auto key = [](const Word& word) {
        QStringList alternatives;
        for (const QString& piece : word.Translation->split(';')) alternatives << piece.trimmed();
        alternatives.removeAll(QString());
        alternatives.removeDuplicates();
        alternatives.sort();
        return word.Type + "|" + alternatives.join("|");
    };
    const struct {
        const char* language;
        const char* shown;
        QStringList accepted, refused;
    } named[] = {
        {"GERMAN", "die Wohnung    (noun)", {"flat", "apartment"}, {"house"}},
        {"GERMAN", "schnell    (adjective)", {"fast", "quick"}, {"quickly"}},
        {"GERMAN", "klein    (adjective)", {"small", "little"}, {"big"}},
        {"GERMAN", "beginnen; anfangen    (verb)", {"begin", "start", "to start", "to begin"}, {"a start"}},
        {"GERMAN", "die Uhr    (noun)", {"clock", "watch", "a watch", "the clock"}, {"to watch"}},
        {"GERMAN", "die Prüfung    (noun)", {"test", "an exam"}, {"to test"}},
        {"GERMAN", "sprechen    (verb)", {"talk", "to talk"}, {"the talk"}},
        {"GERMAN", "der Bahnhof    (noun)", {"station"}, {}},
        {"GERMAN", "das Geschenk    (noun)", {"present", "a present"}, {"to present"}},
        {"GERMAN", "antworten    (verb)", {"answer", "to answer"}, {"an answer"}},
        {"GERMAN", "die Stadt    (noun)", {"city", "a city"}, {}},
        {"GERMAN", "die Zeitung    (noun)", {"paper", "the paper"}, {}},
        {"GERMAN", "groß    (adjective)", {"tall"}, {}},
        {"GERMAN", "hoch    (adjective)", {"tall"}, {}},
        {"SPANISH", "otro    (determiner)", {"other", "another"}, {}},
        {"SPANISH", "el piso; el apartamento    (noun)", {"flat", "apartment"}, {}},
        // German tells the borrower from the lender; French "loin" is far, not away.
        {"GERMAN", "sich leihen; ausleihen    (verb)", {"borrow"}, {"lend"}},
        {"GERMAN", "leihen; verleihen    (verb)", {"lend"}, {"borrow"}},
        {"FRENCH", "loin    (adverb)", {"far"}, {"away"}},
        {"ITALIAN", "presto    (adverb)", {"early", "soon"}, {"late"}},
        // "Parent" is either of them, not each: neither names a parent, and "muito" is not "hard".
        {"PORTUGUES", "o pai    (noun)", {"father", "a father", "dad"}, {"parent", "a parent"}},
        {"PORTUGUES", "a mãe    (noun)", {"mother", "mum"}, {"parent"}},
        {"PORTUGUES", "o pai ou a mãe; os pais    (noun)", {"parent", "the parent"}, {"father", "mother"}},
        {"SPANISH", "el padre    (noun)", {"father"}, {"parent"}},
        {"SPANISH", "la madre    (noun)", {"mother"}, {"parent"}},
        {"PORTUGUES", "muito    (adverb)", {"very"}, {"hard"}},
    };
    for (const char* language : {"GERMAN (HUMAN)", "FRENCH", "PORTUGUES", "ITALIAN", "GREEK", "SPANISH"}) {
        SCOPED_TRACE(language);
        const QString column = *TranslationColumn(language);
        const QList<Word> all = DictionaryWordsOf(fx.Db(), column);
        // Over a thousand rows shows the real dictionary was read for this column.
        ASSERT_GT(all.size(), 1000);
        QHash<QString, QSet<QString>> groups;
        for (const Word& word : all) {
            if (word.Translation) groups[key(word)].insert(word.Solution);
        }
        int shared = 0;
        for (const Word& word : all) {
            if (!word.Translation) continue;
            const QSet<QString>& group = groups.value(key(word));
            for (const QString& headword : group) {
                EXPECT_TRUE(AcceptsAnswer(fx.Db(), column, word, headword))
                    << word.Present.toStdString() << ": " << headword.toStdString();
            }
            if (group.size() > 1) ++shared;
        }
        // At least one group has two headwords, so the acceptance loop above did more than accept
        // each word's own headword.
        EXPECT_GT(shared, 0);
        for (const auto& n : named) {
            // Both "GERMAN" and "GERMAN (HUMAN)" map to GERMAN, so German entries run in that
            // pass.
            if (*TranslationColumn(n.language) != column) continue;
            const auto found =
                std::find_if(all.cbegin(), all.cend(), [&](const Word& w) { return w.Present == n.shown; });
            // ASSERT leaves the whole test body, so a missing Present text also skips the
            // languages after it.
            ASSERT_NE(found, all.cend()) << n.shown;
            for (const QString& answer : n.accepted)
                EXPECT_TRUE(AcceptsAnswer(fx.Db(), column, *found, answer)) << n.shown << ": " << answer.toStdString();
            for (const QString& answer : n.refused)
                EXPECT_FALSE(AcceptsAnswer(fx.Db(), column, *found, answer)) << n.shown << ": " << answer.toStdString();
        }
    }
}

} // namespace

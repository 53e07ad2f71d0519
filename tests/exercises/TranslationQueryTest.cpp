#include "exercises/TranslationQuery.h"

#include <QFile>

#include <gtest/gtest.h>

#include "platform/Database.h"
#include "support/FixtureDatabase.h"
#include "support/TestEnvironment.h"

namespace {

using namespace TranslationQuery;

// Words of every type and several letters, in mixed letter case; one row with a Null type and one with
// a Null translation and headword.
QString DictionarySql() {
    QFile schema(testsupport::SourceDir() + "/data/db/schema.sql");
    EXPECT_TRUE(schema.open(QIODevice::ReadOnly));
    return QString::fromUtf8(schema.readAll()) + QStringLiteral(R"sql(
INSERT INTO Dictionary (ID, ENGLISH, TYPE, GERMAN, FRENCH) VALUES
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
)sql");
}

class TranslationQueryTest : public ::testing::Test {
protected:
    std::unique_ptr<platform::Database> db = testsupport::OpenFixture(DictionarySql());

    QStringList Headwords(const Choice& choice) {
        const Statement statement = BuildStatement(choice);
        platform::Recordset rows = db->OpenRecordset(statement.Sql, statement.Params);
        QStringList words;
        for (; !rows.IsEOF(); rows.MoveNext()) words.append(rows.Fields("ENGLISH").Value().toString());
        return words;
    }
};

Choice Types(std::initializer_list<int> boxes, bool byLetter = false, QChar letter = u'a') {
    Choice choice;
    choice.SelectAll = false;
    for (int box : boxes) choice.Types[std::size_t(box)] = true;
    choice.ByLetter = byLetter;
    choice.Letter = letter;
    return choice;
}

constexpr int Adjectives = 1, Adverbs = 2, Nouns = 3, Verbs = 7;

TEST_F(TranslationQueryTest, TheSixChoicesFindTheirWordsInHeadwordOrderWithEveryValueBound) {
    Choice letterM;
    letterM.ByLetter = true;
    letterM.Letter = u'm';
    const struct {
        const char* name;
        Choice choice;
        QStringList words;
    } cases[] = {
        {"all words, select all", Choice{},
         {"", "able", "abroad", "apple", "ask", "e.g.", "give up", "m's", "make", "mate", "Mild", "mine", "mouse",
          "quiet", "under"}},
        {"all words, nouns and verbs", Types({Nouns, Verbs}), {"", "apple", "ask", "m's", "make", "mouse"}},
        {"all words, adjectives only", Types({Adjectives}), {"able", "Mild", "quiet"}},
        {"letter m, select all", letterM, {"m's", "make", "mate", "Mild", "mine", "mouse"}},
        {"letter m, adjectives only", Types({Adjectives}, true, u'm'), {"Mild"}},
        {"letter a, adjectives, adverbs and verbs", Types({Adjectives, Adverbs, Verbs}, true, u'a'),
         {"able", "abroad", "ask"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Statement statement = BuildStatement(c.choice);
        EXPECT_FALSE(statement.Sql.contains('\'')) << statement.Sql.toStdString();
        EXPECT_EQ(Headwords(c.choice), c.words);
    }
}

TEST_F(TranslationQueryTest, NoTickedTypeMeansNoTypeFilterAndALetterChoiceAlwaysNamesOneLetter) {
    EXPECT_EQ(Headwords(Types({})), Headwords(Choice{}));
    EXPECT_EQ(Headwords(Types({}, true, u'M')), Headwords(Types({}, true, u'm')));
    // A letter outside a to z, the wildcard among them, asks for "a".
    for (QChar odd : {QChar(u'%'), QChar(u'_'), QChar(u'\''), QChar()}) {
        EXPECT_EQ(Headwords(Types({}, true, odd)), QStringList({"able", "abroad", "apple", "ask"}));
    }
}

TEST_F(TranslationQueryTest, ALetterWithoutWordsFindsNothing) {
    EXPECT_TRUE(Headwords(Types({}, true, u'z')).isEmpty());
    EXPECT_TRUE(Headwords(Types({Nouns}, true, u'q')).isEmpty());
}

TEST(TranslationPages, TenWordsToAPageAtMostNinePages) {
    const struct {
        long rows;
        int pages;
        bool pager;
    } cases[] = {{0, 0, false}, {1, 1, false}, {7, 1, false}, {10, 1, false}, {11, 2, true},
                 {25, 3, true}, {30, 3, true}, {90, 9, true}, {91, 9, true}, {150, 9, true}};
    for (const auto& c : cases) {
        EXPECT_EQ(PageCount(c.rows), c.pages) << c.rows;
        EXPECT_EQ(ShowsPager(c.rows), c.pager) << c.rows;
    }
    EXPECT_EQ(FirstRowOfPage(1), 0);
    EXPECT_EQ(FirstRowOfPage(3), 20);
}

TEST(TranslationColumns, TheLanguageCodeNamesTheColumnAsked) {
    const struct {
        const char* code;
        std::optional<QString> column;
    } cases[] = {{"GERMAN (HUMAN)", "GERMAN"}, {"GERMAN", "GERMAN"},   {"FRENCH", "FRENCH"},
                 {"PORTUGUES", "PORTUGUES"},   {"ITALIAN", "ITALIAN"}, {"GREEK", "GREEK"},
                 {"SPANISH", "SPANISH"},       {"INTVER", std::nullopt}, {"", std::nullopt},
                 {"ENGLISH", std::nullopt},    {"ID; DROP TABLE Dictionary", std::nullopt}};
    for (const auto& c : cases) EXPECT_EQ(TranslationColumn(c.code), c.column) << c.code;
}

TEST_F(TranslationQueryTest, AWordShowsItsTranslationAndTypeOrAnErrorMarkForMissingValues) {
    platform::Recordset rows = db->OpenRecordset("SELECT * FROM Dictionary WHERE ID IN (1, 13, 14) ORDER BY ID");
    const struct {
        const char* present;
        const char* solution;
    } expected[] = {{"Maus    (noun)", "mouse"}, {"Kumpel    ()", "mate"}, {"Error TransEx 14", "Error TransEx 14"}};
    for (const auto& e : expected) {
        const Word word = WordOf(rows, "GERMAN");
        EXPECT_EQ(word.Present, e.present);
        EXPECT_EQ(word.Solution, e.solution);
        rows.MoveNext();
    }
}

} // namespace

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
    return testsupport::OpenFixture(testsupport::ContentSchemaWith(
        QStringLiteral("INSERT INTO Dictionary (ID, ENGLISH, TYPE, %1) VALUES\n").arg(Languages) + Rows));
}

// Words of every type and several letters, in mixed letter case; one row with a Null type and one with
// a Null translation and headword.
std::unique_ptr<platform::Database> OpenWordsOfEveryType() {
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
    std::unique_ptr<platform::Database> db = OpenWordsOfEveryType();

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
                 {25, 3, true}, {30, 3, true}, {90, 9, true}, {91, 9, true},  {150, 9, true}};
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

QList<Word> DictionaryWordsOf(platform::Database& db, const QString& column, const QString& where = {}) {
    QList<Word> words;
    for (platform::Recordset rows = db.OpenRecordset("SELECT * FROM Dictionary " + where + " ORDER BY ID");
         !rows.IsEOF(); rows.MoveNext()) {
        words.append(WordOf(rows, column));
    }
    return words;
}

bool ItemAccepts(const Word& word, const QString& answer) {
    using namespace mdlCommonObjects;
    return CheckAnswer(answer, word.Solution, kCommaSeparator, kAlternativeSeparator, CompareMode::Lenient);
}

TEST(SharedTranslations, AWordAcceptsEveryHeadwordOfItsTypeWithTheSameTranslation) {
    const std::unique_ptr<platform::Database> db = OpenSharedTranslations();
    const QStringList german{"flat; apartment", "apartment; flat", "flat; level",    "level; flat",
                             "almost",          "nearly",          "home",           "house",
                             "Error TransEx 9", "lodging",         "o'clock; sharp", "sharp; o'clock"};
    const QStringList spanish{"flat; apartment", "apartment; flat", "flat",           "level",
                              "almost; nearly",  "nearly; almost",  "home",           "house",
                              "Error TransEx 9", "lodging",         "o'clock; sharp", "sharp; o'clock"};
    for (const auto& [column, solutions] : {std::pair{"GERMAN", german}, std::pair{"SPANISH", spanish}}) {
        QList<Word> words = DictionaryWordsOf(*db, column);
        AcceptSharedTranslations(*db, column, words);
        QStringList got;
        for (const Word& word : words) got << word.Solution;
        EXPECT_EQ(got, solutions) << column;
    }

    QList<Word> words = DictionaryWordsOf(*db, "GERMAN", "WHERE ID IN (1, 6)");
    AcceptSharedTranslations(*db, "GERMAN", words);
    EXPECT_TRUE(ItemAccepts(words[0], "apartment"));
    EXPECT_TRUE(ItemAccepts(words[0], "Flat"));
    EXPECT_FALSE(ItemAccepts(words[0], "home")) << "\"Die Wohnung\" is another text";
    EXPECT_FALSE(ItemAccepts(words[0], "house")) << "a verb for a noun";
    EXPECT_FALSE(ItemAccepts(words[1], "almost")) << "\"fast\" is not \"fast; beinahe\"";
}

// One alternative of a word begins another ("die Uhr", "die Uhrzeit"): a headword that both lead to is
// accepted once.
TEST(SharedTranslations, AHeadwordIsAcceptedOnceHoweverManyOfTheAlternativesLeadToIt) {
    const std::unique_ptr<platform::Database> db =
        OpenDictionary(QStringLiteral("GERMAN, SPANISH"), QStringLiteral(R"sql(
  (1, 'clock', 'noun', 'die Uhr; die Uhrzeit', 'el reloj'),
  (2, 'timepiece', 'noun', 'die Uhrzeit; die Uhr', 'el reloj'),
  (3, 'watch', 'noun', 'die Uhr', 'el reloj de pulsera');
)sql"));
    QList<Word> words = DictionaryWordsOf(*db, "GERMAN");
    AcceptSharedTranslations(*db, "GERMAN", words);
    EXPECT_EQ(words[0].Solution, "clock; timepiece");
    EXPECT_EQ(words[1].Solution, "timepiece; clock");
    EXPECT_EQ(words[2].Solution, "watch");
}

TEST(SharedTranslations, OnlyATranslationColumnIsAskedAndAPageWithoutTranslationsAsksNothing) {
    const std::unique_ptr<platform::Database> db = OpenSharedTranslations();
    for (const QString column : {"ENGLISH", "GERMAN\" FROM Dictionary; --", "INTVER", ""}) {
        QList<Word> words = DictionaryWordsOf(*db, "GERMAN", "WHERE ID = 1");
        AcceptSharedTranslations(*db, column, words);
        EXPECT_EQ(words.front().Solution, "flat") << column.toStdString();
    }
    QList<Word> words = DictionaryWordsOf(*db, "GERMAN", "WHERE ID IN (9, 10)");
    AcceptSharedTranslations(*db, "GERMAN", words);
    EXPECT_EQ(words[0].Solution, "Error TransEx 9");
    EXPECT_EQ(words[1].Solution, "lodging");
    QList<Word> none;
    AcceptSharedTranslations(*db, "GERMAN", none);
    EXPECT_TRUE(none.isEmpty());
}

TEST(SharedTranslations, TranslationsAreTheSameWhenTheirAlternativesAre) {
    const struct {
        const char *a, *b;
        bool same;
    } cases[] = {
        {"die Wohnung", "die Wohnung", true},
        {"el piso; el apartamento", "el apartamento; el piso", true},
        {"el piso;el apartamento", "el apartamento; el piso", true},
        {"fast", "fast; beinahe", false},
        {"die Wohnung", "Die Wohnung", false},
        {"die Wohnung", "die  Wohnung", false},
        {"a; a", "a", true},
        {"", "", true},
        {"", "a", false},
    };
    for (const auto& c : cases) EXPECT_EQ(SameTranslation(c.a, c.b), c.same) << c.a << " / " << c.b;
}

// Every word of the shipped dictionary, in every language, read ten to a page as the exercise reads it,
// accepts each headword of its type whose translation it shares and no other; a few known groups are
// named.
TEST(SharedTranslations, TheShippedDictionaryAcceptsEverySharedHeadwordInEveryLanguage) {
    testsupport::ProgramFixture fx;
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
        {"GERMAN", "schnell    (adjective)", {"fast"}, {"quickly"}},
        {"SPANISH", "otro    (determiner)", {"other", "another"}, {}},
        {"SPANISH", "el piso; el apartamento    (noun)", {"flat", "apartment"}, {}},
        // German tells the borrower from the lender; French "loin" is far, not away.
        {"GERMAN", "sich leihen; ausleihen    (verb)", {"borrow"}, {"lend"}},
        {"GERMAN", "leihen; verleihen    (verb)", {"lend"}, {"borrow"}},
        {"FRENCH", "loin    (adverb)", {"far"}, {"away"}},
        {"ITALIAN", "presto    (adverb)", {"early", "soon"}, {"late"}},
    };
    for (const char* language : {"GERMAN (HUMAN)", "FRENCH", "PORTUGUES", "ITALIAN", "GREEK", "SPANISH"}) {
        SCOPED_TRACE(language);
        const QString column = *TranslationColumn(language);
        const QList<Word> all = DictionaryWordsOf(fx.Db(), column);
        ASSERT_GT(all.size(), 1000);
        QHash<QString, QSet<QString>> groups;
        for (const Word& word : all) {
            if (word.Translation) groups[key(word)].insert(word.Solution);
        }
        QList<Word> asked;
        for (qsizetype first = 0; first < all.size(); first += WordsPerPage) {
            QList<Word> page = all.mid(first, WordsPerPage);
            AcceptSharedTranslations(fx.Db(), column, page);
            asked += page;
        }
        int shared = 0;
        for (const Word& word : asked) {
            if (!word.Translation) continue;
            const QSet<QString>& group = groups.value(key(word));
            const QStringList solutions = mdlCommonObjects::SplitList(word.Solution, ";");
            EXPECT_EQ(QSet<QString>(solutions.cbegin(), solutions.cend()), group) << word.Present.toStdString();
            for (const QString& headword : group) {
                EXPECT_TRUE(ItemAccepts(word, headword))
                    << word.Present.toStdString() << ": " << headword.toStdString();
            }
            if (group.size() > 1) ++shared;
        }
        EXPECT_GT(shared, 0);
        for (const auto& n : named) {
            if (*TranslationColumn(n.language) != column) continue;
            const auto found =
                std::find_if(asked.cbegin(), asked.cend(), [&](const Word& w) { return w.Present == n.shown; });
            ASSERT_NE(found, asked.cend()) << n.shown;
            for (const QString& answer : n.accepted)
                EXPECT_TRUE(ItemAccepts(*found, answer)) << n.shown << ": " << answer.toStdString();
            for (const QString& answer : n.refused)
                EXPECT_FALSE(ItemAccepts(*found, answer)) << n.shown << ": " << answer.toStdString();
        }
    }
}

} // namespace

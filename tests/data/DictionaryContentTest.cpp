// Checks the learner's dictionary: its CSV source, and the entries in the built content database as the
// browser and the translation exercise read them, each with its pronunciation file.
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "DictionaryCsv.h"
#include "common/CheckAnswer.h"
#include "common/ShortFormReading.h"
#include "platform/Database.h"
#include "support/TestEnvironment.h"

using platform::Database;
using platform::Recordset;
using namespace testsupport::dictionary;

namespace {

const QStringList kTranslationColumns = {"GERMAN (HUMAN)", "GERMAN", "FRENCH", "PORTUGUES",
                                         "ITALIAN",        "GREEK",  "SPANISH"};
// The word types the translation exercise's settings filter on; each of their boxes must find words.
const QStringList kFilterTypes = {"abbreviation", "adjective",   "adverb",  "noun",
                                  "phrasal verb", "preposition", "pronoun", "verb"};
const QStringList kOtherTypes = {"conjunction", "determiner", "exclamation", "number", "phrase", "short form"};

TEST(DictionaryCsv, EveryFileHasTheHeaderAndWholeRowsOfItsLetter) {
    const std::vector<CsvFile> files = CsvFiles();
    ASSERT_FALSE(files.empty());
    for (const CsvFile& file : files) {
        const std::string name = file.name.toStdString();
        ASSERT_GE(file.records.size(), 2u) << name;
        EXPECT_EQ(file.records.front(), CsvHeader()) << name;
        // One file a letter: the file's name is the first letter of its headwords.
        const QString letter = file.name.chopped(4);
        for (size_t i = 1; i < file.records.size(); ++i) {
            const QStringList& row = file.records[i];
            ASSERT_EQ(row.size(), CsvHeader().size())
                << name << " record " << i + 1 << ": " << row.join('|').toStdString();
            EXPECT_TRUE(row.front().startsWith(letter, Qt::CaseInsensitive))
                << name << ": " << row.front().toStdString();
        }
    }
}

class DictionaryContent : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        db_ = Database::Open(testsupport::ProgramDir() + "/db/tvdb.sqlite", Database::Mode::ReadOnly);
    }
    static void TearDownTestSuite() { db_.reset(); }

    static QStringList Column(const QString& sql, const QVariantList& params = {}) {
        Recordset rs = db_->OpenRecordset(sql, params);
        QStringList values;
        for (; !rs.IsEOF(); rs.MoveNext()) values << rs.Fields(0).ToString();
        return values;
    }

    static inline std::unique_ptr<Database> db_;
};

TEST_F(DictionaryContent, HoldsEveryCsvRowAsWritten) {
    std::map<QString, QStringList> byKey;
    for (const CsvFile& file : CsvFiles()) {
        for (size_t i = 1; i < file.records.size(); ++i) byKey[file.records[i].at(4)] = file.records[i];
    }
    Recordset rows = db_->OpenRecordset("SELECT " + CsvHeader().join(", ") + ", \"GERMAN (HUMAN)\" FROM Dictionary");
    ASSERT_EQ(rows.RecordCount(), static_cast<long>(byKey.size()));
    for (; !rows.IsEOF(); rows.MoveNext()) {
        const QString key = rows.Fields("RecKey").ToString();
        const auto csv = byKey.find(key);
        ASSERT_NE(csv, byKey.end()) << key.toStdString();
        for (int c = 0; c < CsvHeader().size(); ++c) {
            EXPECT_EQ(rows.Fields(c).ToString(), csv->second.at(c))
                << key.toStdString() << "." << CsvHeader()[c].toStdString();
        }
        EXPECT_EQ(rows.Fields("GERMAN (HUMAN)").ToString(), rows.Fields("GERMAN").ToString()) << key.toStdString();
    }
}

TEST_F(DictionaryContent, HasAtLeastAThousandHeadwordsAndEveryLetter) {
    EXPECT_GE(Column("SELECT ID FROM Dictionary").size(), 1000);
    const QStringList letters = Column("SELECT DISTINCT lower(substr(ENGLISH, 1, 1)) AS l FROM Dictionary ORDER BY l");
    EXPECT_EQ(letters.join(""), "abcdefghijklmnopqrstuvwxyz");
}

TEST_F(DictionaryContent, NoColumnIsEmpty) {
    const QStringList columns = QStringList{"ENGLISH", "TYPE", "WDESC", "Example", "RecKey"} + kTranslationColumns;
    for (const QString& column : columns) {
        EXPECT_EQ(Column(QString("SELECT ID FROM Dictionary WHERE \"%1\" IS NULL OR trim(\"%1\") = ''").arg(column)),
                  QStringList())
            << column.toStdString();
    }
}

TEST_F(DictionaryContent, HeadwordWithTypeAndRecKeyAreUnique) {
    // Both compare without regard to letter case, as the table's columns do.
    EXPECT_EQ(
        Column("SELECT ENGLISH || ' (' || TYPE || ')' FROM Dictionary GROUP BY ENGLISH, TYPE HAVING count(*) > 1"),
        QStringList());
    EXPECT_EQ(Column("SELECT RecKey FROM Dictionary GROUP BY RecKey HAVING count(*) > 1"), QStringList());
}

TEST_F(DictionaryContent, HeadwordsCanBeTypedAsAnswersAndFoundByTheSearch) {
    // The translation exercise compares the typed answer with the headword, where "," and ";" would
    // separate alternatives; the browser searches with LIKE, where "%" and "_" are wildcards; the letter
    // bar needs a first letter a to z. Several words, apostrophes, hyphens and full stops are fine.
    static const QRegularExpression typable("^[A-Za-z][A-Za-z' .-]*$");
    for (const QString& word : Column("SELECT ENGLISH FROM Dictionary")) {
        EXPECT_TRUE(typable.match(word).hasMatch()) << word.toStdString();
    }
    for (const char* sample : {"don't", "can't", "ice cream", "look after", "e.g."}) {
        EXPECT_EQ(Column("SELECT ID FROM Dictionary WHERE ENGLISH = ?", {sample}).size(), 1) << sample;
    }
}

TEST_F(DictionaryContent, EveryWordTypeOfTheTranslationSettingsFindsWords) {
    for (const QString& type : kFilterTypes) {
        EXPECT_GE(Column("SELECT ID FROM Dictionary WHERE TYPE = ?", {type}).size(), 3) << type.toStdString();
    }
    for (const QString& type : Column("SELECT DISTINCT TYPE FROM Dictionary")) {
        EXPECT_TRUE(kFilterTypes.contains(type) || kOtherTypes.contains(type)) << type.toStdString();
    }
}

TEST_F(DictionaryContent, TranslationsListTheirAlternativesSeparatedBySemicolons) {
    static const QRegularExpression greekLetter("[\\x{0370}-\\x{03FF}\\x{1F00}-\\x{1FFF}]");
    for (const QString& column : kTranslationColumns) {
        Recordset rows = db_->OpenRecordset(QString("SELECT RecKey, \"%1\" FROM Dictionary").arg(column));
        for (; !rows.IsEOF(); rows.MoveNext()) {
            const QString text = rows.Fields(1).ToString();
            const std::string where = rows.Fields(0).ToString().toStdString() + "." + column.toStdString();
            EXPECT_FALSE(text.contains(',')) << where << ": " << text.toStdString();
            for (const QString& alternative : text.split(';')) {
                EXPECT_FALSE(alternative.trimmed().isEmpty()) << where << ": " << text.toStdString();
                EXPECT_EQ(alternative.count('('), alternative.count(')')) << where << ": " << text.toStdString();
            }
            if (column == "GREEK") {
                EXPECT_TRUE(greekLetter.match(text).hasMatch()) << where << ": " << text.toStdString();
            }
        }
    }
}

// The translation exercise takes the full forms a short form's definition lists, which its translations
// show: so the definition holds nothing but full forms of the headword, each one the comparison takes typed
// for the headword where a verb follows it ("I had" of "I'd" is the auxiliary of "I had gone", "let us" of
// "let's" the suggestion of "let us go").
TEST_F(DictionaryContent, AShortFormIsDefinedByItsFullForms) {
    using namespace mdlCommonObjects;
    Recordset rows = db_->OpenRecordset("SELECT ENGLISH, WDESC FROM Dictionary WHERE TYPE = 'short form'");
    ASSERT_FALSE(rows.IsEOF());
    for (; !rows.IsEOF(); rows.MoveNext()) {
        const QString headword = rows.Fields("ENGLISH").ToString();
        for (const QString& fullForm : SplitList(rows.Fields("WDESC").ToString(), kAlternativeSeparator)) {
            const auto reads = [&](const QString& next) {
                return CheckAnswer(fullForm + next, headword + next, kCommaSeparator, kAlternativeSeparator,
                                   CompareMode::Lenient, AfterGap{});
            };
            EXPECT_TRUE(reads(" go") || reads(" gone")) << headword.toStdString() << ": " << fullForm.toStdString();
        }
    }
}

TEST_F(DictionaryContent, TextsFitTheirBoxes) {
    // Rough character counts for Verdana 10 in the dictionary panel: a list row is 200 px wide, the
    // translation box one line of 551 px, the definition and example boxes two lines of 551 px. Longer
    // text would be cut off.
    struct Limit {
        QString column;
        int characters;
    };
    std::vector<Limit> limits = {{"ENGLISH", 24}, {"TYPE", 20}, {"WDESC", 110}, {"Example", 110}};
    for (const QString& column : kTranslationColumns) limits.push_back({column, 60});
    for (const Limit& limit : limits) {
        EXPECT_EQ(Column(QString("SELECT \"%1\" FROM Dictionary WHERE length(\"%1\") > ?").arg(limit.column),
                         {limit.characters}),
                  QStringList())
            << limit.column.toStdString();
    }
}

TEST_F(DictionaryContent, EveryEntryHasItsPronunciationFile) {
    const QString folder = testsupport::ProgramDir() + "/Sounds/Dictionary/";
    const QStringList keys = Column("SELECT RecKey FROM Dictionary");
    ASSERT_FALSE(keys.isEmpty());
    for (const QString& key : keys) {
        QFile sound(folder + key + ".ogg");
        EXPECT_TRUE(sound.open(QIODevice::ReadOnly) && sound.read(4) == "OggS") << key.toStdString();
    }
}

} // namespace

// Checks every answer the translation exercise takes for a word beyond its own headword against the
// reviewed table data/dictionary/accepted-pairs.tsv: the shipped dictionary must give exactly the pairs the
// table calls right, with the translations they were read with, and refuse every pair it calls wrong.
#include "exercises/TranslationQuery.h"

#include <QFile>
#include <QHash>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <tuple>

#include "platform/Database.h"
#include "support/ProgramFixture.h"
#include "support/TestEnvironment.h"

namespace {

using namespace TranslationQuery;

// A word of one language with another headword its item may take: the table's key.
struct PairKey {
    QString Language, Shown, Type, Accepted;
    bool operator<(const PairKey& o) const {
        return std::tie(Language, Shown, Type, Accepted) < std::tie(o.Language, o.Shown, o.Type, o.Accepted);
    }
};

// The two translations that make a pair: the one shown and the accepted headword's.
struct PairTexts {
    QString Shown, Accepted;
    bool operator==(const PairTexts&) const = default;
};

QString TableLine(const PairKey& key, const PairTexts& texts, const QString& verdict) {
    return QStringList{key.Language, key.Shown, key.Type, texts.Shown, key.Accepted, texts.Accepted, verdict}.join(
        u'\t');
}

struct ReviewedPairs {
    std::map<PairKey, PairTexts> Right, Wrong;
};

// The table: a line a pair, columns parted by tabs; "#" opens a comment line; the first other line names
// the columns.
ReviewedPairs ReadTable() {
    QFile file(testsupport::SourceDir() + "/data/dictionary/accepted-pairs.tsv");
    EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text)) << file.fileName().toStdString();
    ReviewedPairs table;
    bool header = true;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts)) {
        if (line.startsWith(u'#')) continue;
        if (std::exchange(header, false)) continue;
        const QStringList f = line.split(u'\t');
        if (f.size() != 7 || (f[6] != "right" && f[6] != "wrong")) {
            ADD_FAILURE() << "not a table line: " << line.toStdString();
            continue;
        }
        const PairKey key{f[0], f[1], f[2], f[4]};
        auto& verdicts = f[6] == "right" ? table.Right : table.Wrong;
        EXPECT_TRUE(verdicts.emplace(key, PairTexts{f[3], f[5]}).second) << "twice: " << line.toStdString();
        EXPECT_FALSE(table.Right.contains(key) && table.Wrong.contains(key)) << "both: " << line.toStdString();
    }
    return table;
}

// The translation columns the exercise reads, one for each dictionary language.
QStringList Languages() {
    QStringList columns;
    for (const char* code : {"GERMAN (HUMAN)", "GERMAN", "FRENCH", "PORTUGUES", "ITALIAN", "GREEK", "SPANISH"}) {
        columns.append(*TranslationColumn(code));
    }
    columns.removeDuplicates();
    return columns;
}

QList<Word> WordsOf(platform::Database& db, const QString& column) {
    QList<Word> words;
    for (platform::Recordset rows = db.OpenRecordset("SELECT * FROM Dictionary ORDER BY ID"); !rows.IsEOF();
         rows.MoveNext()) {
        words.append(WordOf(rows, column));
    }
    return words;
}

// Every pair the item of a shipped word takes: each other headword of its type that its item accepts when
// typed. The rule is asked of every headword whose translation holds one of the shown alternatives as text;
// no other can hold the shown word.
std::map<PairKey, PairTexts> AcceptedPairs(platform::Database& db) {
    std::map<PairKey, PairTexts> pairs;
    for (const QString& language : Languages()) {
        const QList<Word> words = WordsOf(db, language);
        for (const Word& shown : words) {
            if (!shown.Translation) continue;
            QStringList alternatives;
            for (const QString& piece : shown.Translation->split(u';')) alternatives.append(piece.trimmed());
            alternatives.removeAll(QString());
            for (const Word& other : words) {
                if (!other.Translation || other.Type.compare(shown.Type, Qt::CaseInsensitive) != 0 ||
                    other.Solution.compare(shown.Solution, Qt::CaseInsensitive) == 0 ||
                    std::none_of(alternatives.cbegin(), alternatives.cend(), [&](const QString& a) {
                        return other.Translation->contains(a, Qt::CaseInsensitive);
                    })) {
                    continue;
                }
                if (AcceptsAnswer(db, language, shown, other.Solution)) {
                    pairs.emplace(PairKey{language, shown.Solution, shown.Type, other.Solution},
                                  PairTexts{*shown.Translation, *other.Translation});
                }
            }
        }
    }
    return pairs;
}

TEST(TranslationPairs, TheShippedDictionaryTakesExactlyThePairsReviewedAsRight) {
    testsupport::ProgramFixture fx;
    const ReviewedPairs table = ReadTable();
    const std::map<PairKey, PairTexts> accepted = AcceptedPairs(fx.Db());
    ASSERT_FALSE(accepted.empty());
    // A pair taken but not reviewed, or reviewed as right with other translations, is listed as a table
    // line to read and mark.
    QStringList unreviewed;
    for (const auto& [key, texts] : accepted) {
        const auto right = table.Right.find(key);
        if ((right == table.Right.end() || right->second != texts) && !table.Wrong.contains(key)) {
            unreviewed.append(TableLine(key, texts, "?"));
        }
    }
    EXPECT_TRUE(unreviewed.isEmpty()) << unreviewed.size() << " pairs to review:\n"
                                      << unreviewed.join(u'\n').toStdString();
    for (const auto& [key, texts] : table.Right) {
        EXPECT_TRUE(accepted.contains(key)) << "no longer taken: " << TableLine(key, texts, "right").toStdString();
    }
    // A wrong pair stays refused when its headword is typed for the word.
    for (const auto& [key, texts] : table.Wrong) {
        const QList<Word> words = WordsOf(fx.Db(), key.Language);
        const auto shown = std::find_if(words.cbegin(), words.cend(),
                                        [&](const Word& w) { return w.Solution == key.Shown && w.Type == key.Type; });
        ASSERT_NE(shown, words.cend()) << TableLine(key, texts, "wrong").toStdString();
        EXPECT_FALSE(AcceptsAnswer(fx.Db(), key.Language, *shown, key.Accepted))
            << "taken: " << TableLine(key, texts, "wrong").toStdString();
    }
}

} // namespace

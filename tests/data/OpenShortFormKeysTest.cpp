// The keys of the shipped items against the rule that a short form its sentence leaves open ("She's" before
// "tired": is or has; "let's"; "I'd" before a word that is both participle and base) stays as written and
// matches only itself: so that no right answer is refused for the rule's caution, a key that holds such a
// short form also names the long form it means, and a key written long also names the short form a learner
// writes for it where that short form stays as written. The items are every shipped item that judges the
// learner's own typed words, each box with its key and the question it reads what follows its gap from, as
// its screen sets it up.
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "AnswerVariants.h"
#include "ShippedItems.h"
#include "common/CheckAnswer.h"
#include "common/ShortFormReading.h"
#include "common/ShortForms.h"
#include "platform/Database.h"
#include "support/TestEnvironment.h"

namespace {

using mdlCommonObjects::ShortForm;
using testsupport::variants::ShippedItem;
using testsupport::variants::ShippedItems;

// The words a learner writes a short form after, where it stands glued to them ("she's", "I'd"), besides
// those the table glues its endings to.
const QStringList kSubjectPronouns = {"i", "you", "he", "she", "it", "we", "they"};

// Word without the marks that begin or end it, in lower case.
QString Bare(const QString& Word) {
    static const QRegularExpression marks(QStringLiteral("^[,.;:!?]+|[,.;:!?]+$"));
    return Word.toLower().remove(marks);
}

// The words of a text in lower case, without the marks that begin or end them.
QStringList WordsOf(const QString& Text) {
    QStringList words;
    for (const QString& word : Text.split(u' ', Qt::SkipEmptyParts)) {
        if (const QString bare = Bare(word); !bare.isEmpty()) words << bare;
    }
    return words;
}

// The words of Alternative with Written (a short form it holds as written: "She's", "let's", "didn't")
// written out, once for each long form the short-form table gives it: an ending's word and the row's long
// form in its place; a negative's "not" there or after any of the words that follow it ("Doesn't your
// brother": "does your brother not").
QList<QStringList> WrittenOut(const QString& Alternative, const QString& Written) {
    const QStringList words = WordsOf(Alternative);
    const qsizetype at = words.indexOf(Bare(Written));
    QList<QStringList> forms;
    if (at < 0) return forms;
    for (const ShortForm& form : mdlCommonObjects::ShortForms()) {
        QStringList in;
        if (form.IsEnding() && Written.endsWith(form.Short, Qt::CaseInsensitive)) {
            if (const QString stem = Bare(Written.chopped(form.Short.size())); !stem.isEmpty()) in << stem;
        } else if (Written.compare(form.Short, Qt::CaseInsensitive) != 0) {
            continue;
        }
        in += WordsOf(form.Long.join(u' '));
        const QStringList before = words.mid(0, at);
        const QStringList after = words.mid(at + 1);
        forms << before + in + after;
        if (!form.IsNegative() || in.size() < 2 || in.back() != QLatin1String("not")) continue;
        for (qsizetype k = 1; k <= after.size(); ++k) {
            forms << before + in.mid(0, in.size() - 1) + after.mid(0, k) + QStringList{in.back()} + after.mid(k);
        }
    }
    return forms;
}

// Each short form a learner writes for a long form the table gives that Alternative holds, with the short
// form as written there: glued to a subject pronoun or a word the table glues an ending to ("she is":
// "she's"), alone where the long form opens the text, after a subject before the gap ("is": "'s"), or a
// whole word ("is not": "isn't"). Not for a long form that means more than its short form ("let us" may
// mean allow us, which "let's" never does).
QList<std::pair<QString, QString>> ShortenedOf(const QString& Alternative) {
    QStringList hosts = kSubjectPronouns;
    for (const ShortForm& form : mdlCommonObjects::ShortForms()) hosts += form.GluedTo;
    const QStringList words = Alternative.split(u' ', Qt::SkipEmptyParts);
    QList<std::pair<QString, QString>> shortened;
    for (const ShortForm& form : mdlCommonObjects::ShortForms()) {
        if (form.Where == mdlCommonObjects::Place::Open) continue;
        const qsizetype n = form.Long.size();
        for (qsizetype i = 0; i + n <= words.size(); ++i) {
            if (words.mid(i, n).join(u' ').compare(form.Long.join(u' '), Qt::CaseInsensitive) != 0) continue;
            QStringList out = words;
            out.erase(out.begin() + i, out.begin() + i + n);
            QString written = form.Short;
            if (form.IsEnding() && i > 0) {
                if (!hosts.contains(words.at(i - 1), Qt::CaseInsensitive)) continue;
                written = words.at(i - 1) + form.Short;
                out[i - 1] = written;
            } else {
                out.insert(i, written);
            }
            shortened.push_back({out.join(u' '), written});
        }
    }
    return shortened;
}

class OpenShortFormKeys : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        db_ =
            platform::Database::Open(testsupport::ProgramDir() + "/db/tvdb.sqlite", platform::Database::Mode::ReadOnly);
        items_ = std::make_unique<ShippedItems>(*db_);
        // A table file that does not read fails the variants' own test.
        QStringList readFaults;
        variants_ = testsupport::variants::ReadAll(readFaults);
    }
    static void TearDownTestSuite() {
        items_.reset();
        db_.reset();
    }

    // The wrong answers the variants give Item, each as its words.
    static QSet<QStringList> WrongOf(const ShippedItem& Item) {
        QSet<QStringList> wrong;
        const QStringList references = Item.References();
        for (const testsupport::variants::Variant& variant : variants_) {
            if (!variant.Right && variant.Table.compare(Item.Table, Qt::CaseInsensitive) == 0 &&
                references.contains(variant.Item.trimmed())) {
                wrong << WordsOf(mdlCommonObjects::PreparedAnswer(variant.Given));
            }
        }
        return wrong;
    }

    static inline std::unique_ptr<platform::Database> db_;
    static inline std::unique_ptr<ShippedItems> items_;
    static inline std::vector<testsupport::variants::Variant> variants_;
};

// An open short form that no long form may stand for there (a possessive: "Tom's" before "bike"; "didn't"
// in "Why ___ the bus come?", whose "not" would follow a subject after the gap) is told by the item's
// variants, written from the question: each of its long forms in its place is a wrong answer there.
TEST_F(OpenShortFormKeys, EveryKeyWithAShortFormLeftOpenAlsoNamesTheLongFormItMeans) {
    QStringList faults;
    int boxes = 0;
    for (const ShippedItem& item : items_->Items()) {
        const QSet<QStringList> wrong = WrongOf(item);
        for (const ShippedItem::OwnWordsBox& box : item.OwnWords) {
            ++boxes;
            const mdlCommonObjects::AfterGap after = mdlCommonObjects::AfterGapIn(box.Question);
            const QStringList alternatives =
                mdlCommonObjects::SolutionAlternatives(box.Key, mdlCommonObjects::kAlternativeSeparator);
            for (const QString& alternative : alternatives) {
                for (const QString& open : mdlCommonObjects::OpenShortForms(alternative, after)) {
                    const QList<QStringList> forms = WrittenOut(alternative, open);
                    const bool named =
                        std::any_of(alternatives.cbegin(), alternatives.cend(),
                                    [&](const QString& other) { return forms.contains(WordsOf(other)); });
                    const bool noLongForm =
                        !forms.isEmpty() && std::all_of(forms.cbegin(), forms.cend(),
                                                        [&](const QStringList& form) { return wrong.contains(form); });
                    if (!named && !noLongForm) {
                        faults << item.Name() + ": \"" + open + "\" in \"" + alternative + "\" of the key \"" +
                                      box.Key + "\" (" + box.Question + ")";
                    }
                }
            }
        }
    }
    EXPECT_GT(boxes, 100) << "the shipped boxes of own words";
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " keys name no long form of a short form left open:\n"
                                  << faults.join("\n").toStdString();
}

TEST_F(OpenShortFormKeys, EveryKeyWrittenLongAlsoNamesItsShortFormWhereThatStaysAsWritten) {
    QStringList faults;
    for (const ShippedItem& item : items_->Items()) {
        for (const ShippedItem::OwnWordsBox& box : item.OwnWords) {
            const mdlCommonObjects::AfterGap after = mdlCommonObjects::AfterGapIn(box.Question);
            for (const QString& alternative :
                 mdlCommonObjects::SolutionAlternatives(box.Key, mdlCommonObjects::kAlternativeSeparator)) {
                for (const auto& [shortened, written] : ShortenedOf(alternative)) {
                    if (!mdlCommonObjects::OpenShortForms(shortened, after).contains(written, Qt::CaseInsensitive)) {
                        continue;
                    }
                    if (!mdlCommonObjects::CheckAnswer(shortened, box.Key, mdlCommonObjects::kCommaSeparator,
                                                       mdlCommonObjects::kAlternativeSeparator,
                                                       mdlCommonObjects::CompareMode::Lenient, after)) {
                        faults << item.Name() + ": \"" + shortened + "\" for \"" + alternative + "\" of the key \"" +
                                      box.Key + "\" (" + box.Question + ")";
                    }
                }
            }
        }
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " keys written long refuse their short form left open:\n"
                                  << faults.join("\n").toStdString();
}

} // namespace

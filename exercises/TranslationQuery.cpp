/*
 * Builds the exercise's parameterised Dictionary query, pages its result, reads one word's texts
 * and judges a typed answer. AcceptsAnswer first tries the typed text, and its headword without a
 * leading word, against the word's own headword by CheckAnswer. For a short form it also tries the
 * short form's full forms. Only then, when the word has a translation and Column is a translation
 * column, it looks up the typed headword with the same type. It accepts when that entry's
 * translation holds all of the word's alternatives.
 */
#include "exercises/TranslationQuery.h"

#include <QStringList>

#include "app/DictionaryLanguages.h"
#include "common/CheckAnswer.h"
#include "platform/Database.h"

namespace TranslationQuery {

using namespace mdlCommonObjects;

namespace {

// The word type of a short form ("I'd"), whose definition lists its full forms.
const QString kShortFormType = QStringLiteral("short form");

// A translation holds its alternatives parted by this mark, as the dictionary writes them.
const QString kTranslationSeparator = QStringLiteral(";");

// The row's ID goes into the error text, so a broken row can be found.
QString ErrorText(const platform::Recordset& Words) { return "Error TransEx " + Words.Fields("ID").Value().toString(); }

// The alternatives of a translation.
QStringList Alternatives(const QString& Translation) {
    QStringList alternatives = SplitList(Translation, kTranslationSeparator);
    // Empty pieces, as from "a;;b" or a trailing ";", are dropped.
    alternatives.removeAll(QString());
    return alternatives;
}

// The words a learner may put in front of a headword of Type: "to" before a verb, an article before a noun.
QStringList LeadingWords(const QString& Type) {
    // Case is ignored, so "Verb" matches too; a type such as "adjective" gets no leading word.
    if (Type.compare(QLatin1String("verb"), Qt::CaseInsensitive) == 0 ||
        Type.compare(QLatin1String("phrasal verb"), Qt::CaseInsensitive) == 0) {
        return {QStringLiteral("to")};
    }
    if (Type.compare(QLatin1String("noun"), Qt::CaseInsensitive) == 0) {
        return {QStringLiteral("a"), QStringLiteral("an"), QStringLiteral("the")};
    }
    return {};
}

} // namespace

Statement BuildStatement(const Choice& choice) {
    // Params grows in the same order as the ? marks are added.
    Statement statement{"SELECT * FROM Dictionary", {}};
    QStringList conditions;
    const QStringList types = DictionaryWordTypes::ChosenTypes(choice.SelectAll, choice.Types);
    if (!types.isEmpty()) {
        QStringList tests;
        for (const QString& type : types) {
            tests.append("TYPE = ?");
            statement.Params.append(type);
        }
        // The type tests are ORed inside parentheses, so the AND with the letter test applies to
        // the whole group; two types give "( TYPE = ? OR TYPE = ? )".
        conditions.append("( " + tests.join(" OR ") + " )");
    }
    if (choice.ByLetter) {
        const QChar letter = choice.Letter.toLower();
        conditions.append("ENGLISH LIKE ?");
        // Example: Letter 'Q' binds "q%"; '5' binds "a%".
        statement.Params.append(QString(letter >= u'a' && letter <= u'z' ? letter : QChar(u'a')) + "%");
    }
    // With no conditions, the statement has no WHERE.
    if (!conditions.isEmpty()) statement.Sql += " WHERE " + conditions.join(" AND ");
    statement.Sql += " ORDER BY ENGLISH;";
    return statement;
}

int PageCount(long RowCount) {
    if (RowCount <= 0) return 0;
    // Example: 0 rows give 0 pages, 10 give 1, 11 give 2, and 95 are capped from 10 to 9.
    return int(std::min<long>(MaxPages, (RowCount + WordsPerPage - 1) / WordsPerPage));
}

bool ShowsPager(long RowCount) { return RowCount > WordsPerPage; }

// Example: page 3 starts at row 20.
long FirstRowOfPage(int Page) { return long(WordsPerPage) * (Page - 1); }

std::optional<QString> TranslationColumn(const QString& Code) { return DictionaryLanguages::WordListColumn(Code); }

Word WordOf(const platform::Recordset& Words, const QString& Column) {
    Word word;
    const platform::FieldValue translation = Words.Fields(Column);
    // A Null translation shows the error text instead of an empty item.
    word.Present = translation.IsNull()
                       ? ErrorText(Words)
                       : translation.Value().toString() + "    (" + Words.Fields("TYPE").Value().toString() + ")";
    const platform::FieldValue english = Words.Fields("ENGLISH");
    word.Solution = english.IsNull() ? ErrorText(Words) : english.Value().toString();
    word.Type = Words.Fields("TYPE").ToString();
    // Translation stays empty when either field is Null; AcceptsAnswer then tries only the own
    // headword and the full forms.
    if (!translation.IsNull() && !english.IsNull()) word.Translation = translation.ToString();
    return word;
}

bool HoldsTranslation(const QString& Shown, const QString& Other) {
    const QStringList shown = Alternatives(Shown);
    const QStringList other = Alternatives(Other);
    // An empty list of shown alternatives gives false; otherwise each one must appear in Other as
    // an exact, case-sensitive element.
    return !shown.isEmpty() &&
           std::all_of(shown.cbegin(), shown.cend(), [&](const QString& a) { return other.contains(a); });
}

QString TypedHeadword(const QString& Typed, const QString& Type) {
    const QString typed = PreparedAnswer(Typed);
    for (const QString& word : LeadingWords(Type)) {
        // Only the first matching leading word is removed, once; for a noun, a prepared "the
        // house" becomes "house".
        if (typed.startsWith(word + u' ', Qt::CaseInsensitive)) return typed.mid(word.size() + 1);
    }
    return typed;
}

QString FullForms(platform::Database& Db, const QString& Headword) {
    platform::Recordset rows =
        Db.OpenRecordset("SELECT WDESC FROM Dictionary WHERE ENGLISH = ? AND TYPE = ?", {Headword, kShortFormType});
    // Only the first matching row's WDESC is returned; with no row the result is empty.
    return rows.IsEOF() ? QString() : rows.Fields("WDESC").ToString();
}

bool AcceptsAnswer(platform::Database& Db, const QString& Column, const Word& word, const QString& Typed) {
    QStringList forms{PreparedAnswer(Typed), TypedHeadword(Typed, word.Type)};
    // When no leading word was removed, both forms are equal, and removing duplicates checks each
    // form once.
    forms.removeDuplicates();
    const QString fullForms =
        word.Type.compare(kShortFormType, Qt::CaseInsensitive) == 0 ? FullForms(Db, word.Solution) : QString();
    for (const QString& form : forms) {
        // An empty fullForms, because the word is not a short form or none was found, is skipped.
        for (const QString& solution : {word.Solution, fullForms}) {
            if (!solution.isEmpty() &&
                CheckAnswer(form, solution, kCommaSeparator, kAlternativeSeparator, CompareMode::Lenient, AfterGap{})) {
                return true;
            }
        }
    }
    // Column goes into the statement's text unbound, so it must be a name WordListColumn returns
    // unchanged; otherwise only the checks above count.
    if (!word.Translation || DictionaryLanguages::WordListColumn(Column) != Column) return false;
    for (const QString& form : forms) {
        // ENGLISH and TYPE compare without letter case (their collation), so the lookup keeps to the index
        // on ENGLISH and reads only the few entries of the typed headword.
        const QString headword = StripEndPunctuation(form);
        // Each form's headword is looked up with the word's type, and one matching row whose
        // translation holds the word's alternatives is enough.
        for (platform::Recordset rows = Db.OpenRecordset("SELECT \"" + Column +
                                                             "\" AS Translation FROM Dictionary "
                                                             "WHERE ENGLISH = ? AND TYPE = ?",
                                                         {headword, word.Type});
             !rows.IsEOF(); rows.MoveNext()) {
            if (HoldsTranslation(*word.Translation, rows.Fields("Translation").ToString())) return true;
        }
    }
    return false;
}

} // namespace TranslationQuery

#include "exercises/TranslationQuery.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QStringList>

#include "common/CheckAnswer.h"
#include "platform/Database.h"

namespace TranslationQuery {

using mdlCommonObjects::kAlternativeSeparator;

namespace {

const QStringList& TranslationColumns() {
    static const QStringList columns{"GERMAN", "FRENCH", "PORTUGUES", "ITALIAN", "GREEK", "SPANISH"};
    return columns;
}

// A translation holds its alternatives parted by this mark, as the dictionary writes them.
const QString kTranslationSeparator = QStringLiteral(";");

QString ErrorText(const platform::Recordset& Words) { return "Error TransEx " + Words.Fields("ID").Value().toString(); }

// The alternatives of a translation, in one order.
QStringList Alternatives(const QString& Translation) {
    QStringList alternatives = mdlCommonObjects::SplitList(Translation, kTranslationSeparator);
    alternatives.removeAll(QString());
    alternatives.removeDuplicates();
    alternatives.sort();
    return alternatives;
}

} // namespace

Statement BuildStatement(const Choice& choice) {
    Statement statement{"SELECT * FROM Dictionary", {}};
    QStringList conditions;
    if (!choice.SelectAll) {
        QStringList types;
        for (std::size_t i = 0; i < WordTypes.size(); ++i) {
            if (!choice.Types[i]) continue;
            types.append("TYPE = ?");
            statement.Params.append(QString::fromLatin1(WordTypes[i].Type));
        }
        if (!types.isEmpty()) conditions.append("( " + types.join(" OR ") + " )");
    }
    if (choice.ByLetter) {
        const QChar letter = choice.Letter.toLower();
        conditions.append("ENGLISH LIKE ?");
        statement.Params.append(QString(letter >= u'a' && letter <= u'z' ? letter : QChar(u'a')) + "%");
    }
    if (!conditions.isEmpty()) statement.Sql += " WHERE " + conditions.join(" AND ");
    statement.Sql += " ORDER BY ENGLISH;";
    return statement;
}

int PageCount(long RowCount) {
    if (RowCount <= 0) return 0;
    return int(std::min<long>(MaxPages, (RowCount + WordsPerPage - 1) / WordsPerPage));
}

bool ShowsPager(long RowCount) { return RowCount > WordsPerPage; }

long FirstRowOfPage(int Page) { return long(WordsPerPage) * (Page - 1); }

std::optional<QString> TranslationColumn(const QString& Code) {
    if (Code.left(3).compare("GER", Qt::CaseInsensitive) == 0) return QStringLiteral("GERMAN");
    for (const QString& column : TranslationColumns()) {
        if (column.compare(Code, Qt::CaseInsensitive) == 0) return column;
    }
    return std::nullopt;
}

Word WordOf(const platform::Recordset& Words, const QString& Column) {
    Word word;
    const platform::FieldValue translation = Words.Fields(Column);
    word.Present = translation.IsNull()
                       ? ErrorText(Words)
                       : translation.Value().toString() + "    (" + Words.Fields("TYPE").Value().toString() + ")";
    const platform::FieldValue english = Words.Fields("ENGLISH");
    word.Solution = english.IsNull() ? ErrorText(Words) : english.Value().toString();
    word.Type = Words.Fields("TYPE").ToString();
    if (!translation.IsNull() && !english.IsNull()) word.Translation = translation.ToString();
    return word;
}

bool SameTranslation(const QString& a, const QString& b) { return Alternatives(a) == Alternatives(b); }

void AcceptSharedTranslations(platform::Database& Db, const QString& Column, QList<Word>& Words) {
    if (!TranslationColumns().contains(Column)) return;
    // A translation with the same alternatives as a word's starts with one of them: the dictionary import
    // refuses a translation that starts with a blank or ";", the only text the alternatives leave out in
    // front. So the rows read are those whose translation starts with an alternative of one of the words,
    // each alternative a range of the column's index up to the last character there is (code point
    // 1114111); the rest is sorted out here.
    QStringList prefixes;
    for (const Word& word : Words) {
        if (word.Translation) prefixes += Alternatives(*word.Translation);
    }
    prefixes.removeDuplicates();
    if (prefixes.isEmpty()) return;
    const QString column = "d.\"" + Column + "\"";
    struct Entry {
        QString English, Type, Translation;
    };
    QList<Entry> entries;
    for (platform::Recordset rows = Db.OpenRecordset(
             "SELECT DISTINCT d.ID, d.ENGLISH, d.TYPE, " + column +
                 " AS Translation FROM json_each(?) AS p JOIN "
                 "Dictionary AS d ON " +
                 column + " >= p.value AND " + column +
                 " < p.value || char(1114111) "
                 "WHERE d.ENGLISH IS NOT NULL ORDER BY d.ENGLISH",
             {QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(prefixes)).toJson(QJsonDocument::Compact))});
         !rows.IsEOF(); rows.MoveNext()) {
        entries.append(
            {rows.Fields("ENGLISH").ToString(), rows.Fields("TYPE").ToString(), rows.Fields("Translation").ToString()});
    }
    for (Word& word : Words) {
        if (!word.Translation) continue;
        QStringList accepted{word.Solution};
        for (const Entry& entry : entries) {
            if (entry.English != word.Solution && entry.Type == word.Type &&
                SameTranslation(entry.Translation, *word.Translation)) {
                accepted.append(entry.English);
            }
        }
        word.Solution = accepted.join(QString(kAlternativeSeparator) + u' ');
    }
}

} // namespace TranslationQuery

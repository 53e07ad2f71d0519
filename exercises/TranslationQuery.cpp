#include "exercises/TranslationQuery.h"

#include <QStringList>

#include "platform/Database.h"

namespace TranslationQuery {

namespace {

const QStringList& TranslationColumns() {
    static const QStringList columns{"GERMAN", "FRENCH", "PORTUGUES", "ITALIAN", "GREEK", "SPANISH"};
    return columns;
}

QString ErrorText(const platform::Recordset& Words) {
    return "Error TransEx " + Words.Fields("ID").Value().toString();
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
    return word;
}

} // namespace TranslationQuery

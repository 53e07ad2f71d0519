/*
 * Turns the vocabulary print dialog's choices into data. A title gives the printout kind, and a
 * language gives a quoted translation column. The filters give a SELECT whose placeholders are
 * bound letter first, then types. A page limit gives a word count, and an open recordset gives the
 * word pairs handed to the printouts.
 */
#include "dictionary/VocPrintSelection.h"

#include <cstddef>
#include <optional>

#include "app/DictionaryLanguages.h"
#include "dictionary/IntegerText.h"
#include "dictionary/LearningCardsLayout.h"
#include "navigation/VocabularyPrintTitles.h"
#include "platform/Database.h"

namespace VocPrintSelection {

bool IsCardsTitle(const QString& Title) { return Title == QLatin1String(VocabularyPrintTitles::Cards); }

QString TranslationColumn(const QString& DicoLanguage) {
    const std::optional<QString> column = DictionaryLanguages::WordListColumn(DicoLanguage);
    return column ? '"' + *column + '"' : QString();
}

// With ByLetter and TypeCount 2, the conditions read WHERE ENGLISH LIKE ? ESCAPE '\' AND TYPE IN
// (?,?). Ordering by ID after ENGLISH keeps equal words in a fixed order.
QString Statement(const QString& Column, bool ByLetter, qsizetype TypeCount) {
    QStringList conditions;
    if (ByLetter) conditions.append(QStringLiteral("ENGLISH LIKE ? ESCAPE '\\'"));
    if (TypeCount > 0) {
        QStringList marks;
        for (qsizetype i = 0; i < TypeCount; ++i) marks.append(QStringLiteral("?"));
        conditions.append("TYPE IN (" + marks.join(u',') + u')');
    }
    return QStringLiteral("SELECT ID,ENGLISH,TYPE,") + Column + QStringLiteral(" AS Translation FROM Dictionary ") +
           (conditions.isEmpty() ? QString() : "WHERE " + conditions.join(QStringLiteral(" AND "))) +
           QStringLiteral(" ORDER BY ENGLISH, ID;");
}

short PagesValue(const QString& Text) { return IntegerText::ToInteger16(Text, QStringLiteral("frmVocPrint")); }

long WordsToPass(long Rows, bool Cards, int MaxPages) {
    if (!Cards) return Rows;
    const long per = LearningCardsLayout::kCardsPerPage;
    // This rounds up: with per cards a page, 2 × per + 1 words need 3 pages.
    const long needed = Rows / per + (Rows % per ? 1 : 0);
    if (needed <= MaxPages) return Rows;
    return MaxPages > 0 ? long(MaxPages) * per : 0;
}

mdlPrint::PrintWordList BuildList(platform::Recordset& Rows, long Count, const QString& ColumnName) {
    mdlPrint::PrintWordList list;
    // MoveFirst starts from the first row wherever the cursor stood. A recordset shorter than
    // Count gives fewer pairs, because the loop also stops at EOF.
    if (Count <= 0 || Rows.RecordCount() == 0) return list;
    list.reserve(std::size_t(Count));
    Rows.MoveFirst();
    for (long i = 0; i < Count && !Rows.IsEOF(); ++i, Rows.MoveNext()) {
        const QString id = Rows.Fields("ID").ToString();
        const platform::FieldValue english = Rows.Fields("ENGLISH");
        const platform::FieldValue translation = Rows.Fields("Translation");
        list.push_back(
            {english.IsNull() ? QStringLiteral("Error ID: ") + id : english.ToString(),
             translation.IsNull() ? QStringLiteral("Error ID: %1 (%2)").arg(id, ColumnName) : translation.ToString()});
    }
    return list;
}

} // namespace VocPrintSelection

/*
 * Looks up the questions of a catalogue exercise without opening its screen. The exercise's layout
 * names a screen, and the reader registered under that name is handed the exercise's rows from the
 * theme's table. A later registration under the same name replaces the earlier one.
 */
#include "exams/CatalogueQuestions.h"

#include <QHash>

#include "app/mdlCommon.h"
#include "app/mdlGlobalConst.h"
#include "navigation/ScreenSwitch.h"
#include "platform/DataStore.h"
#include "platform/Database.h"

namespace mdlExams {

namespace {

// A function-local static is built on first use, so readers registered during other files' static
// initialisation find the map already made.
QHash<QString, QuestionReader>& Readers() {
    static QHash<QString, QuestionReader> readers;
    return readers;
}

} // namespace

QuestionReader RegisterQuestionReader(const QString& ScreenName, QuestionReader Reader) {
    // QHash::value gives a null pointer where nothing was registered.
    const QuestionReader before = Readers().value(ScreenName);
    if (Reader) {
        Readers().insert(ScreenName, Reader);
    } else {
        Readers().remove(ScreenName);
    }
    return before;
}

QList<ExamAnswerSource::Question> CatalogueQuestions(const QString& Theme, qint32 UnitID, qint32 ExerciseID) {
    const QVariantList row = mdlCommon::GetFirstRecordValues(
        "SELECT Layout FROM Exercises WHERE Theme = ? AND UnitID = ? AND ExerciseID = ?", {Theme, UnitID, ExerciseID});
    const QString table = platform::QuotedThemeTable(Theme);
    // An unknown exercise or a theme without a table gives no questions and opens no recordset.
    if (row.isEmpty() || table.isEmpty()) return {};
    const QString layout = row.value(0).toString();
    const QuestionReader reader = Readers().value(mdlMenu::FindLayoutForm(layout, false, true));
    if (!reader) return {};
    mdlGlobalConst::EnsureDBOpen();
    platform::Recordset rows = mdlGlobalConst::gDatabase->OpenRecordset(
        "SELECT * FROM " + table + " WHERE UnitID = ? AND ExerciseID = ? ORDER BY Key", {UnitID, ExerciseID});
    return reader(rows, layout);
}

} // namespace mdlExams

#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

#include "exams/ExamAnswerSource.h"

namespace platform {
class Recordset;
}

// The questions of a catalogue exercise without a screen to show it: each exam screen reads its questions
// from its content rows (ExamQuestions), and registers that reading under its name at the start, so that a
// paper knows the questions of a part the learner never opened, and what each paper is worth.
// mdlExams keeps the name its callers know.
namespace mdlExams {

// The questions of an exercise of layout Layout, read from its content rows (positioned on the first).
using QuestionReader = QList<ExamAnswerSource::Question> (*)(platform::Recordset& Rows, const QString& Layout);

// Registers the reading of the screen ScreenName (the name the screen switch loads it by); nullptr removes
// it. The reading registered before.
QuestionReader RegisterQuestionReader(const QString& ScreenName, QuestionReader Reader);

// The questions of exercise ExerciseID of unit UnitID of Theme, as the screen of its layout reads them; none
// for an exercise the catalogue lacks or whose screen takes no part in exams. A failed read raises AppError.
QList<ExamAnswerSource::Question> CatalogueQuestions(const QString& Theme, qint32 UnitID, qint32 ExerciseID);

} // namespace mdlExams

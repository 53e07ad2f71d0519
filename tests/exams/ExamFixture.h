#pragma once

// What the exam tests stand on: a small catalogue with the exam menus, a Use of English paper of practice
// exam 1 (part 1 on the cloze screen, parts 2 and 3 on the error-correction screen, part 4 without an
// exercise of that exam, no unit for part 5; exam 2 has no part 1 and a part 2 without content rows), two answer-sheet
// screens standing in for the exam screens, and the exam state put back after each test.

#include <QAbstractItemModel>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPointer>
#include <QTableView>
#include <QTimer>

#include <functional>
#include <optional>
#include <stdexcept>

#include "exercises/ScreenTest.h"

#include "app/Forms.h"
#include "app/mdlCommon.h"
#include "app/mdlUser.h"
#include "common/mdlError.h"
#include "exams/CatalogueQuestions.h"
#include "exams/ExamLeaves.h"
#include "exams/ExamState.h"
#include "exams/PaperEnd.h"
#include "exams/UnstoredResults.h"
#include "exams/frmExamResults.h"
#include "exams/frmPaperReview.h"
#include "exercises/ExerciseScreenBase.h"
#include "navigation/ScopedNavigation.h"
#include "navigation/mdlMenuClick.h"
#include "support/FakeClock.h"
#include "support/TestEnvironment.h"

namespace examtest {

inline QString ExamContentSql() {
    return testsupport::ContentSchema() + QStringLiteral(R"sql(
INSERT INTO Menu (MenuID, Key, Caption, Submenu) VALUES
  ('3', 0, 'close this paper', 0), ('3', 1, 'practice exam 1', 1), ('3', 2, 'practice exam 2', 1),
  ('3:1', 1, 'Reading', 1), ('3:1', 2, 'Writing', 1), ('3:1', 3, 'Use of English', 1),
  ('3:1', 4, 'Listening', 1), ('3:1', 5, 'Speaking', 1),
  ('3:2', 1, 'part 1', 0), ('3:2', 2, 'part 2', 0), ('3:2', 3, 'part 3', 0), ('3:2', 4, 'part 4', 0),
  ('3:2', 5, 'part 5', 0),
  ('0:8', 1, 'all exam results', 0), ('0:8', 2, 'latest exam result', 0);
INSERT INTO Units (Theme, UnitID, Description_1, ExamPart) VALUES
  ('Use of English', 11, 'Choosing Words', 1), ('Use of English', 12, 'Spotting Errors', 2),
  ('Use of English', 13, 'Word Families', 3), ('Use of English', 14, 'Rewriting', 4);
INSERT INTO Exercises (Theme, UnitID, ExerciseID, Description_1, Description_2, Layout, ExamMode) VALUES
  ('Use of English', 11, 11, 'Exam 1 Cloze', 'Choose the right word.', 'multiCloze', 'EXAM1'),
  ('Use of English', 12, 11, 'Exam 1 Errors', 'Find the extra word.', 'errorCorrection', 'EXAM1'),
  ('Use of English', 13, 11, 'Exam 1 Families', 'Form the right word.', 'errorCorrection', 'EXAM1'),
  ('Use of English', 12, 12, 'Exam 2 Errors', 'Nothing to find yet.', 'errorCorrection', 'EXAM2'),
  ('Use of English', 14, 12, 'Exam 2 Rewriting', 'Say it another way.', 'errorCorrection', 'EXAM2');
INSERT INTO DemoExercises (Theme, UnitID, ExerciseID, Description_1, Description_2, Layout, ExamMode)
  SELECT Theme, UnitID, ExerciseID, Description_1, Description_2, Layout, ExamMode FROM Exercises;
INSERT INTO "Use of English" (UnitID, ExerciseID, Key, Solution) VALUES
  (11, 11, 1, '2'), (11, 11, 2, '1'), (11, 11, 3, '3'), (11, 11, 4, '2'),
  (12, 11, 1, 'the'), (12, 11, 2, 'been'), (12, 11, 3, 'very'),
  (13, 11, 1, 'happiness'), (13, 11, 2, 'careless'),
  (14, 12, 1, 'unless');
)sql");
}

// An exam-capable screen: one typed answer per content row; question k is row k, row 0 the example.
class AnswerSheet : public ExerciseScreenBase {
public:
    explicit AnswerSheet(const char* name) : ExerciseScreenBase({name, "ID: uoe.", false}) {}

    QList<QLineEdit*> boxes;
    // While set, the answers cannot be read back from the screen.
    bool refuseAnswers = false;

    void Type(int k, const QString& text) { boxes.at(k)->setText(text); }
    QStringList Answers() const {
        QStringList texts;
        for (const QLineEdit* box : boxes) texts << box->text();
        return texts;
    }

protected:
    void FillInDetails(platform::Recordset& Rows) override {
        qDeleteAll(boxes);
        boxes.clear();
        for (int k = 0; !Rows.IsEOF(); Rows.MoveNext(), ++k) {
            auto* box = new QLineEdit(this);
            box->setGeometry(InArea(QRect(40, 150 + 26 * k, 200, 22)));
            box->show();
            boxes << box;
        }
    }
    QList<Question> ExamQuestions(platform::Recordset& Rows) const override { return ReadQuestions(Rows, {}); }

public:
    // The questions of the rows as the sheet reads them, with or without the sheet: registered as the reading
    // of the screens it stands in for.
    static QList<Question> ReadQuestions(platform::Recordset& Rows, const QString&) {
        QList<Question> questions;
        for (int k = 0; !Rows.IsEOF(); Rows.MoveNext(), ++k) {
            questions.append({k,
                              Rows.Fields("Solution").ToString(),
                              k == 0,
                              clsQuestion::AnswerKind::Text,
                              {},
                              "Question " + QString::number(k),
                              {},
                              {}});
        }
        return questions;
    }

protected:
    QList<ExamSlot> ExamSlots() override {
        QList<ExamSlot> list;
        for (int k = 0; k < boxes.size(); ++k) {
            QLineEdit* box = boxes[k];
            const auto answer = [this, box] {
                if (refuseAnswers) mdlCommon::RaiseError("AnswerSheet", "The answers cannot be read");
                return box->text();
            };
            list.append({k, answer, [box](const QString& answer) { box->setText(answer); }});
        }
        return list;
    }
};

struct ClozeSheet : AnswerSheet {
    ClozeSheet() : AnswerSheet("frmMultiCloze") {}
};
struct ErrorSheet : AnswerSheet {
    ErrorSheet() : AnswerSheet("frmErrorCorrection") {}
};

// Runs act on a dialog of the kind Dialog once it is shown modally; a dialog act leaves open fails the test.
template <class Dialog>
void WhenShown(QObject* context, std::function<void(Dialog&)> act, int attempts = 100) {
    QTimer::singleShot(0, context, [context, act = std::move(act), attempts]() mutable {
        QPointer<Dialog> shown = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        if (!shown) {
            if (attempts > 0) WhenShown<Dialog>(context, std::move(act), attempts - 1);
            return;
        }
        act(*shown);
        if (shown && shown->isVisible()) {
            ADD_FAILURE() << "the dialog " << shown->objectName().toStdString() << " was left open";
            shown->reject();
        }
    });
}

// Runs act on the results list once it is shown modally; a list act leaves open fails the test.
inline void WhenListShown(QObject* context, std::function<void(frmExamResults&)> act) {
    WhenShown<frmExamResults>(context, std::move(act));
}

inline QStringList LinesOf(const frmExamResults& list) {
    QStringList lines;
    const QAbstractItemModel* table = list.Lines()->model();
    for (int row = 0; row < table->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < table->columnCount(); ++column) {
            cells << table->index(row, column).data().toString();
        }
        lines << cells.join(" | ");
    }
    return lines;
}

// A fault of the program reported while a paper runs, answered with the report's Exit, which ends the
// process after the end the program sets up for it (the running paper stored): for a death test's child.
inline void ExitFromAnErrorReport(platform::ScopedDialogSeams& seams) {
    mdlError::SetBeforeExit([] { mdlExams::EndPaperAtExit(mdlExams::EndWindow::MayShow); });
    seams.AnswerErrorReport(platform::ErrorReportChoice::Exit);
    try {
        throw std::runtime_error("broken");
    } catch (...) {
        mdlError::ReportError("tmrClear_Timer", "");
    }
}

// The exam menu's leaves registered while it lives, and the run of a paper cleared when it goes: whatever
// a test left running, and any note of a result it gave up, is gone before a later test starts.
class ScopedExamLeaves {
public:
    ScopedExamLeaves()
        : paperLeaf_(mdlMenu::RegisterLeafHandler(mdlMenu::LeafKind::ExamPaper, {})),
          resultsLeaf_(mdlMenu::RegisterLeafHandler(mdlMenu::LeafKind::ExamResults, {})) {
        mdlExams::RegisterExamLeaves();
    }
    ~ScopedExamLeaves() {
        mdlMenu::RegisterLeafHandler(mdlMenu::LeafKind::ExamPaper, paperLeaf_);
        mdlMenu::RegisterLeafHandler(mdlMenu::LeafKind::ExamResults, resultsLeaf_);
        mdlExams::gExamState = ExamState{};
        mdlExams::gPaperRun.paper.reset();
        mdlExams::gPaperRun.result = ExamResult{};
        mdlExams::gPaperRun.keptNowhere.clear();
        for (const QString& folder : UnstoredResults::Folders(mdlExams::gPaperRun.learnersFile())) {
            QDir(folder).removeRecursively();
        }
    }
    ScopedExamLeaves(const ScopedExamLeaves&) = delete;
    ScopedExamLeaves& operator=(const ScopedExamLeaves&) = delete;

private:
    mdlMenu::LeafHandler paperLeaf_;
    mdlMenu::LeafHandler resultsLeaf_;
};

class ExamTest : public exertest::ScreenTest {
protected:
    explicit ExamTest(const QString& contentSql = ExamContentSql()) : ScreenTest(contentSql) {
        screens.Register("frmMultiCloze", ExerciseScreenBase::Factory<ClozeSheet>());
        screens.Register("frmErrorCorrection", ExerciseScreenBase::Factory<ErrorSheet>());
        for (const char* screen : kSheetScreens) mdlExams::RegisterQuestionReader(screen, AnswerSheet::ReadQuestions);
        fx.Db().Execute("INSERT INTO Users (Username, Password, FirstName, LastName) VALUES (?, ?, ?, ?)",
                        {"anna", "none", "Anna", "Berg"});
        mdlGlobalConst::gCurrentUser = "anna";
    }
    ~ExamTest() override {
        windows.Clear();
        for (const char* screen : kSheetScreens) mdlExams::RegisterQuestionReader(screen, nullptr);
    }
    static constexpr const char* kSheetScreens[] = {"frmMultiCloze", "frmErrorCorrection"};

    // The screen in front, as the answer sheet it is (nullptr for any other).
    static AnswerSheet* Front() { return dynamic_cast<AnswerSheet*>(Forms::Front()); }

    // The main screen in front, as the learner sees it before a paper.
    static ExerciseScreen* MainScreen() { return dynamic_cast<ExerciseScreen*>(mdlMenu::ReturnToMainScreen(nullptr)); }

    // Adds result as a row of the signed-in account's, with the account's full name, as the papers' ends stored it;
    // result.ID names it.
    void SaveResult(ExamResult& result) const {
        const auto points = [](const std::optional<qint32>& p) { return p ? QVariant(*p) : QVariant(); };
        result.ID = fx.Db()
                        .OpenRecordset("INSERT INTO ExamResults (Account, Username, ExamNr, ExamDate, Paper1Result, "
                                       "IsPaper2Done, Paper3Result, Paper4Result, IsPaper5Done) VALUES (?, ?, ?, ?, "
                                       "?, ?, ?, ?, ?) RETURNING ID",
                                       {mdlGlobalConst::gCurrentUser,
                                        mdlUser::GetUserFullName(fx.Db(), mdlGlobalConst::gCurrentUser), result.ExamNr,
                                        result.ExamDate.isNull() ? QVariant() : result.ExamDate.toString(Qt::ISODate),
                                        points(result.Paper1Result), result.IsPaper2Done, points(result.Paper3Result),
                                        points(result.Paper4Result), result.IsPaper5Done})
                        .Fields("ID")
                        .ToInt();
    }

    // The rows of the learners' results, as "ExamNr|Paper1|Paper3|Paper4|dated" per row.
    QStringList StoredRows() const {
        platform::Recordset rows = fx.Db().OpenRecordset("SELECT * FROM ExamResults ORDER BY ID");
        QStringList texts;
        for (; !rows.IsEOF(); rows.MoveNext()) {
            texts << QStringList{rows.Fields("Username").ToString(),
                                 rows.Fields("ExamNr").ToString(),
                                 rows.Fields("Paper1Result").ToString(),
                                 rows.Fields("Paper3Result").ToString(),
                                 rows.Fields("Paper4Result").ToString(),
                                 rows.Fields("ExamDate").IsNull() ? "open" : "dated"}
                         .join("|");
        }
        return texts;
    }

    testsupport::FakeClock clock;
    testsupport::ScopedClock useClock{clock};
    navtest::ScopedScreens screens;

private:
    ScopedExamLeaves leaves_;
};

} // namespace examtest

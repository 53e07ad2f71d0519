// The results list's lines: read a page at a time by key from the newest back, each result once and in
// order whatever the page size, and what a line says; the list read further as the learner scrolls up.
#include "exams/ExamResultsModel.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDateTime>
#include <QScrollBar>
#include <QTableView>

#include <memory>
#include <optional>
#include <vector>

#include "app/mdlGlobalConst.h"
#include "exams/frmExamResults.h"
#include "platform/DataFault.h"
#include "support/HeldFile.h"
#include "support/ProgramFixture.h"
#include "support/ScopedDialogSeams.h"
#include "support/TableRows.h"

namespace {

// Anna's results (IDs 1, 3, 5, 6, 8) among another account's and one that belongs to no account. Result 5
// repeats result 3 to the letter and result 6 shares result 1's date, so equal lines meet at page bounds;
// result 3 was stored under the account in other letters.
const char* const kResults = R"sql(
INSERT INTO Users (Username, Password) VALUES ('anna', 'none'), ('bob', 'none');
INSERT INTO ExamResults (ID, Account, ExamNr, ExamDate, Paper1Result, Paper3Result, Paper4Result) VALUES
  (1, 'anna', 1, '2024-03-01T11:05:00', 14, 7, 0),
  (2, 'bob', 1, NULL, 9, NULL, NULL),
  (3, 'ANNA', 2, NULL, NULL, 3, NULL),
  (4, NULL, 9, NULL, 1, 1, 1),
  (5, 'anna', 2, NULL, NULL, 3, NULL),
  (6, 'anna', 3, '2024-03-01T11:05:00', 0, 0, 0),
  (7, 'bob', 2, NULL, NULL, NULL, 5),
  (8, 'anna', 4, NULL, 30, NULL, NULL);
)sql";

const QStringList kAnnasLines{"Exam 1 | 14 | 7 | 0 | 2024-03-01 11:05", "Exam 2 | - | 3 | - | not yet",
                              "Exam 2 | - | 3 | - | not yet", "Exam 3 | 0 | 0 | 0 | 2024-03-01 11:05",
                              "Exam 4 | 30 | - | - | not yet"};

class ExamResultsPages : public ::testing::Test {
protected:
    ExamResultsPages() { fx.Db().ExecuteScript(kResults); }

    testsupport::ProgramFixture fx{testsupport::ContentSchema()};
};

QStringList LinesOf(const QAbstractItemModel& model) {
    QStringList lines;
    for (int row = 0; row < model.rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < model.columnCount(); ++column) {
            cells << model.index(row, column).data().toString();
        }
        lines << cells.join(" | ");
    }
    return lines;
}

TEST_F(ExamResultsPages, PagesReadFromTheNewestBackGiveEachResultOnceInOrder) {
    struct Case {
        QString account;
        ExamResultsModel::Reach reach;
        int pageLines;
        int shownAtOpen;       // the newest lines, read at once
        std::vector<int> read; // lines each further read adds, until none remain
    };
    using Reach = ExamResultsModel::Reach;
    const Case cases[] = {
        {"anna", Reach::All, 32, 5, {}},          {"anna", Reach::All, 5, 5, {}},
        {"anna", Reach::All, 4, 4, {1}},          {"anna", Reach::All, 2, 2, {2, 1}},
        {"anna", Reach::All, 1, 1, {1, 1, 1, 1}}, {"ANNA", Reach::All, 3, 3, {2}},
        {"anna", Reach::Latest, 32, 1, {}},       {"carl", Reach::All, 32, 0, {}},
        {"carl", Reach::Latest, 32, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testsupport::RowName(cases, c));
        ExamResultsModel model(fx.Db(), c.account, c.reach, c.pageLines);
        const QStringList wanted = c.account == "carl"        ? QStringList()
                                   : c.reach == Reach::Latest ? QStringList{kAnnasLines.last()}
                                                              : kAnnasLines;
        EXPECT_EQ(LinesOf(model), wanted.mid(wanted.size() - c.shownAtOpen));
        // One read more than wanted at most, so that a list that never ends fails here, not by the clock.
        std::vector<int> read;
        while (model.HasOlder() && read.size() <= c.read.size()) read.push_back(model.ReadOlder());
        EXPECT_EQ(read, c.read);
        EXPECT_EQ(model.ReadOlder(), 0);
        EXPECT_EQ(LinesOf(model), wanted);
    }
}

// Results stored or removed between two reads: the next page goes on from the oldest line read, so no line
// is shown twice or skipped, and a page that finds nothing more ends the list.
TEST_F(ExamResultsPages, APageGoesOnFromTheOldestLineReadWhateverChangedMeanwhile) {
    ExamResultsModel model(fx.Db(), "anna", ExamResultsModel::Reach::All, 2);
    fx.Db().Execute("INSERT INTO ExamResults (Account, ExamNr, Paper1Result) VALUES ('anna', 5, 12)");
    fx.Db().Execute("DELETE FROM ExamResults WHERE ID = 5");
    EXPECT_EQ(model.ReadOlder(), 2);
    EXPECT_EQ(LinesOf(model), kAnnasLines.mid(0, 2) + kAnnasLines.mid(3));
    EXPECT_FALSE(model.HasOlder());

    ExamResultsModel emptied(fx.Db(), "anna", ExamResultsModel::Reach::All, 2);
    fx.Db().Execute("DELETE FROM ExamResults WHERE ID < 8");
    EXPECT_TRUE(emptied.HasOlder());
    EXPECT_EQ(emptied.ReadOlder(), 0);
    EXPECT_FALSE(emptied.HasOlder());
    EXPECT_EQ(LinesOf(emptied), QStringList({kAnnasLines.last(), "Exam 5 | 12 | - | - | not yet"}));
}

TEST(ExamResultsLine, SaysTheExamThePointsOfTheScoredPapersAndTheCompletionDate) {
    struct Case {
        qint32 examNr;
        std::optional<qint32> paper1, paper3, paper4;
        QDateTime completed;
        QStringList line;
    };
    const QDateTime date(QDate(2024, 12, 31), QTime(23, 59, 59));
    const Case cases[] = {
        {1, 14, 7, 0, date, {"Exam 1", "14", "7", "0", "2024-12-31 23:59"}},
        {12, {}, {}, {}, {}, {"Exam 12", "-", "-", "-", "not yet"}},
        {3, 0, {}, 40, {}, {"Exam 3", "0", "-", "40", "not yet"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testsupport::RowName(cases, c));
        ExamResult result;
        result.ExamNr = c.examNr;
        result.Paper1Result = c.paper1;
        result.Paper3Result = c.paper3;
        result.Paper4Result = c.paper4;
        result.ExamDate = c.completed;
        EXPECT_EQ(ExamResultsModel::LineOf(result), c.line);
    }
}

// A hundred results of exams 1 to 100, and the list of them shown.
class ExamResultsListScrolling : public ::testing::Test {
protected:
    ExamResultsListScrolling() {
        fx.Db().Execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 100) "
                        "INSERT INTO ExamResults (Account, ExamNr) SELECT 'anna', i FROM n");
        list = std::make_unique<frmExamResults>(
            nullptr, "Anna Berg", std::make_unique<ExamResultsModel>(fx.Db(), "anna", ExamResultsModel::Reach::All));
        list->show();
        QApplication::processEvents();
    }

    QString LineAt(int row) const { return list->Results()->index(row, 0).data().toString(); }
    QString TopLine() const { return LineAt(list->Lines()->rowAt(0)); }
    QString BottomLine() const { return LineAt(list->Lines()->rowAt(list->Lines()->viewport()->height() - 1)); }
    QScrollBar& Bar() const { return *list->Lines()->verticalScrollBar(); }

    testsupport::ProgramFixture fx{testsupport::ContentSchema()};
    platform::ScopedDialogSeams seams;
    std::unique_ptr<frmExamResults> list;
};

TEST_F(ExamResultsListScrolling, OpensAtTheNewestAndReadsOlderLinesAsItIsScrolledUpKeepingTheLinesInView) {
    EXPECT_EQ(BottomLine().toStdString(), "Exam 100");
    EXPECT_EQ(list->Results()->rowCount(), ExamResultsModel::kPageLines);
    Bar().setValue(Bar().value() - 3);
    EXPECT_EQ(list->Results()->rowCount(), ExamResultsModel::kPageLines) << "a screenful still lies above";
    Bar().setSliderDown(true);
    Bar().setValue(0);
    EXPECT_EQ(list->Results()->rowCount(), ExamResultsModel::kPageLines) << "the handle is still held";
    Bar().setSliderDown(false);
    EXPECT_EQ(TopLine().toStdString(), "Exam 69");
    EXPECT_EQ(list->Results()->rowCount(), 2 * ExamResultsModel::kPageLines);

    const QStringList wantedTops{"Exam 37", "Exam 5"};
    QStringList tops;
    while (list->Results()->HasOlder() && tops.size() <= wantedTops.size()) {
        const QString top = LineAt(0);
        Bar().setValue(0);
        EXPECT_EQ(TopLine().toStdString(), top.toStdString());
        tops << top;
    }
    EXPECT_EQ(tops, wantedTops);
    Bar().setValue(0);
    EXPECT_EQ(TopLine().toStdString(), "Exam 1");
    EXPECT_EQ(list->Results()->rowCount(), 100);
    for (int row = 0; row < 100; ++row) EXPECT_EQ(LineAt(row), "Exam " + QString::number(row + 1));
}

TEST_F(ExamResultsListScrolling, AFileHeldByAnotherProgramWhileScrollingIsToldAndTheNextScrollReadsOn) {
    // The test does not wait for the other program as the program would.
    fx.Db().OpenRecordset("PRAGMA busy_timeout = 0");
    testsupport::HeldFile hold(mdlGlobalConst::LearnersDatabasePath());
    Bar().setValue(0);
    EXPECT_EQ(list->Results()->rowCount(), ExamResultsModel::kPageLines);
    ASSERT_EQ(seams.MessageBoxes().size(), 1u);
    EXPECT_EQ(seams.MessageBoxes()[0].message,
              platform::LearnersFileMessage(platform::DataFault::InUse, mdlGlobalConst::LearnersDatabasePath()));

    hold.Release();
    Bar().setValue(1);
    EXPECT_EQ(list->Results()->rowCount(), 2 * ExamResultsModel::kPageLines);
    EXPECT_EQ(seams.MessageBoxes().size(), 1u);
    EXPECT_TRUE(seams.ErrorReports().isEmpty());
}

} // namespace

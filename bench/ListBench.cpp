// The long lists a learner opens, in-process on the offscreen platform: "all exam results" over a learners'
// file whose account holds 10, 13, 10,000 and 100,000 results, from the read of the results to the list
// drawn (the dialog made and shown, its pending events and paints done); the read alone; and, in the same
// run, the list as it was made before it was read by pages. A plain dialog with a label, shown the same
// way, is the floor beside them. Each opening is timed alone for the median and the slowest tenth.
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QTableWidget>
#include <benchmark/benchmark.h>

#include <memory>
#include <utility>
#include <vector>

#include "OffscreenApplication.h"
#include "Samples.h"
#include "app/mdlGlobalConst.h"
#include "exams/ExamResultsModel.h"
#include "exams/frmExamResults.h"
#include "exams/mdlExams.h"
#include "platform/Database.h"
#include "support/ScopedDialogSeams.h"

namespace {

void EnsureApplication() { bench::EnsureOffscreenApplication("tvlistbench"); }

// A fresh learners' file in which the current account holds Results results, every third exam complete;
// another account holds as many again, so that the list reads its account's rows among others.
void MakeLearnersFile(qint64 Results) {
    mdlGlobalConst::CloseDB();
    QFile::remove(mdlGlobalConst::LearnersDatabasePath());
    mdlGlobalConst::EnsureDBOpen();
    mdlGlobalConst::gDatabase->Execute("INSERT INTO Users (Username, Password) VALUES (?, ?)", {"other", "none"});
    mdlGlobalConst::gDatabase->Execute(
        "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 2 * ? - 1) "
        "INSERT INTO ExamResults (Username, Account, ExamNr, ExamDate, Paper1Result, Paper3Result, Paper4Result) "
        "SELECT '', CASE WHEN i % 2 THEN 'other' ELSE ? END, i / 2 + 1, "
        "CASE WHEN i % 3 = 0 THEN '2024-03-01T11:05:00' END, i % 40, i % 30, CASE WHEN i % 3 = 0 THEN i % 20 END "
        "FROM n",
        {Results, mdlGlobalConst::gCurrentUser});
}

// Counts the paints of one widget, so that the benchmark can tell that the list it timed was drawn.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* watched) { watched->installEventFilter(this); }
    int Paints() const { return paints_; }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints_;
        return false;
    }

private:
    int paints_ = 0;
};

// Shows the window and runs the events until Drawn has been painted.
bool ShowUntilDrawn(QWidget& window, QWidget& drawn) {
    const PaintCounter paints(&drawn);
    window.show();
    for (int round = 0; round < 100 && paints.Paints() == 0; ++round) QCoreApplication::processEvents();
    return paints.Paints() > 0;
}

void BM_BareDialog(benchmark::State& state) {
    EnsureApplication();
    bench::Samples samples;
    for (auto _ : state) {
        std::unique_ptr<QDialog> dialog;
        bool drawn = false;
        samples.Time([&] {
            dialog = std::make_unique<QDialog>();
            auto* label = new QLabel("Exam results", dialog.get());
            dialog->resize(560, 400);
            drawn = ShowUntilDrawn(*dialog, *label);
        });
        if (!drawn) state.SkipWithError("the dialog was not drawn");
    }
    samples.Report(state);
}
BENCHMARK(BM_BareDialog)->Unit(benchmark::kMillisecond);

void BM_AllExamResults(benchmark::State& state) {
    EnsureApplication();
    const platform::ScopedDialogSeams seams;
    MakeLearnersFile(state.range(0));
    bench::Samples samples;
    for (auto _ : state) {
        std::unique_ptr<frmExamResults> list;
        bool drawn = false;
        samples.Time([&] {
            auto results = std::make_unique<ExamResultsModel>(*mdlGlobalConst::gDatabase, mdlGlobalConst::gCurrentUser,
                                                              ExamResultsModel::Reach::All);
            list = std::make_unique<frmExamResults>(nullptr, QStringLiteral("Anna Berg"), std::move(results));
            drawn = ShowUntilDrawn(*list, *list->Lines()->viewport());
        });
        if (!drawn) state.SkipWithError("the list was not drawn");
    }
    samples.Report(state);
}
BENCHMARK(BM_AllExamResults)->Arg(10)->Arg(13)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The page the list opens with, read and made into lines, without the dialog.
void BM_ResultsRead(benchmark::State& state) {
    EnsureApplication();
    MakeLearnersFile(state.range(0));
    bench::Samples samples;
    for (auto _ : state) {
        samples.Time([&] {
            const ExamResultsModel results(*mdlGlobalConst::gDatabase, mdlGlobalConst::gCurrentUser,
                                           ExamResultsModel::Reach::All);
            benchmark::DoNotOptimize(results.rowCount());
        });
    }
    samples.Report(state);
}
BENCHMARK(BM_ResultsRead)->Arg(10)->Arg(13)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// Before, for comparison in the same run: the list as it was made until the results were read by pages,
// every result read at once and a table widget filled item by item, in a dialog of the list's size.
void BM_AllExamResultsFilledTable(benchmark::State& state) {
    EnsureApplication();
    MakeLearnersFile(state.range(0));
    bench::Samples samples;
    for (auto _ : state) {
        std::unique_ptr<QDialog> dialog;
        bool drawn = false;
        samples.Time([&] {
            const QList<ExamResult> rows =
                mdlExams::ReadExamResults(mdlExams::LearnersConnection(), mdlGlobalConst::gCurrentUser);
            dialog = std::make_unique<QDialog>();
            auto* table = new QTableWidget(dialog.get());
            const QStringList headings = ExamResultsModel::Headings();
            table->setColumnCount(int(headings.size()));
            table->setRowCount(int(rows.size()));
            table->setHorizontalHeaderLabels(headings);
            for (int row = 0; row < rows.size(); ++row) {
                const QStringList cells = ExamResultsModel::LineOf(rows[row]);
                for (int column = 0; column < cells.size(); ++column) {
                    auto* item = new QTableWidgetItem(cells[column]);
                    item->setTextAlignment(column == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
                    table->setItem(row, column, item);
                }
            }
            table->setGeometry(20, 64, 520, 290);
            table->scrollToBottom();
            dialog->resize(560, 400);
            drawn = ShowUntilDrawn(*dialog, *table->viewport());
        });
        if (!drawn) state.SkipWithError("the table was not drawn");
    }
    samples.Report(state);
}
BENCHMARK(BM_AllExamResultsFilledTable)->Arg(10)->Arg(13)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

// The dictionary browser as the learner meets it, in-process on the offscreen platform: each action the
// browser's whole work (the word list read, the seven rows and the details shown) over made-up dictionaries
// of 10,000, 100,000 and 1,000,000 headwords, so that growth shows. Each action is timed alone; the median
// and the slowest tenth are reported beside Google Benchmark's mean, and a table at the end sets the medians
// of the three sizes side by side. The dictionaries are made at the first run into the build tree and kept
// while the content database and the way they are made stay the same (the 1,000,000 takes a minute).
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>

#include <unistd.h>

#include "Samples.h"
#include "app/mdlGlobalConst.h"
#include "controls/UcGanzesc.h"
#include "dictionary/frmDictionary.h"
#include "navigation/mdlMenuHide.h"
#include "platform/AppError.h"
#include "platform/Database.h"
#include "support/ScopedDialogSeams.h"

namespace {

QString ContentPath() { return QStringLiteral(TOLVANE_PROGRAM_DIR) + "/db/tvdb.sqlite"; }

// Headword i is four letters counting up from its last, then i: "baaa1", "caaa2", ... "cbaa28".
const char* const kGenerator =
    "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
    "INSERT INTO Dictionary (ID, ENGLISH, TYPE, WDESC, Example, RecKey, GERMAN) "
    "SELECT i, char(97 + i % 26, 97 + (i / 26) % 26, 97 + (i / 676) % 26, 97 + (i / 17576) % 26) || i, 'noun', "
    "'a definition', 'an example', 'key' || i, 'ein Wort' FROM n;";

bool IsCurrent(const QString& path, const QString& generator) {
    const QFileInfo made(path);
    if (!made.exists() || made.lastModified() < QFileInfo(ContentPath()).lastModified()) return false;
    try {
        auto db = platform::Database::Open(path, platform::Database::Mode::ReadOnly);
        return db->OpenRecordset("SELECT Statement FROM BenchGenerator").Fields(0).ToString() == generator;
    } catch (const platform::AppError&) {
        return false;
    }
}

// The content database with a dictionary of Headwords made-up entries.
QString GeneratedContent(int headwords) {
    const QString path = QStringLiteral(TOLVANE_BENCH_DATA_DIR) + QString("/dictionary-%1.sqlite").arg(headwords);
    const QString generator = QString::fromLatin1(kGenerator).arg(headwords);
    if (IsCurrent(path, generator)) return path;
    std::fprintf(stderr, "Making a dictionary of %d headwords in %s\n", headwords, qPrintable(path));
    QDir().mkpath(QFileInfo(path).absolutePath());
    const QString building = path + ".building";
    QFile::remove(building);
    if (!QFile::copy(ContentPath(), building)) qFatal("Cannot copy %s", qPrintable(ContentPath()));
    QFile(building).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    {
        auto db = platform::Database::Open(building, platform::Database::Mode::ReadWrite);
        db->ExecuteScript("DELETE FROM Dictionary;" + generator +
                          "INSERT INTO DictionaryTrigrams (DictionaryTrigrams) VALUES ('optimize');"
                          "CREATE TABLE BenchGenerator (Statement TEXT);");
        db->Execute("INSERT INTO BenchGenerator VALUES (?)", {generator});
    }
    QFile::remove(path);
    if (!QFile::rename(building, path)) qFatal("Cannot move %s into place", qPrintable(building));
    return path;
}

// A private program folder with the content file (the bundled one, or a made-up dictionary of Headwords)
// and a learners' file in a private data folder, the offscreen platform and no message box that waits.
class Program {
public:
    explicit Program(int headwords) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("XDG_DATA_HOME", dir_.filePath("data").toUtf8());
        qputenv("XDG_CONFIG_HOME", dir_.filePath("config").toUtf8());
        static int argc = 1;
        static char name[] = "tvdictbench";
        static char* argv[] = {name, nullptr};
        if (!QApplication::instance()) new QApplication(argc, argv);
        QDir().mkpath(dir_.filePath("db"));
        if (headwords > 0) {
            QFile::link(GeneratedContent(headwords), dir_.filePath("db/tvdb.sqlite"));
        } else {
            QFile::copy(ContentPath(), dir_.filePath("db/tvdb.sqlite"));
        }
        mdlGlobalConst::CloseDB();
        mdlGlobalConst::SetAppPathForTesting(dir_.path());
        mdlGlobalConst::gDicoLanguage = "GERMAN";
        mdlMenuHide::InitScreenMetrics(1024, 768);
        mdlGlobalConst::EnsureDBOpen();
    }
    ~Program() {
        mdlGlobalConst::CloseDB();
        mdlGlobalConst::SetAppPathForTesting({});
    }

    // A loaded browser.
    std::unique_ptr<frmDictionary> Browser() {
        auto screen = std::make_unique<frmDictionary>();
        screen->Load();
        return screen;
    }

private:
    QTemporaryDir dir_;
    platform::ScopedDialogSeams seams_;
};

// The dictionaries measured, the first argument of every benchmark but the bundled one.
const std::vector<int64_t> kHeadwords{10000, 100000, 1000000};

int Headwords(const benchmark::State& state) { return int(state.range(0)); }

void Sizes(benchmark::internal::Benchmark* b) { b->ArgsProduct({kHeadwords})->Unit(benchmark::kMicrosecond); }

void BM_Open(benchmark::State& state) {
    Program program(Headwords(state));
    bench::Samples samples;
    for (auto _ : state) {
        std::unique_ptr<frmDictionary> screen;
        samples.Time([&] { screen = program.Browser(); });
        benchmark::DoNotOptimize(screen->UcDico()->Wort(0));
    }
    samples.Report(state);
}
BENCHMARK(BM_Open)->Apply(Sizes);

// The bundled dictionary, as the program opens it.
void BM_OpenBundled(benchmark::State& state) {
    Program program(0);
    for (auto _ : state) benchmark::DoNotOptimize(program.Browser());
}
BENCHMARK(BM_OpenBundled)->Unit(benchmark::kMillisecond);

// One keystroke of a search typed letter by letter: "b" lists a 26th of the dictionary, "brid" a handful
// (none of 10,000).
void BM_Keystroke(benchmark::State& state) {
    Program program(Headwords(state));
    auto screen = program.Browser();
    const QString typed = QStringLiteral("brid").left(int(state.range(1)));
    state.SetLabel(typed.toStdString());
    bench::Samples samples;
    for (auto _ : state) samples.Time([&] { screen->Search(typed); });
    samples.Report(state);
}
BENCHMARK(BM_Keystroke)->ArgsProduct({kHeadwords, {1, 2, 3, 4}})->Unit(benchmark::kMicrosecond);

// A click on each letter in turn, "a" to "z".
void BM_LetterClick(benchmark::State& state) {
    Program program(Headwords(state));
    auto screen = program.Browser();
    bench::Samples samples;
    long i = 0;
    for (auto _ : state) samples.Time([&] { screen->JumpToLetter(QString(QChar(u'a' + int(i++ % 26)))); });
    samples.Report(state);
}
BENCHMARK(BM_LetterClick)->Apply(Sizes);

// Ten steps down and ten up, again and again, in the whole list from the letter m, or in the list of a
// search with a wildcard in front.
void BM_ArrowStep(benchmark::State& state) {
    Program program(Headwords(state));
    auto screen = program.Browser();
    if (state.range(1) == 0) {
        screen->JumpToLetter("m");
        state.SetLabel("from the letter m");
    } else {
        screen->Search("*ing");
        state.SetLabel("in the list of *ing");
    }
    bench::Samples samples;
    long i = 0;
    for (auto _ : state) samples.Time([&] { screen->ScrollStep(i++ % 20 >= 10, false); });
    samples.Report(state);
}
BENCHMARK(BM_ArrowStep)->ArgsProduct({kHeadwords, {0, 1}})->Unit(benchmark::kMicrosecond);

// A search with a wildcard in front: "ing" is rare among the made-up headwords (about one in 9,000), "100"
// is common (about one in 300).
void BM_WildcardSearch(benchmark::State& state) {
    Program program(Headwords(state));
    auto screen = program.Browser();
    const QString typed = state.range(1) == 0 ? QStringLiteral("*ing") : QStringLiteral("*100");
    state.SetLabel(typed.toStdString());
    bench::Samples samples;
    for (auto _ : state) samples.Time([&] { screen->Search(typed); });
    samples.Report(state);
}
BENCHMARK(BM_WildcardSearch)->ArgsProduct({kHeadwords, {0, 1}})->Unit(benchmark::kMicrosecond);

// A text that no headword begins with: the browser says so and lists every word again.
void BM_SearchWithoutResult(benchmark::State& state) {
    Program program(Headwords(state));
    auto screen = program.Browser();
    bench::Samples samples;
    for (auto _ : state) samples.Time([&] { screen->Search("zzzzz"); });
    samples.Report(state);
}
BENCHMARK(BM_SearchWithoutResult)->Apply(Sizes);

// The console output, then the medians of each action side by side over the three sizes.
class GrowthReporter : public benchmark::ConsoleReporter {
public:
    GrowthReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const auto median = run.counters.find("median_ms");
            if (run.error_occurred || median == run.counters.end()) continue;
            const std::string action = run.run_name.function_name.substr(3) +
                                       (run.report_label.empty() ? std::string() : " (" + run.report_label + ")");
            const int64_t headwords = std::stoll(run.run_name.args);
            if (medians_.find(action) == medians_.end()) order_.push_back(action);
            medians_[action][headwords] = median->second.value;
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        QFile load("/proc/loadavg");
        const QByteArray loadavg = load.open(QIODevice::ReadOnly) ? load.readAll().trimmed() : QByteArray("?");
        std::printf("\nMedian ms of one action (load average at the end: %s)\n", loadavg.constData());
        std::printf("%-40s", "action");
        for (int64_t headwords : kHeadwords) std::printf(" %10lld", static_cast<long long>(headwords));
        std::printf(" %10s\n", "growth");
        for (const std::string& action : order_) {
            auto& m = medians_[action];
            std::printf("%-40s", action.c_str());
            for (int64_t headwords : kHeadwords) std::printf(" %10.3f", m[headwords]);
            const double first = m[kHeadwords.front()];
            std::printf(" %9.1fx\n", first > 0 ? m[kHeadwords.back()] / first : 0.0);
        }
    }

private:
    std::vector<std::string> order_;
    std::map<std::string, std::map<int64_t, double>> medians_;
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    GrowthReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

// The dictionary browser as the learner meets it: opening it once the data is loaded (the bundled
// dictionary), and a search typed letter by letter over 100,000 headwords, each keystroke running the
// browser's whole search: the bound pattern, the word list read, the seven rows and the details shown.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

#include "app/mdlGlobalConst.h"
#include "dictionary/frmDictionary.h"
#include "navigation/mdlMenuHide.h"
#include "platform/Database.h"
#include "platform/DialogSeams.h"

namespace {

QString ContentPath() { return QStringLiteral(TOLVANE_PROGRAM_DIR) + "/db/tvdb.sqlite"; }

// A private program folder with a copy of the content file (and the learners' file in a private data folder),
// the offscreen platform and no message box that waits.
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
        QFile::copy(ContentPath(), dir_.filePath("db/tvdb.sqlite"));
        if (headwords > 0) {
            auto db = platform::Database::Open(dir_.filePath("db/tvdb.sqlite"), platform::Database::Mode::ReadWrite);
            db->ExecuteScript(
                QString("DELETE FROM Dictionary;"
                        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                        "INSERT INTO Dictionary (ID, ENGLISH, TYPE, WDESC, Example, RecKey, GERMAN) "
                        "SELECT i, char(97 + i % 26, 97 + (i / 26) % 26, 97 + (i / 676) % 26, 97 + (i / 17576) % 26) "
                        "|| i, 'noun', 'a definition', 'an example', 'key' || i, 'ein Wort' FROM n;")
                    .arg(headwords));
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

private:
    QTemporaryDir dir_;
    platform::ScopedDialogSeams seams_;
};

void BM_DictionaryBrowserOpen(benchmark::State& state) {
    Program program(0);
    for (auto _ : state) {
        auto screen = std::make_unique<frmDictionary>();
        screen->Load();
        benchmark::DoNotOptimize(screen->RowCount());
    }
}
BENCHMARK(BM_DictionaryBrowserOpen)->Unit(benchmark::kMillisecond);

// The typed text grows by one letter a keystroke; every prefix names made-up headwords.
void BM_DictionaryBrowserSearchAsYouType(benchmark::State& state) {
    Program program(100000);
    auto screen = std::make_unique<frmDictionary>();
    screen->Load();
    const QStringList keystrokes{"b", "br", "bri", "brid"};
    for (auto _ : state) {
        for (const QString& typed : keystrokes) {
            screen->Search(typed);
            benchmark::DoNotOptimize(screen->RowCount());
        }
    }
    state.SetItemsProcessed(state.iterations() * keystrokes.size());
}
BENCHMARK(BM_DictionaryBrowserSearchAsYouType)->Unit(benchmark::kMicrosecond);

// One keystroke: the first letter alone lists a 26th of the dictionary, the longest prefix a handful.
void BM_DictionaryBrowserOneKeystroke(benchmark::State& state) {
    Program program(100000);
    auto screen = std::make_unique<frmDictionary>();
    screen->Load();
    const QString typed = QString("brid").left(int(state.range(0)));
    for (auto _ : state) {
        screen->Search(typed);
        benchmark::DoNotOptimize(screen->RowCount());
    }
    state.SetLabel(QString("%1 words").arg(screen->RowCount()).toStdString());
}
BENCHMARK(BM_DictionaryBrowserOneKeystroke)->DenseRange(1, 4)->Unit(benchmark::kMicrosecond);

// The letter z and an arrow step there: the window read from the far end of the whole list.
void BM_DictionaryBrowserLastLetterAndStep(benchmark::State& state) {
    Program program(100000);
    auto screen = std::make_unique<frmDictionary>();
    screen->Load();
    for (auto _ : state) {
        screen->JumpToLetter("z");
        screen->ScrollStep(false, false);
        benchmark::DoNotOptimize(screen->WindowStart());
    }
}
BENCHMARK(BM_DictionaryBrowserLastLetterAndStep)->Unit(benchmark::kMillisecond);

// A text that no headword begins with: the browser says so and lists every word again.
void BM_DictionaryBrowserSearchWithoutResult(benchmark::State& state) {
    Program program(100000);
    auto screen = std::make_unique<frmDictionary>();
    screen->Load();
    for (auto _ : state) {
        screen->Search("zzzz");
        benchmark::DoNotOptimize(screen->RowCount());
    }
}
BENCHMARK(BM_DictionaryBrowserSearchWithoutResult)->Unit(benchmark::kMillisecond);

} // namespace

// Database costs on the paths the budgets name: opening the data at start (an empty learners' file, an
// older one brought up to date, and a large one of today's layout, with the checks it could be given), reading one
// menu, the dictionary's search as you type over 100,000 headwords, and a page of the translation exercise.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "LearnersFiles.h"
#include "exercises/TranslationQuery.h"
#include "platform/DataStore.h"
#include "platform/Database.h"

namespace {

QString contentPath() { return QStringLiteral(TOLVANE_PROGRAM_DIR) + "/db/tvdb.sqlite"; }

void BM_OpenDataStore(benchmark::State& state) {
    QTemporaryDir dir;
    for (auto _ : state) {
        auto db = platform::OpenDataStore(contentPath(), dir.filePath("learners.sqlite"));
        benchmark::DoNotOptimize(db);
    }
}
BENCHMARK(BM_OpenDataStore)->Unit(benchmark::kMillisecond);

// A learners' file written before results had an account, with state.range(0) accounts and state.range(1)
// results, opened as at start: the results are given to their accounts then. The older file is the
// program's own file without the account column (and the index and trigger that read it), its layout not
// numbered, as such files were written. Every tenth full name belongs to two accounts, a twentieth of the
// results name no account, and the names differ from the accounts' in letter case and blanks, so every way
// the upgrade decides is taken.
void BM_OpenOlderLearnersFile(benchmark::State& state) {
    QTemporaryDir dir;
    const QString older = dir.filePath("older.sqlite");
    platform::OpenDataStore(contentPath(), older);
    {
        auto db = platform::Database::Open(older, platform::Database::Mode::ReadWrite);
        db->ExecuteScript(QString(R"sql(
PRAGMA user_version = 0;
DROP INDEX ExamResultsByAccount;
DROP TRIGGER ResultsGoWithTheirAccount;
ALTER TABLE ExamResults DROP COLUMN Account;
WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1 - 1)
INSERT INTO Users (Username, Password, FirstName, LastName)
  SELECT 'user' || i, 'none', ' First' || (i - (i % 10 = 1)), 'Last' || (i - (i % 10 = 1)) || ' ' FROM n;
WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %2 - 1)
INSERT INTO ExamResults (Username, ExamNr, Paper1Result)
  SELECT CASE WHEN i % 20 = 7 THEN 'Nobody' ELSE 'first' || (i % %1) || ' LAST' || (i % %1) END, 1, 10 FROM n;
)sql")
                              .arg(state.range(0))
                              .arg(state.range(1)));
    }
    const QString learners = dir.filePath("learners.sqlite");
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(learners);
        QFile::copy(older, learners);
        state.ResumeTiming();
        auto db = platform::OpenDataStore(contentPath(), learners);
        benchmark::DoNotOptimize(db);
    }
}
BENCHMARK(BM_OpenOlderLearnersFile)->Args({1000, 10000})->Args({10000, 100000})->Unit(benchmark::kMillisecond);

// The checks a start could make of a learners' file of state.range(0) accounts and state.range(1) results
// before it writes to it, each on a connection of its own to a file the system has cached: quick_check (every
// page read once, indexes not compared with their tables) and integrity_check (every index compared with
// its table entry by entry), which the start makes.
void BM_CheckLearnersFile(benchmark::State& state, const char* check) {
    QTemporaryDir dir;
    const QString learners = dir.filePath("learners.sqlite");
    MakeLearnersFile(contentPath(), learners, state.range(0), state.range(1));
    for (auto _ : state) {
        auto db = platform::Database::Open(learners, platform::Database::Mode::ReadWrite);
        benchmark::DoNotOptimize(db->OpenRecordset(check).RecordCount());
    }
}
BENCHMARK_CAPTURE(BM_CheckLearnersFile, quick_check, "PRAGMA quick_check(1)")
    ->Args({10000, 100000})
    ->Args({100000, 1000000})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CheckLearnersFile, integrity_check, "PRAGMA integrity_check")
    ->Args({10000, 100000})
    ->Args({100000, 1000000})
    ->Unit(benchmark::kMillisecond);

// The same file prepared as at start, all of it: the full check, the one transaction that writes (the
// reserved account put back, the layout numbered), its commit, and the file attached to the content file's
// connection.
void BM_OpenLargeLearnersFile(benchmark::State& state) {
    QTemporaryDir dir;
    const QString learners = dir.filePath("learners.sqlite");
    MakeLearnersFile(contentPath(), learners, state.range(0), state.range(1));
    for (auto _ : state) {
        auto db = platform::OpenDataStore(contentPath(), learners);
        benchmark::DoNotOptimize(db);
    }
}
BENCHMARK(BM_OpenLargeLearnersFile)
    ->Args({1000, 10000})
    ->Args({10000, 100000})
    ->Args({100000, 1000000})
    ->Unit(benchmark::kMillisecond);

void BM_ReadOneMenu(benchmark::State& state) {
    auto db = platform::Database::Open(contentPath(), platform::Database::Mode::ReadOnly);
    for (auto _ : state) {
        auto rs = db->OpenRecordset("SELECT * FROM Menu WHERE MenuID = ? ORDER BY Key", {"0"});
        benchmark::DoNotOptimize(rs.RecordCount());
    }
}
BENCHMARK(BM_ReadOneMenu)->Unit(benchmark::kMicrosecond);

// A dictionary of 100,000 made-up headwords with the content schema's index, searched by growing prefixes
// as a learner types them; the budget is 1 ms per keystroke.
void BM_DictionaryPrefixSearch(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath("dictionary.sqlite");
    {
        auto db = platform::Database::Open(path, platform::Database::Mode::ReadWriteCreate);
        QString script = "CREATE TABLE Dictionary (ID INTEGER PRIMARY KEY, ENGLISH TEXT COLLATE NOCASE, TYPE TEXT);"
                         "CREATE INDEX DictionaryByEnglish ON Dictionary (ENGLISH);"
                         "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 100000) "
                         "INSERT INTO Dictionary (ENGLISH, TYPE) "
                         "SELECT char(97 + i % 26, 97 + (i / 26) % 26, 97 + (i / 676) % 26, 97 + (i / 17576) % 26) "
                         "|| i, 'noun' FROM n;";
        db->ExecuteScript(script);
    }
    auto db = platform::Database::Open(path, platform::Database::Mode::ReadOnly);
    const QStringList keystrokes{"b", "br", "bri", "brig"};
    for (auto _ : state) {
        for (const QString& typed : keystrokes) {
            auto rs = db->OpenRecordset(
                "SELECT ID, ENGLISH FROM Dictionary WHERE ENGLISH LIKE ? ORDER BY ENGLISH LIMIT 50", {typed + "%"});
            benchmark::DoNotOptimize(rs.RecordCount());
        }
    }
    state.SetItemsProcessed(state.iterations() * keystrokes.size());
}
BENCHMARK(BM_DictionaryPrefixSearch)->Unit(benchmark::kMicrosecond);

// The content file with 100,000 made-up headwords, every two sharing their German translation, and a page
// of ten of them, each answered with the other headword of its pair: each answer is looked up.
void BM_TranslationPage(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath("content.sqlite");
    QFile::copy(contentPath(), path);
    QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    {
        auto db = platform::Database::Open(path, platform::Database::Mode::ReadWrite);
        db->ExecuteScript("DELETE FROM Dictionary;"
                          "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 100000) "
                          "INSERT INTO Dictionary (ID, ENGLISH, TYPE, GERMAN) "
                          "SELECT i, 'word' || i, 'noun', 'Wort ' || (i / 2) || '; Begriff ' || (i / 2) FROM n;");
    }
    auto db = platform::Database::Open(path, platform::Database::Mode::ReadOnly);
    QList<TranslationQuery::Word> page;
    for (int i = 50000; i < 50000 + TranslationQuery::WordsPerPage; ++i) {
        const QString translation = QString("Wort %1; Begriff %1").arg(i / 2);
        page.append({translation + "    (noun)", "word" + QString::number(i), "noun", translation});
    }
    for (auto _ : state) {
        for (int i = 0; i < page.size(); ++i) {
            const int other = (50000 + i) ^ 1;
            benchmark::DoNotOptimize(
                TranslationQuery::AcceptsAnswer(*db, "GERMAN", page.at(i), "word" + QString::number(other)));
        }
    }
}
BENCHMARK(BM_TranslationPage)->Unit(benchmark::kMicrosecond);

} // namespace

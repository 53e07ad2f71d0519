// Learners' files with bytes changed, as a bad disk, a copy cut short or another program may leave them,
// opened as the start opens them: bytes anywhere, bytes of the header of a row and of the file's header.
// Whatever the change, a refused file is byte for byte as it was with nothing beside it, and an accepted file
// is whole afterwards with every account name it let be read before (through its table or through its index)
// found by its name.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <sqlite3.h>
#include <vector>

#include "platform/AppError.h"
#include "platform/DataFault.h"
#include "platform/DataStore.h"
#include "platform/LeafCells.h"
#include "platform/OlderLearnersFiles.h"
#include "support/FixtureDatabase.h"
#include "support/TestEnvironment.h"

using platform::AppError;
using platform::Database;
using platform::DataFault;

namespace {

QByteArray ReadWhole(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteWhole(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size());
}

// Accounts and results beyond the few of each layout's own statements, so that the tables and their
// indexes reach over several pages.
const char* const kMoreAccounts = R"sql(
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 60)
INSERT INTO Users (Username, Password, FirstName, LastName)
  SELECT printf('learner%02d', i), 'none', 'Learner', printf('Number %d', i) FROM n;
)sql";
const char* const kMoreResults = R"sql(
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 120)
INSERT INTO ExamResults (Username, ExamNr, Paper1Result) SELECT printf('Learner Number %d', i % 60), 1, i FROM n;
)sql";

struct Seed {
    const char* name;
    QByteArray bytes;
};

// A seed file of every layout: 1 and 2 unnumbered, as files were written before layouts were numbered, 1
// to 3 numbered, and today's as the program writes it.
std::vector<Seed> Seeds(const QString& content) {
    using namespace olderlearners;
    const QString folder = testsupport::MakeTempDir("seeds");
    const struct {
        const char* name;
        QString sql;
        int numbered;
    } older[] = {
        {"layout 1, unnumbered", QString(kLayout1) + kMoreAccounts + kMoreResults, 0},
        {"layout 1", QString(kLayout1) + kMoreAccounts + kMoreResults, 1},
        {"layout 2, unnumbered", QString(kLayout2) + kMoreAccounts + kMoreResults, 0},
        {"layout 2", QString(kLayout2) + kMoreAccounts + kMoreResults, 2},
        {"layout 3", QString(kLayout2) + kLayout3Rule + kMoreAccounts + kMoreResults, 3},
        {"layout 4", QString(kLayout2) + kLayout3Rule + kLayout4Index + kMoreAccounts + kMoreResults, 4},
    };
    std::vector<Seed> seeds;
    for (const auto& o : older) {
        const QString path = folder + "/" + QString::number(seeds.size()) + ".sqlite";
        WriteLearnersFile(path, o.sql, o.numbered);
        seeds.push_back({o.name, ReadWhole(path)});
    }
    const QString today = folder + "/today/learners.sqlite";
    platform::OpenDataStore(content, today)
        ->ExecuteScript(QString(kMoreAccounts) + QString(kMoreResults)
                                                     .replace("Paper1Result)", "Paper1Result, Account)")
                                                     .replace(", i FROM", ", i, printf('learner%02d', i % 60) FROM"));
    seeds.push_back({"today's layout", ReadWhole(today)});
    return seeds;
}

// Every account name the file at path lets be read before the program opens it, through the accounts' table
// or through the index of their names, as its bytes: a changed byte may have left a name no valid text, or
// left it in the index alone. The file is read as it lies, never changed; a read that fails ends there.
QList<QByteArray> NamesReadable(const QString& path) {
    QList<QByteArray> names;
    sqlite3* db = nullptr;
    const QByteArray uri = "file:" + QFile::encodeName(path) + "?immutable=1";
    if (sqlite3_open_v2(uri.constData(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) == SQLITE_OK) {
        for (const char* sql : {"SELECT Username FROM Users NOT INDEXED",
                                "SELECT Username FROM Users INDEXED BY sqlite_autoindex_Users_1 ORDER BY Username"}) {
            sqlite3_stmt* read = nullptr;
            if (sqlite3_prepare_v2(db, sql, -1, &read, nullptr) == SQLITE_OK) {
                while (sqlite3_step(read) == SQLITE_ROW) {
                    if (sqlite3_column_type(read, 0) != SQLITE_TEXT) continue;
                    const QByteArray name(static_cast<const char*>(sqlite3_column_blob(read, 0)),
                                          sqlite3_column_bytes(read, 0));
                    if (!names.contains(name)) names << name;
                }
            }
            sqlite3_finalize(read);
        }
    }
    sqlite3_close(db);
    return names;
}

// Opens the data with the learners' file at learners holding bytes, as the start opens it: a refused file is
// told as damaged, newer, in write-ahead mode or of a later engine (its header's format versions changed) and
// is byte for byte as it was; an accepted one passes the engine's full check,
// and every account name readable in it before is found by the program's search by name afterwards. Nothing
// is left beside it either way. True when the file was accepted.
bool ExpectRefusedAsItWasOrWholeWithEveryName(const QString& content, const QString& learners,
                                              const QByteArray& bytes) {
    WriteWhole(learners, bytes);
    const QList<QByteArray> names = NamesReadable(learners);
    bool accepted = false;
    try {
        auto db = platform::OpenDataStore(content, learners);
        accepted = true;
        EXPECT_EQ(db->OpenRecordset("PRAGMA learners.integrity_check").Fields(0).ToString(), "ok");
        for (const QByteArray& name : names) {
            // The name's bytes go to the search as the file holds them, as text.
            EXPECT_EQ(db->OpenRecordset("SELECT count(*) FROM Users WHERE Username = CAST(? AS TEXT)", {name})
                          .Fields(0)
                          .ToInt(),
                      1)
                << "the account " << name.toHex().toStdString();
        }
    } catch (const AppError& e) {
        const DataFault fault = platform::FaultOf(e);
        EXPECT_TRUE(fault == DataFault::Damaged || fault == DataFault::Newer || fault == DataFault::WriteAhead ||
                    fault == DataFault::LaterEngine)
            << e.Description().toStdString();
        EXPECT_EQ(e.Description(), platform::LearnersFileMessage(fault, learners));
        EXPECT_EQ(ReadWhole(learners), bytes);
    }
    EXPECT_EQ(QDir(QFileInfo(learners).absolutePath()).entryList(QDir::Files | QDir::Hidden),
              QStringList{"learners.sqlite"});
    return accepted;
}

// The file a test opens, in memory where the system offers it: an accepted file is synced to disk at every
// opening.
struct MutatedFile {
    QString content = testsupport::MakeFixtureFile("CREATE TABLE Menu (ID INTEGER PRIMARY KEY);", "content");
    QTemporaryDir memory{QStringLiteral("/dev/shm/tolvane-mutated-XXXXXX")};
    QString learners = (memory.isValid() ? memory.path() : testsupport::MakeTempDir("mutated")) + "/learners.sqlite";
};

// A change of a seed file: what it changes, said for a failure's trace, and the file's bytes after it.
struct Mutation {
    QString changes;
    QByteArray bytes;
};

// The cells of every row of the learners' tables in the seed file of bytes.
std::vector<leafcells::Cell> RowCells(const QByteArray& bytes) {
    const QString path = testsupport::MakeTempDir("cells") + "/seed.sqlite";
    WriteWhole(path, bytes);
    std::vector<leafcells::Cell> cells = leafcells::TableCells(path, "Users");
    for (const leafcells::Cell& result : leafcells::TableCells(path, "ExamResults")) cells.push_back(result);
    return cells;
}

// Changes byte at of bytes to to, noting it.
void Change(Mutation& m, qsizetype at, quint8 to) {
    m.bytes[at] = char(to);
    m.changes += QString(" %1=%2").arg(at).arg(to);
}

// The ways a file is changed, each from a fixed seed, so that a failure names a file that can be made again:
// each gives the files it makes of a seed file.
struct Generator {
    const char* name;
    int filesPerSeed;
    std::function<Mutation(const QByteArray& seed, const std::vector<leafcells::Cell>& rows, std::mt19937& random)>
        make;
};

const Generator kGenerators[] = {
    // One to four bytes, each anywhere in the file: in its header, its schema, its tables or their indexes.
    {"bytes anywhere", 500,
     [](const QByteArray& seed, const std::vector<leafcells::Cell>&, std::mt19937& random) {
         Mutation m{{}, seed};
         const int count = std::uniform_int_distribution<int>(1, 4)(random);
         for (int c = 0; c < count; ++c) {
             Change(m, std::uniform_int_distribution<qsizetype>(0, seed.size() - 1)(random),
                    quint8(std::uniform_int_distribution<int>(0, 255)(random)));
         }
         return m;
     }},
    // One byte of what heads a row of the accounts or the results: its payload's length, its rowid, its
    // record header's length or the type of one of its values.
    {"a row's header", 300,
     [](const QByteArray& seed, const std::vector<leafcells::Cell>& rows, std::mt19937& random) {
         Mutation m{{}, seed};
         const leafcells::Cell& row = rows[std::uniform_int_distribution<std::size_t>(0, rows.size() - 1)(random)];
         Change(m, std::uniform_int_distribution<qsizetype>(row.start, row.values - 1)(random),
                quint8(std::uniform_int_distribution<int>(0, 255)(random)));
         return m;
     }},
    // One byte of the file's header: its page size, format versions, counters, encoding, layout number.
    {"the file's header", 100,
     [](const QByteArray& seed, const std::vector<leafcells::Cell>&, std::mt19937& random) {
         Mutation m{{}, seed};
         Change(m, std::uniform_int_distribution<qsizetype>(0, 99)(random),
                quint8(std::uniform_int_distribution<int>(0, 255)(random)));
         return m;
     }},
};

TEST(LearnersFileMutation, ARefusedFileIsAsItWasAndAnAcceptedOneIsWholeWithEveryName) {
    const MutatedFile file;
    std::mt19937 random(20261215);
    int refused = 0;
    int accepted = 0;
    for (const Seed& seed : Seeds(file.content)) {
        const std::vector<leafcells::Cell> rows = RowCells(seed.bytes);
        ASSERT_FALSE(rows.empty()) << seed.name;
        for (const Generator& generator : kGenerators) {
            for (int f = 0; f < generator.filesPerSeed; ++f) {
                const Mutation m = generator.make(seed.bytes, rows, random);
                SCOPED_TRACE(QString("%1, %2, file %3, bytes changed:%4")
                                 .arg(seed.name, generator.name)
                                 .arg(f)
                                 .arg(m.changes)
                                 .toStdString());
                ++(ExpectRefusedAsItWasOrWholeWithEveryName(file.content, file.learners, m.bytes) ? accepted : refused);
                if (::testing::Test::HasFailure()) return;
            }
        }
    }
    // Both ways were taken, or the changes tell nothing.
    EXPECT_GT(refused, 0);
    EXPECT_GT(accepted, 0);
}

// An account's row whose record header says it is 0 bytes long instead of 6 reads as holding nothing; the
// engine's full check finds only that the index of names holds a row the table no longer names, and the
// index is the one place left that holds the account's name: the file is refused as it was.
TEST(LearnersFileMutation, AnAccountRowWhoseHeaderSaysItIsEmptyIsRefused) {
    const MutatedFile file;
    for (const Seed& seed : Seeds(file.content)) {
        SCOPED_TRACE(seed.name);
        Mutation m{{}, seed.bytes};
        const std::vector<leafcells::Cell> rows = RowCells(seed.bytes);
        ASSERT_FALSE(rows.empty());
        // The accounts' rows come first; the seeds' last accounts lie on a page of their own.
        const leafcells::Cell& account = rows.front();
        ASSERT_EQ(seed.bytes.at(account.recordHeader), 6);
        Change(m, account.recordHeader, 0);
        EXPECT_FALSE(ExpectRefusedAsItWasOrWholeWithEveryName(file.content, file.learners, m.bytes));
    }
}

} // namespace

// Learners' files with bytes changed at random places, as a bad disk, a copy cut short or another program
// may leave them, opened as the start opens them. Whatever the change, a refused file is byte for byte as
// it was with nothing beside it, and an accepted file is whole afterwards with every account found by its
// name. The changes come from a fixed seed, so that a failure names a file that can be made again.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <random>

#include "platform/AppError.h"
#include "platform/DataFault.h"
#include "platform/DataStore.h"
#include "platform/OlderLearnersFiles.h"
#include "support/FixtureDatabase.h"
#include "support/TestEnvironment.h"

using platform::AppError;
using platform::Database;
using platform::DataFault;

namespace {

// Files of each seed layout with changed bytes.
constexpr int kFilesPerSeed = 500;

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

// Every account of the file open on db, read from its table, is found by its name. The name goes from
// the table to the search inside the statement: a changed byte may have left it no valid text.
void ExpectEveryAccountFoundByName(Database& db) {
    for (auto rows = db.OpenRecordset("SELECT rowid FROM learners.Users NOT INDEXED"); !rows.IsEOF(); rows.MoveNext()) {
        const long long row = rows.Fields(0).ToLongLong();
        EXPECT_EQ(db.OpenRecordset("SELECT count(*) FROM Users WHERE Username = "
                                   "(SELECT Username FROM learners.Users NOT INDEXED WHERE rowid = ?)",
                                   {row})
                      .Fields(0)
                      .ToInt(),
                  1)
            << "the account in row " << row;
    }
}

TEST(LearnersFileMutation, ARefusedFileIsAsItWasAndAnAcceptedOneIsWhole) {
    const QString content = testsupport::MakeFixtureFile("CREATE TABLE Menu (ID INTEGER PRIMARY KEY);", "content");
    // In memory where the system offers it: an accepted file is synced to disk at every opening.
    const QTemporaryDir memory(QStringLiteral("/dev/shm/tolvane-mutated-XXXXXX"));
    const QString folder = memory.isValid() ? memory.path() : testsupport::MakeTempDir("mutated");
    const QString learners = folder + "/learners.sqlite";
    std::mt19937 random(20261215);
    int refused = 0;
    int accepted = 0;
    for (const Seed& seed : Seeds(content)) {
        for (int file = 0; file < kFilesPerSeed; ++file) {
            // One to four bytes changed, each anywhere in the file: in its header, its schema, its tables or
            // their indexes.
            QByteArray bytes = seed.bytes;
            QStringList changes;
            const int count = std::uniform_int_distribution<int>(1, 4)(random);
            for (int c = 0; c < count; ++c) {
                const qsizetype at = std::uniform_int_distribution<qsizetype>(0, bytes.size() - 1)(random);
                const char to = char(std::uniform_int_distribution<int>(0, 255)(random));
                bytes[at] = to;
                changes << QString("%1=%2").arg(at).arg(quint8(to));
            }
            SCOPED_TRACE(QString("%1, file %2, bytes changed: %3")
                             .arg(seed.name)
                             .arg(file)
                             .arg(changes.join(' '))
                             .toStdString());
            WriteWhole(learners, bytes);
            try {
                auto db = platform::OpenDataStore(content, learners);
                ++accepted;
                EXPECT_EQ(db->OpenRecordset("PRAGMA learners.integrity_check").Fields(0).ToString(), "ok");
                ExpectEveryAccountFoundByName(*db);
            } catch (const AppError& e) {
                ++refused;
                const DataFault fault = platform::FaultOf(e);
                EXPECT_TRUE(fault == DataFault::Damaged || fault == DataFault::Newer) << e.Description().toStdString();
                EXPECT_EQ(e.Description(), platform::LearnersFileMessage(fault, learners));
                EXPECT_EQ(ReadWhole(learners), bytes);
            }
            EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"learners.sqlite"});
            if (::testing::Test::HasFailure()) return;
        }
    }
    // Both ways were taken, or the changes tell nothing.
    EXPECT_GT(refused, 0);
    EXPECT_GT(accepted, 0);
}

} // namespace

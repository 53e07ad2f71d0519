#include "platform/DataStore.h"

#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSet>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <iterator>
#include <optional>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/AppError.h"
#include "platform/ChangeRights.h"
#include "platform/DataFault.h"
#include "platform/LearnersSchema.h"
#include "platform/OwnFiles.h"
#include "platform/PrivateFiles.h"
#include "platform/RealPath.h"
#include "platform/TempFile.h"
#include "platform/Themes.h"

namespace platform {

namespace {

QString ContentFileUnusable(const QString& contentPath, const QString& why) {
    return ContentFileMessage(DataFault::Damaged, contentPath) + why;
}

// The layout of the learners' file, kept in the file as its user_version. 1: accounts, and exam results
// under the learner's full name. 2: each result belongs to an account. 3: an account's results go when it
// is deleted, and nothing else clears them. 4: an index holds each account's results in ID order, as the
// results list reads them a page at a time. 5: a scored paper's answers are kept with its points. A file made before
// layouts were numbered says 0 and is told by its tables (unversionedLayout).
constexpr int kLearnersLayout = 5;

// Files of layout 1 hold each result under the learner's full name alone (first name, a blank and the last
// name when there is one, each trimmed). A result goes to the one account of that full name; a name several
// accounts share, or none, tells no owner, so the row is kept but shown to no account. The full names are
// gathered once, each with its account and the number of accounts that have it, keyed as
// ExamResults.Username compares (NOCASE), so that each result looks its name up instead of going through
// every account. (The "WHERE true" lets the engine read the ON CONFLICT clause as the insert's, not as part
// of a join.)
const char* const kResultAccountsUpgrade = R"sql(
ALTER TABLE ExamResults ADD COLUMN Account TEXT COLLATE NOCASE;
CREATE TEMP TABLE AccountOfFullName (FullName TEXT PRIMARY KEY COLLATE NOCASE, Account TEXT, Accounts INTEGER)
  WITHOUT ROWID;
INSERT INTO AccountOfFullName (FullName, Account, Accounts)
  SELECT trim(coalesce(FirstName, '')) || coalesce(' ' || trim(LastName), ''), Username, 1 FROM Users WHERE true
  ON CONFLICT (FullName) DO UPDATE SET Accounts = Accounts + 1;
UPDATE ExamResults SET Account = Owner.Account FROM AccountOfFullName AS Owner
  WHERE ExamResults.Username = Owner.FullName AND Owner.Accounts = 1;
DROP TABLE temp.AccountOfFullName;
)sql";

// Files of layout 2 may hold the rule of an earlier version that cleared the results of a name when a new
// account took it, and may lack the rule that takes a deleted account's results with it.
const char* const kResultsGoWithTheirAccountUpgrade = R"sql(
DROP TRIGGER IF EXISTS NewAccountsStartWithoutResults;
CREATE TRIGGER IF NOT EXISTS ResultsGoWithTheirAccount AFTER DELETE ON Users
BEGIN
  DELETE FROM ExamResults WHERE Account = old.Username;
END;
)sql";

// Files of layout 3 read an account's results by going through all of them.
const char* const kResultsByAccountIndex = "CREATE INDEX IF NOT EXISTS ExamResultsByAccount ON ExamResults (Account);";

// Files of layout 4 keep a paper's points alone; the results they hold keep no answers (Null).
const char* const kPaperAnswersUpgrade = R"sql(
ALTER TABLE ExamResults ADD COLUMN Paper1Answers TEXT;
ALTER TABLE ExamResults ADD COLUMN Paper3Answers TEXT;
ALTER TABLE ExamResults ADD COLUMN Paper4Answers TEXT;
)sql";

// The steps that bring a file up to kLearnersLayout, in order: the step at index i brings layout i + 1 to
// i + 2. A file takes every step it needs in one transaction (prepareLearnersSchema).
const char* const kLayoutUpgrades[] = {kResultAccountsUpgrade, kResultsGoWithTheirAccountUpgrade,
                                       kResultsByAccountIndex, kPaperAnswersUpgrade};
static_assert(std::size(kLayoutUpgrades) == kLearnersLayout - 1);

// Today's schema: it makes a new file whole; in a file of today's layout it only puts back the reserved
// account.
QString todaysSchema() { return QString::fromUtf8(kLearnersSchemaSql) + kResultsByAccountIndex; }

// Statements that name every column of today's tables and read no row: they fail on a file whose tables lack
// a column the program reads or writes. Made once from today's schema, built in memory. The names go
// unquoted: the engine reads a quoted name that no column has as text.
const QString& todaysColumnsNamed() {
    static const QString statements = [] {
        QString named;
        sqlite3* today = nullptr;
        const QByteArray schema = todaysSchema().toUtf8();
        sqlite3_stmt* columns = nullptr;
        if (sqlite3_open(":memory:", &today) == SQLITE_OK &&
            sqlite3_exec(today, schema.constData(), nullptr, nullptr, nullptr) == SQLITE_OK &&
            sqlite3_prepare_v2(today,
                               "SELECT 'SELECT ' || group_concat(c.name, ', ') || ' FROM ' || t.name || ' LIMIT 0;' "
                               "FROM sqlite_master AS t, pragma_table_info(t.name) AS c "
                               "WHERE t.type = 'table' GROUP BY t.name",
                               -1, &columns, nullptr) == SQLITE_OK) {
            while (sqlite3_step(columns) == SQLITE_ROW) {
                named += QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(columns, 0))) + '\n';
            }
        }
        sqlite3_finalize(columns);
        sqlite3_close(today);
        return named;
    }();
    return statements;
}

// Runs the statements of sql and numbers the file's layout as layout, in one transaction: a statement that
// fails leaves the file as it was.
void applyLayout(Database& db, const QString& sql, int layout) {
    db.ExecuteScript(sql + "\n;PRAGMA user_version = " + QString::number(layout) + ";");
}

// A new learners' file as its bytes: today's schema built in memory.
QByteArray newLearnersFile() {
    sqlite3* built = nullptr;
    const QByteArray schema =
        (todaysSchema() + "\n;PRAGMA user_version = " + QString::number(kLearnersLayout) + ";").toUtf8();
    auto close = qScopeGuard([&] { sqlite3_close(built); });
    sqlite3_int64 size = 0;
    unsigned char* image = nullptr;
    int rc = sqlite3_open(":memory:", &built);
    if (rc == SQLITE_OK) rc = sqlite3_exec(built, schema.constData(), nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) image = sqlite3_serialize(built, "main", &size, 0);
    if (!image) {
        throw AppError(Err::DatabaseEngine, "DataStore", "Could not build a new learner data file.", 0,
                       rc == SQLITE_OK ? SQLITE_NOMEM : rc);
    }
    QByteArray bytes(reinterpret_cast<const char*>(image), qsizetype(size));
    sqlite3_free(image);
    return bytes;
}

// A first start writes the learners' file whole without a name beside it, syncs it once and then gives it its
// name in one step that never replaces a file. A start killed part way leaves nothing, so the next start
// builds the file again, instead of finding a half-written one; and the new file costs one sync instead of the
// four of a journalled commit. False when the file was not put in place (the file could not be made, or the
// name was taken meanwhile): the caller then creates it the journalled way. A build that fails (a full disk)
// raises AppError and leaves nothing behind, so that the next start builds the file whole.
bool buildLearnersFile(const QString& learnersPath) {
    // What a first start of an earlier version, killed part way, left under a temporary name is of no use:
    // nothing else reads it. Only what the program can tell is such a leftover of its own goes.
    const QFileInfo learners(learnersPath);
    const QString leftoverPrefix = learners.fileName() + QStringLiteral(".new-");
    for (const QString& leftover : OwnEntriesIn(OwnFile::LearnersBuild, learners.absolutePath())) {
        if (QFileInfo(leftover).fileName().startsWith(leftoverPrefix)) RemoveOwn(OwnFile::LearnersBuild, leftover);
    }
    const QByteArray bytes = newLearnersFile();
    std::optional<TempFile> built;
    try {
        built.emplace(TempFile::Unnamed(learners.absolutePath()));
    } catch (const AppError&) {
        return false;
    }
    try {
        built->Write(bytes);
        built->Sync();
    } catch (const AppError& e) {
        throw AppError(Err::PathFileAccess, "DataStore", "Could not write '" + learnersPath + "' to the disk.",
                       e.LastSystemError());
    }
    return built->Name(OwnFile::LearnersFile, learnersPath).Done();
}

// Refuses what stands at the learners' file's name when it is no file of this account's (FaultAtTheName): the
// engine would wait for ever on a pipe, and the program never writes another account's file. A file of
// another account's is named where it lies.
void refuseWhatStandsAtTheName(const QString& learnersPath) {
    switch (FaultAtTheName(learnersPath)) {
    case DataFault::Folder:
        throw AppError(Err::PathFileAccess, "DataStore", "'" + learnersPath + "' is a folder.", EISDIR);
    case DataFault::NotAFile:
        throw AppError(Err::LearnersFileNotAFile, "DataStore", "'" + learnersPath + "' is not a file.");
    case DataFault::OthersFile: {
        const QString real = RealPath(learnersPath);
        throw AppError(Err::LearnersFileOfAnotherAccount, "DataStore", "'" + real + "' is a file of another account's.",
                       0, 0, DataFile{real});
    }
    default:
        return;
    }
}

// Makes the learners' file's folder and, when it is missing, the file, both open to their owner only: the
// file holds password hashes. Writing needs the file and, for its journal, the folder. True when the file was
// built whole here, its schema already in it. A failure raises AppError with the system error under it.
bool prepareLearnersPlace(const QString& learnersPath) {
    const QFileInfo info(learnersPath);
    const QString folder = info.absolutePath();
    // First, as a folder on the way that this account may not enter cannot be made either: that is another
    // account's, and told so.
    refuseWhatStandsAtTheName(learnersPath);
    if (!MakePrivatePath(folder)) {
        const int error = errno;
        throw AppError(Err::PathFileAccess, "DataStore",
                       "Could not create the folder for learner data '" + folder + "'.", error);
    }
    if (const ChangeCause refused = MayChange(learnersPath); refused.Refused()) {
        throw AppError(Err::PathFileAccess, "DataStore",
                       "The learner data file '" + learnersPath + "' " + RefusedWhat(refused) + ".", EACCES);
    }
    if (!info.exists() && !info.isSymLink() && buildLearnersFile(learnersPath)) return true;
    if (!CreatePrivateFile(learnersPath)) {
        const int error = errno;
        throw AppError(Err::PathFileAccess, "DataStore", "Could not create '" + learnersPath + "'.", error);
    }
    return false;
}

bool hasColumn(Database& db, const QString& table, const QString& column) {
    return db.OpenRecordset("SELECT 1 FROM pragma_table_info(?) WHERE name = ? COLLATE NOCASE", {table, column})
               .RecordCount() > 0;
}

// The page cache of the full check of the learners' file, in KiB.
constexpr int kCheckCacheKiB = 256;

// The file open on db is damaged: the engine's full check found verdict.
[[noreturn]] void refuseDamaged(Database& db, const QString& verdict) {
    throw AppError(Err::DatabaseEngine, "DataStore", "The file '" + db.Name() + "' is damaged: " + verdict, 0,
                   SQLITE_CORRUPT);
}

// Checks the file open on db before anything is written to it, and writes nothing: any finding of the
// engine's full check raises AppError, and the file is refused as it was found. Only the full check compares
// every index with its table entry by entry; the quick one reads every page but no index against its table.
// A finding about an index alone refuses the file too: an entry missing from an index is as often the mark
// of a row whose header was damaged (its key no longer read where the index holds it) as of a damaged index,
// and an index built again from such a table would lose the one place that still holds the key. An entry the
// check cannot read at all stops it, and that failure refuses the file as damaged as well.
void checkIntact(Database& db) {
    QStringList findings;
    for (Recordset check = db.OpenRecordset("PRAGMA integrity_check"); !check.IsEOF(); check.MoveNext()) {
        findings << check.Fields(0).ToString();
    }
    if (findings != QStringList{QStringLiteral("ok")}) refuseDamaged(db, findings.join(QStringLiteral("; ")));
}

// The layout of a file made before layouts were numbered, told by its tables: 0 for a file without any
// (an empty file the caller made), 1 without results' accounts, 2 with them. A file that holds tables but
// neither of the learners' is another program's, and is refused.
int unversionedLayout(Database& db) {
    const bool hasUsers =
        db.OpenRecordset("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'Users'").RecordCount() > 0;
    if (!hasUsers && !hasColumn(db, "ExamResults", "ID")) {
        if (db.OpenRecordset("SELECT 1 FROM sqlite_master").RecordCount() == 0) return 0;
        throw AppError(Err::NotRecognisedDatabase, "DataStore",
                       "The file '" + db.Name() + "' holds neither accounts nor exam results.");
    }
    return hasColumn(db, "ExamResults", "Account") ? 2 : 1;
}

// Runs step, one of the program's own steps on the learners' file at learnersPath. A step that the file
// refuses for anything but the file's state (in use, disk full, not writable, damaged) finds a file that is
// not the program's: tables or rules of another program's, or text stored in another encoding than the
// content file's, which no connection can hold beside it.
template <class Step>
void asLearnersFile(const QString& learnersPath, Step&& step) {
    try {
        step();
    } catch (const AppError& e) {
        if (e.Number() != Err::DatabaseEngine || FaultOf(e) != DataFault::Other) throw;
        throw AppError(Err::NotRecognisedDatabase, "DataStore",
                       "The file '" + learnersPath + "' is not a Tolvane learner data file: " + e.Description());
    }
}

// Whether the file of this account's open on fd (OpenOwn) is a rollback journal as the engine leaves one:
// empty, emptied (its first byte zero) or opening with the journal's mark; only such a file may the engine
// read and remove.
bool isEnginesJournal(int fd) {
    static constexpr unsigned char kJournalMark[] = {0xd9, 0xd5, 0x05, 0xf9, 0x20, 0xa1, 0x63, 0xd7};
    unsigned char head[sizeof kJournalMark] = {};
    const ssize_t got = ::pread(fd, head, sizeof head, 0);
    if (got == 0 || (got > 0 && head[0] == 0)) return true;
    return got == ssize_t(sizeof head) && std::memcmp(head, kJournalMark, sizeof head) == 0;
}

// Refuses the learners' file, before any connection opens it, because inTheWay lies beside it, which the
// program did not write and which opening the file would read (why says what it is). The refusal names it:
// the learner moves that one away, and the file itself is whole.
[[noreturn]] void refuseInTheWay(const QString& inTheWay, const QString& why) {
    throw AppError(Err::EngineFileInTheWay, "DataStore", "'" + inTheWay + "' " + why, 0, 0, DataFile{inTheWay});
}

// Refuses, before any connection opens the learners' file, one beside which something the program did not
// write takes the journal's name: opening the file reads a journal found there, and would wait for ever on a
// pipe, then removes it. The name is looked at without following a link or waiting on a pipe.
void refuseAStrangerAtTheJournal(const QString& learnersPath) {
    const QString journal = learnersPath + QStringLiteral("-journal");
    const QByteArray name = QFile::encodeName(journal);
    struct stat found {};
    if (::lstat(name.constData(), &found) != 0) return;
    bool engines = false;
    if (S_ISREG(found.st_mode)) {
        const int fd = OpenOwn(OwnFile::LearnersJournal, journal, O_RDONLY, Opening::Existing);
        engines = fd >= 0 && isEnginesJournal(fd);
        if (fd >= 0) ::close(fd);
    }
    if (!engines) refuseInTheWay(journal, QStringLiteral("is not a journal the database engine left."));
}

// The highest format version for writing or reading (header bytes 18 and 19) that the engine knows: 1 for
// rollback mode, 2 for write-ahead mode. A file that says more was made by a later engine, or is damaged:
// the engine would only read it, and every write would fail as if the file were not the account's to write.
constexpr unsigned char kKnownFormatVersion = 2;

// Whether the rest of a header whose format versions the program would not open is as every engine writes it:
// a page size the format allows (bytes 16 and 17, 1 for 65536) and the fixed payload fractions 64, 32 and 32
// (bytes 21 to 23). Only then do the versions speak of the engine that wrote the file; otherwise the header is
// damaged.
bool soundHeader(const unsigned char* header) {
    const unsigned pageSize = unsigned(header[16]) << 8 | header[17];
    const bool pageSizeKnown = pageSize == 1 || (pageSize >= 512 && (pageSize & (pageSize - 1)) == 0);
    return pageSizeKnown && header[21] == 64 && header[22] == 32 && header[23] == 32;
}

// Refuses, before any connection opens it, a learners' file that opening alone would change, or that the
// engine could not write: one kept in the engine's write-ahead mode, whose log the engine copies into the
// file as it reads it, and one whose header asks for a later engine; each is told as what it is, and a header
// that asks for either amid damage as damaged. The program keeps its file in rollback mode and never leaves a
// write-ahead log, so neither is a file as the program wrote it. A write-ahead log beside a file kept in
// rollback mode is a stranger: opening the file would take the log as the file's own, so the refusal names
// the log. The log is looked for without following a link.
void refuseWhatOpeningWouldChange(const QString& learnersPath) {
    refuseAStrangerAtTheJournal(learnersPath);
    // The real file, through the one open of the program's files: a pipe in its place holds nothing up.
    const int file = OpenOwn(OwnFile::LearnersFile, learnersPath, O_RDONLY, Opening::Existing);
    if (file >= 0) {
        unsigned char header[24];
        const bool read =
            ::read(file, header, sizeof header) == sizeof header && std::memcmp(header, "SQLite format 3", 15) == 0;
        ::close(file);
        const bool later = read && (header[18] > kKnownFormatVersion || header[19] > kKnownFormatVersion);
        // Format versions of 2 for writing or reading (bytes 18 and 19) mark write-ahead mode.
        const bool writeAhead = read && !later && (header[18] == 2 || header[19] == 2);
        const QString versions = " (format versions " + QString::number(read ? header[18] : 0) + " and " +
                                 QString::number(read ? header[19] : 0) + ")";
        if ((later || writeAhead) && !soundHeader(header)) {
            throw AppError(Err::NotRecognisedDatabase, "DataStore",
                           "The file '" + learnersPath + "' has a damaged header" + versions + ".");
        }
        if (later) {
            throw AppError(Err::LearnersFileOfALaterEngine, "DataStore",
                           "The file '" + learnersPath + "' asks for a later database engine" + versions + ".");
        }
        if (writeAhead) {
            throw AppError(Err::LearnersFileInWriteAheadMode, "DataStore",
                           "The file '" + learnersPath +
                               "' is kept in write-ahead mode, as the program never keeps it.");
        }
    }
    const QString log = learnersPath + QStringLiteral("-wal");
    struct stat found {};
    if (::lstat(QFile::encodeName(log).constData(), &found) == 0) {
        refuseInTheWay(log, QStringLiteral("is a write-ahead log beside a file the program keeps without one."));
    }
}

// Creates the learners' tables, or brings an older file up to date, on a connection of its own, so the
// schema's unqualified table names land in that file. Every check that may refuse the file comes before
// anything is written to it (checkIntact, the layout, the tables); the one write that may come first is
// the engine's own: the rollback of a write that a killed run left half done, which puts back the file as
// it was last committed (a connection opened read-only could not check such a file at all). What the file
// needs is then done in one transaction: every layout step from its layout on, today's schema, a reading of
// every column of today's tables and its new layout number. A file that refuses any of it (tables of another
// program's, a column missing, a rule of its own that fails the change) is refused as it was: a refused file
// is never left half brought up. A file of a later layout than this program's is refused untouched: this
// program would not keep what it holds.
void prepareLearnersSchema(const QString& learnersPath) {
    asLearnersFile(learnersPath, [&] {
        auto learners = Database::Open(learnersPath, Database::Mode::ReadWriteCreate);
        // The full check reads every page and keeps none of them for later: a small cache keeps it off the
        // start's peak memory (the usual one grows to 2 MiB on a large file) and costs it no time. The
        // transaction that follows writes with the usual cache.
        const QString usualCache = learners->OpenRecordset("PRAGMA cache_size").Fields(0).ToString();
        learners->OpenRecordset(QStringLiteral("PRAGMA cache_size = -%1").arg(kCheckCacheKiB));
        checkIntact(*learners);
        learners->OpenRecordset("PRAGMA cache_size = " + usualCache);
        int layout = learners->OpenRecordset("PRAGMA user_version").Fields(0).ToInt();
        if (layout > kLearnersLayout) {
            throw AppError(Err::NewerLearnersFile, "DataStore",
                           "The file '" + learnersPath + "' has layout " + QString::number(layout) +
                               "; this version of Tolvane reads up to layout " + QString::number(kLearnersLayout) +
                               ".");
        }
        if (layout == 0) layout = unversionedLayout(*learners);
        QString script;
        for (; layout > 0 && layout < kLearnersLayout; ++layout) script += kLayoutUpgrades[layout - 1] + QString("\n;");
        // Today's schema writes even to a file of today's layout, so that a file another program holds is
        // found at the start.
        applyLayout(*learners, script + todaysSchema() + "\n;" + todaysColumnsNamed(), kLearnersLayout);
    });
}

// Runs step on the learners' file at learnersPath, which the program names named (before links are
// followed): a failure is told to the learner by its kind (in use, disk full, not writable, damaged), and
// keeps the engine's codes for the caller. Another account's file is told by both names: the learner removes
// the link at the one to be rid of the other.
template <class Step>
void tellingLearnersFile(const QString& learnersPath, const QString& named, Step&& step) {
    try {
        step();
    } catch (const AppError& e) {
        const bool others = FaultOf(e) == DataFault::OthersFile && !named.isEmpty();
        throw AppError(e.Number(), "DataStore",
                       others ? LearnersFileMessage(DataFault::OthersFile, named, e.File().path)
                              : LearnersFileMessage(e, learnersPath),
                       e.LastSystemError(), e.EngineCode(), e.File());
    }
}

} // namespace

DataFault FaultAtTheName(const QString& learnersPath) {
    struct stat found {};
    if (::stat(QFile::encodeName(learnersPath).constData(), &found) != 0) {
        // Where a link (at the name or on the way) leads into a folder of another account's that this one may not
        // enter, what lies there is that account's, whatever it is: the nearest folder on the way that is there
        // tells whose.
        if (errno != EACCES) return DataFault::Other;
        const QString reached = NearestThere(learnersPath);
        if (::lstat(QFile::encodeName(reached).constData(), &found) != 0) return DataFault::Other;
        return IsThisAccounts(found) ? DataFault::Other : DataFault::OthersFile;
    }
    if (S_ISDIR(found.st_mode)) return DataFault::Folder;
    if (!S_ISREG(found.st_mode)) return DataFault::NotAFile;
    return IsThisAccounts(found) ? DataFault::Other : DataFault::OthersFile;
}

QString QuotedThemeTable(const QString& theme) {
    for (const QString& table : Themes::All()) {
        if (table.compare(theme, Qt::CaseInsensitive) == 0) return QLatin1Char('"') + table + QLatin1Char('"');
    }
    return {};
}

const QStringList& ContentTables() {
    static const QStringList tables =
        QStringList{
            QStringLiteral("Menu"),          QStringLiteral("Units"),      QStringLiteral("Exercises"),
            QStringLiteral("DemoExercises"), QStringLiteral("Dictionary"), QStringLiteral("Crossword"),
        } +
        Themes::All();
    return tables;
}

void CheckContentTables(Database& db) {
    QSet<QString> present;
    Recordset tables = db.OpenRecordset("SELECT name FROM main.sqlite_master WHERE type = 'table'");
    for (; !tables.IsEOF(); tables.MoveNext()) present.insert(tables.Fields(0).ToString().toLower());
    for (const QString& table : ContentTables()) {
        if (!present.contains(table.toLower())) {
            throw AppError(Err::NotRecognisedDatabase, "DataStore",
                           ContentFileUnusable(db.Name(), " It has no table \"" + table + "\"."));
        }
    }
}

std::unique_ptr<Database> OpenContentFile(const QString& contentPath) {
    try {
        return Database::Open(contentPath, Database::Mode::ReadOnly);
    } catch (const AppError& e) {
        // A missing or unreadable file says so itself; a readable one that fails is not a database of ours.
        if (e.Number() != Err::DatabaseEngine || !QFileInfo(contentPath).isReadable()) throw;
        throw AppError(Err::NotRecognisedDatabase, "DataStore", ContentFileUnusable(contentPath, QString()));
    }
}

void PrepareLearnersFile(const QString& contentPath, const QString& learnersPath, const QString& asNamed) {
    const auto content = OpenContentFile(contentPath);
    tellingLearnersFile(learnersPath, asNamed, [&] {
        if (prepareLearnersPlace(learnersPath)) return;
        refuseWhatOpeningWouldChange(learnersPath);
        // Held beside the content file before anything is written to it: a file that a connection of the
        // content file cannot hold is refused as it was.
        asLearnersFile(learnersPath, [&] { content->Attach(learnersPath, "learners", false); });
        prepareLearnersSchema(learnersPath);
    });
}

void AttachLearnersFile(Database& content, const QString& learnersPath) {
    tellingLearnersFile(learnersPath, {}, [&] {
        content.Attach(learnersPath, "learners", false);
        // A rollback journal with full syncs keeps the file consistent when the process dies mid-write.
        content.OpenRecordset("PRAGMA learners.journal_mode = DELETE");
        content.OpenRecordset("PRAGMA learners.synchronous = FULL");
    });
    // A file from before files were made private loses its wider permissions (SQLite gives the journal the
    // file's mode); a damaged one never gets here and is left untouched.
    RestrictToOwner(learnersPath);
}

std::unique_ptr<Database> OpenDataStore(const QString& contentPath, const QString& learnersPath) {
    auto db = OpenContentFile(contentPath);
    PrepareLearnersFile(contentPath, learnersPath);
    AttachLearnersFile(*db, learnersPath);
    return db;
}

} // namespace platform

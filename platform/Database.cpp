#include "platform/Database.h"

#include <QFileInfo>
#include <QSet>
#include <QUrl>
#include <sqlite3.h>

#include <cerrno>
#include <cstring>
#include <mutex>
#include <sys/types.h>
#include <utility>

#include "platform/AppError.h"
#include "platform/ErrorNumbers.h"

namespace platform {

namespace {

const char* kSource = "Database";

int gBusyWaitMs = 2000;

// By default each file's page cache starts with room for twenty pages, written through when it is made,
// for the content file, the learners' file and each temporary store alike. The start reads a few pages, so
// pages are taken one at a time as they are read. Set once, before SQLite's first use; should SQLite have
// started already, the setting is refused and the default cache stays, which costs memory, not function.
void ConfigureSqliteMemory() {
    [[maybe_unused]] static const int result = sqlite3_config(SQLITE_CONFIG_PAGECACHE, nullptr, 0, 0);
}

// The system error of the engine's last write on this thread that the system refused, since the last step of
// this layer began. The engine keeps that error for a database file alone, and loses a journal's with the
// journal once it has rolled back: a journal that may not grow (a file-size limit, a quota) would be told as
// a failure of no known cause.
thread_local int tRefusedWrite = 0;

using Write = ssize_t (*)(int, const void*, size_t);
using Pwrite = ssize_t (*)(int, const void*, size_t, off_t);
using Pwrite64 = ssize_t (*)(int, const void*, size_t, off64_t);
sqlite3_syscall_ptr gWrite = nullptr;
sqlite3_syscall_ptr gPwrite = nullptr;
sqlite3_syscall_ptr gPwrite64 = nullptr;

ssize_t Noted(ssize_t written) {
    if (written < 0) tRefusedWrite = errno;
    return written;
}
ssize_t NotingWrite(int fd, const void* bytes, size_t size) {
    return Noted(reinterpret_cast<Write>(gWrite)(fd, bytes, size));
}
ssize_t NotingPwrite(int fd, const void* bytes, size_t size, off_t at) {
    return Noted(reinterpret_cast<Pwrite>(gPwrite)(fd, bytes, size, at));
}
ssize_t NotingPwrite64(int fd, const void* bytes, size_t size, off64_t at) {
    return Noted(reinterpret_cast<Pwrite64>(gPwrite64)(fd, bytes, size, at));
}

// The engine's writes go through the calls above, each in front of the one the engine had. Once, after the
// memory is configured: finding the engine's files starts it.
void NoteRefusedWrites() {
    static std::once_flag noted;
    std::call_once(noted, [] {
        sqlite3_vfs* vfs = sqlite3_vfs_find(nullptr);
        if (!vfs || vfs->iVersion < 3) return;
        const auto inFront = [vfs](const char* call, sqlite3_syscall_ptr& engines, auto noting) {
            engines = vfs->xGetSystemCall(vfs, call);
            if (engines) vfs->xSetSystemCall(vfs, call, reinterpret_cast<sqlite3_syscall_ptr>(noting));
        };
        inFront("write", gWrite, &NotingWrite);
        inFront("pwrite", gPwrite, &NotingPwrite);
        inFront("pwrite64", gPwrite64, &NotingPwrite64);
    });
}

QString sqliteMessage(sqlite3* db, int rc) {
    return db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc));
}

// The one database file the statement sql uses, found by preparing it again under an authorizer that notes
// every database a table of it is read from or written to (the temporary one aside): a statement reads or
// writes the content file or the learners' file, not both. Empty when it uses none or several, or cannot be
// prepared again.
DataFile fileOf(sqlite3* db, const QString& sql) {
    QSet<QString> schemas;
    const auto note = [](void* used, int action, const char*, const char*, const char* schema, const char*) {
        const bool table = action == SQLITE_READ || action == SQLITE_INSERT || action == SQLITE_UPDATE ||
                           action == SQLITE_DELETE || action == SQLITE_PRAGMA;
        if (table && schema && std::strcmp(schema, "temp") != 0) {
            static_cast<QSet<QString>*>(used)->insert(QString::fromUtf8(schema));
        }
        return SQLITE_OK;
    };
    sqlite3_set_authorizer(db, note, &schemas);
    const QByteArray utf8 = sql.toUtf8();
    sqlite3_stmt* again = nullptr;
    const int rc = sqlite3_prepare_v2(db, utf8.constData(), static_cast<int>(utf8.size()), &again, nullptr);
    sqlite3_finalize(again);
    sqlite3_set_authorizer(db, nullptr, nullptr);
    if (rc != SQLITE_OK || schemas.size() != 1) return {};
    const QByteArray schema = schemas.cbegin()->toUtf8();
    const char* path = sqlite3_db_filename(db, schema.constData());
    if (!path || !*path) return {};
    return {QString::fromUtf8(path), sqlite3_db_readonly(db, schema.constData()) == 1};
}

// The system error under the engine's failure rc on db. The connection keeps the last one the engine met,
// but a commit whose write the system refused (a file locked against changes, a disk that may only be read)
// loses it: the engine notes none once it has rolled back. The file the write went to keeps its own, so a
// failure of the system's file calls that the connection names no error for is told by the first file of
// the connection that is written and kept one, or else by the last write refused (a journal's).
int systemErrorOf(sqlite3* db, int rc) {
    const int noted = db ? sqlite3_system_errno(db) : 0;
    const int primary = rc & 0xff;
    if (noted != 0 || (primary != SQLITE_IOERR && primary != SQLITE_CANTOPEN && primary != SQLITE_FULL)) return noted;
    for (int i = 0; const char* schema = sqlite3_db_name(db, i); ++i) {
        int kept = 0;
        if (sqlite3_db_readonly(db, schema) == 0 &&
            sqlite3_file_control(db, schema, SQLITE_FCNTL_LAST_ERRNO, &kept) == SQLITE_OK && kept != 0) {
            return kept;
        }
    }
    return tRefusedWrite;
}

// A failure of the engine keeps its result code and the system error under it, so that the learner can be
// told what kind of failure it was (in use, disk full, not writable, damaged) in plain words, and the data
// file of the statement sql, so that it is told of the file that failed.
[[noreturn]] void throwEngine(sqlite3* db, int rc, const QString& description, const QString& sql = {}) {
    throw AppError(Err::DatabaseEngine, kSource, description, systemErrorOf(db, rc), rc,
                   db && !sql.isEmpty() ? fileOf(db, sql) : DataFile{});
}

// The same failure told with more words in front.
[[noreturn]] void rethrowEngine(const AppError& e, const QString& description) {
    throw AppError(Err::DatabaseEngine, kSource, description, e.LastSystemError(), e.EngineCode(), e.File());
}

// Binds every parameter to its "?" placeholder; too few or too many parameters is a caller error.
void bindAll(sqlite3* db, sqlite3_stmt* stmt, const QVariantList& params) {
    const int expected = sqlite3_bind_parameter_count(stmt);
    if (expected != params.size()) {
        throw AppError(Err::DatabaseEngine, kSource,
                       QString("The statement takes %1 parameters but %2 were given").arg(expected).arg(params.size()));
    }
    for (int i = 0; i < params.size(); ++i) {
        const QVariant& v = params[i];
        int rc = SQLITE_OK;
        const int slot = i + 1;
        if (!v.isValid() || v.isNull()) {
            rc = sqlite3_bind_null(stmt, slot);
        } else {
            switch (v.typeId()) {
            case QMetaType::Bool:
            case QMetaType::Int:
            case QMetaType::UInt:
            case QMetaType::Long:
            case QMetaType::LongLong:
            case QMetaType::Short:
            case QMetaType::UShort:
                rc = sqlite3_bind_int64(stmt, slot, v.toLongLong());
                break;
            case QMetaType::Double:
            case QMetaType::Float:
                rc = sqlite3_bind_double(stmt, slot, v.toDouble());
                break;
            case QMetaType::QByteArray: {
                const QByteArray bytes = v.toByteArray();
                rc = sqlite3_bind_blob(stmt, slot, bytes.constData(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
                break;
            }
            default: {
                const QByteArray text = v.toString().toUtf8();
                rc = sqlite3_bind_text(stmt, slot, text.constData(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
                break;
            }
            }
        }
        if (rc != SQLITE_OK) {
            throwEngine(db, rc, "Could not bind a parameter: " + sqliteMessage(db, rc));
        }
    }
}

QVariant columnValue(sqlite3_stmt* stmt, int col) {
    switch (sqlite3_column_type(stmt, col)) {
    case SQLITE_NULL:
        return {};
    case SQLITE_INTEGER:
        return QVariant(static_cast<qlonglong>(sqlite3_column_int64(stmt, col)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(stmt, col));
    case SQLITE_BLOB: {
        const auto* data = static_cast<const char*>(sqlite3_column_blob(stmt, col));
        return QVariant(QByteArray(data, sqlite3_column_bytes(stmt, col)));
    }
    default: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, col));
        return QVariant(QString::fromUtf8(text, sqlite3_column_bytes(stmt, col)));
    }
    }
}

class Statement {
public:
    Statement(sqlite3* db, const QString& sql, const char** tail = nullptr) : db_(db) {
        const QByteArray utf8 = sql.toUtf8();
        const char* rest = nullptr;
        const int rc = sqlite3_prepare_v2(db, utf8.constData(), static_cast<int>(utf8.size()), &stmt_, &rest);
        if (rc != SQLITE_OK) throwEngine(db, rc, sqliteMessage(db, rc) + " in: " + sql, sql);
        if (tail) *tail = rest;
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    sqlite3_stmt* get() const { return stmt_; }

    // Steps once; true while a row is available.
    bool step(const QString& sql) {
        const int rc = sqlite3_step(stmt_);
        if (rc == SQLITE_ROW) return true;
        if (rc == SQLITE_DONE) return false;
        throwEngine(db_, rc, sqliteMessage(db_, rc) + " in: " + sql, sql);
    }

private:
    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
};

} // namespace

// ---- FieldValue ---------------------------------------------------------------------------------------

QString FieldValue::ToString() const { return IsNull() ? QString("") : value_.toString(); }

long long FieldValue::ToLongLong() const {
    if (IsNull()) return 0;
    bool ok = false;
    const long long whole = value_.toLongLong(&ok);
    if (ok) return whole;
    const double real = value_.toString().trimmed().toDouble(&ok);
    return ok ? static_cast<long long>(real) : 0;
}

double FieldValue::ToDouble() const {
    if (IsNull()) return 0.0;
    bool ok = false;
    const double real = value_.toString().trimmed().toDouble(&ok);
    return ok ? real : 0.0;
}

bool FieldValue::ToBool() const {
    if (IsNull()) return false;
    const QString text = value_.toString().trimmed();
    if (text.compare("true", Qt::CaseInsensitive) == 0) return true;
    if (text.compare("false", Qt::CaseInsensitive) == 0) return false;
    return ToDouble() != 0.0;
}

// ---- Recordset ----------------------------------------------------------------------------------------

Recordset::Recordset(QStringList fieldNames, std::vector<std::vector<QVariant>> rows)
    : names_(std::move(fieldNames)), rows_(std::move(rows)) {}

QString Recordset::FieldName(int index) const {
    if (index < 0 || index >= names_.size()) {
        throw AppError(Err::ItemNotFound, kSource, "Item not found in this collection.");
    }
    return names_[index];
}

int Recordset::indexOf(const QString& name) const {
    for (int i = 0; i < names_.size(); ++i) {
        if (names_[i].compare(name, Qt::CaseInsensitive) == 0) return i;
    }
    return -1;
}

bool Recordset::IsEOF() const { return rows_.empty() || position_ >= RecordCount(); }
bool Recordset::IsBOF() const { return rows_.empty() || position_ < 0; }

void Recordset::requireRow(const char* action) const {
    if (rows_.empty() || position_ < 0 || position_ >= RecordCount()) {
        throw AppError(Err::NoCurrentRecord, kSource, QString("No current record (%1).").arg(action));
    }
}

void Recordset::MoveFirst() {
    if (rows_.empty()) throw AppError(Err::NoCurrentRecord, kSource, "No current record (MoveFirst).");
    position_ = 0;
}

void Recordset::MoveLast() {
    if (rows_.empty()) throw AppError(Err::NoCurrentRecord, kSource, "No current record (MoveLast).");
    position_ = RecordCount() - 1;
}

void Recordset::MoveNext() {
    if (IsEOF()) throw AppError(Err::NoCurrentRecord, kSource, "No current record (MoveNext).");
    ++position_;
}

void Recordset::MovePrevious() {
    if (IsBOF()) throw AppError(Err::NoCurrentRecord, kSource, "No current record (MovePrevious).");
    --position_;
}

FieldValue Recordset::Fields(const QString& name) const {
    const int index = indexOf(name);
    if (index < 0) {
        throw AppError(Err::ItemNotFound, kSource, "Item not found in this collection: " + name);
    }
    return Fields(index);
}

FieldValue Recordset::Fields(int index) const {
    if (index < 0 || index >= names_.size()) {
        throw AppError(Err::ItemNotFound, kSource, "Item not found in this collection.");
    }
    requireRow("Fields");
    return FieldValue(rows_[static_cast<size_t>(position_)][static_cast<size_t>(index)]);
}

// ---- Database -----------------------------------------------------------------------------------------

Database::Database(sqlite3* db, QString path) : db_(db), path_(std::move(path)) {}

Database::~Database() { Close(); }

void Database::Close() {
    if (db_) {
        sqlite3_close_v2(db_);
        db_ = nullptr;
    }
}

void Database::fail(const QString& action, int rc, const QString& sql) const {
    throwEngine(db_, rc, action + ": " + sqliteMessage(db_, rc), sql);
}

int Database::SetBusyWaitMs(int ms) { return std::exchange(gBusyWaitMs, ms); }

std::unique_ptr<Database> Database::Open(const QString& path, Mode mode) {
    const QFileInfo info(path);
    if (mode != Mode::ReadWriteCreate && !info.exists()) {
        throw AppError(Err::DatabaseFileNotFound, kSource, "Could not find file '" + path + "'.");
    }
    if (info.exists() && !info.isFile()) {
        throw AppError(Err::DatabaseFileNotFound, kSource, "'" + path + "' is not a database file.");
    }
    // A URI keeps characters such as '?' or '#' in the path from being read as URI syntax.
    // The access mode travels in the URI: the connection's own flags stay wide enough that a learners'
    // file can later be attached for writing to a read-only content file.
    const char* access = mode == Mode::ReadOnly ? "?mode=ro" : mode == Mode::ReadWrite ? "?mode=rw" : "?mode=rwc";
    const QByteArray uri = QUrl::fromLocalFile(info.absoluteFilePath()).toEncoded() + access;
    const int flags = SQLITE_OPEN_URI | SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    ConfigureSqliteMemory();
    NoteRefusedWrites();
    tRefusedWrite = 0;
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(uri.constData(), &raw, flags, nullptr);
    std::unique_ptr<Database> db(new Database(raw, info.absoluteFilePath()));
    if (rc != SQLITE_OK) {
        throwEngine(raw, rc, "Could not open database '" + path + "': " + sqliteMessage(raw, rc));
    }
    sqlite3_extended_result_codes(raw, 1);
    sqlite3_busy_timeout(raw, gBusyWaitMs);
    try {
        // Reading the schema fails at once on a file that is not a database or is damaged.
        db->OpenRecordset("SELECT count(*) FROM sqlite_master");
    } catch (const AppError& e) {
        rethrowEngine(e, "The file '" + path + "' is not a usable database: " + e.Description());
    }
    return db;
}

Recordset Database::OpenRecordset(const QString& sql, const QVariantList& params) {
    if (!db_) throw AppError(Err::DatabaseEngine, kSource, "The database is closed.");
    tRefusedWrite = 0;
    Statement stmt(db_, sql);
    bindAll(db_, stmt.get(), params);
    QStringList names;
    const int columns = sqlite3_column_count(stmt.get());
    for (int c = 0; c < columns; ++c) names << QString::fromUtf8(sqlite3_column_name(stmt.get(), c));
    std::vector<std::vector<QVariant>> rows;
    while (stmt.step(sql)) {
        std::vector<QVariant> row;
        row.reserve(static_cast<size_t>(columns));
        for (int c = 0; c < columns; ++c) row.push_back(columnValue(stmt.get(), c));
        rows.push_back(std::move(row));
    }
    return Recordset(std::move(names), std::move(rows));
}

long Database::Execute(const QString& sql, const QVariantList& params) {
    if (!db_) throw AppError(Err::DatabaseEngine, kSource, "The database is closed.");
    tRefusedWrite = 0;
    int rc = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) fail("Could not start a transaction", rc, sql);
    try {
        Statement stmt(db_, sql);
        bindAll(db_, stmt.get(), params);
        while (stmt.step(sql)) {}
        const long changed = sqlite3_changes(db_);
        rc = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) fail("Could not commit", rc, sql);
        return changed;
    } catch (...) {
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void Database::ExecuteScript(const QString& sql) {
    if (!db_) throw AppError(Err::DatabaseEngine, kSource, "The database is closed.");
    tRefusedWrite = 0;
    const auto run = [this](const QByteArray& script) {
        char* error = nullptr;
        const int rc = sqlite3_exec(db_, script.constData(), nullptr, nullptr, &error);
        if (rc == SQLITE_OK) return;
        const QString message = error ? QString::fromUtf8(error) : sqliteMessage(db_, rc);
        sqlite3_free(error);
        // Read before the rollback, which sets them anew.
        const int code = sqlite3_extended_errcode(db_);
        const int systemError = systemErrorOf(db_, rc);
        if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        throw AppError(Err::DatabaseEngine, kSource, "Script failed: " + message, systemError,
                       (code & 0xff) == (rc & 0xff) ? code : rc);
    };
    // The line break ends a comment the script may end with.
    run("BEGIN IMMEDIATE;\n" + sql.toUtf8() + "\n;");
    run("COMMIT;");
}

void Database::Attach(const QString& path, const QString& alias, bool create) {
    if (!db_) throw AppError(Err::DatabaseEngine, kSource, "The database is closed.");
    tRefusedWrite = 0;
    const QFileInfo info(path);
    if (!create && !info.exists()) {
        throw AppError(Err::DatabaseFileNotFound, kSource, "Could not find file '" + path + "'.");
    }
    const QString uri = QString::fromUtf8(QUrl::fromLocalFile(info.absoluteFilePath()).toEncoded()) +
                        (create ? "?mode=rwc" : "?mode=rw");
    Statement stmt(db_, "ATTACH DATABASE ? AS \"" + QString(alias).replace('"', "\"\"") + "\"");
    bindAll(db_, stmt.get(), {uri});
    stmt.step("ATTACH " + path);
    try {
        OpenRecordset("SELECT count(*) FROM \"" + QString(alias).replace('"', "\"\"") + "\".sqlite_master");
    } catch (const AppError& e) {
        rethrowEngine(e, "The file '" + path + "' is not a usable database: " + e.Description());
    }
}

} // namespace platform

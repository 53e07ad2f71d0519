#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <memory>
#include <vector>

struct sqlite3;

namespace platform {

// One field value of a recordset row. Null (a NULL column) is distinct from "".
class FieldValue {
public:
    FieldValue() = default;
    explicit FieldValue(QVariant value) : value_(std::move(value)) {}

    bool IsNull() const { return !value_.isValid(); }
    // Text of the value; Null reads as "".
    QString ToString() const;
    // Whole number of the value (text is parsed, so a number stored as text counts); Null and non-numbers read as 0.
    long long ToLongLong() const;
    int ToInt() const { return static_cast<int>(ToLongLong()); }
    double ToDouble() const;
    bool ToBool() const;
    const QVariant& Value() const { return value_; }

private:
    QVariant value_;
};

// A snapshot of a query's rows, held in memory: the record count is exact before any move, and the
// current position can be moved freely. Field names are found in any letter case.
class Recordset {
public:
    Recordset() = default;
    Recordset(QStringList fieldNames, std::vector<std::vector<QVariant>> rows);

    long RecordCount() const { return static_cast<long>(rows_.size()); }
    int FieldCount() const { return static_cast<int>(names_.size()); }
    QString FieldName(int index) const;
    bool HasField(const QString& name) const { return indexOf(name) >= 0; }

    // True past the last row (or on an empty set) / before the first row (or on an empty set).
    bool IsEOF() const;
    bool IsBOF() const;
    long AbsolutePosition() const { return position_; }

    void MoveFirst();
    void MoveLast();
    void MoveNext();
    void MovePrevious();

    // The field of the current row; an unknown name or index, or no current row, raises AppError.
    FieldValue Fields(const QString& name) const;
    FieldValue Fields(int index) const;

private:
    int indexOf(const QString& name) const;
    void requireRow(const char* action) const;

    QStringList names_;
    std::vector<std::vector<QVariant>> rows_;
    long position_ = 0; // -1: BOF, RecordCount(): EOF
};

// One open SQLite connection. Every failure raises AppError carrying SQLite's message.
class Database {
public:
    enum class Mode { ReadOnly, ReadWrite, ReadWriteCreate };

    // Opens an existing file; never creates one unless the mode says so. A file that is not a database
    // raises a clear error at once rather than at the first query.
    static std::unique_ptr<Database> Open(const QString& path, Mode mode);
    // How long a connection opened from now on waits for another program that holds its file before it
    // fails as "in use"; the previous wait. A seam for tests, which have nobody to wait for.
    static int SetBusyWaitMs(int ms);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    const QString& Name() const { return path_; }

    // Runs a query and returns all its rows. `params` are bound to the "?" placeholders in order.
    Recordset OpenRecordset(const QString& sql, const QVariantList& params = {});
    // Runs one writing statement inside a transaction and returns the number of rows it changed.
    long Execute(const QString& sql, const QVariantList& params = {});
    // Runs a script of statements (no parameters) inside one transaction.
    void ExecuteScript(const QString& sql);

    // Attaches another database file to this connection under `alias`; unqualified table names that the
    // main file lacks resolve to it. Creates the file when `create` is true.
    void Attach(const QString& path, const QString& alias, bool create);

    void Close();
    bool IsOpen() const { return db_ != nullptr; }

private:
    Database(sqlite3* db, QString path);
    // The failure of action for the writing statement sql, told of the file sql writes.
    [[noreturn]] void fail(const QString& action, int rc, const QString& sql) const;

    sqlite3* db_ = nullptr;
    QString path_;
};

} // namespace platform

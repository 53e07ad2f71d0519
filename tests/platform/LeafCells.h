#pragma once

// Where the rows of a table lie in a database file, for the tests that damage a row's header as a bad disk
// block may: each cell of the table's leaf pages, with the bytes that say how long the row is, which row it
// is and what its record holds (the record's header).

#include <QByteArray>
#include <QFile>
#include <QString>

#include <vector>

#include "platform/Database.h"

namespace leafcells {

struct Cell {
    long long rowid = 0;
    // The file offsets of the cell's first byte, of its record's header and of the record's first value:
    // [start, values) holds the payload's length, the rowid, the header's length and the values' types.
    qint64 start = 0;
    qint64 recordHeader = 0;
    qint64 values = 0;
};

// The varint of the file's bytes at at, moving at past it.
inline long long ReadVarint(const QByteArray& bytes, qint64& at) {
    long long value = 0;
    for (int i = 0; i < 9 && at < bytes.size(); ++i) {
        const auto byte = quint8(bytes.at(at++));
        if (i == 8) return (value << 8) | byte;
        value = (value << 7) | (byte & 0x7f);
        if (!(byte & 0x80)) break;
    }
    return value;
}

// Every cell of the leaf pages of the table named table in the file at path, in the order of its pages.
inline std::vector<Cell> TableCells(const QString& path, const QString& table) {
    std::vector<int> pages;
    int pageSize = 0;
    {
        auto db = platform::Database::Open(path, platform::Database::Mode::ReadOnly);
        pageSize = db->OpenRecordset("PRAGMA page_size").Fields(0).ToInt();
        for (auto leaf = db->OpenRecordset("SELECT pageno FROM dbstat WHERE name = ? AND pagetype = 'leaf' "
                                           "ORDER BY path",
                                           {table});
             !leaf.IsEOF(); leaf.MoveNext()) {
            pages.push_back(leaf.Fields(0).ToInt());
        }
    }
    QFile file(path);
    const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    std::vector<Cell> cells;
    for (const int page : pages) {
        const qint64 pageStart = qint64(page - 1) * pageSize;
        const qint64 header = pageStart + (page == 1 ? 100 : 0);
        const int count = quint8(bytes.at(header + 3)) << 8 | quint8(bytes.at(header + 4));
        for (int c = 0; c < count; ++c) {
            const qint64 pointer = header + 8 + 2 * c;
            Cell cell;
            cell.start = pageStart + (quint8(bytes.at(pointer)) << 8 | quint8(bytes.at(pointer + 1)));
            qint64 at = cell.start;
            ReadVarint(bytes, at); // the payload's length
            cell.rowid = ReadVarint(bytes, at);
            cell.recordHeader = at;
            cell.values = cell.recordHeader + ReadVarint(bytes, at);
            cells.push_back(cell);
        }
    }
    return cells;
}

} // namespace leafcells

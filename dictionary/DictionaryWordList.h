#pragma once

#include <QString>
#include <QVariant>

#include <optional>
#include <vector>

#include "dictionary/DictionarySearch.h"

namespace platform {
class Database;
}

// A word list of the dictionary browser: every entry of the Dictionary table, or the entries whose headword
// a search text selects, in the browser's order: by headword under its case-insensitive collation, then by
// ID, the entries without a headword first. The list is read a few entries at a time next to an entry, by
// that entry's key, so that a read costs the same wherever the entry stands and however long the list is;
// nothing counts the list.
class DictionaryWordList {
public:
    struct Entry {
        QVariant ID, English, Type, WDESC, Example, RecKey, Translation;
    };

    // How a search with wildcards reads its matches. When its trigram query has fewer than FewCandidates
    // candidates, it reads them all and sorts them. Otherwise it looks among the next headwords in order,
    // which hold enough matches when they are common: ScanRowsPerCandidate for each candidate, at most
    // ScanRows (a headword in order costs about a quarter of a candidate, so a look that finds too few
    // costs no more than reading the candidates). Only when these hold too few does it read every candidate
    // (or, without a trigram query, look among ScanRows headwords, then read every headword in order until
    // it has enough).
    struct Limits {
        long FewCandidates = 256;
        long ScanRows = 2048;
        long ScanRowsPerCandidate = 4;
    };

    // TranslationColumn as DictionarySearch::TranslationColumn names it ("" reads every translation as
    // Null); no Filter lists every entry.
    DictionaryWordList(platform::Database& Db, QString TranslationColumn,
                       std::optional<DictionarySearch::Filter> Filter);
    DictionaryWordList(platform::Database& Db, QString TranslationColumn,
                       std::optional<DictionarySearch::Filter> Filter, Limits Limits);

    // Up to Count entries from At on, At included (from the first entry when At is null), in order.
    // At may be an entry of no list: its key then says where the read starts.
    std::vector<Entry> From(const Entry* At, long Count);
    // Up to Count entries before At (the list's last ones when At is null), the nearest first.
    std::vector<Entry> Before(const Entry* At, long Count);

private:
    enum class Way { Forward, Backward };
    std::vector<Entry> WithoutHeadword(Way way, const Entry* At, long Count);
    std::vector<Entry> WithHeadword(Way way, const Entry* At, long Count);
    // The columns an entry is read from.
    QString Select() const;
    std::vector<Entry> Read(const QString& Sql, const QVariantList& Params);
    long Number(const QString& Sql, const QVariantList& Params);

    platform::Database* db_;
    QString translation_;
    std::optional<DictionarySearch::Filter> filter_;
    Limits limits_;
};

/*
 * Reads the browser's word list through SQL a page at a time, keyed on an entry. From and Before
 * treat the list as two parts: entries without a headword by ID, then the rest by ENGLISH and ID.
 * When one part runs short, they go on into the other. Range turns a key and the filter's bounds
 * into conditions. WithHeadword adds the LIKE test, and with wildcards it chooses between scanning
 * headwords in order and reading trigram candidates.
 */
#include "dictionary/DictionaryWordList.h"

#include <QStringList>

#include <algorithm>

#include "platform/Database.h"

namespace {

// The conditions of a statement with the values bound to them, in order.
struct Conditions {
    QStringList Terms;
    QVariantList Params;

    void Add(const QString& Term, const QVariantList& Values = {}) {
        Terms << Term;
        Params << Values;
    }
    // Empty when no condition was added, so the statement reads the whole table.
    QString Where() const { return Terms.isEmpty() ? QString() : " WHERE " + Terms.join(" AND "); }
};

// The LIKE test of a headword, written so that it never bounds the index search itself: each side of the
// search is bounded by one condition only, the key's where there is one.
const QString kMatches = QStringLiteral("+ENGLISH LIKE ? ESCAPE '\\'");

void Append(std::vector<DictionaryWordList::Entry>& Rows, std::vector<DictionaryWordList::Entry> More) {
    Rows.insert(Rows.end(), std::make_move_iterator(More.begin()), std::make_move_iterator(More.end()));
}

long ShortBy(const std::vector<DictionaryWordList::Entry>& Rows, long Count) { return Count - long(Rows.size()); }

// The headwords from At on (Forward, At included) or before it, within the search's bounds: one condition
// on each side, so that the index is searched from the key.
Conditions Range(bool forward, const DictionaryWordList::Entry* At,
                 const std::optional<DictionarySearch::Filter>& filter) {
    const QString from = filter ? filter->From : QString();
    const QString below = filter ? filter->Below : QString();
    Conditions range;
    // A row-value comparison on the sort key: forward includes At, backward starts just before it.
    // A comparison with a Null headword is never true.
    if (At) {
        range.Add(forward ? QStringLiteral("(ENGLISH, ID) >= (?, ?)") : QStringLiteral("(ENGLISH, ID) < (?, ?)"),
                  {At->English, At->ID});
    }
    // Forward from a key, that key is the only lower bound. Otherwise From bounds it, or ENGLISH
    // IS NOT NULL keeps headword-less entries out when there is neither.
    if (!(At && forward)) {
        if (!from.isEmpty()) {
            range.Add(QStringLiteral("ENGLISH >= ?"), {from});
        } else if (!At) {
            range.Add(QStringLiteral("ENGLISH IS NOT NULL"));
        }
    }
    // Below bounds the upper side, except when reading backward from a key, which bounds it
    // already.
    if (!(At && !forward) && !below.isEmpty()) range.Add(QStringLiteral("ENGLISH < ?"), {below});
    return range;
}

} // namespace

DictionaryWordList::DictionaryWordList(platform::Database& Db, QString TranslationColumn,
                                       std::optional<DictionarySearch::Filter> Filter)
    : DictionaryWordList(Db, std::move(TranslationColumn), std::move(Filter), Limits{}) {}

// An empty column name becomes the SQL literal NULL, so Translation reads Null.
DictionaryWordList::DictionaryWordList(platform::Database& Db, QString TranslationColumn,
                                       std::optional<DictionarySearch::Filter> Filter, Limits Limits)
    : db_(&Db),
      translation_(TranslationColumn.isEmpty() ? QStringLiteral("NULL") : std::move(TranslationColumn)),
      filter_(std::move(Filter)),
      limits_(Limits) {}

auto DictionaryWordList::From(const Entry* At, long Count) -> std::vector<Entry> {
    std::vector<Entry> rows;
    // A search never selects an entry without a headword.
    const bool withoutHeadword = !filter_ && (!At || At->English.isNull());
    if (withoutHeadword) rows = WithoutHeadword(Way::Forward, At, Count);
    if (ShortBy(rows, Count) > 0) {
        Append(rows, WithHeadword(Way::Forward, withoutHeadword ? nullptr : At, ShortBy(rows, Count)));
    }
    return rows;
}

auto DictionaryWordList::Before(const Entry* At, long Count) -> std::vector<Entry> {
    // Nothing with a headword precedes a headword-less entry, so a backward read from one stays in
    // that part. From a headworded entry, a short read continues into the end of the headword-less
    // part only when there is no filter.
    if (At && At->English.isNull()) return WithoutHeadword(Way::Backward, At, Count);
    std::vector<Entry> rows = WithHeadword(Way::Backward, At, Count);
    if (!filter_ && ShortBy(rows, Count) > 0)
        Append(rows, WithoutHeadword(Way::Backward, nullptr, ShortBy(rows, Count)));
    return rows;
}

auto DictionaryWordList::WithoutHeadword(Way way, const Entry* At, long Count) -> std::vector<Entry> {
    const bool forward = way == Way::Forward;
    Conditions where;
    where.Add(QStringLiteral("ENGLISH IS NULL"));
    if (At) where.Add(forward ? QStringLiteral("ID >= ?") : QStringLiteral("ID < ?"), {At->ID});
    return Read(Select() + " FROM Dictionary" + where.Where() + " ORDER BY ID" +
                    (forward ? QString() : QStringLiteral(" DESC")) + " LIMIT ?",
                where.Params << qlonglong(Count));
}

auto DictionaryWordList::WithHeadword(Way way, const Entry* At, long Count) -> std::vector<Entry> {
    const Conditions range = Range(way == Way::Forward, At, filter_);
    const QString order = way == Way::Forward ? QStringLiteral(" ORDER BY ENGLISH, ID")
                                              : QStringLiteral(" ORDER BY ENGLISH DESC, ID DESC");
    const QVariantList limit{qlonglong(Count)};
    if (!filter_) return Read(Select() + " FROM Dictionary" + range.Where() + order + " LIMIT ?", range.Params + limit);

    Conditions matching = range;
    matching.Add(kMatches, {filter_->Pattern});
    const auto inOrder = [&] {
        return Read(Select() + " FROM Dictionary" + matching.Where() + order + " LIMIT ?", matching.Params + limit);
    };
    // Without wildcards, the rows between From and Below are read in order, and each is confirmed
    // by the LIKE test.
    if (!filter_->Wildcards) return inOrder();

    // Wildcards: Limits says which way.
    const QString& trigrams = filter_->Trigrams;
    const auto candidates = [&] {
        // The index's candidates drive the read; each is checked against the search itself.
        return Read(Select() +
                        " FROM (SELECT rowid AS Candidate FROM DictionaryTrigrams WHERE DictionaryTrigrams MATCH ?)"
                        " CROSS JOIN Dictionary ON ID = Candidate" +
                        matching.Where() + order + " LIMIT ?",
                    QVariantList{trigrams} + matching.Params + limit);
    };
    qlonglong scan = limits_.ScanRows;
    if (!trigrams.isEmpty()) {
        // Counted only as far as they bound the look in order.
        const qlonglong perCandidate = std::max(1L, limits_.ScanRowsPerCandidate);
        // The count stops at the larger of FewCandidates and scan / perCandidate + 1, which is 513
        // with the defaults. With 100 candidates they are read directly; with 400 the scan shrinks
        // to 1600 headwords; from 513 on it stays 2048.
        const qlonglong counted =
            Number("SELECT count(*) FROM (SELECT 1 FROM DictionaryTrigrams WHERE DictionaryTrigrams MATCH ? LIMIT ?)",
                   {trigrams, std::max<qlonglong>(limits_.FewCandidates, scan / perCandidate + 1)});
        if (counted < limits_.FewCandidates) return candidates();
        scan = std::min(scan, counted * perCandidate);
    }
    // The innermost query takes the next scan headwords of the range in order. The middle one
    // keeps up to Count that match, and the join reads their full rows in order.
    std::vector<Entry> rows =
        Read(Select() + " FROM (SELECT Scanned FROM (SELECT ID AS Scanned, ENGLISH AS Headword FROM Dictionary" +
                 range.Where() + order + " LIMIT ?) WHERE Headword LIKE ? ESCAPE '\\' LIMIT ?)" +
                 " JOIN Dictionary ON ID = Scanned" + order,
             range.Params + QVariantList{scan, filter_->Pattern} + limit);
    if (long(rows.size()) == Count) return rows;
    // If the range held fewer than scan rows, the scan saw every one, and the short result is
    // complete.
    const bool scannedAll = Number("SELECT count(*) FROM (SELECT 1 FROM Dictionary" + range.Where() + " LIMIT ?)",
                                   range.Params + QVariantList{scan}) < scan;
    if (scannedAll) return rows;
    // Otherwise more matches may lie past the scan, so every candidate is read, or the range is
    // read in order under the LIKE test.
    return trigrams.isEmpty() ? inOrder() : candidates();
}

QString DictionaryWordList::Select() const {
    return "SELECT ID, ENGLISH, TYPE, WDESC, Example, RecKey, " + translation_ + " AS Translation";
}

auto DictionaryWordList::Read(const QString& Sql, const QVariantList& Params) -> std::vector<Entry> {
    platform::Recordset rs = db_->OpenRecordset(Sql, Params);
    std::vector<Entry> rows;
    rows.reserve(std::size_t(rs.RecordCount()));
    for (; !rs.IsEOF(); rs.MoveNext()) {
        // Fields in the order Select lists them, matching Entry's members.
        rows.push_back({rs.Fields(0).Value(), rs.Fields(1).Value(), rs.Fields(2).Value(), rs.Fields(3).Value(),
                        rs.Fields(4).Value(), rs.Fields(5).Value(), rs.Fields(6).Value()});
    }
    return rows;
}

long DictionaryWordList::Number(const QString& Sql, const QVariantList& Params) {
    return long(db_->OpenRecordset(Sql, Params).Fields(0).ToLongLong());
}

#include "common/ShortForms.h"

#include "common/EnglishForms.h"

#include <QHash>

#include <optional>

namespace mdlCommonObjects {

namespace {

const QLatin1String kParticiple{"participle"};
const QLatin1String kParticipleAndBase{"participle-and-base"};
const QLatin1String kFollower{"follower"};
const QLatin1String kAfterHad{"after-had"};
const QLatin1String kHad{"had"};
const QLatin1String kBetween{"between"};
const QLatin1String kBase{"base"};
const QLatin1String kRegularEnding{"ed"};
const QString kFollowerEndMarks = QStringLiteral(",.;:!?");

// The data lines of a table: not blank, not a comment, split at tabs.
std::vector<QStringList> DataLines(const QString& Table) {
    std::vector<QStringList> lines;
    for (const QString& line : Table.split(u'\n')) {
        const QString text = line.trimmed();
        if (text.isEmpty() || text.startsWith(u'#')) continue;
        lines.push_back(text.split(u'\t'));
    }
    return lines;
}

std::optional<Place> PlaceNamed(const QString& Name) {
    static const QHash<QString, Place> places{
        {"anywhere", Place::Anywhere},      {"in-clause", Place::InClause}, {"auxiliary", Place::Auxiliary},
        {"before-verb", Place::BeforeVerb}, {"key-only", Place::KeyOnly},   {"not-before-only", Place::NotBeforeOnly}};
    const auto found = places.constFind(Name);
    if (found == places.constEnd()) return std::nullopt;
    return *found;
}

// The kind of each word of have-followers.tsv, by the word in lower case.
const QHash<QString, QString>& HaveFollowers() {
    static const QHash<QString, QString> words = [] {
        QHash<QString, QString> kinds;
        for (const QStringList& fields : DataLines(QString::fromUtf8(kHaveFollowersTable))) {
            if (fields.size() == 2) kinds.insert(fields.at(0).toLower(), fields.at(1));
        }
        return kinds;
    }();
    return words;
}

QString KindOf(QStringView Word) { return HaveFollowers().value(Word.toString().toLower()); }

} // namespace

std::vector<ShortForm> ReadShortForms(const QString& Table, QStringList& Faults) {
    std::vector<ShortForm> forms;
    for (const QStringList& fields : DataLines(Table)) {
        const std::optional<Place> where = fields.size() == 3 ? PlaceNamed(fields.at(2)) : std::nullopt;
        if (!where) {
            Faults << fields.join(u'\t');
            continue;
        }
        forms.push_back({fields.at(0), fields.at(1).split(u' ', Qt::SkipEmptyParts), *where});
    }
    return forms;
}

const std::vector<ShortForm>& ShortForms() {
    static const std::vector<ShortForm> forms = [] {
        QStringList faults;
        return ReadShortForms(QString::fromUtf8(kShortFormsTable), faults);
    }();
    return forms;
}

bool IsPastParticiple(QStringView Word) {
    const QString kind = KindOf(Word);
    if (kind == kParticiple || kind == kParticipleAndBase) return true;
    return kind != kBase && Word.size() > kRegularEnding.size() + 1 &&
           Word.endsWith(kRegularEnding, Qt::CaseInsensitive);
}

bool FollowsAsVerb(const QStringList& Words) {
    for (const QString& word : Words) {
        const bool marked = !word.isEmpty() && kFollowerEndMarks.contains(word.back());
        const QStringView text = marked ? QStringView(word).chopped(1) : QStringView(word);
        const QString kind = KindOf(text);
        if (kind == kBetween && !marked) continue;
        return kind != kFollower && kind != kAfterHad && kind != kBetween &&
               (kind == kParticipleAndBase || !IsPastParticiple(text));
    }
    return false;
}

bool FollowsAuxiliary(QStringView Auxiliary, const QStringList& Words) {
    const bool had = Auxiliary.compare(kHad, Qt::CaseInsensitive) == 0;
    for (const QString& word : Words) {
        const bool marked = !word.isEmpty() && kFollowerEndMarks.contains(word.back());
        const QStringView text = marked ? QStringView(word).chopped(1) : QStringView(word);
        const QString kind = KindOf(text);
        if (IsPastParticiple(text) || kind == kFollower || (had && kind == kAfterHad)) return true;
        if (marked || kind != kBetween) return false;
    }
    return false;
}

} // namespace mdlCommonObjects

#include "common/ShortForms.h"

#include "common/EnglishForms.h"

#include <QHash>

#include <algorithm>
#include <optional>

namespace mdlCommonObjects {

namespace {

const QLatin1String kParticiple{"participle"};
const QLatin1String kParticipleAndBase{"participle-and-base"};
const QLatin1String kFollower{"follower"};
const QLatin1String kAfterHad{"after-had"};
const QLatin1String kBetween{"between"};
const QLatin1String kBase{"base"};
const QLatin1String kAdjective{"adjective"};
const QLatin1String kObject{"object"};
const QLatin1String kAfterBe{"after-be"};
const QLatin1String kAgent{"agent"};
const QLatin1String kHad{"had"};
const QLatin1String kOnly{"only"};
const QLatin1String kRegularEnding{"ed"};
const QLatin1String kAdverbEnding{"ly"};
// The shortest adverb in -ly that stands between by its ending ("early"; "only" is listed, "fly" is none).
constexpr qsizetype kShortestAdverb = 5;
// The marks that end a clause, and the dashes that stand as a word between two clauses.
const QString kClauseMarks = QStringLiteral(u",.;:!?-\u2013\u2014");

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
    static const QHash<QString, Place> places{{"anywhere", Place::Anywhere},
                                              {"in-clause", Place::InClause},
                                              {"not-perfect", Place::NotPerfect},
                                              {"auxiliary", Place::Auxiliary},
                                              {"before-verb", Place::BeforeVerb},
                                              {"not-before-only", Place::NotBeforeOnly},
                                              {"open", Place::Open}};
    const auto found = places.constFind(Name);
    if (found == places.constEnd()) return std::nullopt;
    return *found;
}

// The kinds of each word (or words, for "after-be") of have-followers.tsv, by the word in lower case.
const QHash<QString, QStringList>& WordKinds() {
    static const QHash<QString, QStringList> words = [] {
        QHash<QString, QStringList> kinds;
        for (const QStringList& fields : DataLines(QString::fromUtf8(kHaveFollowersTable))) {
            if (fields.size() == 2) kinds[fields.at(0).toLower()] << fields.at(1);
        }
        return kinds;
    }();
    return words;
}

bool HasKind(QStringView Word, QLatin1String Kind) {
    return WordKinds().value(Word.toString().toLower()).contains(Kind);
}

// A listed word that stands between, or an adverb in -ly that has no kind of its own.
bool StandsBetween(QStringView Word) {
    if (HasKind(Word, kBetween)) return true;
    return Word.size() >= kShortestAdverb && Word.endsWith(kAdverbEnding, Qt::CaseInsensitive) &&
           !WordKinds().contains(Word.toString().toLower());
}

// What follows a short form in its clause, as far as it decides the short form's place.
struct Following {
    bool Word = false;     // a word of the clause follows, one that stands between too
    bool Deciding = false; // a word follows those that stand between
    bool Only = false;     // the first word is "only"
    bool Follower = false;
    bool Better = false;
    bool AfterBe = false;
    bool Participle = false;
    bool Adjective = false; // a participle that is an adjective too or before an agent, and has no object
    bool BaseToo = false;   // may be a verb's base form
};

Following Read(const QStringList& Words, qsizetype Between, bool ObjectBefore) {
    Following f;
    for (qsizetype k = 0; k < Words.size(); ++k) {
        const QString& word = Words.at(k);
        if (IsMarkWord(word)) break;
        f.Word = true;
        if (k == 0) f.Only = word.compare(kOnly, Qt::CaseInsensitive) == 0;
        if (k < Between || StandsBetween(word)) continue;
        const bool nextWord = k + 1 < Words.size() && !IsMarkWord(Words.at(k + 1));
        const QString next = nextWord ? Words.at(k + 1) : QString();
        f.Deciding = true;
        f.Follower = HasKind(word, kFollower);
        f.Better = HasKind(word, kAfterHad);
        f.AfterBe = nextWord && HasKind(QString(word + u' ' + next), kAfterBe);
        f.Participle = IsPastParticiple(word);
        f.Adjective = (HasKind(word, kAdjective) || (nextWord && HasKind(next, kAgent))) && !ObjectBefore &&
                      !(nextWord && BeginsObject(next));
        f.BaseToo = !f.Participle || HasKind(word, kParticipleAndBase);
        break;
    }
    return f;
}

} // namespace

std::vector<ShortForm> ReadShortForms(const QString& Table, QStringList& Faults) {
    std::vector<ShortForm> forms;
    for (const QStringList& fields : DataLines(Table)) {
        const bool sized = fields.size() == 3 || fields.size() == 4;
        const std::optional<Place> where = sized ? PlaceNamed(fields.at(2)) : std::nullopt;
        if (!where) {
            Faults << fields.join(u'\t');
            continue;
        }
        const QStringList gluedTo =
            fields.size() == 4 ? fields.at(3).toLower().split(u' ', Qt::SkipEmptyParts) : QStringList();
        forms.push_back({fields.at(0), fields.at(1).split(u' ', Qt::SkipEmptyParts), *where, gluedTo});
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

bool IsMarkWord(QStringView Word) {
    return !Word.isEmpty() && std::all_of(Word.begin(), Word.end(), [](QChar c) { return kClauseMarks.contains(c); });
}

bool BeginsObject(QStringView Word) { return HasKind(Word, kObject); }

bool IsPastParticiple(QStringView Word) {
    if (HasKind(Word, kParticiple) || HasKind(Word, kParticipleAndBase)) return true;
    return !HasKind(Word, kBase) && Word.size() > kRegularEnding.size() + 1 &&
           Word.endsWith(kRegularEnding, Qt::CaseInsensitive);
}

bool StandsBefore(Place Where, const QStringList& Long, const QStringList& Words, qsizetype Between,
                  bool ObjectBefore) {
    const Following f = Read(Words, Between, ObjectBefore);
    switch (Where) {
    case Place::Anywhere:
        return true;
    case Place::InClause:
        return f.Word;
    case Place::NotPerfect:
        return f.Word && !f.Follower && !(f.Participle && !f.Adjective && !f.AfterBe);
    case Place::Auxiliary: {
        const bool had = !Long.isEmpty() && Long.back().compare(kHad, Qt::CaseInsensitive) == 0;
        return f.Deciding && !f.AfterBe && (f.Follower || f.Participle || (had && f.Better));
    }
    case Place::BeforeVerb:
        return f.Deciding && f.BaseToo && !f.Follower && !f.Better;
    case Place::NotBeforeOnly:
        return !f.Only;
    case Place::Open:
        return false;
    }
    return false;
}

} // namespace mdlCommonObjects

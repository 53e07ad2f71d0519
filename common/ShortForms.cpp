#include "common/ShortForms.h"

#include "common/CheckAnswer.h"
#include "common/EnglishForms.h"

#include <QHash>
#include <QVarLengthArray>

#include <algorithm>
#include <array>
#include <optional>

namespace mdlCommonObjects {

namespace {

// The kinds of have-followers.tsv, one bit each.
enum Kind : unsigned {
    kParticiple = 1U << 0U,
    kParticipleAndBase = 1U << 1U,
    kFollower = 1U << 2U,
    kAfterHad = 1U << 3U,
    kBetween = 1U << 4U,
    kBase = 1U << 5U,
    kAdjective = 1U << 6U,
    kObject = 1U << 7U,
    kAfterBe = 1U << 8U,
    kAgent = 1U << 9U,
    kPreposition = 1U << 10U,
    kAfterWould = 1U << 11U,
    kFinite = 1U << 12U,
    kJoins = 1U << 13U,
    kLetAllows = 1U << 14U,
    kAdverb = 1U << 15U,
    kTakesParticiple = 1U << 16U,
    // Not a kind of the table: the first word of words listed "after-be", so that only its words are looked
    // up with the word after them.
    kFirstOfAfterBe = 1U << 17U,
};

const std::array<std::pair<QLatin1String, Kind>, 17> kKindNames = {{
    {QLatin1String("participle"), kParticiple},
    {QLatin1String("participle-and-base"), kParticipleAndBase},
    {QLatin1String("follower"), kFollower},
    {QLatin1String("after-had"), kAfterHad},
    {QLatin1String("between"), kBetween},
    {QLatin1String("base"), kBase},
    {QLatin1String("adjective"), kAdjective},
    {QLatin1String("object"), kObject},
    {QLatin1String("after-be"), kAfterBe},
    {QLatin1String("agent"), kAgent},
    {QLatin1String("preposition"), kPreposition},
    {QLatin1String("after-would"), kAfterWould},
    {QLatin1String("finite"), kFinite},
    {QLatin1String("joins"), kJoins},
    {QLatin1String("let-allows"), kLetAllows},
    {QLatin1String("adverb"), kAdverb},
    {QLatin1String("takes-participle"), kTakesParticiple},
}};

const QLatin1String kHad{"had"};
const QLatin1String kOnly{"only"};
const QLatin1String kRegularEnding{"ed"};
const QLatin1String kIngEnding{"ing"};
// The shortest -ing form that is no base form by its ending ("going"; "sing" is none, "bring" is listed).
constexpr qsizetype kShortestIngForm = 5;
const QLatin1String kAdverbEnding{"ly"};
const QLatin1String kComparativeEnding{"er"};
const QLatin1String kSuperlativeEnding{"est"};
// The shortest adverb in -ly that stands between by its ending ("early"; "only" is listed, "fly" is none).
constexpr qsizetype kShortestAdverb = 5;
// The dashes that stand as a word between two clauses.
constexpr QStringView kClauseDashes = u"-\u2013\u2014";
// Words looked up in the tables are put in lower case here, so that a look-up makes no string.
constexpr qsizetype kLookupLength = 32;
using LookupBuffer = QVarLengthArray<QChar, kLookupLength>;

// Words (a word, or words parted by blanks) in lower case, as a key of the tables: a string over Buffer.
QString LowerKey(std::initializer_list<QStringView> Words, LookupBuffer& Buffer) {
    Buffer.clear();
    for (const QStringView word : Words) {
        if (!Buffer.isEmpty()) Buffer.append(u' ');
        for (const QChar c : word) Buffer.append(c.toLower());
    }
    return QString::fromRawData(Buffer.constData(), Buffer.size());
}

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
                                              {"before-subject", Place::BeforeSubject},
                                              {"before-pronoun-subject", Place::BeforePronounSubject},
                                              {"before-follower", Place::BeforeFollower},
                                              {"before-preposition-or-object", Place::BeforePrepositionOrObject},
                                              {"before-adjective", Place::BeforeAdjective},
                                              {"short-answer", Place::ShortAnswer},
                                              {"not-before-only", Place::NotBeforeOnly},
                                              {"before-ing", Place::BeforeIng},
                                              {"before-passive", Place::BeforePassive},
                                              {"before-perfect", Place::BeforePerfect},
                                              {"suggestion", Place::Suggestion}};
    const auto found = places.constFind(Name);
    if (found == places.constEnd()) return std::nullopt;
    return *found;
}

// The kinds of each word (or words, for "after-be") of a table written as have-followers.tsv is, by the
// word in lower case; a line without two fields or with a kind the table does not name is added to Faults.
QHash<QString, unsigned> ReadWordKinds(const QString& Table, QStringList& Faults) {
    QHash<QString, unsigned> kinds;
    for (const QStringList& fields : DataLines(Table)) {
        const auto named = fields.size() == 2
                               ? std::find_if(kKindNames.begin(), kKindNames.end(),
                                              [&](const auto& name) { return fields.at(1) == name.first; })
                               : kKindNames.end();
        if (named == kKindNames.end()) {
            Faults << fields.join(u'\t');
            continue;
        }
        kinds[fields.at(0).toLower()] |= named->second;
        if (named->second == kAfterBe) kinds[fields.at(0).section(u' ', 0, 0).toLower()] |= kFirstOfAfterBe;
    }
    return kinds;
}

// The kinds of the words of have-followers.tsv.
const QHash<QString, unsigned>& WordKinds() {
    static const QHash<QString, unsigned> words = [] {
        QStringList faults;
        return ReadWordKinds(QString::fromUtf8(kHaveFollowersTable), faults);
    }();
    return words;
}

unsigned KindsOf(std::initializer_list<QStringView> Words) {
    LookupBuffer buffer;
    return WordKinds().value(LowerKey(Words, buffer));
}

bool HasKind(QStringView Word, Kind Kind) { return (KindsOf({Word}) & Kind) != 0; }

// A listed word that stands between, or an adverb in -ly that has no kind of its own.
bool StandsBetween(QStringView Word) {
    const unsigned kinds = KindsOf({Word});
    if ((kinds & kBetween) != 0) return true;
    return Word.size() >= kShortestAdverb && Word.endsWith(kAdverbEnding, Qt::CaseInsensitive) && kinds == 0;
}

// Whether Stem, with Tail after it, is a listed adjective: Stem's letters in lower case over a buffer.
bool IsListedAdjective(QStringView Stem, QStringView Tail) {
    LookupBuffer buffer;
    for (const QChar c : Stem) buffer.append(c.toLower());
    buffer.append(Tail.data(), Tail.size());
    return (WordKinds().value(QString::fromRawData(buffer.constData(), buffer.size())) & kAdjective) != 0;
}

// IsAdjective of Word, whose kinds are Kinds.
bool IsAdjectiveOfKinds(QStringView Word, unsigned Kinds) {
    // A listed word is an adjective only where it is listed as one.
    if (Kinds != 0) return (Kinds & kAdjective) != 0;
    for (const QLatin1String ending : {kComparativeEnding, kSuperlativeEnding}) {
        if (Word.size() <= ending.size() + 1 || !Word.endsWith(ending, Qt::CaseInsensitive)) continue;
        // "taller": tall; "nicer": nice; "bigger": big; "happier": happy.
        const QStringView stem = Word.chopped(ending.size());
        const QChar last = stem.back().toLower();
        if (IsListedAdjective(stem, {}) || IsListedAdjective(stem, u"e") ||
            (last == stem.at(stem.size() - 2).toLower() && IsListedAdjective(stem.chopped(1), {})) ||
            (last == u'i' && IsListedAdjective(stem.chopped(1), u"y"))) {
            return true;
        }
    }
    return false;
}

// IsPastParticiple of Word, whose kinds are Kinds.
bool IsParticipleOfKinds(QStringView Word, unsigned Kinds) {
    if ((Kinds & (kParticiple | kParticipleAndBase)) != 0) return true;
    return (Kinds & kBase) == 0 && Word.size() > kRegularEnding.size() + 1 &&
           Word.endsWith(kRegularEnding, Qt::CaseInsensitive);
}

// The rows of the table by how they are found in a text.
struct TableIndex {
    QHash<QString, std::vector<const ShortForm*>> Words;
    std::vector<const ShortForm*> Endings;
    std::vector<PhraseForm> Phrases;
};

const TableIndex& Index() {
    static const TableIndex index = [] {
        TableIndex built;
        for (const ShortForm& form : ShortForms()) {
            if (form.IsEnding()) {
                built.Endings.push_back(&form);
            } else if (form.Short.contains(u' ')) {
                built.Phrases.push_back({form.Short.split(u' '), &form});
            } else {
                built.Words[form.Short.toLower()].push_back(&form);
            }
        }
        return built;
    }();
    return index;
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

QStringList ReadWordKindFaults(const QString& Table) {
    QStringList faults;
    ReadWordKinds(Table, faults);
    return faults;
}

QStringList CompiledTableFaults() {
    QStringList shortForms;
    ReadShortForms(QString::fromUtf8(kShortFormsTable), shortForms);
    QStringList faults;
    for (const QString& fault : shortForms) faults << QStringLiteral("short-forms.tsv: ") + fault;
    for (const QString& fault : ReadWordKindFaults(QString::fromUtf8(kHaveFollowersTable))) {
        faults << QStringLiteral("have-followers.tsv: ") + fault;
    }
    return faults;
}

const std::vector<ShortForm>& ShortForms() {
    static const std::vector<ShortForm> forms = [] {
        QStringList faults;
        return ReadShortForms(QString::fromUtf8(kShortFormsTable), faults);
    }();
    return forms;
}

std::span<const ShortForm* const> WholeWordForms(QStringView Word) {
    LookupBuffer buffer;
    const auto found = Index().Words.constFind(LowerKey({Word}, buffer));
    if (found == Index().Words.constEnd()) return {};
    return *found;
}

std::span<const ShortForm* const> EndingForms() { return Index().Endings; }

std::span<const PhraseForm> PhraseForms() { return Index().Phrases; }

bool IsMarkWord(QStringView Word) {
    return !Word.isEmpty() &&
           std::all_of(Word.begin(), Word.end(), [](QChar c) { return IsWordMark(c) || kClauseDashes.contains(c); });
}

bool BeginsObject(QStringView Word) { return HasKind(Word, kObject); }

bool IsPreposition(QStringView Word) { return HasKind(Word, kPreposition); }

bool IsPastParticiple(QStringView Word) { return IsParticipleOfKinds(Word, KindsOf({Word})); }

bool IsKnownWord(QStringView Word) { return KindsOf({Word}) != 0 || !WholeWordForms(Word).empty(); }

bool MayBeNoun(QStringView Word) {
    const unsigned kinds = KindsOf({Word});
    return kinds == kParticipleAndBase || (kinds == 0 && WholeWordForms(Word).empty());
}

bool IsAdjective(QStringView Word) { return IsAdjectiveOfKinds(Word, KindsOf({Word})); }

WhatFollows ReadWhatFollows(std::span<const QStringView> Words, qsizetype Between, bool ObjectBefore) {
    WhatFollows f;
    f.Subject = Between > 0;
    for (qsizetype k = 0; k < qsizetype(Words.size()); ++k) {
        const QStringView word = Words[k];
        if (IsMarkWord(word)) break;
        const bool nextWord = k + 1 < qsizetype(Words.size()) && !IsMarkWord(Words[k + 1]);
        const QStringView next = nextWord ? Words[k + 1] : QStringView();
        const unsigned nextKinds = nextWord ? KindsOf({next}) : 0U;
        if (k == 0) {
            f.Only = word.compare(kOnly, Qt::CaseInsensitive) == 0;
            f.NotAlone = !nextWord && word.compare(kNot, Qt::CaseInsensitive) == 0;
        }
        f.Word = true;
        if (k < Between || StandsBetween(word)) continue;
        const unsigned kinds = KindsOf({word});
        f.Deciding = true;
        f.Follower = (kinds & kFollower) != 0;
        f.Better = (kinds & kAfterHad) != 0;
        f.Rather = (kinds & kAfterWould) != 0;
        f.AfterBe = nextWord && (kinds & kFirstOfAfterBe) != 0 && (KindsOf({word, next}) & kAfterBe) != 0;
        f.Participle = IsParticipleOfKinds(word, kinds);
        f.Adjective =
            ((kinds & kAdjective) != 0 || (nextKinds & kAgent) != 0) && !ObjectBefore && (nextKinds & kObject) == 0;
        const bool ingForm =
            (kinds & kBase) == 0 && word.size() >= kShortestIngForm && word.endsWith(kIngEnding, Qt::CaseInsensitive);
        // A preposition or an adverb is no verb unless it is listed as a base form too ("like").
        f.BaseToo = (!f.Participle || (kinds & kParticipleAndBase) != 0) && !ingForm &&
                    ((kinds & (kPreposition | kAdverb)) == 0 || (kinds & kBase) != 0);
        f.Preposition = (kinds & kPreposition) != 0;
        f.BeginsObject = (kinds & kObject) != 0;
        f.Ing = ingForm;
        const bool adjective = IsAdjectiveOfKinds(word, kinds);
        // An adjective (a participle too: "broken") before a word the tables do not know may be that word's
        // ("Tom's broken arm"); a participle that is no adjective never is ("Everybody's gone home").
        f.NounAfter = (kinds & kAdjective) != 0 && nextWord && nextKinds == 0 && !StandsBetween(next) &&
                      !IsParticipleOfKinds(next, nextKinds) && !IsAdjectiveOfKinds(next, nextKinds);
        // A verb after the -ing form and its object makes it a noun ("Dad's working hours are", "The dog's
        // barking kept"); a participle after the -ing form of a verb that takes one does not ("getting married").
        if (ingForm) {
            f.VerbAfter = nextWord && IsParticipleOfKinds(next, nextKinds) && (kinds & kTakesParticiple) == 0;
            for (qsizetype j = k + 1; j < qsizetype(Words.size()) && !IsMarkWord(Words[j]) && !f.VerbAfter; ++j) {
                f.VerbAfter = HasKind(Words[j], kFinite);
            }
        }
        f.VerbOnly = f.BaseToo && !ingForm && !adjective && (kinds & ~(kBase | kParticipleAndBase | kLetAllows)) == 0;
        f.LetAllows = (kinds & kLetAllows) != 0;
        if (adjective && !f.Participle) {
            // Adjectives joined by "and", "or", "but" ("old and tired") end together.
            qsizetype last = k;
            while (last + 2 < qsizetype(Words.size()) && HasKind(Words[last + 1], kJoins) &&
                   IsAdjective(Words[last + 2])) {
                last += 2;
            }
            // A mark ends the adjectives where a word the tables know follows it, and no adjective ("My
            // brother's ill, so"; "Tom's new, red bike").
            const qsizetype after = last + 1;
            const bool wordAfter = after < qsizetype(Words.size()) && !IsMarkWord(Words[after]);
            const bool endsSentence =
                after == qsizetype(Words.size()) || std::any_of(Words[after].begin(), Words[after].end(),
                                                                [](QChar c) { return kSentenceEndMarks.contains(c); });
            f.AdjectiveAtEnd = wordAfter ? HasKind(Words[after], kPreposition) || HasKind(Words[after], kAdverb)
                                         : endsSentence || after + 1 == qsizetype(Words.size()) ||
                                               (KindsOf({Words[after + 1]}) != 0 && !IsAdjective(Words[after + 1]));
        }
        break;
    }
    return f;
}

bool StandsBefore(Place Where, const QStringList& Long, std::span<const QStringView> Words, qsizetype Between,
                  bool ObjectBefore) {
    return StandsBefore(Where, Long, ReadWhatFollows(Words, Between, ObjectBefore));
}

bool StandsBefore(Place Where, const QStringList& Long, const WhatFollows& f) {
    const bool beforeVerb = f.Deciding && f.BaseToo && !f.Follower && !f.Better;
    switch (Where) {
    case Place::Anywhere:
        return true;
    case Place::InClause:
        return f.Word;
    case Place::NotPerfect:
        // After a question word and its subject, be is followed by no bare verb ("Where's she live": does).
        return f.Word && !f.Follower && !(f.Participle && !f.Adjective && !f.AfterBe) &&
               !(f.Subject && !f.NounPhraseSubject && f.VerbOnly);
    case Place::Auxiliary: {
        const bool had = !Long.isEmpty() && Long.back().compare(kHad, Qt::CaseInsensitive) == 0;
        return f.Deciding && !f.AfterBe && (f.Follower || f.Participle || (had && f.Better));
    }
    case Place::BeforeVerb:
        return beforeVerb;
    case Place::BeforeSubject:
        return f.Subject && beforeVerb && !f.Rather;
    case Place::BeforePronounSubject:
        return f.Subject && !f.NounPhraseSubject && beforeVerb && !f.Rather;
    case Place::BeforeFollower:
        return f.Deciding && f.Follower;
    case Place::BeforePrepositionOrObject:
        return f.Deciding && (f.Preposition || f.BeginsObject);
    case Place::BeforeAdjective:
        return f.AdjectiveAtEnd;
    case Place::ShortAnswer:
        return f.NotAlone;
    case Place::NotBeforeOnly:
        return !f.Only;
    case Place::BeforeIng:
        return f.Deciding && f.Ing && !f.VerbAfter;
    case Place::BeforePassive:
        return f.Deciding && f.Participle && f.Adjective && !f.NounAfter;
    case Place::BeforePerfect:
        return f.Deciding && f.Participle && !f.AfterBe && !f.NounAfter;
    case Place::Suggestion:
        return beforeVerb && !f.Preposition && !f.BeginsObject && !f.LetAllows && !f.Ing;
    }
    return false;
}

} // namespace mdlCommonObjects

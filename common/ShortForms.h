#pragma once

#include <QLatin1String>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <span>
#include <vector>

// The short forms English has, where each may stand, and the kinds of the words that decide it, read from
// the tables compiled in from data/english/ (short-forms.tsv, have-followers.tsv, whose headers tell each
// place and kind). The reading of typed text (ShortFormReading) reads them; no short form is made by putting
// an ending on a word.
namespace mdlCommonObjects {

// Where a short form may stand for its long form (the tokens of short-forms.tsv).
enum class Place {
    Anywhere,                  // "anywhere": at the end of a clause too
    InClause,                  // "in-clause": only where a word of its clause follows
    NotPerfect,                // "not-perfect": in a clause, but not before a past participle alone, "been" or "got"
    Auxiliary,                 // "auxiliary": only before a past participle, "been", "got" (had: "better" too)
    BeforeVerb,                // "before-verb": only before a verb that is not only a past participle
    BeforeSubject,             // "before-subject": only after a question word, before a subject pronoun and a verb
    BeforePronounSubject,      // "before-pronoun-subject": as before-subject, but never after a subject that
                               // begins with a determiner
    BeforeFollower,            // "before-follower": only before "been", "got" or "gotten"
    BeforePrepositionOrObject, // "before-preposition-or-object": only before a preposition, "here", "there" or
                               // a word that begins an object
    BeforeAdjective,           // "before-adjective": only before an adjective that ends its sentence or that a
                               // preposition follows
    ShortAnswer,               // "short-answer": only before a "not" that ends its clause
    NotBeforeOnly,             // "not-before-only": anywhere but before "only"
    BeforeIng,                 // "before-ing": only before an -ing form that no verb follows; a possessive
                               // may stand there too
    BeforePassive,             // "before-passive": only before a past participle that is an adjective too or
                               // before an agent, that no noun nor object follows
    BeforePerfect,             // "before-perfect": only before a past participle that no noun follows
    Suggestion,                // "suggestion": only before a verb that is no "let-allows" word
};

// Whether a possessive may stand where a short form at Where stands: only before an -ing form ("Tom's
// coming" is Tom is coming, or the coming of Tom).
inline bool LeavesPossessive(Place Where) { return Where == Place::BeforeIng; }

struct ShortForm {
    // The short form as written: a whole word ("isn't"), words ("aren't I"), or an ending that begins with
    // the apostrophe and stands glued to the word before it ("'s").
    QString Short;
    // The words of the long form ("is not"); an ending's long form stands after the same word ("I am").
    QStringList Long;
    Place Where = Place::Anywhere;
    // An ending's: the words it may be glued to, in lower case; none: any word.
    QStringList GluedTo;

    bool IsEnding() const { return Short.startsWith(u'\''); }
    // A negative with "n't": before its subject its long form puts "not" after the subject.
    bool IsNegative() const { return Short.endsWith(QLatin1String("n't"), Qt::CaseInsensitive); }
};

// The word a negative's long form ends in ("is not"), which a short answer may end in ("No, I've not").
inline constexpr QLatin1String kNot{"not"};

// The marks that end a sentence.
inline constexpr QStringView kSentenceEndMarks = u".?!";

// Every row of the short-form table, in its order.
const std::vector<ShortForm>& ShortForms();

// The rows of the short-form table as a text is searched for them, each in the table's order: the rows whose
// short form is the whole word Word, in any letter case ("isn't", "Cannot"); the rows of endings; the rows of
// words ("aren't I"), each with its words.
std::span<const ShortForm* const> WholeWordForms(QStringView Word);
std::span<const ShortForm* const> EndingForms();
struct PhraseForm {
    QStringList Words;
    const ShortForm* Form = nullptr;
};
std::span<const PhraseForm> PhraseForms();

// The rows of a short-form table written as short-forms.tsv is; a line that is blank or begins with "#"
// is no row. A line without three or four fields or with an unknown place is no row either: it is added to
// Faults.
std::vector<ShortForm> ReadShortForms(const QString& Table, QStringList& Faults);

// The lines of a table written as have-followers.tsv is that name no word's kind: a line without two fields
// or with a kind the table does not name. Blank lines and lines that begin with "#" are none.
QStringList ReadWordKindFaults(const QString& Table);

// The lines of the tables compiled in that the reading leaves out, each after its file's name: a table is
// read by rules as strict as the learner's answer is, so that a line mistyped is named, not lost unseen.
QStringList CompiledTableFaults();

// What follows a short form in its sentence, as far as it decides where the short form stands.
struct WhatFollows {
    bool Word = false;              // a word of the clause follows, one that stands between too
    bool Deciding = false;          // a word follows those that stand between
    bool Subject = false;           // the first words are the subject that stands between (after a question word)
    bool NounPhraseSubject = false; // that subject begins with a determiner, whose noun's end is not sure
    bool Only = false;              // the first word is "only"
    bool NotAlone = false;          // the first word is "not", and the clause ends after it
    bool Follower = false;
    bool Better = false;
    bool Rather = false;
    bool AfterBe = false;
    bool Participle = false;
    bool Adjective = false; // a participle that is an adjective too or before an agent, and has no object
    bool BaseToo = false;   // may be a verb's base form
    // an adjective that is no past participle, after which the sentence ends or a preposition follows
    bool AdjectiveAtEnd = false;
    bool Preposition = false;
    bool BeginsObject = false;
    bool Ing = false;       // an -ing form
    bool NounAfter = false; // a word the tables do not know follows, which may be a noun
    bool VerbAfter = false; // a verb follows: a finite one or a past participle
    bool VerbOnly = false;  // a verb's base form that is nothing else the tables know
    bool LetAllows = false; // a verb after which "let us" only means allow us
};

// What Words tell of a short form they follow: the words that follow it in its sentence, each mark a word of
// its own (IsMarkWord), which ends the clause. The first Between words stand between whatever they are (the
// subject after a question word: "Where's he gone"); so do the words listed as "between" and the adverbs in
// -ly. The word after them decides, by its kind (have-followers.tsv); letter case does not count.
// ObjectBefore: the object of the verb stands before the short form ("What's she done": the question word),
// so that a participle that is an adjective too is the perfect's.
WhatFollows ReadWhatFollows(std::span<const QStringView> Words, qsizetype Between = 0, bool ObjectBefore = false);

// Whether Word is an adjective: listed as one, or, unlisted, the comparative or superlative of one ("taller",
// "nicest", "bigger", "happiest"). Letter case does not count.
bool IsAdjective(QStringView Word);

// Whether a short form at Where, whose long form is Long, stands where Next follows it; read once, Next
// decides every row of a short form.
bool StandsBefore(Place Where, const QStringList& Long, const WhatFollows& Next);

// Whether a short form at Where, whose long form is Long, stands before Words, read as ReadWhatFollows reads
// them.
bool StandsBefore(Place Where, const QStringList& Long, std::span<const QStringView> Words, qsizetype Between = 0,
                  bool ObjectBefore = false);

// Whether Word is made of the marks that end a clause: the marks that end a word (IsWordMark) and the dashes
// that stand between two clauses.
bool IsMarkWord(QStringView Word);

// Whether Word begins an object or another noun phrase: a determiner or an object pronoun (have-followers.tsv:
// "object"). Letter case does not count.
bool BeginsObject(QStringView Word);

// Whether Word is a preposition, "here" or "there" (have-followers.tsv: "preposition"). Letter case does not
// count.
bool IsPreposition(QStringView Word);

// Whether Word is a past participle: it ends in "-ed" and is no base form listed, or it is listed as one.
bool IsPastParticiple(QStringView Word);

// Whether the tables know Word, in any letter case: it has a kind (have-followers.tsv) or is a short form.
bool IsKnownWord(QStringView Word);

// Whether Word may be a noun: the tables do not know it, or know it only as a past participle spelled as its
// base form ("the cost", "a cut").
bool MayBeNoun(QStringView Word);

} // namespace mdlCommonObjects

#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <vector>

// The short forms English has, and where each may stand, read from the tables compiled in from
// data/english/ (short-forms.tsv, have-followers.tsv). The comparison of typed answers and the translation
// exercise read them; no short form is made by putting an ending on a word.
namespace mdlCommonObjects {

// Where a short form may stand for its long form (the tokens of short-forms.tsv).
enum class Place {
    Anywhere,      // "anywhere": at the end of a clause too
    InClause,      // "in-clause": only where a word of its clause follows
    Auxiliary,     // "auxiliary": only before a past participle, "been", "got" (had: "better" too)
    BeforeVerb,    // "before-verb": only before a verb that is not only a past participle
    KeyOnly,       // "key-only": only where the key itself is written short
    NotBeforeOnly, // "not-before-only": anywhere but before "only"
};

struct ShortForm {
    // The short form as written: a whole word ("isn't"), words ("aren't I"), or an ending that begins with
    // the apostrophe and stands glued to the word before it ("'s").
    QString Short;
    // The words of the long form ("is not"); an ending's long form stands after the same word ("I am").
    QStringList Long;
    Place Where = Place::Anywhere;

    bool IsEnding() const { return Short.startsWith(u'\''); }
    // A negative with "n't": in a question tag its long form puts the subject before "not".
    bool IsNegative() const { return Short.endsWith(QLatin1String("n't"), Qt::CaseInsensitive); }
};

// Every row of the short-form table, in its order.
const std::vector<ShortForm>& ShortForms();

// The rows of a short-form table written as short-forms.tsv is; a line that is blank or begins with "#"
// is no row. A line without three fields or with an unknown place is no row either: it is added to Faults.
std::vector<ShortForm> ReadShortForms(const QString& Table, QStringList& Faults);

// Whether Words, the words that follow a short form of Auxiliary (have, has or had) in its clause (a final
// mark on a word ends the clause there), make it an auxiliary: a past participle ("-ed" or one listed),
// "been", "got", or after had "better" ("You'd better go"; "He's better" is "he is better"), after any
// words that stand between ("never", "just"). Letter case does not count.
bool FollowsAuxiliary(QStringView Auxiliary, const QStringList& Words);

// Whether Words, the words that follow "'d" in its clause, make it "would": after any words that stand
// between, a word that is no past participle alone ("come" is both), nor "been", "got" or "better".
bool FollowsAsVerb(const QStringList& Words);

// Whether Word is a past participle: it ends in "-ed" and is no base form listed, or it is listed as one.
bool IsPastParticiple(QStringView Word);

} // namespace mdlCommonObjects

#pragma once

#include <QLatin1String>
#include <QString>
#include <QStringList>

// Whether a typed answer is right. The comparison is lenient: it evens out spacing around punctuation,
// reads "cannot" as "can't" and "won't" as "will not", ignores letter case and one final mark, and accepts
// any one of the alternatives stored in the solution. Pure functions; every argument is left unchanged.
//
// A stored solution holds its alternatives separated by ";"; one without ";" separates them by ",", so in
// "went, gone; has gone" the first alternative is "went, gone". "<u>" or "<U>" in front of a character
// marks it as a capital letter.
namespace mdlCommonObjects {

// How strictly CheckAnswer compares: this value or less is lenient (letter case ignored, one final "?",
// ";", "," or "." dropped from the answer and from each alternative); List never matches; Strict or more
// compares character codes exactly and drops no mark.
namespace CompareMode {
inline constexpr int Lenient = 2;
inline constexpr int List = 3;
inline constexpr int Strict = 4;
} // namespace CompareMode

inline constexpr QLatin1String kAlternativeSeparator{";"};
// Separates the alternatives of a solution that holds no kAlternativeSeparator.
inline constexpr QLatin1String kCommaSeparator{","};

// A stored solution that means "no word is needed here", and the learner's way of typing it. The items
// that use them turn the typed mark into the stored one before they compare.
inline constexpr QLatin1String kNoWordSolution{"0"};
inline constexpr QLatin1String kNoWordTyped{"-"};

// True when Answer matches one alternative of Solution. Both texts are trimmed and their spacing evened
// out here. Alternatives are separated by AlternativeSeparator when Solution holds it, else by ",".
// ListSeparator takes part in no result: callers state the list their item uses.
//
// An empty answer matches only a solution with no word in any alternative: an empty alternative left by
// a trailing separator does not make it right.
bool CheckAnswer(const QString& Answer, const QString& Solution, const QString& ListSeparator,
                 const QString& AlternativeSeparator, int Mode);

// The steps of the comparison, each usable on its own.

// Canonical spacing around the marks , . ; : ! ? and the apostrophe: blanks at both ends removed, runs of
// blanks made one, no blank before a mark, one blank after it; an apostrophe is glued to both neighbours
// ("don' t" gives "don't", "it 's" gives "it's"). A mark at the start becomes a single apostrophe.
QString NormalizeSpacing(const QString& Text);

// "cannot" becomes "can't" and "won't" becomes "will not" (found in any letter case, replaced in lower
// case); the one character after "cannot" and the one before "won't" are dropped, normally blanks.
QString NormalizeNegations(const QString& Text);

// Each "<u>" or "<U>" removed and the character after it made a capital. A tag at the very end is simply
// removed.
QString ResolveCapitalTags(const QString& Text);

// The pieces of Text between the characters of Separators, each without blanks at its ends; when Text
// does not hold Separators, or is blank, the one piece is the trimmed Text. Consecutive separators make no
// piece; a separator at the end, or blanks between two separators, make an empty piece.
QStringList SplitList(const QString& Text, const QString& Separators);

// Text without blanks at its ends and then without one final "?", ";", "," or ".".
QString StripEndPunctuation(const QString& Text);

} // namespace mdlCommonObjects

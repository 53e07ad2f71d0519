#pragma once

#include <QLatin1String>
#include <QString>
#include <QStringList>
#include <QStringView>

// Whether a typed answer is right. The comparison is lenient: it reads both texts in one Unicode normal
// form, reads the marks keyboards give for an apostrophe as one, evens out spacing around punctuation
// (PreparedAnswer: the one preparation of a typed answer on every road), ignores letter case and one final
// mark, accepts any one of the alternatives stored in the solution, and accepts an answer that has one long
// form with one of them: the answer and each alternative are read by one reading (ShortFormReading), with
// what follows the answer in its sentence (AfterGap), so that "didn't" is "did not", "I'd gone" is "I had
// gone" and "He's not" is "He isn't", and a short form matches each long form its sentence lets it stand for
// ("She's tired": she is, she has), a stored key naming the long form it means. An
// answer that names words as a shown text has them is compared without short forms. Pure functions; every
// argument is left unchanged.
//
// A stored solution holds its alternatives separated by ";"; one without ";" separates them by ",", so in
// "went, gone; has gone" the first alternative is "went, gone". "<u>" or "<U>" in front of a character
// marks it as a capital letter.
namespace mdlCommonObjects {

// How strictly CheckAnswer compares. The numbers are the ones callers have always passed: every value up to
// Lenient is lenient (letter case ignored, one final "?", ";", "," or "." dropped from the answer and from
// each alternative, which also matches without one final mark more); List never matches; Strict and every
// value above it compare character codes exactly and drop no mark.
enum class CompareMode : int {
    Lenient = 2,
    List = 3,
    Strict = 4,
};

inline bool IsLenient(CompareMode Mode) { return int(Mode) <= int(CompareMode::Lenient); }
inline bool IsStrict(CompareMode Mode) { return int(Mode) >= int(CompareMode::Strict); }

// Whether c is a mark that ends a word, and may begin one: , . ; : ! ? The preparation spaces the text
// around them (NormalizeSpacing), and the reading of short forms takes them as a word of their own.
constexpr bool IsWordMark(QChar c) {
    return c == u',' || c == u'.' || c == u';' || c == u':' || c == u'!' || c == u'?';
}
// The final marks of which the lenient comparison drops one (StripEndPunctuation); "!" too: a reply to "Thank
// you!" may end as the prompt does, and no solution holds one.
inline constexpr QStringView kDroppedFinalMarks = u"?;,.!";

// What the words of an answer are. The learner's own words may be written short or long: a short form and
// its long form are one ("I'd" and "I would", "can't" and "cannot", "won't" and "will not"). Words named as
// they stand in a text the learner sees (the extra word of a line) are only that spelling: "'ll" does not
// stand where the text shows "will", nor "will" where it shows "'ll".
enum class Wording {
    Own,
    AsShown,
};

// The apostrophe every mark a keyboard gives for one is read as (ComparableText).
inline constexpr QChar kApostrophe = u'\'';

inline constexpr QLatin1String kAlternativeSeparator{";"};
// Separates the alternatives of a solution that holds no kAlternativeSeparator.
inline constexpr QLatin1String kCommaSeparator{","};

// A stored solution that means "no word is needed here", and the learner's way of typing it. The items
// that use them turn the typed mark into the stored one before they compare.
inline constexpr QLatin1String kNoWordSolution{"0"};
inline constexpr QLatin1String kNoWordTyped{"-"};

// What follows the answer in its sentence, as the road that judges it knows its question: the text after
// the gap ("been to Rome.", "?"), of which the reading reads up to the end of its sentence. Empty when
// nothing follows (a line or a dictated sentence that stands alone) and where the road judges a word or a
// verb form without a sentence around it: the answer is taken to end its sentence.
struct AfterGap {
    QString Text{};
    // The word of the sentence that stands right before the gap ("Our parents ___ stay up": "parents"), so
    // that the answer does not open its clause; empty where nothing or a mark does, or where the road knows
    // no question.
    QString WordBefore{};
};

// What follows the first gap of Question, a gap written "___" or as a run of dots ("(2) ....."), without the
// hint in brackets that may stand right after it ("___ (have) more money": "more money"), and whether a word
// stands right before it. Nothing when Question holds no gap.
AfterGap AfterGapIn(const QString& Question);

// True when Answer matches one alternative of Solution, whole or, for the learner's own words, by their long
// forms (AnswerReading: the answer and what follows it read once, each alternative against them). Alternatives are
// separated by AlternativeSeparator when Solution holds it, else by ","; each is then read as the answer is
// (ComparableText, its capital tags resolved, NormalizeSpacing), so a mark at its start or next to a separator counts
// as it would typed. ListSeparator takes part in no result: callers state the list their item uses. List mode never
// matches.
//
// An empty answer matches only a solution with no word in any alternative: an empty alternative left by
// a trailing separator does not make it right.
bool CheckAnswer(const QString& Answer, const QString& Solution, const QString& ListSeparator,
                 const QString& AlternativeSeparator, CompareMode Mode, const AfterGap& After,
                 Wording Words = Wording::Own);

// Whether Answer is typed as Alternative, one alternative of a solution as stored: the two texts are equal
// as the lenient comparison compares them before it reads short forms.
bool IsTypedAs(const QString& Answer, const QString& Alternative);

// The steps of the comparison, each usable on its own.

// The alternatives of Solution as the comparison reads them: parted by AlternativeSeparator when Solution
// holds it, else by ","; each with its capital tags resolved and spaced as NormalizeSpacing spaces it.
QStringList SolutionAlternatives(const QString& Solution, const QString& AlternativeSeparator);

// Text as the comparison reads a learner's answer before it looks at the words: ComparableText, then
// NormalizeSpacing. Every step that looks at a typed answer before the comparison (the no-word mark, a
// letter line, the translation exercise's leading words, the blank box of a paper) reads it so, so that
// blanks, no-break spaces and typographic apostrophes count there as they count in the comparison.
QString PreparedAnswer(const QString& Typed);

// Text in Unicode normal form C, so that a letter typed with a combining accent equals the same letter
// typed as one character, with each no-break space made a blank and each typographic apostrophe or quote
// (U+2019, U+2018), modifier letter apostrophe (U+02BC), acute (U+00B4) or grave (`) accent made "'".
QString ComparableText(const QString& Text);

// Canonical spacing around the marks that end a word (IsWordMark) and the apostrophe: blanks at both ends removed, runs
// of blanks made one, no blank before a mark, one blank after it; an apostrophe is glued to both neighbours
// ("don' t" and "don'  t" give "don't", "it 's" gives "it's"). A mark at the start becomes a single
// apostrophe.
QString NormalizeSpacing(const QString& Text);

// Each "<u>" or "<U>" removed and the character after it made a capital. A tag at the very end is simply
// removed.
QString ResolveCapitalTags(const QString& Text);

// The pieces of Text between the characters of Separators, each without blanks at its ends; when Text
// does not hold Separators, or is blank, the one piece is the trimmed Text. Consecutive separators make no
// piece; a separator at the end, or blanks between two separators, make an empty piece.
QStringList SplitList(const QString& Text, const QString& Separators);

// Text without blanks at its ends and then without one final mark of kDroppedFinalMarks.
QString StripEndPunctuation(const QString& Text);

} // namespace mdlCommonObjects

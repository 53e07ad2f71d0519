#pragma once

#include <QLatin1String>
#include <QString>
#include <QStringList>

// Whether a typed answer is right. The comparison is lenient: it reads both texts in one Unicode normal
// form, reads the marks keyboards give for an apostrophe as one, evens out spacing around punctuation, reads
// "cannot" and "can not" as "can't" (but not in a question tag) and "won't" as "will not" ("will you not" in a tag),
// ignores letter case and one final mark, accepts any one of the alternatives stored in the solution, and
// accepts an answer that differs from one of them only by contractions ("didn't" for "did not"); an answer
// that names words as a shown text has them is compared without these short forms. An answer typed as one
// alternative reads is right. Pure functions; every argument is left unchanged.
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

// What the words of an answer are. The learner's own words may be written short or long: a short form and
// its long form are one ("I'd" and "I would", "can't" and "cannot", "won't" and "will not"). Words named as
// they stand in a text the learner sees (the extra word of a line) are only that spelling: "'ll" does not
// stand where the text shows "will", nor "will" where it shows "'ll".
enum class Wording {
    Own,
    AsShown,
};

inline constexpr QLatin1String kAlternativeSeparator{";"};
// Separates the alternatives of a solution that holds no kAlternativeSeparator.
inline constexpr QLatin1String kCommaSeparator{","};

// A stored solution that means "no word is needed here", and the learner's way of typing it. The items
// that use them turn the typed mark into the stored one before they compare.
inline constexpr QLatin1String kNoWordSolution{"0"};
inline constexpr QLatin1String kNoWordTyped{"-"};

// True when Answer matches one alternative of Solution, whole or, for the learner's own words, word by word
// (CompareWordByWord). Alternatives are separated by AlternativeSeparator when Solution holds it, else by
// ","; each is then read as the answer is (ComparableText, its capital tags resolved, NormalizeSpacing, and
// for the learner's own words NormalizeNegations), so a mark at its start or next to a separator counts as
// it would typed. ListSeparator takes part in no result: callers state the list their item uses. List mode
// never matches.
//
// An empty answer matches only a solution with no word in any alternative: an empty alternative left by
// a trailing separator does not make it right.
bool CheckAnswer(const QString& Answer, const QString& Solution, const QString& ListSeparator,
                 const QString& AlternativeSeparator, CompareMode Mode, Wording Words = Wording::Own);

// The steps of the comparison, each usable on its own.

// Text as the comparison reads a learner's answer before it looks at the words: ComparableText, then
// NormalizeSpacing. Every step that looks at a typed answer before the comparison (the no-word mark, a
// letter line, the translation exercise's leading words, the blank box of a paper) reads it so, so that
// blanks, no-break spaces and typographic apostrophes count there as they count in the comparison.
QString PreparedAnswer(const QString& Typed);

// Text in Unicode normal form C, so that a letter typed with a combining accent equals the same letter
// typed as one character, with each no-break space made a blank and each typographic apostrophe or quote
// (U+2019, U+2018), modifier letter apostrophe (U+02BC), acute (U+00B4) or grave (`) accent made "'".
QString ComparableText(const QString& Text);

// Canonical spacing around the marks , . ; : ! ? and the apostrophe: blanks at both ends removed, runs of
// blanks made one, no blank before a mark, one blank after it; an apostrophe is glued to both neighbours
// ("don' t" gives "don't", "it 's" gives "it's"). A mark at the start becomes a single apostrophe.
QString NormalizeSpacing(const QString& Text);

// "cannot" and "can not" become "can't" and "won't" becomes "will not" (found as whole words in any letter
// case, replaced in lower case); what stands around them stays, so a separator or mark right after the word keeps its
// place. In a question tag, a subject pronoun after a blank that ends the text or stands before one of , . ; : ! ?, the
// long form puts "not" behind the subject: "won't you" becomes "will you not", so that the tag spelled out in place
// ("will not you") stays wrong, and "cannot he" stays, being no tag.
QString NormalizeNegations(const QString& Text);

// Each "<u>" or "<U>" removed and the character after it made a capital. A tag at the very end is simply
// removed.
QString ResolveCapitalTags(const QString& Text);

// The pieces of Text between the characters of Separators, each without blanks at its ends; when Text
// does not hold Separators, or is blank, the one piece is the trimmed Text. Consecutive separators make no
// piece; a separator at the end, or blanks between two separators, make an empty piece.
QStringList SplitList(const QString& Text, const QString& Separators);

// Text without blanks at its ends and then without one final "?", ";", ",", "." or "!".
QString StripEndPunctuation(const QString& Text);

// True when Answer, a text with words, equals one of Alternatives word by word where each pair of words
// that differ is one contraction and its long form. Words are parted by blanks and line breaks and compared
// as the mode compares; in lenient mode each alternative first loses one final mark. The forms:
// - an answer word with an apostrophe that is the solution word and the short form of the next one:
//   "I'd" for "I would" or "I had", "didn't" for "did not", "we'll" for "we shall";
// - an answer word that begins with the apostrophe and is the short form of the solution word, its subject
//   standing before the gap: "'d" for "had" or "would", "'s" for "has" or "is"; never when a subject
//   pronoun follows it, since the verb of a question or a tag is not shortened ("'s she", "'ll we");
// - an answer word with an apostrophe whose stem is the solution word and whose ending is the long form of
//   the next one: "I'm" for "I am", "isn't" for "is not";
// - the same with answer and solution exchanged: "did not" for "didn't", "I am" for "I'm".
// Short forms: would, had 'd; will, shall 'll; is, has 's; us 's (after "let" only); am 'm; have 've;
// are 're; not n't. "have", "has" and "had" are shortened only as an auxiliary, with a word after them in
// the same clause: the main verb keeps its long form ("'d" is not the "had" of "If I had more money").
// Long forms (the ending after the apostrophe): re are; m am; ve have; ll will; t not; s us after "let".
// 'd and 's have no other long form, since each stands for two words: "I would" does not match "I'd", and
// a solution that means one of them says which (the translation exercise gives a short form's full forms). A final ",",
// ".", "?" or "!" of the long word stays after the short form and the other way round.
bool CompareWordByWord(const QString& Answer, const QStringList& Alternatives, CompareMode Mode);

} // namespace mdlCommonObjects

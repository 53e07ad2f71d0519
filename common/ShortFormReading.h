#pragma once

#include "common/CheckAnswer.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

// The one reading of a typed text into its long form, for the answer and for each alternative of a key
// alike. The text is read together with the words after the gap (AfterGap, up to the end of its sentence),
// so that what follows a short form decides it wherever it stands. A short form is written out as each long
// form the table of short forms (ShortForms) gives it at its place, and matches each of them; where the
// table gives it none, it stays as written. Besides the places of the table:
// - a negative in "n't" before its subject puts "not" after the subject ("Why didn't you call": "why did you
//   not call"; "isn't it?": "is it not?"; "aren't I": "am I not"): the subject is a subject pronoun, or
//   "there" in a question. The negative opens its clause there (it begins the text or follows a mark or a
//   question word); a pronoun is its subject unless the sentence is a statement that goes on after it ("It
//   isn't you, it's me." is read in place; "He's tall, isn't he." is a tag), and "there" only in a question
//   ("He isn't there." is read in place). After "where", "when", "why" or "how" a negative before another
//   word, and one that opens a question before a noun phrase, puts "not" after the noun phrase where the
//   reading finds its end as it finds a subject after a question word (below) and a word, its verb, follows
//   ("Doesn't your brother live ...?": "does your brother not live"; "Why didn't the bus come"); elsewhere
//   it stays as written. No reading puts "not" before the subject. A noun phrase begins with a determiner or
//   a name, a word in capitals that the tables do not know: a word they know (a verb, a pronoun) is that
//   word in any letter case;
// - an ending after a question word and before its subject is read by what follows the subject ("Where's he
//   gone": "where has he gone"; "Where's John been": has), "what" and "who" taken as the object of its verb
//   ("What's she done": has); "'d" and "'s" there before a verb may also be "did" and "does" ("How'd it go":
//   did or would), as the table tells. The subject is a subject pronoun, a name (its words), or a determiner,
//   the adjectives after it and the word after them where the tables do not know that word ("your brother",
//   "the next train"; "this" before "been"). An
//   ending alone before a subject ("there" in a question) stays as written, for no question begins with a
//   short form ("'s she coming"). Elsewhere an ending alone at the start of the text leans on the word that
//   stands right before the gap (AfterGap) as if glued to it ("Where" + "'s the station": where is; "It" +
//   "'ll rain": it will; "Let" + "'s go": let us); where none does, one alone before a noun phrase in a
//   question stays as written, for it may open the question ("'re your parents coming").
// - "'s" glued to a word the table does not glue it to is a possessive as well ("Tom's bike"): where none of
//   its lines stands, it stays as written, and where its lines leave a possessive ("Tom's coming") it reads
//   as the possessive too;
// A word the tables know is read as that word in any letter case after the gap (in the text, in the letter
// case the comparison's mode tells). Letter case decides one thing: a word in capitals that the tables do not
// know is read as a name, which begins a noun phrase ("Didn't Tom call" reads "did Tom not call", while
// "didn't tom call" reads "did not tom call").
// In lenient mode the final mark the comparison drops is dropped before the reading, so it is never taken for
// the end of the sentence. ReadLongForm and UndecidedShortForms are pure functions.
namespace mdlCommonObjects {

// A text read with the words after its gap: one entry a word of its long form, holding the words that may
// stand there, more than one where a short form means either ("'ll": "will" or "shall"). The marks that end
// a word are a word of their own.
struct LongForm {
    QList<QStringList> Words;
};

// Text, as PreparedAnswer gives it, read with the words after its gap: short forms are recognised in the
// letter case Case gives.
LongForm ReadLongForm(const QString& Text, const AfterGap& After, Qt::CaseSensitivity Case);

// One check's reading of a typed answer: the answer, as PreparedAnswer gives it (in lenient mode without one
// final mark), and the words after its gap are read once, the words after the gap only up to the end of their
// sentence, which they are cut at before they are prepared (ComparableText). Each alternative of the key is
// then read against them, in scratch space the reading keeps for the next: one check's own.
class AnswerReading {
public:
    AnswerReading(const QString& Answer, const AfterGap& After, CompareMode Mode);
    ~AnswerReading();
    AnswerReading(const AnswerReading&) = delete;
    AnswerReading& operator=(const AnswerReading&) = delete;

    // Whether the answer and Alternative, as SolutionAlternatives gives it, have one long form where the
    // words after the gap follow them. Words compare as the mode compares; in lenient mode each text loses one
    // final mark before it is read, and the alternative may lose one more. List mode never meets.
    bool Meets(const QString& Alternative);

private:
    struct State;
    std::unique_ptr<State> state_;
};

// The short forms of Text (one alternative of a key, as stored) that stand for more than one long form where
// its sentence, After following it, puts them, as they are written there without their final marks ("She's
// tired": is or has; "I'd come": had or would; "How'd it go": did or would). Two long forms of one place are
// one meaning ("'ll": will or shall), and a possessive beside a long form is none ("Tom's coming"). A short
// form that stands where English gives it no long form ("I've a car", "Tom's bike") is not among them.
QStringList UndecidedShortForms(const QString& Text, const AfterGap& After);

} // namespace mdlCommonObjects

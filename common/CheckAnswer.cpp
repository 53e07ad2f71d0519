#include "common/CheckAnswer.h"

#include "common/TrimBlanks.h"

#include <algorithm>
#include <optional>

using mdlCommon::TrimBlanks;

namespace mdlCommonObjects {

namespace {

const QString kMarks = QStringLiteral(",.;:!?'");
// "!" too: a reply to "Thank you!" may end as the prompt does, and no solution holds one.
const QString kEndMarks = QStringLiteral("?;,.!");
// The no-break spaces a keyboard can type in place of a blank.
const QString kNoBreakSpaces = QStringLiteral(u"\u00a0\u202f");
// What keyboard layouts and word processors give for an apostrophe: the typographic quotes, the modifier
// letter apostrophe, and the acute and grave accents.
const QString kApostropheLookalikes = QStringLiteral(u"\u2019\u2018\u02bc\u00b4`");

const QLatin1String kCannot{"cannot"};
// "can not" is "cannot" written as two words.
const QLatin1String kCanNot{"can not"};
const QLatin1String kNot{"not"};
const QLatin1String kCannotShort{"can't"};
const QLatin1String kWont{"won't"};
const QLatin1String kWill{"will"};
// The subject pronouns, which stand after the verb in a question or a question tag, and the marks that may
// end a tag.
constexpr QLatin1String kSubjectPronouns[] = {QLatin1String("I"),   QLatin1String("you"), QLatin1String("he"),
                                              QLatin1String("she"), QLatin1String("it"),  QLatin1String("we"),
                                              QLatin1String("they")};
const QString kTagEnds = QStringLiteral(",.;:!?");

const QChar kApostrophe = u'\'';
// Marks that may end a word and stay when the word is contracted or spelled out.
const QString kWordEndMarks = QStringLiteral(",.?!");

bool IsLenient(CompareMode Mode) { return int(Mode) <= int(CompareMode::Lenient); }

bool IsStrict(CompareMode Mode) { return int(Mode) >= int(CompareMode::Strict); }

bool Equal(const QString& a, const QString& b, CompareMode Mode) {
    return a.compare(b, IsStrict(Mode) ? Qt::CaseSensitive : Qt::CaseInsensitive) == 0;
}

struct Contraction {
    QLatin1String Long;
    // What the long word becomes after another word.
    QLatin1String Short;
    // The short form stands for more than this word ("'d" for "would" and "had"), or reads as another
    // ("'ll" as "will"): it is never spelled out as this word.
    bool Ambiguous;
    // The one word the short form stands after, when it stands after no other: "'s" is "us" in "let's" only.
    QLatin1String Stem{};
    // A form of "have" is shortened only as an auxiliary, with a word of its own after it ("I'd gone"); the
    // main verb keeps its long form: "I'd" is not "I had" in "If I had more money".
    bool AuxiliaryOnly = false;
};
constexpr Contraction kContractions[] = {
    {QLatin1String("would"), QLatin1String("'d"), true},
    {QLatin1String("had"), QLatin1String("'d"), true, {}, true},
    {QLatin1String("will"), QLatin1String("'ll"), false},
    {QLatin1String("shall"), QLatin1String("'ll"), true},
    {QLatin1String("is"), QLatin1String("'s"), true},
    {QLatin1String("has"), QLatin1String("'s"), true, {}, true},
    {QLatin1String("us"), QLatin1String("'s"), false, QLatin1String("let")},
    {QLatin1String("am"), QLatin1String("'m"), false},
    {QLatin1String("have"), QLatin1String("'ve"), false, {}, true},
    {QLatin1String("are"), QLatin1String("'re"), false},
    {QLatin1String("not"), QLatin1String("n't"), false},
};

// Whether Stem, the word the short form is glued to ("" for one typed alone), may carry the short form of
// form.
bool StandsAfter(const Contraction& form, const QString& Stem, CompareMode Mode) {
    return form.Stem.isEmpty() || (!Stem.isEmpty() && Equal(Stem, form.Stem, Mode));
}

// Whether Answer equals one of the alternatives; in lenient mode an alternative also matches without one
// final mark more, so "what?." is right typed as stored and as "what". An empty alternative is right for an
// empty answer only when no alternative has a word.
bool MatchAlternative(const QString& Answer, const QStringList& List, CompareMode Mode) {
    if (Answer.isEmpty()) {
        return std::all_of(List.cbegin(), List.cend(), [&](const QString& alternative) {
            return (IsLenient(Mode) ? StripEndPunctuation(alternative) : alternative).isEmpty();
        });
    }
    return std::any_of(List.cbegin(), List.cend(), [&](const QString& alternative) {
        return Equal(alternative, Answer, Mode) ||
               (IsLenient(Mode) && Equal(StripEndPunctuation(alternative), Answer, Mode));
    });
}

bool IsSubjectPronoun(QStringView Word) {
    return std::any_of(std::cbegin(kSubjectPronouns), std::cend(kSubjectPronouns),
                       [&](QLatin1String subject) { return Word.compare(subject, Qt::CaseInsensitive) == 0; });
}

// The subject pronoun that follows the verb ending at At after one blank and ends Text or a part of it, so
// that the verb and the pronoun make a question tag ("cannot he", "won't you?"); empty when there is none.
QStringView TagSubjectAfter(const QString& Text, qsizetype At) {
    if (At >= Text.size() || Text.at(At) != u' ') return {};
    const QStringView rest = QStringView(Text).sliced(At + 1);
    for (QLatin1String subject : kSubjectPronouns) {
        if (rest.startsWith(subject, Qt::CaseInsensitive) &&
            (rest.size() == subject.size() || kTagEnds.contains(rest.at(subject.size())))) {
            return rest.first(subject.size());
        }
    }
    return {};
}

// A word split into its text and the one final mark it may end with ("" when none).
struct MarkedWord {
    QString Text;
    QString Mark;
};

MarkedWord SplitFinalMark(const QString& Word) {
    if (Word.size() > 1 && kWordEndMarks.contains(Word.back())) return {Word.chopped(1), Word.right(1)};
    return {Word, {}};
}

// The contraction that Ending, the text after an apostrophe without a final mark, spells out as after
// Stem ("t" as "not", "s" after "let" as "us"); none for any other ending and for the ambiguous ones.
const Contraction* SpelledOutForm(const QString& Ending, const QString& Stem, CompareMode Mode) {
    for (const Contraction& form : kContractions) {
        const QLatin1String formEnding = form.Short.sliced(form.Short.indexOf(kApostrophe) + 1);
        if (!form.Ambiguous && Equal(Ending, formEnding, Mode) && StandsAfter(form, Stem, Mode)) return &form;
    }
    return nullptr;
}

// The words of Text, parted by blanks and line breaks.
QStringList Words(QString Text) {
    for (QChar& c : Text) {
        if (c == u'\r' || c == u'\n') c = u' ';
    }
    return Text.split(u' ', Qt::SkipEmptyParts);
}

// Whether Contracted is word At of Other followed by the short form of the next word ("I'd" for "I would":
// one word more), or, when it begins with the apostrophe, the short form of word At ("'d" for "had": no word
// more, its subject standing before the gap). How many words more Other moves on; nothing when it is not.
std::optional<qsizetype> ShortFormOf(const QString& Contracted, const QStringList& Other, qsizetype At,
                                     CompareMode Mode) {
    const qsizetype apostrophe = Contracted.indexOf(kApostrophe);
    if (apostrophe < 0) return std::nullopt;
    const qsizetype more = apostrophe == 0 ? 0 : 1;
    if (At + more >= Other.size()) return std::nullopt;
    const QString stem = more == 0 ? QString() : Other.at(At);
    const MarkedWord word = SplitFinalMark(Other.at(At + more));
    // A mark after the long word ends its clause: no word of its own follows it.
    const bool wordFollows = word.Mark.isEmpty() && At + more + 1 < Other.size();
    for (const Contraction& form : kContractions) {
        if (!Equal(word.Text, form.Long, Mode) || !StandsAfter(form, stem, Mode)) continue;
        if (form.AuxiliaryOnly && !wordFollows) continue;
        if (Equal(Contracted, stem + form.Short + word.Mark, Mode)) return more;
    }
    return std::nullopt;
}

// The negatives whose stem is not their verb with "n't" after it: "can't" is "can not", not "ca not".
struct IrregularStem {
    QLatin1String Short;
    QLatin1String Long;
};
constexpr IrregularStem kIrregularStems[] = {
    {QLatin1String("ca"), QLatin1String("can")},
    {QLatin1String("sha"), QLatin1String("shall")},
    {QLatin1String("wo"), QLatin1String("will")},
};

// Whether word At of Words is the subject of a question tag: a subject pronoun that ends them, a final mark
// aside, after a verb that opens them or follows a comma ("isn't it?", "He's tall, isn't he?").
bool IsTagSubject(const QStringList& Words, qsizetype At) {
    if (At != Words.size() - 1 || (At >= 2 && !Words.at(At - 2).endsWith(u','))) return false;
    return IsSubjectPronoun(SplitFinalMark(Words.at(At)).Text);
}

// Whether word At of Words is a short form that opens a question or a tag: it begins with the apostrophe
// and a subject pronoun follows it ("'s she", "'re you smiling"). A short form that opens an answer leans on
// a subject standing before the gap ("She" + "'s lost"); written English never shortens the verb that
// stands before its subject.
bool OpensInversion(const QStringList& Words, qsizetype At) {
    return Words.at(At).startsWith(kApostrophe) && At + 1 < Words.size() &&
           IsSubjectPronoun(SplitFinalMark(Words.at(At + 1)).Text);
}

// Whether Contracted spells out as word At of Other and the words after it: its stem is word At and its
// ending the long form of the next word ("isn't" for "is not": one word more), or, when it begins with
// the apostrophe, its ending is the long form of word At ("'m" for "am": no word more). How many words
// more Other moves on; nothing when it does not spell out so. In a tag "n't" spells out behind the subject
// ("isn't it" is "is it not"), so there it does not spell out in place. Typed: Contracted is the learner's,
// so a form of "have" in it stands for an auxiliary only.
std::optional<qsizetype> SpelledOutAs(const QString& Contracted, const QStringList& Other, qsizetype At,
                                      CompareMode Mode, bool InTag, bool Typed) {
    const qsizetype apostrophe = Contracted.indexOf(kApostrophe);
    if (apostrophe < 0) return std::nullopt;
    const MarkedWord ending = SplitFinalMark(Contracted.mid(apostrophe + 1));
    const Contraction* form = SpelledOutForm(ending.Text, TrimBlanks(Contracted.left(apostrophe)), Mode);
    if (!form || (InTag && form->Long == kNot)) return std::nullopt;
    // The learner's short form stands for the auxiliary only; the long form of a short form shown is right.
    const qsizetype more = apostrophe == 0 ? 0 : 1;
    if (Typed && form->AuxiliaryOnly && !(ending.Mark.isEmpty() && At + more + 1 < Other.size())) {
        return std::nullopt;
    }
    const QString longForm = form->Long + ending.Mark;
    if (apostrophe == 0) return Equal(longForm, Other.at(At), Mode) ? std::optional<qsizetype>(0) : std::nullopt;
    // The letters of the short form before its apostrophe ("n" of "n't") belong to the long word.
    QString stem = TrimBlanks(Contracted.left(apostrophe));
    stem.chop(form->Short.indexOf(kApostrophe));
    for (const IrregularStem& irregular : kIrregularStems) {
        if (Equal(stem, irregular.Short, Mode)) stem = irregular.Long;
    }
    const bool spelledOut =
        At + 1 < Other.size() && Equal(stem, Other.at(At), Mode) && Equal(longForm, Other.at(At + 1), Mode);
    return spelledOut ? std::optional<qsizetype>(1) : std::nullopt;
}

// The two lists walked in step; where two words differ, the answer's word is a contraction of the
// solution's words or the solution's word one of the answer's, and that list moves on past the words it
// stands for.
bool WordListsMatch(const QStringList& Answer, const QStringList& Solution, CompareMode Mode) {
    qsizetype a = 0;
    qsizetype s = 0;
    for (; a < Answer.size() && s < Solution.size(); ++a, ++s) {
        if (Equal(Answer.at(a), Solution.at(s), Mode)) continue;
        if (OpensInversion(Answer, a)) return false;
        if (const std::optional<qsizetype> more = ShortFormOf(Answer.at(a), Solution, s, Mode)) {
            s += *more;
        } else if (const std::optional<qsizetype> more =
                       SpelledOutAs(Answer.at(a), Solution, s, Mode, IsTagSubject(Answer, a + 1), true)) {
            s += *more;
        } else if (const std::optional<qsizetype> more =
                       SpelledOutAs(Solution.at(s), Answer, a, Mode, IsTagSubject(Solution, s + 1), false)) {
            a += *more;
        } else {
            return false;
        }
    }
    return a == Answer.size() && s == Solution.size();
}

} // namespace

QString ComparableText(const QString& Text) {
    QString text = Text.normalized(QString::NormalizationForm_C);
    for (QChar& c : text) {
        if (kNoBreakSpaces.contains(c)) {
            c = u' ';
        } else if (kApostropheLookalikes.contains(c)) {
            c = kApostrophe;
        }
    }
    return text;
}

QString PreparedAnswer(const QString& Typed) { return NormalizeSpacing(ComparableText(Typed)); }

QString NormalizeSpacing(const QString& Text) {
    const QString text = TrimBlanks(Text);
    const qsizetype n = text.size();
    QString result;
    result.reserve(n + n / 4);
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        const bool last = i == n - 1;
        if (kMarks.contains(c)) {
            if (i == 0) {
                result = QStringLiteral("'");
            } else {
                if (result.endsWith(u' ')) result.chop(1);
                result += c;
            }
            if (!last) {
                const bool blankFollows = text.at(i + 1) == u' ';
                if (c == u'\'') {
                    if (blankFollows) ++i;
                } else if (!blankFollows) {
                    result += u' ';
                }
            }
        } else if (c == u' ') {
            if (!last && text.at(i + 1) != u' ') result += u' ';
        } else {
            result += c;
        }
    }
    return result;
}

QString NormalizeNegations(const QString& Text) {
    QString text = Text;
    // Neither replacement holds the word it replaces, and "can't" makes no "won't".
    for (const QLatin1String cannot : {kCannot, kCanNot}) {
        for (qsizetype p = text.indexOf(cannot, 0, Qt::CaseInsensitive); p >= 0;
             p = text.indexOf(cannot, p, Qt::CaseInsensitive)) {
            const qsizetype end = p + cannot.size();
            const bool word =
                (p == 0 || !text.at(p - 1).isLetter()) && (end == text.size() || !text.at(end).isLetter());
            if (!word || !TagSubjectAfter(text, end).isEmpty()) {
                p = end;
            } else {
                text.replace(p, cannot.size(), kCannotShort);
                p += kCannotShort.size();
            }
        }
    }
    for (qsizetype p = text.indexOf(kWont, 0, Qt::CaseInsensitive); p >= 0;
         p = text.indexOf(kWont, p, Qt::CaseInsensitive)) {
        const QString subject = TagSubjectAfter(text, p + kWont.size()).toString();
        const QString longForm = subject.isEmpty() ? kWill + u' ' + kNot : kWill + u' ' + subject + u' ' + kNot;
        text.replace(p, kWont.size() + (subject.isEmpty() ? 0 : 1 + subject.size()), longForm);
        p += longForm.size();
    }
    return text;
}

QString ResolveCapitalTags(const QString& Text) {
    static const QString lower = QStringLiteral("<u>");
    static const QString upper = QStringLiteral("<U>");
    QString text = Text;
    for (;;) {
        qsizetype p = text.indexOf(lower);
        if (p < 0) p = text.indexOf(upper);
        if (p < 0) return text;
        text.remove(p, lower.size());
        if (p < text.size()) text[p] = text.at(p).toUpper();
    }
}

QStringList SplitList(const QString& Text, const QString& Separators) {
    const QString trimmed = TrimBlanks(Text);
    const QString t = trimmed + u' ';
    if (trimmed.isEmpty() || !t.contains(Separators, Qt::CaseInsensitive)) return {trimmed};

    QStringList pieces;
    for (qsizetype i = 0; i < t.size(); ++i) {
        if (Separators.contains(t.at(i))) continue;
        qsizetype end = i;
        while (end < t.size() && !Separators.contains(t.at(end))) ++end;
        pieces += TrimBlanks(t.mid(i, end - i));
        i = end;
    }
    return pieces;
}

QString StripEndPunctuation(const QString& Text) {
    QString text = TrimBlanks(Text);
    if (!text.isEmpty() && kEndMarks.contains(text.back())) text.chop(1);
    // A blank left before the mark goes too.
    return TrimBlanks(text);
}

bool CompareWordByWord(const QString& Answer, const QStringList& Alternatives, CompareMode Mode) {
    const QStringList answer = Words(Answer);
    if (answer.isEmpty() || Mode == CompareMode::List) return false;
    return std::any_of(Alternatives.cbegin(), Alternatives.cend(), [&](const QString& alternative) {
        return WordListsMatch(answer, Words(IsLenient(Mode) ? StripEndPunctuation(alternative) : alternative), Mode);
    });
}

bool CheckAnswer(const QString& Answer, const QString& Solution, const QString& /*ListSeparator*/,
                 const QString& AlternativeSeparator, CompareMode Mode, Wording Words) {
    const bool ownWords = Words == Wording::Own;
    const auto read = [ownWords](const QString& Text) {
        const QString spaced = NormalizeSpacing(Text);
        return ownWords ? NormalizeNegations(spaced) : spaced;
    };
    QString answer = read(ComparableText(Answer));
    // Each alternative is read as its own text, just as the answer is, so that one typed as stored is equal
    // to it whatever marks stand at its ends or next to its separators.
    const QString solution = ComparableText(Solution);
    QStringList alternatives =
        SplitList(solution, solution.contains(AlternativeSeparator) ? AlternativeSeparator : QString(kCommaSeparator));
    for (QString& alternative : alternatives) alternative = read(ResolveCapitalTags(alternative));
    if (IsLenient(Mode)) {
        answer = StripEndPunctuation(answer);
        for (QString& alternative : alternatives) alternative = StripEndPunctuation(alternative);
    }
    if (Mode == CompareMode::List) return false;
    return MatchAlternative(answer, alternatives, Mode) || (ownWords && CompareWordByWord(answer, alternatives, Mode));
}

} // namespace mdlCommonObjects

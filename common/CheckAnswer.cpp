#include "common/CheckAnswer.h"

#include "common/ShortForms.h"
#include "common/TrimBlanks.h"

#include <QRegularExpression>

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

// The subject pronouns, which stand after the verb in a question or a question tag, and the marks that may
// end a tag.
constexpr QLatin1String kSubjectPronouns[] = {QLatin1String("I"),   QLatin1String("you"), QLatin1String("he"),
                                              QLatin1String("she"), QLatin1String("it"),  QLatin1String("we"),
                                              QLatin1String("they")};
const QString kTagEnds = QStringLiteral(",.;:!?");
const QLatin1String kNot{"not"};
const QLatin1String kOnly{"only"};

const QChar kApostrophe = u'\'';
// Marks that may end a word and stay when the word is contracted or spelled out.
const QString kWordEndMarks = QStringLiteral(",.;:?!");

bool IsLenient(CompareMode Mode) { return int(Mode) <= int(CompareMode::Lenient); }

bool IsStrict(CompareMode Mode) { return int(Mode) >= int(CompareMode::Strict); }

bool Equal(const QString& a, const QString& b, CompareMode Mode) {
    return a.compare(b, IsStrict(Mode) ? Qt::CaseSensitive : Qt::CaseInsensitive) == 0;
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

// A word split into its text and the one final mark it may end with ("" when none).
struct MarkedWord {
    QString Text;
    QString Mark;
};

MarkedWord SplitFinalMark(const QString& Word) {
    if (Word.size() > 1 && kWordEndMarks.contains(Word.back())) return {Word.chopped(1), Word.right(1)};
    return {Word, {}};
}

// The words of Text, parted by blanks and line breaks.
QStringList Words(QString Text) {
    for (QChar& c : Text) {
        if (c == u'\r' || c == u'\n') c = u' ';
    }
    return Text.split(u' ', Qt::SkipEmptyParts);
}

// Whether word At of Words is the subject of a question tag: a subject pronoun that ends them or its part
// of them (a final mark aside), after a verb that opens them or follows a comma ("isn't it?", "He's tall,
// isn't he?", "won't he, won't it").
bool IsTagSubject(const QStringList& Words, qsizetype At) {
    if (At >= Words.size() || (At >= 2 && !Words.at(At - 2).endsWith(u','))) return false;
    const QString& word = Words.at(At);
    if (At != Words.size() - 1 && !kTagEnds.contains(word.back())) return false;
    return IsSubjectPronoun(SplitFinalMark(word).Text);
}

// Whether word At of Words is a short form that opens a question or a tag: it begins with the apostrophe
// and a subject pronoun follows it ("'s she", "'re you smiling"). A short form that opens an answer leans on
// a subject standing before the gap ("She" + "'s lost"); written English never shortens the verb that
// stands before its subject.
bool OpensInversion(const QStringList& Words, qsizetype At) {
    return Words.at(At).startsWith(kApostrophe) && At + 1 < Words.size() &&
           IsSubjectPronoun(SplitFinalMark(Words.at(At + 1)).Text);
}

// The words that follow the first End words of Words: the words after them, then the words that follow the
// answer in its sentence; none when the last of the End words ends with a mark, which ends their clause.
QStringList WordsAfter(const QStringList& Words, qsizetype End, const QStringList& After) {
    if (End > 0 && kTagEnds.contains(Words.at(End - 1).back())) return {};
    return Words.mid(End) + After;
}

// Whether a short form may stand for its long form where Next follows it; Keys: it is the key's.
bool MayStand(const ShortForm& Form, const QStringList& Next, bool Keys, CompareMode Mode) {
    switch (Form.Where) {
    case Place::Anywhere:
        return true;
    case Place::InClause:
        return !Next.isEmpty();
    case Place::Auxiliary:
        return FollowsAuxiliary(Form.Long.back(), Next);
    case Place::BeforeVerb:
        return FollowsAsVerb(Next);
    case Place::KeyOnly:
        return Keys;
    case Place::NotBeforeOnly:
        return Next.isEmpty() || !Equal(SplitFinalMark(Next.front()).Text, kOnly, Mode);
    }
    return false;
}

// The final mark of Words From.. when they are Span (the last word's final mark aside); nothing when not.
std::optional<QString> SpanAt(const QStringList& Words, qsizetype From, const QStringList& Span, CompareMode Mode) {
    if (Span.isEmpty() || From + Span.size() > Words.size()) return std::nullopt;
    for (qsizetype k = 0; k + 1 < Span.size(); ++k) {
        if (!Equal(Words.at(From + k), Span.at(k), Mode)) return std::nullopt;
    }
    const MarkedWord last = SplitFinalMark(Words.at(From + Span.size() - 1));
    if (!Equal(last.Text, Span.back(), Mode)) return std::nullopt;
    return last.Mark;
}

// A short form found in a text: how many of its words it takes, the words of the long form it stands for
// there, and the final mark after it.
struct Reading {
    qsizetype ShortWords = 0;
    QStringList Long;
    QString Mark;
};

// How Form, standing at word At of Words, reads as its long form; nothing when it does not stand there.
// An ending glued to a word stands for that word and its long form ("I'd": "I would"), an ending alone for
// its long form ("'d": "would"). A negative before the subject of a question tag stands for its verb, the
// subject and "not" ("isn't it": "is it not"), and for no other long form.
std::optional<Reading> ReadingAt(const ShortForm& Form, const QStringList& Words, qsizetype At, CompareMode Mode) {
    if (Form.IsEnding()) {
        const MarkedWord word = SplitFinalMark(Words.at(At));
        if (word.Text.size() < Form.Short.size() || !Equal(word.Text.right(Form.Short.size()), Form.Short, Mode)) {
            return std::nullopt;
        }
        const QString stem = word.Text.chopped(Form.Short.size());
        if (stem.contains(kApostrophe)) return std::nullopt;
        return Reading{1, stem.isEmpty() ? Form.Long : QStringList{stem} + Form.Long, word.Mark};
    }
    const QStringList shortWords = Form.Short.split(u' ');
    const std::optional<QString> mark = SpanAt(Words, At, shortWords, Mode);
    if (!mark) return std::nullopt;
    if (Form.IsNegative() && shortWords.size() == 1 && mark->isEmpty() && IsTagSubject(Words, At + 1)) {
        if (Form.Long.size() != 2 || !Equal(Form.Long.back(), kNot, Mode)) return std::nullopt;
        const MarkedWord subject = SplitFinalMark(Words.at(At + 1));
        return Reading{2, {Form.Long.front(), subject.Text, Form.Long.back()}, subject.Mark};
    }
    return Reading{shortWords.size(), Form.Long, *mark};
}

// Whether a short form at word At of Short stands for the long form at word At of Long, where After
// follows both; Keys: Short is the key. How many words each moves on; nothing when none does.
std::optional<std::pair<qsizetype, qsizetype>> ShortForLong(const QStringList& Short, qsizetype ShortAt,
                                                            const QStringList& Long, qsizetype LongAt,
                                                            const QStringList& After, bool Keys, CompareMode Mode) {
    for (const ShortForm& form : ShortForms()) {
        const std::optional<Reading> reading = ReadingAt(form, Short, ShortAt, Mode);
        if (!reading) continue;
        const std::optional<QString> mark = SpanAt(Long, LongAt, reading->Long, Mode);
        if (!mark || *mark != reading->Mark) continue;
        if (!MayStand(form, WordsAfter(Short, ShortAt + reading->ShortWords, After), Keys, Mode)) continue;
        return std::pair{reading->ShortWords, reading->Long.size()};
    }
    return std::nullopt;
}

// The two lists walked in step; where two words differ, a short form on one side stands for the long form
// on the other, and each moves on past the words it holds.
bool WordListsMatch(const QStringList& Answer, const QStringList& Solution, const QStringList& After,
                    CompareMode Mode) {
    qsizetype a = 0;
    qsizetype s = 0;
    while (a < Answer.size() && s < Solution.size()) {
        if (Equal(Answer.at(a), Solution.at(s), Mode)) {
            ++a;
            ++s;
            continue;
        }
        if (OpensInversion(Answer, a)) return false;
        if (const auto typedShort = ShortForLong(Answer, a, Solution, s, After, false, Mode)) {
            a += typedShort->first;
            s += typedShort->second;
        } else if (const auto keyShort = ShortForLong(Solution, s, Answer, a, After, true, Mode)) {
            s += keyShort->first;
            a += keyShort->second;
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

AfterGap AfterGapIn(const QString& Question) {
    static const QRegularExpression gap(QStringLiteral("_{3,}|\\.{4,}"));
    static const QRegularExpression hint(QStringLiteral("^\\s*\\([^)]*\\)"));
    const QRegularExpressionMatch found = gap.match(Question);
    if (!found.hasMatch()) return {};
    QString rest = Question.mid(found.capturedEnd());
    const QRegularExpressionMatch given = hint.match(rest);
    if (given.hasMatch()) rest.remove(0, given.capturedLength());
    return {TrimBlanks(rest)};
}

QStringList FollowingWords(const AfterGap& After) {
    const QString text = TrimBlanks(ComparableText(After.Text));
    if (text.isEmpty() || !text.front().isLetterOrNumber()) return {};
    return Words(NormalizeSpacing(text));
}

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
                    while (i + 1 < n && text.at(i + 1) == u' ') ++i;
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

bool CompareWordByWord(const QString& Answer, const QStringList& Alternatives, CompareMode Mode,
                       const AfterGap& After) {
    const QStringList answer = Words(Answer);
    if (answer.isEmpty() || Mode == CompareMode::List) return false;
    const QStringList after = FollowingWords(After);
    return std::any_of(Alternatives.cbegin(), Alternatives.cend(), [&](const QString& alternative) {
        return WordListsMatch(answer, Words(IsLenient(Mode) ? StripEndPunctuation(alternative) : alternative), after,
                              Mode);
    });
}

bool CheckAnswer(const QString& Answer, const QString& Solution, const QString& /*ListSeparator*/,
                 const QString& AlternativeSeparator, CompareMode Mode, const AfterGap& After, Wording Words) {
    const bool ownWords = Words == Wording::Own;
    QString answer = PreparedAnswer(Answer);
    // Each alternative is read as its own text, just as the answer is, so that one typed as stored is equal
    // to it whatever marks stand at its ends or next to its separators.
    const QString solution = ComparableText(Solution);
    QStringList alternatives =
        SplitList(solution, solution.contains(AlternativeSeparator) ? AlternativeSeparator : QString(kCommaSeparator));
    for (QString& alternative : alternatives) alternative = NormalizeSpacing(ResolveCapitalTags(alternative));
    if (IsLenient(Mode)) {
        answer = StripEndPunctuation(answer);
        for (QString& alternative : alternatives) alternative = StripEndPunctuation(alternative);
    }
    if (Mode == CompareMode::List) return false;
    return MatchAlternative(answer, alternatives, Mode) ||
           (ownWords && CompareWordByWord(answer, alternatives, Mode, After));
}

} // namespace mdlCommonObjects

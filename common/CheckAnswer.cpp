#include "common/CheckAnswer.h"

#include "common/ShortFormReading.h"
#include "common/TrimBlanks.h"

#include <QRegularExpression>

#include <algorithm>

using mdlCommon::TrimBlanks;

namespace mdlCommonObjects {

namespace {

// The no-break spaces a keyboard can type in place of a blank.
const QString kNoBreakSpaces = QStringLiteral(u"\u00a0\u202f");
// What keyboard layouts and word processors give for an apostrophe: the typographic quotes, the modifier
// letter apostrophe, and the acute and grave accents.
const QString kApostropheLookalikes = QStringLiteral(u"\u2019\u2018\u02bc\u00b4`");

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

} // namespace

QString ComparableText(const QString& Text) {
    QString text = Text.normalized(QString::NormalizationForm_C);
    // Below the no-break space only the grave accent is read otherwise; a text without such a character is
    // left unchanged and shared.
    const auto readOtherwise = [](QChar c) { return c.unicode() >= 0xa0 || c == u'`'; };
    if (std::none_of(text.cbegin(), text.cend(), readOtherwise)) return text;
    for (QChar& c : text) {
        if (!readOtherwise(c)) continue;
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
    // A numbered gap ("far (2) .....") has its number before it.
    static const QRegularExpression number(QStringLiteral("\\(\\d+\\)\\s*$"));
    const QString before = TrimBlanks(Question.left(found.capturedStart()).remove(number));
    const bool word = !before.isEmpty() && before.back().isLetterOrNumber();
    return {TrimBlanks(rest), word ? before.mid(before.lastIndexOf(u' ') + 1) : QString()};
}

QString NormalizeSpacing(const QString& Text) {
    const QString text = TrimBlanks(Text);
    const qsizetype n = text.size();
    QString result;
    result.reserve(n + n / 4);
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        const bool last = i == n - 1;
        if (IsWordMark(c) || c == kApostrophe) {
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
    const qsizetype first = Text.indexOf(u'<');
    if (first < 0) return Text;
    // One pass, written in place: a tag is taken off the end of the text made so far as soon as it is whole
    // there, so that one that only the removal of another makes ("<<u>u>") goes too.
    QString text = Text;
    QChar* out = text.data();
    qsizetype size = first;
    bool capital = false;
    for (qsizetype i = first; i < Text.size(); ++i) {
        const QChar c = Text.at(i);
        out[size++] = capital ? c.toUpper() : c;
        const QStringView end(out + std::max<qsizetype>(size - lower.size(), 0), out + size);
        capital = c == u'>' && (end == lower || end == upper);
        if (capital) size -= lower.size();
    }
    text.truncate(size);
    return text;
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
    if (text.isEmpty() || !kDroppedFinalMarks.contains(text.back())) return text;
    text.chop(1);
    // A blank left before the mark goes too.
    return TrimBlanks(text);
}

namespace {

// An alternative of a solution, as ComparableText gives it, read as the answer is.
QString PreparedAlternative(const QString& Alternative) { return NormalizeSpacing(ResolveCapitalTags(Alternative)); }

} // namespace

QStringList SolutionAlternatives(const QString& Solution, const QString& AlternativeSeparator) {
    // Each alternative is read as its own text, just as the answer is, so that one typed as stored is equal
    // to it whatever marks stand at its ends or next to its separators.
    const QString solution = ComparableText(Solution);
    QStringList alternatives =
        SplitList(solution, solution.contains(AlternativeSeparator) ? AlternativeSeparator : QString(kCommaSeparator));
    for (QString& alternative : alternatives) alternative = PreparedAlternative(alternative);
    return alternatives;
}

bool IsTypedAs(const QString& Answer, const QString& Alternative) {
    const QString answer = StripEndPunctuation(PreparedAnswer(Answer));
    const QString alternative = StripEndPunctuation(PreparedAlternative(ComparableText(Alternative)));
    return !answer.isEmpty() && MatchAlternative(answer, {alternative}, CompareMode::Lenient);
}

bool CheckAnswer(const QString& Answer, const QString& Solution, const QString& /*ListSeparator*/,
                 const QString& AlternativeSeparator, CompareMode Mode, const AfterGap& After, Wording Words) {
    const QString prepared = PreparedAnswer(Answer);
    const QStringList alternatives = SolutionAlternatives(Solution, AlternativeSeparator);
    if (Mode == CompareMode::List) return false;
    QString answer = prepared;
    QStringList compared = alternatives;
    if (IsLenient(Mode)) {
        answer = StripEndPunctuation(answer);
        for (QString& alternative : compared) alternative = StripEndPunctuation(alternative);
    }
    if (MatchAlternative(answer, compared, Mode)) return true;
    if (Words != Wording::Own || answer.isEmpty()) return false;
    AnswerReading reading(prepared, After, Mode);
    return std::any_of(alternatives.cbegin(), alternatives.cend(),
                       [&](const QString& alternative) { return reading.Meets(alternative); });
}

} // namespace mdlCommonObjects

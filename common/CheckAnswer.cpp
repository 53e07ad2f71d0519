#include "common/CheckAnswer.h"

#include "common/TrimBlanks.h"

#include <algorithm>

using mdlCommon::TrimBlanks;

namespace mdlCommonObjects {

namespace {

const QString kMarks = QStringLiteral(",.;:!?'");
const QString kEndMarks = QStringLiteral("?;,.");

bool IsLenient(int Mode) { return Mode <= CompareMode::Lenient; }

bool IsStrict(int Mode) { return Mode >= CompareMode::Strict; }

bool Equal(const QString& a, const QString& b, int Mode) {
    return a.compare(b, IsStrict(Mode) ? Qt::CaseSensitive : Qt::CaseInsensitive) == 0;
}

// Replaces each occurrence of Word (any letter case) by Replacement: cut(text, position) gives the texts
// before and after, without the characters it drops; they are trimmed, joined around Replacement, and the
// whole is trimmed. The replacement never holds Word, so the search goes on from where it was put.
template <class Cut>
QString ReplaceWord(QString text, QLatin1String Word, QLatin1String Replacement, Cut cut) {
    qsizetype from = 0;
    for (qsizetype p; (p = text.indexOf(Word, from, Qt::CaseInsensitive)) >= 0;) {
        const auto [before, after] = cut(text, p);
        const QString head = TrimBlanks(before);
        text = TrimBlanks(head + Replacement + TrimBlanks(after));
        // The text before held no occurrence and a blank parts it from the replacement: resume there.
        from = head.size();
    }
    return text;
}

// Whether Answer equals one of the alternatives; in lenient mode each alternative loses one final mark
// more. An empty alternative is right for an empty answer only when no alternative has a word.
bool MatchAlternative(const QString& Answer, const QStringList& List, int Mode) {
    QStringList compared = List;
    if (IsLenient(Mode)) {
        for (QString& alternative : compared) alternative = StripEndPunctuation(alternative);
    }
    if (Answer.isEmpty()) {
        return std::all_of(compared.cbegin(), compared.cend(), [](const QString& a) { return a.isEmpty(); });
    }
    return std::any_of(compared.cbegin(), compared.cend(),
                       [&](const QString& alternative) { return Equal(alternative, Answer, Mode); });
}

} // namespace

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
    struct Parts {
        QString before, after;
    };
    const QString cannotDone = ReplaceWord(Text, QLatin1String("cannot"), QLatin1String(" can't "),
                                           [](const QString& t, qsizetype p) { return Parts{t.left(p), t.mid(p + 7)}; });
    return ReplaceWord(cannotDone, QLatin1String("won't"), QLatin1String(" will not "), [](const QString& t, qsizetype p) {
        return p > 1 ? Parts{t.left(p - 1), t.mid(p + 5)} : Parts{QString(), t.mid(6)};
    });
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
    // The negation rule leaves a blank before a final mark ("it will not ."): without it, an answer typed
    // exactly as stored would be wrong.
    return TrimBlanks(text);
}

bool CheckAnswer(const QString& Answer, const QString& Solution, const QString& /*ListSeparator*/,
                 const QString& AlternativeSeparator, int Mode) {
    QString answer = NormalizeNegations(NormalizeSpacing(Answer));
    const QString solution = ResolveCapitalTags(NormalizeNegations(NormalizeSpacing(Solution)));
    QStringList alternatives = SplitList(
        solution, solution.contains(AlternativeSeparator) ? AlternativeSeparator : QString(kCommaSeparator));
    if (IsLenient(Mode)) {
        answer = StripEndPunctuation(answer);
        for (QString& alternative : alternatives) alternative = StripEndPunctuation(alternative);
    }
    if (Mode == CompareMode::List) return false;
    return MatchAlternative(answer, alternatives, Mode);
}

} // namespace mdlCommonObjects

#include "exercises/ClozeGaps.h"

#include <QRegularExpression>

#include <algorithm>

namespace ClozeGaps {

namespace {

// Where the first gap of a page stands, and the distance from one gap's top to the next.
constexpr int kFirstTop = 2;
constexpr int kPitch = 30;

const std::array<const char*, OptionCount> kCaptionColumns = {"SOL2", "Sol3", "SOL4", "Desc"};

std::optional<QString> Text(const platform::FieldValue& value) {
    if (value.IsNull()) return std::nullopt;
    return value.ToString();
}

} // namespace

Cloze Read(platform::Recordset& Rows) {
    Cloze cloze;
    if (Rows.RecordCount() == 0) return cloze;
    for (Rows.MoveFirst(); !Rows.IsEOF(); Rows.MoveNext()) {
        cloze.Lines << Text(Rows.Fields("Question")).value_or(QString());
        if (int(cloze.Gaps.size()) == MostGaps) continue;
        Gap gap;
        gap.Reference = Rows.Fields("ID").ToString();
        const platform::FieldValue solution = Rows.Fields("Solution");
        if (!solution.IsNull()) gap.Solution = solution.ToInt() - 1;
        for (int i = 0; i < OptionCount; ++i)
            gap.Captions[std::size_t(i)] = Text(Rows.Fields(kCaptionColumns[std::size_t(i)]));
        cloze.Gaps.push_back(gap);
    }
    return cloze;
}

Place PlaceOf(int Index) { return {short(Index / PerPage + 1), kFirstTop + kPitch * (Index % PerPage)}; }

short PageCount(int Count) { return short(std::clamp((Count + PerPage - 1) / PerPage, 1, MostPages)); }

QString GapSentence(const QStringList& Lines, int Number) {
    // A gap is underlined or dotted ("(2) ____", "(2) ....."); read as a word first, its dots end no sentence.
    static const QRegularExpression gap(QStringLiteral("\\((\\d+)\\)\\s*(?:_+|\\.{4,})"));
    const QString passage = Lines.join(QLatin1Char(' ')).simplified().replace(gap, QStringLiteral("(\\1) blank"));
    const qsizetype at = passage.indexOf(QStringLiteral("(%1)").arg(Number));
    if (at < 0) return {};
    // A sentence ends at a full stop, question or exclamation mark, with any closing quotes, before a blank.
    static const QRegularExpression sentenceEnd(QStringLiteral("[.!?][\"')]*(?= |$)"));
    qsizetype start = 0;
    qsizetype stop = passage.size();
    for (auto ends = sentenceEnd.globalMatch(passage); ends.hasNext();) {
        const qsizetype end = ends.next().capturedEnd();
        if (end > at) {
            stop = end;
            break;
        }
        start = end;
    }
    return passage.mid(start, stop - start).trimmed();
}

std::vector<int> HelpGaps(short Page) {
    std::vector<int> gaps;
    for (int j = 0; j < PerPage; ++j) {
        const int number = PerPage * (Page - 1) + j;
        if (number > 0) gaps.push_back(number);
    }
    return gaps;
}

} // namespace ClozeGaps

/*
 * Builds the review of a scored paper and moves it between forms. LinesOf walks each part's
 * questions in order and turns each into a Line, with option answers shown through OptionShown.
 * Stored writes the lines as a compact JSON array under the short key names, and FromStored reads
 * such a text back, refusing it whole if any line breaks the rules. Pages splits lines for the
 * review window, and the text helpers word the points.
 */
#include "exams/PaperReview.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "common/CheckAnswer.h"
#include "common/FormatSolution.h"
#include "common/mdlExamsCommon.h"
#include "exams/clsPaper.h"
#include "exams/mdlExams.h"

namespace PaperReview {

namespace {

// An option as the learner reads it beside its button: its caption, or its letter where it has none.
QString OptionShown(const clsQuestion& question, const QString& number) {
    // A text that is not a whole number, or an index outside the shown options, gives an empty
    // string, which the review then shows as nothing answered.
    bool isNumber = false;
    const int option = number.trimmed().toInt(&isNumber);
    if (!isNumber || option < 0 || option >= question.AsShown().Options.size()) return {};
    const QString caption = question.AsShown().Options.at(option).trimmed();
    // An empty caption falls back to a letter counted from 'A', so option 2 is shown as "C".
    return caption.isEmpty() ? QString(QChar(u'A' + option)) : caption;
}

QString AnswerOf(const clsQuestion& question) {
    if (question.Kind() == clsQuestion::AnswerKind::OptionNumber) return OptionShown(question, question.UserAnswer());
    return question.UserAnswer().trimmed();
}

QString RightOf(const clsQuestion& question) {
    if (question.Kind() == clsQuestion::AnswerKind::OptionNumber) return OptionShown(question, question.Solution());
    return mdlCommonObjects::FormatNoWordSolution(question.Solution(), mdlCommonObjects::kCommaSeparator);
}

// The names the lines are kept under.
const QString kPart = QStringLiteral("part");
const QString kNumber = QStringLiteral("number");
const QString kQuestion = QStringLiteral("question");
const QString kAnswer = QStringLiteral("answer");
const QString kRight = QStringLiteral("right");
const QString kPoints = QStringLiteral("points");
const QString kMostPoints = QStringLiteral("most");

} // namespace

QList<Line> LinesOf(clsPaper& paper) {
    QList<Line> lines;
    // An unscored paper gives no lines, so Stored then gives "" and no review is kept.
    if (!mdlExams::IsPaperScored(paper.PaperNr())) return lines;
    for (qint32 part = 1; part <= paper.PartCount(); ++part) {
        clsExercise& exercise = paper.Parts(part);
        for (qint32 k = 0; k < exercise.QuestionCount(); ++k) {
            const clsQuestion& question = exercise.Questions(k);
            // Questions that are not initialized and worked examples earn no points, so they get
            // no line.
            if (!question.IsInitialized() || question.IsExample()) continue;
            const QString label = question.AsShown().Label;
            // Without a shown label, the question's number stands in, for example "7".
            lines.append({part, label.isEmpty() ? QString::number(question.QuestionNr()) : label,
                          question.AsShown().Text, AnswerOf(question), RightOf(question), question.Points(),
                          question.MostPoints(paper.PaperNr(), part)});
        }
    }
    return lines;
}

QString AnswerShown(const Line& line) { return line.Answer.isEmpty() ? kNothingAnswered : line.Answer; }

QString Title(qint32 paperNr, qint32 examNr) {
    return mdlExamsCommon::PaperName(paperNr) + ", exam " + QString::number(examNr);
}

QString Column(qint32 paperNr) { return QStringLiteral("Paper%1Answers").arg(paperNr); }

QString Stored(const QList<Line>& lines) {
    // No lines give "" rather than "[]", and FromStored refuses both, so an empty review is never
    // kept.
    if (lines.isEmpty()) return {};
    QJsonArray kept;
    for (const Line& line : lines) {
        kept.append(QJsonObject{{kPart, line.Part},
                                {kNumber, line.Number},
                                {kQuestion, line.Question},
                                {kAnswer, line.Answer},
                                {kRight, line.Right},
                                {kPoints, line.Points},
                                {kMostPoints, line.MostPoints}});
    }
    return QString::fromUtf8(QJsonDocument(kept).toJson(QJsonDocument::Compact));
}

std::optional<QList<Line>> FromStored(const QString& stored) {
    const QJsonDocument document = QJsonDocument::fromJson(stored.toUtf8());
    // Refusing an empty array matches Stored, which never writes one.
    if (!document.isArray() || document.array().isEmpty()) return std::nullopt;
    QList<Line> lines;
    for (const QJsonValue& value : document.array()) {
        const QJsonObject kept = value.toObject();
        // Read by the rules it was written by: every line whole, its points a share of its most.
        for (const QString& text : {kNumber, kQuestion, kAnswer, kRight}) {
            if (!kept.value(text).isString()) return std::nullopt;
        }
        // A missing or non-integer value takes the default given to toInt. Part 0 and points or
        // most of -1 are all refused below.
        const int part = kept.value(kPart).toInt(0);
        const int points = kept.value(kPoints).toInt(-1);
        const int most = kept.value(kMostPoints).toInt(-1);
        // A line with points 5 and most 4 is refused, as is one with a negative count.
        if (part < 1 || points < 0 || most < points) return std::nullopt;
        lines.append({part, kept.value(kNumber).toString(), kept.value(kQuestion).toString(),
                      kept.value(kAnswer).toString(), kept.value(kRight).toString(), points, most});
    }
    return lines;
}

QList<Page> Pages(const QList<Line>& lines, int perPage) {
    QList<Page> pages;
    for (const Line& line : lines) {
        // A page starts when the part changes or the last page is full. With perPage 3, a part of
        // 5 lines gives pages of 3 and 2 lines. A perPage of 0 or less puts each line on its own
        // page.
        if (pages.isEmpty() || pages.last().Part != line.Part || pages.last().Lines.size() >= perPage) {
            pages.append({line.Part, 0, 0, {}});
        }
        pages.last().Lines.append(line);
    }
    // Every page of a part tells the part's points.
    for (Page& page : pages) {
        // The sums run over all of the part's lines, not only this page's, so both pages of that
        // part show the same total, for example 6 of 8.
        for (const Line& line : lines) {
            if (line.Part != page.Part) continue;
            page.PartPoints += line.Points;
            page.PartMostPoints += line.MostPoints;
        }
    }
    return pages;
}

QString PointsOutOf(qint32 points, qint32 mostPoints) {
    // Only a most of exactly 1 takes the singular, so it reads "0 of 1 point" but "0 of 2 points".
    return QString::number(points) + " of " + QString::number(mostPoints) + (mostPoints == 1 ? " point" : " points");
}

QString PartPointsText(qint32 part, qint32 points, qint32 mostPoints) {
    return "Part " + QString::number(part) + ": " + PointsOutOf(points, mostPoints);
}

} // namespace PaperReview

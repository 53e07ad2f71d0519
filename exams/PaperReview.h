#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

#include <optional>

class clsPaper;

// The review of a scored paper: each scored question of each part, what the learner answered beside the
// right answer, and the points it earned. It is made from the paper once scored, kept with the paper's
// result in the learners' file (Stored) and read back from there (FromStored), so that the learner can read it
// at the paper's end and later from "exam results". Pure logic: the review window shows what this gives.
namespace PaperReview {

// One question as the review shows it.
struct Line {
    qint32 Part = 0;
    QString Number;   // as its screen shows it
    QString Question; // its sentence, line or prompt
    QString Answer;   // the learner's answer as the screen held it; empty: nothing answered
    QString Right;    // the right answer as the solution display shows it
    qint32 Points = 0;
    qint32 MostPoints = 0;

    bool operator==(const Line&) const = default;
};

// The lines of paper, scored (clsPaper::Check): part by part, each part's questions in their order (a text's
// gaps in the order they stand in it), worked examples left out. Nothing for a paper that is not scored.
QList<Line> LinesOf(clsPaper& paper);

// What the review says of an answer: the answer, or that nothing was answered.
QString AnswerShown(const Line& line);
inline const QString kNothingAnswered = QStringLiteral("(nothing answered)");

// The name of a paper's review: "Use of English, exam 1".
QString Title(qint32 paperNr, qint32 examNr);

// The column of ExamResults that keeps the review of scored paper paperNr ("Paper3Answers").
QString Column(qint32 paperNr);

// The lines as kept in the learners' file ("" for no lines: no review to keep), and read back; nothing for a text
// that holds no review (no lines, or a line not whole: a part, its texts, its points of its most).
QString Stored(const QList<Line>& lines);
std::optional<QList<Line>> FromStored(const QString& stored);

// One page of the review window: lines of one part, with the part's points out of its most.
struct Page {
    qint32 Part = 0;
    qint32 PartPoints = 0;
    qint32 PartMostPoints = 0;
    QList<Line> Lines;

    bool operator==(const Page&) const = default;
};
// The pages of lines, each part starting a page, at most perPage lines a page.
QList<Page> Pages(const QList<Line>& lines, int perPage);

// "Part 1: 6 of 8 points", as the end of a paper and the review tell a part.
QString PartPointsText(qint32 part, qint32 points, qint32 mostPoints);
// "6 of 8 points"; "1 of 1 point".
QString PointsOutOf(qint32 points, qint32 mostPoints);

} // namespace PaperReview

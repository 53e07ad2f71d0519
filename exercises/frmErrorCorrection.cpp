#include "exercises/frmErrorCorrection.h"

#include "common/CheckAnswer.h"

#include <QFrame>
#include <QMouseEvent>
#include <QStringList>

#include <span>

#include "app/mdlCommon.h"
#include "common/TrimBlanks.h"
#include "common/mdlError.h"
#include "controls/Palette.h"
#include "controls/TolvaneMenu.h"
#include "controls/Uc2ndHeader.h"
#include "controls/UcErrorCorrection.h"
#include "exams/ExamState.h"
#include "platform/Colour.h"
#include "platform/Themes.h"

namespace {

const QString kProcedure = QStringLiteral("Tolvane.frmErrorCorrection.");

// The item area stands this far right of the design area's left edge and is centred in the band of this
// height under the header line.
constexpr int kAreaLeft = 58;
constexpr int kAreaGapUnderHeader = 8;
constexpr int kCentringBand = 480;
// The short rule at the right over the first covered line after the first.
constexpr int kShortRuleLeft = 553;
constexpr int kShortRuleWidth = 140;
// The first lines that may take the focus when the text shows.
constexpr int kFirstFocusLines = 5;
// Exam question k belongs to line k + 2; questions 0 and 1 are the worked examples.
constexpr int kExamLineOffset = 2;
constexpr int kMostExamQuestions = 18;
bool IsExampleQuestion(int Question) { return Question < kExamLineOffset; }

// The texts of the line of the current row. A Null Question or Solution shows the row's ID instead, so that
// a faulty row is seen rather than failing the text.
struct LineTexts {
    QString Question;
    QString Solution;
    QString Reference;
};
LineTexts LineOf(const platform::Recordset& Row) {
    const QString id = Row.Fields("ID").ToString();
    const platform::FieldValue question = Row.Fields("Question");
    const platform::FieldValue solution = Row.Fields("Solution");
    return {question.IsNull() ? "ErrorID uoe: " + id : mdlCommon::TrimBlanks(question.ToString()) + " ",
            solution.IsNull() ? "Error ID: " + id : solution.ToString(), id};
}

// The exam questions of a text of LineCount lines and their lines. Question 0, the first worked example, is
// listed as well, so that it is marked as an example: left unmarked with no solution, the text rules would
// score its empty answer as right.
struct ExamLine {
    int Question;
    int Line;
};
QList<ExamLine> ExamLines(int LineCount) {
    QList<ExamLine> lines;
    for (int k = 0; k + kExamLineOffset <= LineCount && k <= kMostExamQuestions; ++k) {
        lines.append({k, k + kExamLineOffset});
    }
    return lines;
}

QWidget* NewRule(QWidget* parent, const QString& name, long colour) {
    auto* rule = new QWidget(parent);
    rule->setObjectName(name);
    rule->setAutoFillBackground(true);
    QPalette back = rule->palette();
    back.setColor(QPalette::Window, platform::BgrColor(colour));
    rule->setPalette(back);
    rule->hide();
    return rule;
}

} // namespace

frmErrorCorrection::frmErrorCorrection() : ExerciseScreenBase({"frmErrorCorrection", "ID: uoe.", false}) {}

void frmErrorCorrection::LayOut() {
    bar_ = Menu();
    Shape1_ = new QFrame(this);
    Shape1_->setObjectName(QStringLiteral("Shape1"));
    auto* border = static_cast<QFrame*>(Shape1_);
    border->setFrameStyle(QFrame::Box | QFrame::Plain);
    border->setLineWidth(1);
    QPalette shape = border->palette();
    shape.setColor(QPalette::Window, platform::BgrColor(Palette::White));
    shape.setColor(QPalette::WindowText, platform::BgrColor(Palette::Grey));
    border->setPalette(shape);
    border->setAutoFillBackground(true);
    border->hide();

    frmHider_ = new QFrame(this);
    frmHider_->setObjectName(QStringLiteral("frmHider"));
    QPalette white = frmHider_->palette();
    white.setColor(QPalette::Window, platform::BgrColor(Palette::White));
    frmHider_->setPalette(white);
    frmHider_->setAutoFillBackground(true);
    frmHider_->setMouseTracking(true);
    frmHider_->hide();

    // The short rule waits white on the white area until a covered line asks for it.
    pctLine_[0] = NewRule(frmHider_, QStringLiteral("pctLine1"), Palette::White);
    pctLine_[1] = NewRule(frmHider_, QStringLiteral("pctLine2"), Palette::Grey);
    pctLine_[2] = NewRule(frmHider_, QStringLiteral("pctLine3"), Palette::Grey);
    pctLine_[0]->raise();

    for (int i = 1; i <= MostLines; ++i) {
        UcErrorCorrection* line = NewLine(i);
        // Neighbouring lines overlap by a pixel, so that their borders coincide.
        line->move(0, (line->height() - 1) * (i - 1));
        line->hide();
        lines_[std::size_t(i - 1)] = line;
        if (i > 1) setTabOrder(errCorr(i - 1), line);
    }
    frmHider_->setGeometry(DesignAreaRect().left() + kAreaLeft,
                           header2()->y() + header2()->height() + kAreaGapUnderHeader, errCorr(1)->width(),
                           errCorr(1)->height());
    setMouseTracking(true);
}

UcErrorCorrection* frmErrorCorrection::NewLine(int Index) {
    auto* line = new UcErrorCorrection(frmHider_);
    line->setObjectName(QStringLiteral("errCorr%1").arg(Index));
    connect(line, &UcErrorCorrection::Solved, this,
            [this, Index](bool Success, bool MoveOn) { errCorr_Solved(Index, Success, MoveOn); });
    connect(line, &UcErrorCorrection::Activated, this,
            [this](short ReferenceID) { setCurrentReference(QString::number(ReferenceID)); });
    return line;
}

void frmErrorCorrection::BeforeLoading() {
    const bool exam = mdlExams::GetExamState().IsActive;
    for (UcErrorCorrection* line : lines_) {
        line->Clean();
        line->setIsInExamMode(exam);
        line->hide();
        line->raise();
    }
}

void frmErrorCorrection::FillInDetails(platform::Recordset& Rows) {
    // Help before any line had the focus asks for the exercise's first reference.
    setCurrentReference(QStringLiteral("0"));
    lineCount_ = 0;
    mdlError::Guarded(kProcedure + "FillInDetails", mdlError::LineDetail(), [&] {
        for (int r = 1; !Rows.IsEOF(); ++r, Rows.MoveNext()) {
            if (r > MostLines) {
                mdlCommon::RaiseError("FillInDetails", "No line for row " + QString::number(r));
            }
            const LineTexts texts = LineOf(Rows);
            UcErrorCorrection* line = errCorr(r);
            line->show();
            line->Clean();
            line->setQuestion(texts.Question);
            line->setSolution(texts.Solution);
            line->setReference(texts.Reference);
            if (line->Solution() == QLatin1String(NoTask)) line->setHideRightSide(true);
            lineCount_ = r;
        }
    });
    if (!mdlExams::GetExamState().IsActive) return;
    for (const ExamLine& exam : ExamLines(lineCount_)) {
        if (IsExampleQuestion(exam.Question)) errCorr(exam.Line)->SetSol();
    }
}

void frmErrorCorrection::PlaceRule(QWidget* rule, const QRect& place) {
    rule->setGeometry(place);
    QPalette back = rule->palette();
    back.setColor(QPalette::Window, platform::BgrColor(Palette::Grey));
    rule->setPalette(back);
    rule->raise();
    rule->show();
}

void frmErrorCorrection::ShowFirstPage() {
    if (lineCount_ == 0) return;
    const int lineHeight = errCorr(1)->height();
    const int height = errCorr(lineCount_)->y() + lineHeight;
    const int top = header2()->y() + header2()->height() + (kCentringBand - height) / 2;
    frmHider_->setGeometry(frmHider_->x(), top, frmHider_->width(), height);

    Shape1_->setGeometry(frmHider_->x() - 4, top, frmHider_->width() + 4, height);
    Shape1_->show();

    const int width = errCorr(1)->width();
    PlaceRule(pctLine(2), QRect(0, 0, width, 1));
    for (int i = 2; i <= lineCount_; ++i) {
        if (errCorr(i)->HideRightSide()) {
            PlaceRule(pctLine(1), QRect(kShortRuleLeft, errCorr(i)->y(), kShortRuleWidth, 1));
            break;
        }
    }
    PlaceRule(pctLine(3), QRect(0, height - 1, frmHider_->width(), 1));

    frmHider_->show();

    mdlExercises::FocusFirstQuestion(std::span(lines_).first(std::size_t(std::min(kFirstFocusLines, lineCount_))));
    // The cover is drawn again over the lines that are now in view.
    for (int i = 1; i <= lineCount_; ++i) {
        if (errCorr(i)->HideRightSide()) errCorr(i)->setHideRightSide(true);
    }
}

short frmErrorCorrection::TopButton() const {
    if (Theme() == Themes::UseOfEnglish) return TopButtons::Papers;
    if (Theme() == Themes::Vocabulary) return TopButtons::Practice;
    return bar_->Locked();
}

QList<ExamAnswerSource::Question> frmErrorCorrection::ExamQuestions(platform::Recordset& Rows) const {
    return ReadExamQuestions(Rows, CatalogueRow().Layout);
}

QList<ExamAnswerSource::Question> frmErrorCorrection::ReadExamQuestions(platform::Recordset& Rows,
                                                                        const QString& Layout) {
    (void)Layout;
    QList<LineTexts> lines;
    for (; !Rows.IsEOF() && lines.size() < MostLines; Rows.MoveNext()) lines << LineOf(Rows);
    QList<Question> questions;
    for (const ExamLine& exam : ExamLines(int(lines.size()))) {
        const LineTexts& line = lines.at(exam.Line - 1);
        // The line judges what follows its gap as its item does. Its text numbers the questions after the two
        // worked examples from 1.
        questions.append({exam.Question,
                          line.Solution,
                          IsExampleQuestion(exam.Question),
                          clsQuestion::AnswerKind::Text,
                          mdlCommonObjects::AfterGapIn(line.Question),
                          line.Question.trimmed(),
                          {},
                          QString::number(exam.Question - 1)});
    }
    return questions;
}

QList<ExerciseScreenBase::ExamSlot> frmErrorCorrection::ExamSlots() {
    QList<ExamSlot> examSlots;
    for (const ExamLine& exam : ExamLines(lineCount_)) {
        UcErrorCorrection* line = errCorr(exam.Line);
        examSlots.append({exam.Question, [line] { return line->Answer(); },
                          [line](const QString& Answer) { line->setAnswer(Answer); }});
    }
    return examSlots;
}

void frmErrorCorrection::errCorr_Solved(int Index, bool Success, bool MoveOn) {
    mdlError::Guarded(kProcedure + "errCorr_Solved", mdlError::LineDetail(),
                      [&] { CountAnswer(lines_, Index - 1, Success, MoveOn); });
}

void frmErrorCorrection::mouseMoveEvent(QMouseEvent* event) {
    mdlError::IgnoringFailure([this] { clearMenu(); });
    ExerciseScreenBase::mouseMoveEvent(event);
}

/*
 * Runs a reading exercise: a hidden-until-shown passage, a header line with a colour strip over
 * its number box, and UcPastLong1Line answer lines spread over page frames with a hidden pager.
 * LayOut places the header, the strip and the frames from the rule top that MakePassage returns,
 * then puts each answer line where ReadingAnswers::PlaceOf says. FillInDetails reads the reading
 * with ReadingAnswers::Read and fills the header, the answer lines, the passage and the page
 * count. ShowFirstPage then shows the text, shows the header only if it has a question, and opens
 * the first page. ReadExamQuestions and ExamSlots give the exam paper one text question per answer
 * line.
 */
#include "exercises/frmReadingMulti2.h"

#include <QFrame>

#include "controls/DesignArea.h"
#include "controls/Palette.h"
#include "controls/UcMultiLine.h"
#include "controls/UcPageControl.h"
#include "controls/UcPastLong1Line.h"
#include "controls/UcScrollbar.h"
#include "controls/UcSingleLine.h"
#include "exams/ExamState.h"
#include "exercises/ColourStrip.h"
#include "exercises/ItemFrame.h"
#include "exercises/PassageScroll.h"

namespace {

// Where the text stands in the design area and how many rows it shows.
constexpr short kReadingTextRows = 12;
// The rule under the text, the header line under the rule and the page frames under the header line.
constexpr int kReadingRuleBelowText = 2;
// Offsets from the rule: the header sits 3 below it at left 88, and the frames sit 6 under the
// header and are 140 high.
constexpr int kHeaderBelowRule = 3;
constexpr int kAnswersLeft = 88;
constexpr int kFramesBelowHeader = 6;
constexpr int kReadingFrameHeight = 140;
// The strip over the header line's number box, in the work area's colour.
constexpr int kCoverLeft = 116;

} // namespace

frmReadingMulti2::frmReadingMulti2()
    : PassageScreen({"frmReadingMulti2", "ID: uoe.", false}, PassageScroll::ReadingClick) {}

void frmReadingMulti2::LayOut() {
    // The rule top returned here anchors the header, the cover strip and the frames.
    const int ruleTop = MakePassage(kReadingTextRows, kReadingRuleBelowText);
    // Text and scrollbar stay hidden until ShowFirstPage.
    UcText()->hide();
    UcTextScroll()->hide();

    Header3_ = new UcSingleLine(this);
    Header3_->setObjectName("Header3");
    Header3_->move(InArea(QPoint(kAnswersLeft, ruleTop + kHeaderBelowRule)));
    // The header is put in exam mode whatever the exam state is.
    Header3_->setExamMode(true);
    Header3_->raise();
    Header3_->hide();
    const QRect header = Header3_->geometry();

    pctCover_ = NewColourStrip(this, "pctCover", Palette::LightGrey);
    // The strip is 1 wide at x 116, with the header's top and height.
    pctCover_->setGeometry(InArea(QRect(kCoverLeft, ruleTop + kHeaderBelowRule, 1, header.height())));

    // Exam state is read once, and each answer line keeps it.
    const bool examMode = mdlExams::GetExamState().IsActive;
    for (std::size_t i = 0; i < sol_.size(); ++i) {
        sol_[i] = new UcPastLong1Line(this);
    }
    const QSize line = sol_.front()->size();
    QList<QWidget*> pages;
    for (std::size_t p = 0; p < frames_.size(); ++p) {
        frames_[p] = NewItemFrame(this, QStringLiteral("frame%1").arg(p));
        frames_[p]->setGeometry(
            QRect(header.left(), header.bottom() + 1 + kFramesBelowHeader, line.width(), kReadingFrameHeight));
        pages << frames_[p];
    }
    for (std::size_t i = 0; i < sol_.size(); ++i) {
        UcPastLong1Line* item = sol_[i];
        // PlaceOf takes the line height, so positions follow the line's size.
        const ReadingAnswers::Place place = ReadingAnswers::PlaceOf(int(i), line.height());
        item->setObjectName(QStringLiteral("sol%1").arg(i));
        item->setParent(frames_.at(std::size_t(place.Page - 1)));
        item->move(0, place.Top);
        // Numbering starts at "0".
        item->setNumber(QString::number(i));
        item->setIsInExamMode(examMode);
        item->hide();
        // The item's move-on flag is passed on to CountAnswer.
        connect(item, &UcPastLong1Line::Solved, this,
                [this, i](bool Success, bool MoveOn) { CountAnswer(sol_, int(i), Success, MoveOn); });
        connect(item, &UcPastLong1Line::Activated, this, [this, item] { setCurrentReference(item->Reference()); });
    }

    UcPageControl* pager = AddPages(pages);
    const QRect first = frames_.front()->geometry();
    // The pager is right-aligned under the first frame.
    pager->move(first.left() + first.width() - pager->width(), first.bottom() + 1 + DesignArea::PagerBelowFrames);
    pager->setCurrentPage(1);
    pager->hide();
}

void frmReadingMulti2::BeforeLoading() {
    // The header question is cleared, so a new exercise without a header leaves it hidden in
    // ShowFirstPage.
    Header3_->setQuestion({});
    UcText()->hide();
    UcTextScroll()->hide();
    for (QFrame* page : frames_) page->hide();
    Page()->hide();
}

void frmReadingMulti2::FillInDetails(platform::Recordset& Rows) {
    const ReadingAnswers::Reading reading = ReadingAnswers::Read(Rows);
    Header3_->setQuestion(reading.Header);
    for (std::size_t i = 0; i < sol_.size(); ++i) {
        UcPastLong1Line* item = sol_[i];
        item->Clean();
        // Lines past the answers read are hidden, so leftovers from a longer exercise do not show.
        item->setVisible(i < reading.Answers.size());
        if (i >= reading.Answers.size()) continue;
        const ReadingAnswers::AnswerLine& answer = reading.Answers[i];
        item->setQuestion(answer.Prompt);
        item->setSolution(answer.Solution);
        item->setReference(answer.Reference);
    }
    itemCount_ = int(reading.Answers.size());
    setPassage(reading.Text);
    // The page count is derived from the filled answer count and is used by ShowFirstPage.
    pageCount_ = ReadingAnswers::PageCount(itemCount_);
}

void frmReadingMulti2::ShowFirstPage() {
    Header3_->setVisible(!Header3_->Question().isEmpty());
    UcText()->show();
    UcTextScroll()->show();
    // Showing puts the arrows and the header line back to their plain looks.
    OpenPassage();
    Header3_->setExamMode(true);
    Header3_->setIsHeader(true);

    if (itemCount_ > 0) sol_.front()->SetSol();
    ShowFirstOf(pageCount_);
    // The strip is raised after the pages show, so it stays over the header's number box.
    pctCover_->raise();
    pctCover_->show();
}

QList<ExamAnswerSource::Question> frmReadingMulti2::ExamQuestions(platform::Recordset& Rows) const {
    return ReadExamQuestions(Rows, CatalogueRow().Layout);
}

QList<ExamAnswerSource::Question> frmReadingMulti2::ReadExamQuestions(platform::Recordset& Rows,
                                                                      const QString& Layout) {
    (void)Layout;
    const ReadingAnswers::Reading reading = ReadingAnswers::Read(Rows);
    QList<Question> questions;
    // One question per answer line, with no cap; question 0 is flagged as the example.
    for (int k = 0; k < int(reading.Answers.size()); ++k) {
        const ReadingAnswers::AnswerLine& line = reading.Answers[std::size_t(k)];
        questions.append({k, line.Solution, k == 0, clsQuestion::AnswerKind::Text, {}, line.Prompt, {}, {}});
    }
    return questions;
}

QList<ExerciseScreenBase::ExamSlot> frmReadingMulti2::ExamSlots() {
    QList<ExamSlot> examSlots;
    // Slots cover only the filled lines and read and write the answer text as it stands.
    for (int k = 0; k < itemCount_; ++k) {
        UcPastLong1Line* item = sol(k);
        examSlots.append(
            {k, [item] { return item->Answer(); }, [item](const QString& Answer) { item->setAnswer(Answer); }});
    }
    return examSlots;
}

/*
 * Runs the multi-cloze exercise: a scrollable passage with numbered gaps, and UcMultiCloze gap
 * items spread over page frames with a hidden pager. LayOut creates all gaps, sizes the frames
 * from the first gap and reparents each gap to the frame and top that ClozeGaps::PlaceOf gives.
 * FillInDetails reads the whole cloze with ClozeGaps::Read, fills only the gaps it has and then
 * sets the passage. ShowFirstPage marks gap 0 as the example and opens the first page. For exams,
 * ReadExamQuestions turns the rows into questions, and ExamSlots gives a read and a write closure
 * for each shown gap.
 */
#include "exercises/frmMultiCloze.h"

#include <QFrame>

#include <algorithm>
#include <optional>

#include "app/mdlCommon.h"
#include "controls/DesignArea.h"
#include "controls/UcMultiCloze.h"
#include "controls/UcMultiLine.h"
#include "controls/UcPageControl.h"
#include "exams/ExamState.h"
#include "exercises/ItemFrame.h"
#include "exercises/PassageScroll.h"

namespace {

// Where the passage stands in the design area and how many rows it shows.
constexpr short kClozeTextRows = 14;
// The rule and the page frames under the passage, and the pager under the frames.
constexpr int kClozeRuleBelowText = 5;
// Gap between the text's bottom and the frames' top.
constexpr int kFramesBelowText = 9;
constexpr int kClozeFrameHeight = 120;

} // namespace

frmMultiCloze::frmMultiCloze() : PassageScreen({"frmMultiCloze", "ID: uoe.", true}, PassageScroll::ClozeClick) {}

void frmMultiCloze::LayOut() {
    // The text geometry is read after MakePassage, because the frames are placed under the text.
    MakePassage(kClozeTextRows, kClozeRuleBelowText);
    const QRect text = UcText()->geometry();

    // Gaps are created first, so their size is known when the frames are sized; they are
    // reparented into the frames below.
    for (std::size_t i = 0; i < sol_.size(); ++i) {
        sol_[i] = new UcMultiCloze(this);
    }
    const QSize gap = sol_.front()->size();
    QList<QWidget*> pages;
    for (std::size_t p = 0; p < frames_.size(); ++p) {
        frames_[p] = NewItemFrame(this, QStringLiteral("frame%1").arg(p));
        frames_[p]->setGeometry(
            InArea(QRect(DesignArea::ItemFrameLeft, DesignArea::PassageTop + text.height() + kFramesBelowText,
                         gap.width(), kClozeFrameHeight)));
        pages << frames_[p];
    }

    // Exam mode is read once here, and each gap keeps it.
    const bool examMode = mdlExams::GetExamState().IsActive;
    for (std::size_t i = 0; i < sol_.size(); ++i) {
        UcMultiCloze* item = sol_[i];
        const ClozeGaps::Place place = ClozeGaps::PlaceOf(int(i));
        item->setObjectName(QStringLiteral("Sol%1").arg(i));
        // Place.Page is 1-based, so page 1 is frames_[0].
        item->setParent(frames_.at(std::size_t(place.Page - 1)));
        item->move(0, place.Top);
        // Numbers start at 0, so the example gap shows 0.
        item->setNumber(short(i));
        item->setIsInExamMode(examMode);
        item->show();
        // Outside an exam the focus stays on the gap just answered.
        connect(item, &UcMultiCloze::Solved, this,
                [this, i](bool Success, bool) { CountAnswer(sol_, int(i), Success, false); });
    }

    UcPageControl* pager = AddPages(pages);
    const QRect first = frames_.front()->geometry();
    // The pager is right-aligned with the first frame and sits PagerBelowFrames under it; it stays
    // hidden until the first page is shown.
    pager->move(first.left() + first.width() - pager->width(), first.bottom() + 1 + DesignArea::PagerBelowFrames);
    pager->setCurrentPage(1);
    pager->hide();
}

void frmMultiCloze::BeforeLoading() {
    // Pages and pager are hidden while new rows load, so no gap from the previous exercise shows.
    for (QFrame* page : frames_) page->hide();
    Page()->hide();
}

void frmMultiCloze::FillInDetails(platform::Recordset& Rows) {
    // The whole cloze is read before any gap changes.
    const ClozeGaps::Cloze cloze = ClozeGaps::Read(Rows);
    // This is the raw row count, which can exceed MostGaps; GapCount caps it.
    itemCount_ = int(Rows.RecordCount());
    for (std::size_t i = 0; i < sol_.size(); ++i) {
        UcMultiCloze* item = sol_[i];
        item->Clean();
        // A gap that no row fills would take clicks for a question the exercise does not have.
        item->setVisible(i < cloze.Gaps.size());
        if (i >= cloze.Gaps.size()) continue;
        const ClozeGaps::Gap& gap = cloze.Gaps[i];
        item->setReference(gap.Reference);
        // If a gap has no solution, its solution is set empty and a message names the unit and
        // exercise; unit 3, exercise 7 gives "...uoe.3.7".
        if (gap.Solution) {
            item->setSolution(QString::number(*gap.Solution));
        } else {
            item->setSolution({});
            mdlCommon::ShowMessage(this, "An error occured at position uoe." + QString::number(CatalogueRow().UnitID) +
                                             "." + QString::number(CatalogueRow().ExerciseID));
        }
        // Only the captions that are present are set; missing ones keep what Clean left.
        if (gap.Captions[0]) item->setSolution0(*gap.Captions[0]);
        if (gap.Captions[1]) item->setSolution1(*gap.Captions[1]);
        if (gap.Captions[2]) item->setSolution2(*gap.Captions[2]);
        if (gap.Captions[3]) item->setSolution3(*gap.Captions[3]);
        item->setReadText(ClozeGaps::GapSentence(cloze.Lines, int(i)));
    }
    // The passage is set after every gap is filled.
    setPassage(cloze.Lines);
}

// 20 rows give 16 gaps; 5 rows give 5.
int frmMultiCloze::GapCount() const { return std::min(itemCount_, ClozeGaps::MostGaps); }

void frmMultiCloze::ShowFirstPage() {
    sol_.front()->check(ChoiceItemModel::Pick::Example());
    OpenPassage();
    // The page count comes from the capped gap count.
    ShowFirstOf(ClozeGaps::PageCount(GapCount()));
}

QList<ExerciseScreenBase::HelpQuestion> frmMultiCloze::HelpQuestions() {
    QList<HelpQuestion> questions;
    for (const int number : ClozeGaps::HelpGaps(Page()->CurrentPage())) {
        // Each number from HelpGaps is used directly as the 0-based gap index.
        questions.append({"Question " + QString::number(number), Sol(number)->Reference()});
    }
    return questions;
}

QList<ExamAnswerSource::Question> frmMultiCloze::ExamQuestions(platform::Recordset& Rows) const {
    return ReadExamQuestions(Rows, CatalogueRow().Layout);
}

QList<ExamAnswerSource::Question> frmMultiCloze::ReadExamQuestions(platform::Recordset& Rows, const QString& Layout) {
    (void)Layout;
    const ClozeGaps::Cloze cloze = ClozeGaps::Read(Rows);
    QList<Question> questions;
    // The same cap as GapCount, but taken from the rows without a screen.
    for (int k = 0; k < std::min(int(Rows.RecordCount()), ClozeGaps::MostGaps); ++k) {
        const ClozeGaps::Gap& gap = cloze.Gaps.at(std::size_t(k));
        QStringList options;
        // A missing caption becomes an empty string, so each question keeps four options in order.
        for (const std::optional<QString>& caption : gap.Captions) options << caption.value_or(QString());
        // Only question 0 is flagged as the example. Lines.value gives an empty prompt when a gap
        // has no line at k.
        questions.append({k,
                          gap.Solution ? QString::number(*gap.Solution) : QString(),
                          k == 0,
                          clsQuestion::AnswerKind::OptionNumber,
                          {},
                          cloze.Lines.value(k),
                          options,
                          {}});
    }
    return questions;
}

QList<ExerciseScreenBase::ExamSlot> frmMultiCloze::ExamSlots() {
    QList<ExamSlot> examSlots;
    for (int k = 0; k < GapCount(); ++k) {
        UcMultiCloze* item = Sol(k);
        // The answer is stored as decimal text. toInt gives 0 for text that is not a number.
        examSlots.append({k, [item] { return QString::number(item->Answer()); },
                          [item](const QString& Answer) { item->setAnswer(Answer.toInt()); }});
    }
    return examSlots;
}

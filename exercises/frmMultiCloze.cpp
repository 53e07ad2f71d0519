#include "exercises/frmMultiCloze.h"

#include <QFrame>

#include <algorithm>

#include "app/ExamState.h"
#include "app/mdlCommon.h"
#include "controls/DesignArea.h"
#include "controls/Palette.h"
#include "controls/UcMultiCloze.h"
#include "controls/UcMultiLine.h"
#include "controls/UcPageControl.h"
#include "controls/UcScrollbar.h"
#include "exercises/ColourStrip.h"
#include "exercises/ItemFrame.h"
#include "exercises/PassageScroll.h"

namespace {

// Where the passage stands in the design area and how many rows it shows.
constexpr short kClozeTextRows = 14;
// The rule and the page frames under the passage, and the pager under the frames.
constexpr int kClozeRuleBelowText = 5;
constexpr int kFramesBelowText = 9;
constexpr int kClozeFrameHeight = 120;

} // namespace

frmMultiCloze::frmMultiCloze() : ExerciseScreenBase({"frmMultiCloze", "ID: uoe.", true}) {}

void frmMultiCloze::LayOut() {
    UcText_ = new UcMultiLine(this);
    UcText_->setObjectName("UcText");
    UcText_->setNoLines(kClozeTextRows);
    UcText_->move(InArea(QPoint(DesignArea::PassageLeft, DesignArea::PassageTop)));
    const QRect text = UcText_->geometry();

    pctLine_ = NewColourStrip(this, "pctLine", Palette::Grey);
    pctLine_->setGeometry(InArea(QRect(1, DesignArea::PassageTop + text.height() + kClozeRuleBelowText, DesignArea::InnerWidth, 1)));
    pctLine_->raise();
    pctLine_->show();

    UcTextScroll_ = new UcScrollbar(this);
    UcTextScroll_->setObjectName("UcTextScroll");
    UcTextScroll_->setGeometry(text.right(), text.top(), UcScrollbar::BarWidth, text.height());
    connect(UcTextScroll_, &UcScrollbar::Click, this, &frmMultiCloze::UcTextScroll_Click);

    for (std::size_t i = 0; i < sol_.size(); ++i) {
        sol_[i] = new UcMultiCloze(this);
    }
    const QSize gap = sol_.front()->size();
    QList<QWidget*> pages;
    for (std::size_t p = 0; p < frames_.size(); ++p) {
        frames_[p] = NewItemFrame(this, QStringLiteral("frame%1").arg(p));
        frames_[p]->setGeometry(
            InArea(QRect(DesignArea::ItemFrameLeft, DesignArea::PassageTop + text.height() + kFramesBelowText, gap.width(), kClozeFrameHeight)));
        pages << frames_[p];
    }

    const bool examMode = mdlExams::GetExamState().IsActive;
    for (std::size_t i = 0; i < sol_.size(); ++i) {
        UcMultiCloze* item = sol_[i];
        const ClozeGaps::Place place = ClozeGaps::PlaceOf(int(i));
        item->setObjectName(QStringLiteral("Sol%1").arg(i));
        item->setParent(frames_.at(std::size_t(place.Page - 1)));
        item->move(0, place.Top);
        item->setNumber(short(i));
        item->setIsInExamMode(examMode);
        item->show();
        // Outside an exam the focus stays on the gap just answered.
        connect(item, &UcMultiCloze::Solved, this,
                [this, i](bool Success, bool) { CountAnswer(sol_, int(i), Success, false); });
    }

    UcPageControl* pager = AddPages(pages);
    const QRect first = frames_.front()->geometry();
    pager->move(first.left() + first.width() - pager->width(), first.bottom() + 1 + DesignArea::PagerBelowFrames);
    pager->setCurrentPage(1);
    pager->hide();
}

void frmMultiCloze::BeforeLoading() {
    for (QFrame* page : frames_) page->hide();
    Page()->hide();
}

void frmMultiCloze::FillInDetails(platform::Recordset& Rows) {
    const ClozeGaps::Cloze cloze = ClozeGaps::Read(Rows);
    itemCount_ = int(Rows.RecordCount());
    for (std::size_t i = 0; i < sol_.size(); ++i) {
        UcMultiCloze* item = sol_[i];
        item->Clean();
        // A gap that no row fills would take clicks for a question the exercise does not have.
        item->setVisible(i < cloze.Gaps.size());
        if (i >= cloze.Gaps.size()) continue;
        const ClozeGaps::Gap& gap = cloze.Gaps[i];
        item->setReference(gap.Reference);
        if (gap.Solution) {
            item->setSolution(QString::number(*gap.Solution));
        } else {
            item->setSolution({});
            mdlCommon::ShowMessage(this, "An error occured at position uoe." + QString::number(CatalogueRow().UnitID) +
                                             "." + QString::number(CatalogueRow().ExerciseID));
        }
        if (gap.Captions[0]) item->setSolution0(*gap.Captions[0]);
        if (gap.Captions[1]) item->setSolution1(*gap.Captions[1]);
        if (gap.Captions[2]) item->setSolution2(*gap.Captions[2]);
        if (gap.Captions[3]) item->setSolution3(*gap.Captions[3]);
    }
    UcText_->setCurrentTopLine(1);
    UcText_->setLines(cloze.Lines);
}

int frmMultiCloze::GapCount() const { return std::min(itemCount_, ClozeGaps::MostGaps); }

void frmMultiCloze::ShowFirstPage() {
    sol_.front()->check(ChoiceItemModel::Pick::Example());
    const PassageScroll::View view = PassageScroll::Opening(UcText_->NoLines(), UcText_->TotalLines());
    UcTextScroll_->setDownActive(view.DownActive);
    UcTextScroll_->setUpActive(view.UpActive);
    UcPageControl* pager = Page();
    pager->setNumberOfPages(ClozeGaps::PageCount(GapCount()));
    pager->setCurrentPage(1);
    ShowPage(1);
    pager->show();
    pager->raise();
}

void frmMultiCloze::UcTextScroll_Click(bool UpDown) {
    const PassageScroll::View view =
        PassageScroll::ClozeClick(UcText_->CurrentTopLine(), UpDown, UcText_->NoLines(), UcText_->TotalLines());
    UcText_->setCurrentTopLine(view.TopLine);
    UcTextScroll_->setUpActive(view.UpActive);
    UcTextScroll_->setDownActive(view.DownActive);
}

void frmMultiCloze::clearMenu() {
    ExerciseScreenBase::clearMenu();
    if (UcText_) UcText_->Clean();
    if (UcTextScroll_) UcTextScroll_->Clean();
}

QList<ExerciseScreenBase::HelpQuestion> frmMultiCloze::HelpQuestions() {
    QList<HelpQuestion> questions;
    for (const int number : ClozeGaps::HelpGaps(Page()->CurrentPage())) {
        questions.append({"Question " + QString::number(number), Sol(number)->Reference()});
    }
    return questions;
}

QList<ExerciseScreenBase::ExamSlot> frmMultiCloze::ExamSlots() {
    QList<ExamSlot> examSlots;
    for (int k = 0; k < GapCount(); ++k) {
        UcMultiCloze* item = Sol(k);
        examSlots.append({k, item->Solution(), [item] { return QString::number(item->Answer()); },
                      [item](const QString& Answer) { item->setAnswer(Answer.toInt()); }, k == 0,
                      clsQuestion::AnswerKind::OptionNumber});
    }
    return examSlots;
}

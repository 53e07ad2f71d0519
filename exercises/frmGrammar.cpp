/*
 * Runs a grammar exercise screen that shows its rows in one of two ways, chosen by the catalogue
 * layout. Sentences use one UcPastLong item each on paged frames; words use UCpast items in two
 * columns of one frame. LayOut builds every item of both kinds once; BeforeLoading hides them all;
 * FillInDetails reads the rows through GrammarItems and fills only the kind the layout asks for;
 * ShowFirstPage reveals it. kind_, examPaper_ and itemCount_, set while filling, decide what
 * ShowFirstPage and ExamSlots use. In an exam, sentence rows are read in order, so question k
 * matches item k both on screen and in ReadExamQuestions.
 */
#include "exercises/frmGrammar.h"

#include "common/CheckAnswer.h"
#include "exercises/ItemFrame.h"

#include "app/mdlGlobalConst.h"
#include "common/ShowMessage.h"
#include "controls/DesignArea.h"
#include "controls/TolvaneMenu.h"
#include "controls/UCpast.h"
#include "controls/UcPageControl.h"
#include "controls/UcPastLong.h"
#include "exams/ExamState.h"

using GrammarItems::ItemsPerPage;
using GrammarItems::MaxItems;
using GrammarItems::Presentation;

namespace {

// Places in pixels of the design area; items are placed in their frame.
constexpr int kGrammarFrameTop = 160;
constexpr int kSentencePageHeight = 352;
constexpr int kSentenceGap = 12;
constexpr int kWordFrameHeight = 396;
constexpr int kWordPitch = 36;
constexpr int kWordsPerColumn = 10;
constexpr int kWordColumnGap = 59;
// The word frame is this much wider than its two columns of items.
constexpr int kWordFrameSpare = 60;
constexpr int kPagerGap = 6;

QString TooManyRowsMessage(const QString& title) {
    return "The exercise " + title + " has more items than the screen can show; only the first " +
           QString::number(MaxItems) + " are shown. Please report this error.";
}

} // namespace

frmGrammar::frmGrammar()
    : ExerciseScreenBase({.Name = "frmGrammar", .IdPrefix = "ID: gr.", .PageFollowsFocus = true}) {}

// A number out of range gives nullptr instead of failing, as Past and framePastWordLong also do.
UcPastLong* frmGrammar::PastLong(int Number) const {
    return Number >= 1 && Number <= MaxItems ? pastLong_[std::size_t(Number - 1)] : nullptr;
}

UCpast* frmGrammar::Past(int Number) const {
    return Number >= 1 && Number <= MaxItems ? past_[std::size_t(Number - 1)] : nullptr;
}

QWidget* frmGrammar::framePastWordLong(int Page) const {
    return Page >= 1 && Page <= int(framePastWordLong_.size()) ? framePastWordLong_[std::size_t(Page - 1)] : nullptr;
}

void frmGrammar::LayOut() {
    for (std::size_t page = 0; page < framePastWordLong_.size(); ++page) {
        framePastWordLong_[page] = NewItemFrame(this, QStringLiteral("framePastWordLong(%1)").arg(page + 1));
    }
    for (int i = 0; i < MaxItems; ++i) {
        // Each sentence item goes into the frame of its page and stacks within it. Its y is (item
        // height + 12) times its place in the page, so the first item of every page starts at 0.
        auto* item = new UcPastLong(framePastWordLong(GrammarItems::PageOf(i)));
        item->setObjectName(QStringLiteral("UcPastLong(%1)").arg(i + 1));
        item->move(0, (item->height() + kSentenceGap) * (i % ItemsPerPage));
        item->setNumber(short(i + 1));
        connect(item, &UcPastLong::Activated, this, [this, item] { setCurrentReference(item->Reference()); });
        // The index is captured so that each item's result is counted in its own slot.
        connect(item, &UcPastLong::Solved, this,
                [this, i](bool Success, bool MoveOn) { CountAnswer(pastLong_, i, Success, MoveOn); });
        pastLong_[std::size_t(i)] = item;
    }
    // Every page frame is two pixels wider than an item, and all the frames share the same place.
    const int pageWidth = pastLong_[0]->width() + 2;
    for (QWidget* page : framePastWordLong_) {
        page->setGeometry(InArea(QRect(DesignArea::ItemFrameLeft, kGrammarFrameTop, pageWidth, kSentencePageHeight)));
    }

    framePastWord_ = NewItemFrame(this, QStringLiteral("framePastWord"));
    for (int i = 0; i < MaxItems; ++i) {
        auto* item = new UCpast(framePastWord_);
        item->setObjectName(QStringLiteral("Past(%1)").arg(i + 1));
        // Words fill column 0 from top to bottom, then column 1: index 14 goes to column 1, row 4,
        // at y 144.
        const int column = i / kWordsPerColumn;
        item->move(column * (item->width() + kWordColumnGap), kWordPitch * (i % kWordsPerColumn));
        item->setNumber(short(i + 1));
        item->hide();
        connect(item, &UCpast::Activated, this, [this, item] { setCurrentReference(item->Reference()); });
        connect(item, &UCpast::Solved, this,
                [this, i](short Success, bool MoveOn) { CountAnswer(past_, i, Success == 1, MoveOn); });
        past_[std::size_t(i)] = item;
    }
    framePastWord_->setGeometry(InArea(
        QRect(DesignArea::ItemFrameLeft, kGrammarFrameTop, 2 * past_[0]->width() + kWordFrameSpare, kWordFrameHeight)));

    // The pager is right-aligned under the first sentence page, 6 pixels below it.
    UcPageControl* pager = AddPages({framePastWordLong_.begin(), framePastWordLong_.end()});
    const QRect firstPage = framePastWordLong_[0]->geometry();
    pager->move(firstPage.right() + 1 - pager->width(), firstPage.bottom() + 1 + kPagerGap);
}

void frmGrammar::BeforeLoading() {
    for (QWidget* page : framePastWordLong_) page->hide();
    framePastWord_->hide();
    // Both kinds are hidden, so items left over from a longer earlier text do not show.
    for (int i = 0; i < MaxItems; ++i) {
        pastLong_[std::size_t(i)]->hide();
        past_[std::size_t(i)]->hide();
    }
}

platform::Recordset frmGrammar::InitializeRS() {
    mdlGlobalConst::EnsureDBOpen();
    return GrammarItems::Rows(*mdlGlobalConst::gDatabase, Theme(), CatalogueRow().UnitID, CatalogueRow().ExerciseID,
                              ExName());
}

void frmGrammar::FillInDetails(platform::Recordset& Rows) {
    kind_ = GrammarItems::PresentationOf(CatalogueRow().Layout);
    // Only sentence layouts take part in exam mode; word layouts fill as an ordinary exercise even
    // while an exam is active.
    examPaper_ = kind_ == Presentation::Sentences && mdlExams::GetExamState().IsActive;
    // An exam paper's sentences are its rows in order, as its questions read them.
    const bool atRandom = kind_ == Presentation::Sentences && !examPaper_ && GrammarItems::DrawsAtRandom(ExName());
    // The row count is taken before ReadItems reads the rows, and it feeds the warning below.
    const long rowCount = Rows.RecordCount();
    const QList<GrammarItems::Item> items = GrammarItems::ReadItems(Rows, kind_, atRandom);
    // The pager is reset to page 1 before the new items are filled.
    Page()->setCurrentPage(1);
    itemCount_ = int(items.size());
    if (kind_ == Presentation::Words) {
        FillWords(items);
    } else {
        FillSentences(items);
    }
    // The warning is given only when the items are not drawn at random and the rows exceed
    // MaxItems.
    if (!atRandom && rowCount > MaxItems) mdlCommon::ShowMessage(this, TooManyRowsMessage(Menu()->Titel()));
}

void frmGrammar::FillSentences(const QList<GrammarItems::Item>& Items) {
    const bool dropsFinalMark = GrammarItems::DropsFinalMark(ExName());
    for (int i = 0; i < Items.size(); ++i) {
        UcPastLong* item = pastLong_[std::size_t(i)];
        item->Clean();
        item->setIsInExamMode(examPaper_);
        // An exam numbers its questions from 1, after the worked example 0.
        item->setNumber(short(examPaper_ ? i : i + 1));
        item->show();
        item->setRemovePunctionationAtEnd(dropsFinalMark);
        item->setQuestion(Items[i].Text);
        item->setReference(Items[i].Reference);
        item->setSolution(Items[i].Solution);
    }
    // The pager shows only when the sentences need more than one page.
    Page()->setNumberOfPages(GrammarItems::PageCount(int(Items.size())));
    Page()->setVisible(Items.size() > ItemsPerPage);
}

void frmGrammar::FillWords(const QList<GrammarItems::Item>& Items) {
    for (int i = 0; i < Items.size(); ++i) {
        UCpast* item = past_[std::size_t(i)];
        item->Clean();
        item->show();
        item->setPresent(Items[i].Text);
        item->setReference(Items[i].Reference);
        item->setSolution(Items[i].Solution);
    }
    // Word layouts never page.
    Page()->hide();
}

void frmGrammar::ShowFirstPage() {
    if (kind_ == Presentation::Words) {
        framePastWord_->show();
        // Words start with the focus on the first item; sentences leave the showing and the focus
        // to ShowPage.
        past_[0]->SetFocus();
        return;
    }
    // In an exam the first sentence is worked example 0, so its solution is shown before the page
    // appears.
    if (examPaper_) pastLong_[0]->SetSol();
    ShowPage(1);
}

QList<ExamAnswerSource::Question> frmGrammar::ExamQuestions(platform::Recordset& Rows) const {
    return ReadExamQuestions(Rows, CatalogueRow().Layout);
}

// Only sentence layouts yield exam questions. Rows are read in order, never at random, so question
// k is the k-th sentence as FillSentences places it in exam mode, and question 0 is marked as the
// example.
QList<ExamAnswerSource::Question> frmGrammar::ReadExamQuestions(platform::Recordset& Rows, const QString& Layout) {
    QList<Question> questions;
    if (GrammarItems::PresentationOf(Layout) != Presentation::Sentences) return questions;
    const QList<GrammarItems::Item> items = GrammarItems::ReadItems(Rows, Presentation::Sentences, false);
    for (int k = 0; k < items.size(); ++k) {
        questions.append({k,
                          items[k].Solution,
                          k == 0,
                          clsQuestion::AnswerKind::Text,
                          mdlCommonObjects::AfterGapIn(items[k].Text),
                          items[k].Text,
                          {},
                          {}});
    }
    return questions;
}

QList<ExerciseScreenBase::ExamSlot> frmGrammar::ExamSlots() {
    QList<ExamSlot> examSlots;
    // Each filled sentence gets one slot, with the same index k as its question. The two lambdas
    // read and write that item's answer directly, and word layouts give no slots.
    if (kind_ != Presentation::Sentences) return examSlots;
    for (int k = 0; k < itemCount_; ++k) {
        UcPastLong* item = pastLong_[std::size_t(k)];
        examSlots.append(
            {k, [item] { return item->Answer(); }, [item](const QString& Answer) { item->setAnswer(Answer); }});
    }
    return examSlots;
}

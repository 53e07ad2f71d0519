#pragma once

#include <array>

#include "exercises/PassageScreen.h"
#include "exercises/ReadingAnswers.h"

class QFrame;
class UcPastLong1Line;
class UcSingleLine;

// The screen of the layout "readMulti2": a reading text in a scrollable 12-line view, an optional header
// line under it, and up to fifteen answer lines `sol`, five to a page, each taking the letter of the right
// choice. Line 0 is the worked example and shows its solution once the exercise shows; each other line
// counts its first outcome on the menu bar. The help button opens the help of the line whose box last had
// the focus. On an exam paper the lines show no result and their letters are kept for scoring.
class frmReadingMulti2 : public PassageScreen {
    Q_OBJECT

public:
    // The exam questions of an exercise of layout Layout as its content rows (positioned on the first) give
    // them, the screen's own and the paper's without a screen (mdlExams::CatalogueQuestions).
    static QList<Question> ReadExamQuestions(platform::Recordset& Rows, const QString& Layout);
    frmReadingMulti2();

    // sol(Index), Index 0 to 14.
    UcPastLong1Line* sol(int Index) const { return sol_.at(std::size_t(Index)); }
    // frame(Index), Index 0 to 2: the page frames.
    QFrame* frame(int Index) const { return frames_.at(std::size_t(Index)); }
    UcSingleLine* Header3() const { return Header3_; }
    QFrame* pctCover() const { return pctCover_; }
    // The answer lines of the exercise shown, the example included.
    int ItemCount() const { return itemCount_; }
    short PageCount() const { return pageCount_; }

protected:
    void LayOut() override;
    void BeforeLoading() override;
    void FillInDetails(platform::Recordset& Rows) override;
    void ShowFirstPage() override;
    QList<Question> ExamQuestions(platform::Recordset& Rows) const override;
    QList<ExamSlot> ExamSlots() override;

private:
    UcSingleLine* Header3_ = nullptr;
    QFrame* pctCover_ = nullptr;
    std::array<QFrame*, ReadingAnswers::MostPages> frames_{};
    std::array<UcPastLong1Line*, ReadingAnswers::MostLines> sol_{};
    int itemCount_ = 0;
    short pageCount_ = 1;
};

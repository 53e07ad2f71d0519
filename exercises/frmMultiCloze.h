#pragma once

#include <array>

#include "exercises/ClozeGaps.h"
#include "exercises/PassageScreen.h"

class QFrame;
class UcMultiCloze;

// The screen of the layout "multiCloze": a passage with numbered gaps in a scrollable 14-line view, and
// under it up to sixteen four-option gaps `Sol`, four to a page. Gap 0 is the worked example and shows its
// right option once the exercise shows; each other gap counts its first outcome on the menu bar. The help
// button lists the gaps of the page shown, unless the exercise's help is a document of its own. On an exam
// paper the gaps show no result and their choices are kept for scoring.
class frmMultiCloze : public PassageScreen {
    Q_OBJECT

public:
    // The exam questions of an exercise of layout Layout as its content rows (positioned on the first) give
    // them, the screen's own and the paper's without a screen (mdlExams::CatalogueQuestions).
    static QList<Question> ReadExamQuestions(platform::Recordset& Rows, const QString& Layout);
    frmMultiCloze();

    // Sol(Index), Index 0 to 15.
    UcMultiCloze* Sol(int Index) const { return sol_.at(std::size_t(Index)); }
    // frame(Index), Index 0 to 3: the page frames.
    QFrame* frame(int Index) const { return frames_.at(std::size_t(Index)); }
    // The rows of the exercise shown; only the first sixteen are gaps.
    int ItemCount() const { return itemCount_; }

protected:
    void LayOut() override;
    void BeforeLoading() override;
    void FillInDetails(platform::Recordset& Rows) override;
    void ShowFirstPage() override;
    QList<HelpQuestion> HelpQuestions() override;
    QList<Question> ExamQuestions(platform::Recordset& Rows) const override;
    QList<ExamSlot> ExamSlots() override;

private:
    int GapCount() const;

    std::array<QFrame*, ClozeGaps::MostPages> frames_{};
    std::array<UcMultiCloze*, ClozeGaps::MostGaps> sol_{};
    int itemCount_ = 0;
};

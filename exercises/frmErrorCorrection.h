#pragma once

#include <array>

#include "exercises/ExerciseScreenBase.h"

class QFrame;
class QWidget;
class TolvaneMenu;
class UcErrorCorrection;

// The screen of the layout "errorCorrection": a text of up to twenty lines `errCorr`, one a content row,
// stacked in the white area `frmHider` and framed by grey rules. Each line checks the word typed for it
// and counts once on the menu bar; a line whose solution is "-1" carries no task and is covered. The help
// button opens the help of the line whose box last had the focus. In an exam, question k is line k + 2, and
// the lines of questions 0 and 1 are worked examples: they show their answers and the focus starts after them.
class frmErrorCorrection : public ExerciseScreenBase {
    Q_OBJECT

public:
    // The exam questions of an exercise of layout Layout as its content rows (positioned on the first) give
    // them, the screen's own and the paper's without a screen (mdlExams::CatalogueQuestions).
    static QList<Question> ReadExamQuestions(platform::Recordset& Rows, const QString& Layout);
    static constexpr int MostLines = 20;
    // A solution that marks a line without a task.
    static constexpr auto NoTask = "-1";

    frmErrorCorrection();

    // errCorr(Index), Index 1 to 20; the lines are made once, and those past the text are hidden.
    UcErrorCorrection* errCorr(int Index) const { return lines_.at(std::size_t(Index - 1)); }
    QFrame* frmHider() const { return frmHider_; }
    QWidget* Shape1() const { return Shape1_; }
    // pctLine(Index), Index 1 to 3: the short rule at the right, the top rule and the bottom rule.
    QWidget* pctLine(int Index) const { return pctLine_.at(std::size_t(Index - 1)); }
    int LineCount() const { return lineCount_; }

protected:
    void LayOut() override;
    // Cleans every line for the new text, in or out of exam mode, and hides it until a row fills it.
    void BeforeLoading() override;
    void FillInDetails(platform::Recordset& Rows) override;
    void ShowFirstPage() override;
    short TopButton() const override;
    QList<Question> ExamQuestions(platform::Recordset& Rows) const override;
    QList<ExamSlot> ExamSlots() override;

    void mouseMoveEvent(QMouseEvent* event) override;

private:
    // Line Index (1 to 20), made in the item area and wired to the screen.
    UcErrorCorrection* NewLine(int Index);
    void errCorr_Solved(int Index, bool Success, bool MoveOn);
    void PlaceRule(QWidget* rule, const QRect& place);

    QFrame* frmHider_ = nullptr;
    QWidget* Shape1_ = nullptr;
    std::array<QWidget*, 3> pctLine_{};
    // The lines, owned by the item area and stacked in it.
    std::array<UcErrorCorrection*, MostLines> lines_{};
    int lineCount_ = 0;
    // The menu bar, whose highlighted button stays as it is for a theme with none of its own.
    TolvaneMenu* bar_ = nullptr;
};

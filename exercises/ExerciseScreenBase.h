#pragma once

#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

#include "exams/ExamAnswerSource.h"
#include "exercises/ExerciseCatalogue.h"
#include "exercises/ExerciseScreenShell.h"

// An exercise screen that takes an exercise of the catalogue and shows its content rows, on the shell every
// exercise screen shares (header2, "Loading ...", the first tick, help, pages, counting). A screen adds its
// controls, fills its items from the content rows and shows its first page; see the hooks below and the
// shell's.
//
// A screen with no content rows tells the user, and the next tick returns to the main screen; during an
// exam paper it stays, so that its clock runs on and the "Exam" menu leads to the paper's other parts.
//
// On an exam paper the screen is the answer source of the paper's exercise it shows: the questions come
// from the screen's content rows (ExamQuestions), the answers go to and from the items the screen lists in
// ExamSlots; the menu bar's EndExam ends the paper.
class ExerciseScreenBase : public ExerciseScreenShell, public ExamAnswerSource {
    Q_OBJECT

public:
    // Takes the exercise ExName of theme Section (or of the screen's own theme): the screen's BeforeLoading, then
    // "Loading ..." shows; the catalogue row (Row when the caller hands it, else read here; none, or one of
    // another theme, raises AppError), the bar's title "<unit title> : <ExName>", the
    // task text, counters at 0, the identifier "<IdPrefix()><unit>.<exercise>", the content rows and the screen's
    // FillInDetails; the next tick then finishes the display. No content rows: the load-error message, and
    // the next tick returns to the main screen.
    void SetData(const QString& ExName, const QString& Section, const QString& SpecialString = {},
                 const std::optional<ExerciseRow>& Row = {}) override;

    const QString& Theme() const { return theme_; }
    const QString& ExName() const { return exName_; }
    const QString& SpecialString() const { return specialString_; }
    const ExerciseCatalogue::Exercise& CatalogueRow() const { return exercise_; }

    // The exam road. Taking another exercise (SetData) ends a binding.
    std::weak_ptr<ExamAnswerSource> Bind() final;
    // ExamQuestions of the content rows (InitializeRS) read afresh.
    QList<Question> Questions() final;
    // Answers to questions the screen has no slot for are left out.
    void FillInAnswers(const QList<Answer>& Answers) final;
    QList<Answer> FetchAnswers() final;

protected:
    struct Kind {
        const char* Name;              // the screen's name, e.g. "frmGrammar"
        const char* IdPrefix = "";     // of header2's LeftText, e.g. "ID: gr.", unless the screen's IdPrefix() says
        bool HelpList = false;         // the help button opens a list of the page's questions
        bool HelpButton = true;        // false: the first tick switches the help button off too, and it opens nothing
        bool PageFollowsFocus = false; // see ExerciseScreenShell::Looks
        // The theme of every exercise the screen shows, whatever the caller names; none: the caller's.
        const QString* Theme = nullptr;
        // A failure to take an exercise is reported by SetData itself (as "Tolvane.<Name>.SetData"), and the
        // screen stays on "Loading ..."; otherwise it goes to the caller.
        bool ReportsLoadFailure = false;
    };
    explicit ExerciseScreenBase(const Kind& kind);

    // --- What a screen adds, besides the shell's hooks ----------------------------------------------------

    // The start of header2's identifier; the Kind's IdPrefix unless the screen names it by the theme.
    virtual QString IdPrefix() const { return QString::fromLatin1(idPrefix_); }
    // Fills the items from the content rows (at least one; positioned on the first). BeforeLoading runs
    // with Theme, ExName and SpecialString already the new ones.
    virtual void FillInDetails(platform::Recordset& Rows) = 0;
    // The content rows of the exercise; a screen that draws on other rows replaces it.
    virtual platform::Recordset InitializeRS();
    // During an exam paper the "Exam" button, else the screen's TopButton.
    short ShownTopButton() const final;

    // --- The exam road ---------------------------------------------------------------------------------

    // The questions of an exam exercise as its content rows (positioned on the first; there may be none)
    // give them, read as FillInDetails reads them; none on a screen that takes no part in exams.
    virtual QList<Question> ExamQuestions(platform::Recordset& Rows) const {
        (void)Rows;
        return {};
    }
    // One question of the exam exercise shown and the item that answers it.
    struct ExamSlot {
        int Question = 0;                              // the question's number in the exercise
        std::function<QString()> Answer;               // the item's answer as text
        std::function<void(const QString&)> setAnswer; // gives a stored answer back to the item
    };
    // The items of the questions; empty on a screen that takes no part in exams.
    virtual QList<ExamSlot> ExamSlots() { return {}; }

private:
    void TakeExercise(const QString& ExName, const QString& Section, const QString& SpecialString,
                      const std::optional<ExerciseRow>& Row);

    const char* idPrefix_;
    const QString* ownTheme_;
    bool reportsLoadFailure_;
    QString theme_;
    QString exName_;
    QString specialString_;
    ExerciseCatalogue::Exercise exercise_;
    // Lives while the screen is bound to an exam exercise; owns nothing.
    std::shared_ptr<ExamAnswerSource> binding_;
};

#pragma once

#include <QList>

#include "exercises/ExerciseScreenBase.h"

class QFrame;
class QLabel;
class UcWordPuzzle;
class WordPuzzleSolution;

// The word puzzle: up to twenty clue rows on two pages of ten, each with a drop target over its answer
// slot, and under the rows of a page its loose answer tiles in random order. The learner drags a tile onto
// a row or its target; the row checks it and reports, and the screen takes the used tile away and counts
// the row once. The help list names the questions of the page in view.
class frmWordPuzzle : public ExerciseScreenBase {
    Q_OBJECT

public:
    static constexpr int RowCount = 20;
    static constexpr int PageRows = 10;

    frmWordPuzzle();

    // Also starts on page 1 and sets the identifier by the theme ("ID: vg.", "ID:uoe.", "ID:voc.", else
    // "ID: ukn.").
    void SetData(const QString& ExName, const QString& Section, const QString& SpecialString = {}) override;
    // Also closes the help list.
    void clearMenu() override;

    // Page 1 or 2.
    QFrame* Frame(int Page) const { return frames_.value(Page - 1); }
    // Row, tile and drop target i, 1 to 20; nullptr outside.
    UcWordPuzzle* wp(int i) const { return wp_.value(i - 1); }
    WordPuzzleSolution* sol(int i) const { return sol_.value(i - 1); }
    QLabel* pctCatcher(int i) const { return pctCatcher_.value(i - 1); }
    // The rows of the exercise shown, at most 20.
    int Rows() const { return rows_; }

protected:
    void LayOut() override;
    void FillInDetails(platform::Recordset& Rows) override;
    void ShowFirstPage() override;
    short TopButton() const override;
    QList<HelpQuestion> HelpQuestions() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The tiles of page Page (1 or 2) that carry the answers of its rows.
    QList<WordPuzzleSolution*> AnswerTiles(int Page) const;
    void wp_Solved(int Index, bool Success, short Index1);

    QList<QFrame*> frames_;
    QList<UcWordPuzzle*> wp_;
    QList<WordPuzzleSolution*> sol_;
    QList<QLabel*> pctCatcher_;
    int rows_ = 0;
};

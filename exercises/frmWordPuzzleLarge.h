#pragma once

#include <QList>

#include "exercises/ExerciseScreenBase.h"

class QFrame;
class QLabel;
class UcWordPuzzleLarge;
class WordPuzzleSolution;

// The large word puzzle: up to sixteen clue rows on two pages of eight, each with a catch box over its
// slot, and under them the loose answer tiles of the page in random order. The learner drags a tile onto a
// row or its catch box; the row checks it and reports, and the screen takes the used tile away and counts
// the row once. The help list names the questions of the current page.
class frmWordPuzzleLarge : public ExerciseScreenBase {
    Q_OBJECT

public:
    static constexpr int RowCount = 16;
    static constexpr int PageRows = 8;
    frmWordPuzzleLarge();

    // Also sets the identifier by the theme ("ID: vg.", "ID:uoe.", "ID:voc.", else "ID: ukn.").
    void SetData(const QString& ExName, const QString& Section, const QString& SpecialString = {}) override;

    // Page 1 or 2.
    QFrame* Frame(int Page) const { return frames_.value(Page - 1); }
    // Row, tile and catch box i, 1 to 16; nullptr outside.
    UcWordPuzzleLarge* wp(int i) const { return wp_.value(i - 1); }
    WordPuzzleSolution* sol(int i) const { return sol_.value(i - 1); }
    QLabel* pctCatcher(int i) const { return pctCatcher_.value(i - 1); }
    // The rows of the exercise shown, at most 16.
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
    QList<UcWordPuzzleLarge*> wp_;
    QList<WordPuzzleSolution*> sol_;
    QList<QLabel*> pctCatcher_;
    int rows_ = 0;
};

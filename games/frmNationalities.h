#pragma once

#include <QList>

#include "exercises/ExerciseScreenBase.h"

class QFrame;
class UcNationalities;

// The three-column table: ten rows under a header row. Each row shows a given word and takes two typed
// answers, checked by the row itself: a city's country and nationality, a verb's past simple and past
// participle, or an adjective's comparative and superlative, as the exercise's theme says. Each row counts
// once on the menu bar. Rows the exercise does not fill stay hidden.
class frmNationalities : public ExerciseScreenBase {
    Q_OBJECT

public:
    static constexpr int ItemCount = 10;

    frmNationalities();

    QFrame* frmHider() const { return frmHider_; }
    // Row Index: 0 the header row, 1 to 10 the items; nullptr outside.
    UcNationalities* Nationalities(int Index) const { return rows_.value(Index); }

protected:
    void LayOut() override;
    // Titles the columns by the theme.
    void BeforeLoading() override;
    // By the theme.
    QString IdPrefix() const override;
    void FillInDetails(platform::Recordset& Rows) override;
    void ShowFirstPage() override;
    short TopButton() const override;

private:
    // The themes whose table has the help button: grammar and listening, in any letter case.
    bool HelpfulTheme() const;
    void Nationalities_Solved(int Index, bool Success, bool MoveOn);

    QFrame* frmHider_ = nullptr;
    QList<UcNationalities*> rows_;
};

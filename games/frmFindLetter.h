#pragma once

#include <QList>

#include "exercises/ExerciseScreenBase.h"

class QFrame;
class UcFindLetter;

// Find the letter: ten words of the word games, each shown with one letter missing wherever it occurs,
// and a box for that letter. Its exercises are always word games, whatever theme the caller names; a
// failure to take one is reported by the screen, which then stays on "Loading ...". It has no help.
class frmFindLetter : public ExerciseScreenBase {
    Q_OBJECT

public:
    frmFindLetter();

    QFrame* frmHider() const { return frmHider_; }
    // Item Index, 1 to 10.
    UcFindLetter* Letter(int Index) const { return Letter_.value(Index - 1); }

    // Item Index reported Success (1 right, 0 or 2 wrong, above 2 not scored): counts it once and moves
    // the focus.
    void Letter_Solved(int Index, short Success, bool MoveOn);

protected:
    void LayOut() override;
    void BeforeLoading() override;
    void FillInDetails(platform::Recordset& Rows) override;
    void ShowFirstPage() override;
    short TopButton() const override;

private:
    QFrame* frmHider_ = nullptr;
    QList<UcFindLetter*> Letter_;
};

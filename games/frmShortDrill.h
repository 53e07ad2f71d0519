#pragma once

#include <QList>

#include "exercises/ExerciseScreenBase.h"

class QFrame;
class UCpast;

// The short drill: up to twenty numbered items in two columns, one a content row, each giving a word and
// asking for a form of it. The help button opens the help of the row whose item had the focus last.
class frmShortDrill : public ExerciseScreenBase {
    Q_OBJECT

public:
    frmShortDrill();

    QFrame* framePastWord() const { return framePastWord_; }
    // Item Index, 1 to 20.
    UCpast* Past(int Index) const { return Past_.value(Index - 1); }

    // Item Index reported Success (1 right, 0 or 2 wrong, above 2 not scored): counts it once and moves
    // the focus.
    void Past_Solved(int Index, short Success, bool MoveOn);

protected:
    void LayOut() override;
    void BeforeLoading() override;
    // By the theme ("ID:voc." for vocabulary, "ID: ukn." for a theme of no drill).
    QString IdPrefix() const override;
    void FillInDetails(platform::Recordset& Rows) override;
    void ShowFirstPage() override;
    short TopButton() const override;

private:
    QFrame* framePastWord_ = nullptr;
    QList<UCpast*> Past_;
    short unchangedButton_ = 0;
};

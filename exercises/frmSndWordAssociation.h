#pragma once

#include <QList>

#include <memory>

#include "exercises/ExerciseScreenBase.h"

class QFrame;
class UcSndWordAssociation;
class cMCI_Adv;

// The listening word completion: ten numbered letter-box words, one a content row. A row whose SoundFile
// is "-" has a spoken word (Sounds/Listening/<RecKey>.ogg); the learner plays it and fills the open boxes.
// The screen holds a multimedia object from its creation to its closing, which closes every multimedia
// device of the process both times.
class frmSndWordAssociation : public ExerciseScreenBase {
    Q_OBJECT

public:
    frmSndWordAssociation();
    ~frmSndWordAssociation() override;

    QFrame* Frame1() const { return Frame1_; }
    // Item Index, 1 to 10.
    UcSndWordAssociation* sol(int Index) const { return sol_.value(Index - 1); }

protected:
    void LayOut() override;
    void BeforeLoading() override;
    // By the theme ("ID:list." for listening, "ID: vg." for word games).
    QString IdPrefix() const override;
    // A row whose word or letter pattern does not fit the boxes stays empty, and the user is told once
    // which rows they are. A row without a letter pattern fails the exercise's loading.
    void FillInDetails(platform::Recordset& Rows) override;
    void ShowFirstPage() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void CleanItemLooks();
    // Counts item Index once; a word finished right or shown moves the focus on to the next item.
    void sol_Solved(int Index, bool Success, bool MoveOn);

    std::unique_ptr<cMCI_Adv> mci_;
    QFrame* Frame1_ = nullptr;
    QList<UcSndWordAssociation*> sol_;
    // The items filled from content rows.
    int filled_ = 0;
};

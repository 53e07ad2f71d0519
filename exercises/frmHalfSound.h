#pragma once

#include <QList>

#include <memory>

#include "exercises/ExerciseScreenBase.h"

class QFrame;
class UcSndNormal;
class cMCI_Adv;

// The listening drill: ten numbered items, one a content row. The learner plays a row's spoken prompt
// (Sounds/Listening/<RecKey>a.ogg) and types what was heard. The screen holds a multimedia object from
// its creation to its closing, which closes every multimedia device of the process both times.
class frmHalfSound : public ExerciseScreenBase {
    Q_OBJECT

public:
    frmHalfSound();
    ~frmHalfSound() override;

    QFrame* Frame1() const { return Frame1_; }
    // Item Index, 1 to 10.
    UcSndNormal* Past(int Index) const { return Past_.value(Index - 1); }

protected:
    void LayOut() override;
    void BeforeLoading() override;
    // By the theme ("ID:list." for listening, "ID: vg." for word games).
    QString IdPrefix() const override;
    void FillInDetails(platform::Recordset& Rows) override;
    void ShowFirstPage() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void CleanItemLooks();
    void Past_Solved(int Index, bool Success, bool MoveOn);

    std::unique_ptr<cMCI_Adv> mci_;
    QFrame* Frame1_ = nullptr;
    QList<UcSndNormal*> Past_;
};

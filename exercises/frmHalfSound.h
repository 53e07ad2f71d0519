#pragma once

#include <QList>

#include "exercises/ListeningItemsScreen.h"

class UcSndNormal;

// The listening drill: ten numbered items, one a content row. The learner plays a row's spoken prompt
// (Sounds/Listening/<RecKey>a.ogg) and types what was heard.
class frmHalfSound : public ListeningItemsScreen {
    Q_OBJECT

public:
    frmHalfSound();

    // Item Index, 1 to 10.
    UcSndNormal* Past(int Index) const { return Past_.value(Index - 1); }

protected:
    void LayOut() override;
    void FillInDetails(platform::Recordset& Rows) override;
    void ShowFirstPage() override;
    void CleanItemLooks() override;
    // A pointer move over the work area rests header2's and the items' looks but leaves an open menu to
    // the auto-close rule.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Past_Solved(int Index, bool Success, bool MoveOn);

    QList<UcSndNormal*> Past_;
};

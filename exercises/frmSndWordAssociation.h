#pragma once

#include <QList>

#include "exercises/ListeningItemsScreen.h"

class UcSndWordAssociation;

// The listening word completion: ten numbered letter-box words, one a content row. A row whose SoundFile
// is "-" has a spoken word (Sounds/Listening/<RecKey>.ogg); the learner plays it and fills the open boxes.
class frmSndWordAssociation : public ListeningItemsScreen {
    Q_OBJECT

public:
    frmSndWordAssociation();

    // Item Index, 1 to 10.
    UcSndWordAssociation* sol(int Index) const { return sol_.value(Index - 1); }

protected:
    void LayOut() override;
    // A row whose word or letter pattern does not fit the boxes stays empty, and the user is told once
    // which rows they are. A row without a letter pattern fails the exercise's loading.
    void FillInDetails(platform::Recordset& Rows) override;
    void ShowFirstPage() override;
    void CleanItemLooks() override;

private:
    // Counts item Index once; a word finished right or shown moves the focus on to the next item.
    void sol_Solved(int Index, bool Success, bool MoveOn);

    QList<UcSndWordAssociation*> sol_;
    // The items filled from content rows.
    int filled_ = 0;
};

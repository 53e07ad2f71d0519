#pragma once

#include "controls/UcWordPuzzleLarge.h"
#include "exercises/WordPuzzleScreen.h"

// The large word puzzle: up to sixteen tall clue rows on two pages of eight. Its first page also clears
// the bar's field.
class frmWordPuzzleLarge : public WordPuzzleScreenOf<UcWordPuzzleLarge> {
    Q_OBJECT

public:
    static constexpr int RowCount = 16;
    static constexpr int PageRows = 8;

    frmWordPuzzleLarge();

protected:
    void ShowFirstPage() override;
    short TopButton() const override;
};

#pragma once

#include "exercises/WordPuzzleScreen.h"

class UcWordPuzzleLarge;

// The large word puzzle: up to sixteen tall clue rows on two pages of eight. Its first page also clears
// the bar's field.
class frmWordPuzzleLarge : public WordPuzzleScreen {
    Q_OBJECT

public:
    static constexpr int RowCount = 16;
    static constexpr int PageRows = 8;

    frmWordPuzzleLarge();

    // Row i, 1 to 16; nullptr outside.
    UcWordPuzzleLarge* wp(int i) const;

protected:
    void ShowFirstPage() override;
    short TopButton() const override;
};

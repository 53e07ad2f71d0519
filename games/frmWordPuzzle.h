#pragma once

#include "exercises/WordPuzzleScreen.h"

class UcWordPuzzle;

// The word puzzle: up to twenty small clue rows on two pages of ten. Its theme also switches the help
// button, and the help list closes with the menus.
class frmWordPuzzle : public WordPuzzleScreen {
    Q_OBJECT

public:
    static constexpr int RowCount = 20;
    static constexpr int PageRows = 10;

    frmWordPuzzle();

    // Also closes the help list.
    void clearMenu() override;

    // Row i, 1 to 20; nullptr outside.
    UcWordPuzzle* wp(int i) const;

protected:
    void ShowFirstPage() override;
    short TopButton() const override;
};

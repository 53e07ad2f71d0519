#pragma once

#include "controls/UcWordPuzzle.h"
#include "exercises/WordPuzzleScreen.h"

// The word puzzle: up to twenty small clue rows on two pages of ten. Its theme also switches the help
// button, and the help list closes with the menus.
class frmWordPuzzle : public WordPuzzleScreenOf<UcWordPuzzle> {
    Q_OBJECT

public:
    static constexpr int RowCount = 20;
    static constexpr int PageRows = 10;

    frmWordPuzzle();

    // Also closes the help list.
    void clearMenu() override;

protected:
    void ShowFirstPage() override;
    short TopButton() const override;
};

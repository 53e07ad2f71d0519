#pragma once

#include "controls/WordPuzzleRow.h"

// The clue row of the large word puzzle, 638 x 40 px. Its status cell turns white once the slot is filled
// and blue-grey again on Clean.
class UcWordPuzzleLarge : public WordPuzzleRow {
    Q_OBJECT

public:
    explicit UcWordPuzzleLarge(QWidget* parent = nullptr);
};

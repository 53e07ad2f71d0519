#pragma once

#include "controls/WordPuzzleRow.h"

// The clue row of the word puzzle, 643 x 24 px. Its status cell stays blue-grey.
class UcWordPuzzle : public WordPuzzleRow {
    Q_OBJECT

public:
    explicit UcWordPuzzle(QWidget* parent = nullptr);
};

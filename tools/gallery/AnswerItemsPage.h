#pragma once

#include "GalleryPages.h"

// The typed answer items, each in its states: open, right, wrong, corrected (wrong, then right), solution
// shown and disabled, with their own looks beside them (the play button under the pointer, the whole
// stored solution, the no-word answer, the header look and the exam covers, the worked example) and texts
// with markup, curly apostrophes, tabs and thousands of characters.
GalleryPage MakeAnswerItemsPage();

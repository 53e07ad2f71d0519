#pragma once

#include "GalleryPages.h"

// The choice items, each in its states: open, right, wrong, corrected (wrong, then right), solution shown,
// exam mode and disabled; the cloze item's worked example and restored exam answer; the two question
// headers with each picture and their exam looks; texts with markup and thousands of characters.
GalleryPage MakeChoiceItemsPage();

#pragma once

#include "GalleryPages.h"

// The letter-box word items and the word-puzzle rows and tiles, each in its states: the word items open, typed in
// part, right, wrong, corrected and with the solution shown, the sound item's play button under the
// pointer; the clue rows open, right, wrong, corrected, revealed and wrong after a reveal; tiles new and
// given their texts. Texts with markup, marks and many characters among them.
GalleryPage MakeWordItemsPage();

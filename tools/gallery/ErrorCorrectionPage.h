#pragma once

#include "GalleryPages.h"

// The error-correction line in its states: open, right (the word struck through), wrong, shown, a right
// line ("-"), shown right (check 99), covered, the font tag applied, exam mode with answers, and texts with
// markup and thousands of characters.
GalleryPage MakeErrorCorrectionPage();

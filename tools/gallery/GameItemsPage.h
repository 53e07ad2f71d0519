#pragma once

#include "GalleryPages.h"

// The word-game items in their looks: the countdown game's keys (normal, lit by the pointer or a press,
// disabled, lit by the host while disabled) and its alphabet and hidden word as the screen places them;
// the find-the-letter rows and the three-column rows in each state (open, right, wrong, corrected, solution
// shown), the three-column header, and texts with markup, non-Latin letters and thousands of characters.
GalleryPage MakeGameItemsPage();

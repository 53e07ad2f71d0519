#pragma once

#include "GalleryPages.h"

// The line lists and the scroll bar in their looks: a topic list scrolled with a locked and a hovered row,
// the last page with line numbers, a list without lock colouring, a short list of wide and odd captions, the
// 575-pixel passage view, and bars with inactive, active and hovered arrows. The bars beside the lists
// scroll them by three lines as the program's screens do.
GalleryPage MakeLineListPage();

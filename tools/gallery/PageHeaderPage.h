#pragma once

#include "GalleryPages.h"

// The page selector and the exercise header bar in their looks: normal, hover, locked (inactive arrows),
// disabled buttons, many pages, and a task text that is too long or holds markup characters.
GalleryPage MakePageHeaderPage();

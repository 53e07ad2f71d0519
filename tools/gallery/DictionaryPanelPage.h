#pragma once

#include "GalleryPages.h"

// The dictionary entry panel in its modes and states, each driven by a small stand-in for the dictionary
// browser that pages by three entries: the normal mode after the first show, the English-only mode, paged
// down with the pointer on the down arrow, a clicked (locked) row with the pointer on another, the hover
// looks of the pictures and a row, and awkward content (the last page, empty rows, error texts, markup,
// texts too long for their boxes, a Greek translation and a search title).
GalleryPage MakeDictionaryPanelPage();

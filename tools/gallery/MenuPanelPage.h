#pragma once

class QWidget;

// Three cascading menu-layer panels on a work area, driven from a small sample menu the way the program's
// menu code drives them: layer 0 open with a child open, layer 1 with a child open, layer 2 scrolled with
// the pointer on its down arrow. The page puts the panels into these looks once it is first shown; after
// that the panels answer the pointer.
QWidget* MakeMenuPanelPage(QWidget* parent);

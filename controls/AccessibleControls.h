#pragma once

class QAccessibleInterface;
class QObject;
class QString;

// What a screen reader finds of the library's painted controls, through Qt's accessibility: a role, a name and
// a state for each control, and for the painted parts that are no widgets of their own (the menu bar's
// buttons, a menu layer's entries, the pager's pages, the header's buttons) an interface each. The library
// installs the factory when it is loaded; a class it does not know gets Qt's own interface.
QAccessibleInterface* ControlAccessible(const QString& className, QObject* object);

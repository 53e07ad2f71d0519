#pragma once

#include <functional>

class QAccessibleEvent;
class QAccessibleInterface;
class QObject;
class QString;
class QWidget;

// What a screen reader finds of the library's painted controls, through Qt's accessibility: a role, a name and
// a state for each control, and for the painted parts that are no widgets of their own (the menu bar's
// buttons, a menu layer's entries, the pager's pages, the header's buttons) an interface each. The library
// installs the factory when it is loaded; a class it does not know gets Qt's own interface.
QAccessibleInterface* ControlAccessible(const QString& className, QObject* object);

// How a screen reader names a question: "Question", its number where it shows one, and its words.
QString QuestionName(const QString& number, const QString& question);

// Tells a screen reader which painted part of control the keys highlighted, as focus moving to it, since
// the control's own focus does not move; nothing when no part of it has the focus.
void AnnounceFocusedPart(QWidget* control);

// Runs announce once Qt has told a screen reader of control's own focus, which Qt does after the focus-in
// event: a part told within that event would be overtaken by the control itself. Nothing when control has
// lost the focus meanwhile.
void AfterOwnFocus(QWidget* control, const std::function<void()>& announce);

// Tells a screen reader which painted part of control is selected now, where the keys changed it from
// elsewhere (the page a key turned to while the focus stays on the page's questions).
void AnnounceSelectedPart(QWidget* control);

// Tells a screen reader that the focus moved to control, a widget that shows the keys' mark without holding
// the focus itself (an option of the choice item that has it).
void AnnounceFocus(QWidget* control);

// Tells a screen reader that control's checked state changed (an option's dot shown or taken away).
void AnnounceChecked(QWidget* control);
// Tells a screen reader that control's name changed (a status cell's mark).
void AnnounceNameChanged(QWidget* control);
// Tells a screen reader that the value control shows moved to value.
void AnnounceValue(QWidget* control, int value);

// Where the announcements go: Qt's accessibility, which passes them on only while a screen reader listens.
// A test sets its own to hear them; null sets Qt's back. Returns the one it replaces.
using AccessibleAnnouncer = void (*)(QAccessibleEvent* event);
AccessibleAnnouncer SetAccessibleAnnouncer(AccessibleAnnouncer announcer);

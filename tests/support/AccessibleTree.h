#pragma once

// A window's accessibility tree as a screen reader reads it in the process (Qt's QAccessible), as lines of
// "role: name".

#include "controls/AccessibleControls.h"

#include <QAccessible>
#include <QHash>
#include <QStringList>
#include <QWidget>

#include <algorithm>
#include <functional>

namespace accesstest {

inline const QHash<QAccessible::Role, QString>& RoleNames() {
    static const QHash<QAccessible::Role, QString> names{
        {QAccessible::MenuBar, "menu bar"},
        {QAccessible::PopupMenu, "menu"},
        {QAccessible::MenuItem, "menu item"},
        {QAccessible::RadioButton, "radio button"},
        {QAccessible::EditableText, "text"},
        {QAccessible::StaticText, "label"},
        {QAccessible::PageTabList, "page tab list"},
        {QAccessible::PageTab, "page tab"},
        {QAccessible::PushButton, "push button"},
        {QAccessible::CheckBox, "check box"},
        {QAccessible::Grouping, "grouping"},
        {QAccessible::ToolBar, "tool bar"},
        {QAccessible::TitleBar, "title bar"},
        {QAccessible::Dialog, "dialog"},
        {QAccessible::Window, "window"},
        {QAccessible::List, "list"},
        {QAccessible::ListItem, "list item"},
        {QAccessible::ScrollBar, "scroll bar"},
        {QAccessible::Table, "table"},
        {QAccessible::ComboBox, "combo box"},
        {QAccessible::Slider, "slider"},
        {QAccessible::SpinBox, "spin box"},
        {QAccessible::Link, "link"},
    };
    return names;
}

// Calls visit for every shown node under window, the window's own first.
inline void Walk(QWidget* window, const std::function<void(QAccessibleInterface&)>& visit) {
    std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* node) {
        if (!node || node->state().invisible) return;
        visit(*node);
        for (int i = 0; i < node->childCount(); ++i) walk(node->child(i));
    };
    walk(QAccessible::queryAccessibleInterface(window));
}

// "role: name" of every shown node under window, named roles only.
inline QStringList Tree(QWidget* window) {
    QStringList nodes;
    Walk(window, [&](QAccessibleInterface& node) {
        const auto role = RoleNames().find(node.role());
        if (role != RoleNames().end()) nodes << *role + ": " + node.text(QAccessible::Name);
    });
    return nodes;
}

// The class names of the shown nodes under window that a screen reader finds as nothing: an unnamed filler
// (Qt's client role) with no node below it.
inline QStringList EmptyFillers(QWidget* window) {
    QStringList fillers;
    Walk(window, [&](QAccessibleInterface& node) {
        if (node.role() == QAccessible::Client && node.childCount() == 0 && node.text(QAccessible::Name).isEmpty())
            fillers << (node.object() ? QString::fromLatin1(node.object()->metaObject()->className()) : QString());
    });
    return fillers;
}

// Records what the events the controls announce while it lives name, as a screen reader would say them: focus
// moved, a part selected, a checked state changed, a name changed; and the values a value change carries.
// Qt's own pass a test by, as Qt hands events on only while a screen reader listens.
class FocusEvents {
public:
    FocusEvents() : previous_(SetAccessibleAnnouncer(&Record)) {
        Heard().clear();
        Values().clear();
    }
    ~FocusEvents() { SetAccessibleAnnouncer(previous_); }
    FocusEvents(const FocusEvents&) = delete;
    FocusEvents& operator=(const FocusEvents&) = delete;

    // The name of the last focus event since the last call; empty when none came.
    QString Last() { return LastOf(QAccessible::Focus); }
    // The name of the last selection event since the last call; empty when none came.
    QString LastSelected() { return LastOf(QAccessible::Selection); }
    // The name of the last event of type since the last call; empty when none came.
    QString LastOf(QAccessible::Event type) {
        QStringList& names = Heard()[type];
        const QString last = names.isEmpty() ? QString() : names.last();
        names.clear();
        return last;
    }
    // The values the value changes carried, in turn, since the recorder began.
    QList<int> ValuesHeard() const { return Values(); }

private:
    static QHash<QAccessible::Event, QStringList>& Heard() {
        static QHash<QAccessible::Event, QStringList> heard;
        return heard;
    }
    static QList<int>& Values() {
        static QList<int> values;
        return values;
    }
    static void Record(QAccessibleEvent* event) {
        QAccessibleInterface* node = event->accessibleInterface();
        Heard()[event->type()] << (node ? node->text(QAccessible::Name) : QString());
        if (event->type() == QAccessible::ValueChanged)
            Values() << static_cast<QAccessibleValueChangeEvent*>(event)->value().toInt();
    }

    AccessibleAnnouncer previous_;
};

inline bool Has(const QStringList& tree, const QString& node) { return tree.contains(node); }
inline bool HasStarting(const QStringList& tree, const QString& start) {
    return std::any_of(tree.begin(), tree.end(), [&](const QString& node) { return node.startsWith(start); });
}

} // namespace accesstest

#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

// Pages of the gallery beyond the main window, chosen with --page NAME. A page is a widget that shows its
// controls in their looks; ApplyLooks runs once it is shown (a control paints its resting look when shown).
struct GalleryPage {
    QWidget* widget = nullptr;
    std::function<void()> ApplyLooks;
};

// The page called name, or a page with a null widget when there is none.
GalleryPage MakeGalleryPage(const QString& name);
QStringList GalleryPageNames();

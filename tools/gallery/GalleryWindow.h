#pragma once

#include <QWidget>

#include <functional>
#include <vector>

// One window with every control of the library in each of its looks, for checking them by eye.
class GalleryWindow : public QWidget {
    Q_OBJECT

public:
    GalleryWindow();

    // Puts the controls into the looks that need a pointer or the focus. Call once the window is shown,
    // since a control paints its resting look when it is shown.
    void ApplyLooks();

private:
    void Heading(const QString& text, int top);
    void Note(const QString& text, int left, int top);
    template <class Control>
    Control* Place(int left, int top);

    std::vector<std::function<void()>> looks_;
};

#pragma once

#include "GalleryPages.h"

#include <QWidget>

#include <functional>
#include <vector>

// The letter cells, the dictionary's search header and the letter bar in their looks: empty, typed,
// focused and closed cells; buttons in the standard, hover and disabled looks with the magnifier at rest
// and under the pointer; the bar with its locked letter, a hovered letter, greyed out and with no letter
// locked.
class LetterControlsPage : public QWidget {
    Q_OBJECT

public:
    explicit LetterControlsPage(QWidget* parent = nullptr);

    static GalleryPage Make();

    // Types, moves the pointer and sets the states; call once the page is shown, since showing sets the
    // controls up.
    void ApplyLooks();

private:
    std::vector<std::function<void()>> looks_;
};

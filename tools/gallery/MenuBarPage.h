#pragma once

#include <QWidget>

#include <functional>
#include <vector>

// The menu bar in its looks: hover and selection, counters, window pictures, exam mode on and off.
class MenuBarPage : public QWidget {
    Q_OBJECT

public:
    explicit MenuBarPage(QWidget* parent = nullptr);

    // Moves the pointer over the bars; call once the page is shown, since showing lays the bars out anew.
    void ApplyLooks();

private:
    std::vector<std::function<void()>> looks_;
};

#pragma once

#include <QWidget>

// The search header's four buttons as one Tab stop after its search box: laid over the buttons with no look
// of its own, it lets the pointer through to the header and frames the buttons while it has the focus. The
// header answers its keys and moves the highlight as the focus comes and goes.
class SearchHeaderButtons : public QWidget {
    Q_OBJECT

public:
    // Over area of header, in the header's pixels.
    SearchHeaderButtons(QWidget* header, const QRect& area);

protected:
    void paintEvent(QPaintEvent* event) override;
};

#pragma once

#include "controls/LineList.h"

// The selectable line list (printers, help topics): its width is the host's (580 pixels when 0), and a
// click on a row locks it and raises Click.
class UcMultiLineSmall : public LineList {
    Q_OBJECT

public:
    explicit UcMultiLineSmall(QWidget* parent = nullptr);

signals:
    // Row lclIndex (1 to NoLines) was clicked, after it was locked; Caption is the text the row shows.
    void Click(short lclIndex, const QString& Caption);

protected:
    void RowClicked(short lclIndex, const QString& Caption) override;
    void resizeEvent(QResizeEvent* event) override;
};

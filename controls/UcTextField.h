#pragma once

#include "controls/CaptionedEntry.h"

// A caption above a white, navy-framed entry strip; 41 px high, as wide as the host makes it. The inner
// widths follow the width the control has when it is shown. Enter in the entry raises EnterPress and
// goes no further.
class UcTextField : public CaptionedEntry {
    Q_OBJECT

public:
    explicit UcTextField(QWidget* parent = nullptr);

signals:
    void EnterPress();

protected:
    void ShowLayout() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QRect captionLabel_;
    QRect strip_;
    QRect frame_;
};

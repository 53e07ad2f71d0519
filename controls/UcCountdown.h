#pragma once

#include "controls/ControlBase.h"

#include <QString>

// One letter cell of the countdown game's hidden word, 18 x 22 px: a white box underlined in blue-grey
// that shows, in navy, the letter the host writes last. It reads "" until the first write; a show keeps
// the letter on view.
class UcCountdown : public ControlBase {
    Q_OBJECT

public:
    explicit UcCountdown(QWidget* parent = nullptr);

    QString Letter() const { return letter_; }
    void setLetter(const QString& Letter);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString letter_;
};

#pragma once

#include "controls/InfoBox.h"

// The dictionary panel's translation box, 586 x 47 px: the title over one line of text. The text can be
// switched to the Greek character set.
class UcInfod : public InfoBox {
    Q_OBJECT

public:
    explicit UcInfod(QWidget* parent = nullptr);

    // Draws the text in the Greek character set (True) or the standard one; nothing is stored.
    void SetGreek(bool State) { setTextCharset(State); }
};

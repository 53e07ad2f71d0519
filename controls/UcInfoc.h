#pragma once

#include "controls/InfoBox.h"

// The dictionary panel's definition and example box, 586 x 64 px: the title over two lines of text.
class UcInfoc : public InfoBox {
    Q_OBJECT

public:
    explicit UcInfoc(QWidget* parent = nullptr);

    // True draws the text in the Greek character set.
    bool Greek() const { return greek_; }
    void setGreek(bool Greek);

    // Puts the box's own font back to Verdana 10; the title and the text keep their look.
    void ResizeField();

private:
    bool greek_ = false;
};

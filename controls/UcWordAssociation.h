#pragma once

#include "controls/WordAssociationItem.h"

// The letter-box word item without sound, 633 x 24 px: number, prompt (Question), thirteen letter boxes
// and the status cell.
class UcWordAssociation : public WordAssociationItem {
    Q_OBJECT

public:
    explicit UcWordAssociation(QWidget* parent = nullptr);
};

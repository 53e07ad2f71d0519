#pragma once

#include "app/UserDialog.h"

// The modal dialog that changes the current user's password: the old one and the new one twice, all
// masked. Enter in any field saves. It closes itself after a successful change.
class frmChangePassword : public UserDialog {
    Q_OBJECT

public:
    explicit frmChangePassword(QWidget* parent = nullptr);

protected:
    void Save() override;

private:
    void Form_Load();
};

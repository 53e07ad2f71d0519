#pragma once

#include "app/UserDialog.h"

// The modal dialog that creates a user account: user name, password, first and last name and the
// preferred dictionary language. User name, first and last name are required; the password may stay
// empty. It closes itself after a successful save.
class frmNewUser : public UserDialog {
    Q_OBJECT

public:
    explicit frmNewUser(QWidget* parent = nullptr);

protected:
    void Save() override;

private:
    void Form_Load();
};

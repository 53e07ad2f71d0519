#pragma once

#include "app/UserDialog.h"

// The modal dialog of the user settings: the seven dictionary-language choices with the language stored for
// the current user selected. Save makes the chosen language the run's and stores it for the current user.
class frmModifyUser : public UserDialog {
    Q_OBJECT

public:
    explicit frmModifyUser(QWidget* parent = nullptr);

protected:
    void Save() override;

private:
    void Form_Load();
};

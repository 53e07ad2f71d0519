#pragma once

#include "app/UserDialog.h"

// The modal dialog of the user settings: the seven dictionary-language choices with the language stored for
// the current user selected. Save makes the chosen language the run's and stores it for the current user.
class frmModifyUser : public UserDialog {
    Q_OBJECT

public:
    explicit frmModifyUser(QWidget* parent = nullptr);

    // Whether the language stored for the user was read and selected. A dialog without it is not to be
    // shown: a save would store a language the learner never chose. A learners' file that could not be read
    // was told over the parent.
    bool StoredLanguageRead() const { return storedLanguageRead_; }

protected:
    void Save() override;

private:
    void Form_Load();

    bool storedLanguageRead_ = false;
};

#pragma once

#include <QString>

#include "app/BorderlessDialog.h"

class UcButton;
class UcStdHeader;
class UcTextField;

// The modal prompt for the password of the account CurrUser, with the caller's caption in its title bar.
// "OK" (or Enter) checks the typed password: a match makes CurrUser the current user and closes the prompt
// (accepted); a mismatch says so and lets the user try again, after a wait once several tries in a row
// were wrong. "Cancel", Escape and the title bar's close mark close it (rejected) and change nothing; the
// caller decides what a refused sign-in means.
class frmPassword : public BorderlessDialog {
    Q_OBJECT

public:
    explicit frmPassword(QWidget* parent = nullptr);

    // Asks for the password of UserName over owner; true when it was given and UserName is now the current
    // user. A password that matched only the older stored form is then to be replaced: the learner is told
    // so and the change-password dialog is shown.
    static bool Ask(QWidget* owner, const QString& UserName);

    QString CurrUser() const { return currUser_; }
    void setCurrUser(const QString& CurrUser) { currUser_ = CurrUser; }

    UcStdHeader* UcHeader() const { return header_; }
    UcTextField* txtPassword() const { return password_; }
    UcButton* cmdOK() const { return ok_; }
    UcButton* cmdCancel() const { return cancel_; }

protected:
    void CleanControls() override;

private:
    void cmdOK_Click();
    void TryAgain(const QString& message);

    QString currUser_;
    bool olderForm_ = false;
    UcStdHeader* header_;
    UcTextField* password_;
    UcButton* ok_;
    UcButton* cancel_;
};

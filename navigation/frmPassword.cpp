/*
 * Builds the modal password prompt and checks what is typed into it. The constructor lays out the
 * header, field and buttons in twips. It wires Enter and OK to cmdOK_Click, and wires Cancel and
 * the header's cancel mark to reject. cmdOK_Click first honours any wait that PasswordTries
 * imposes, then checks the password through the learners' file, records the try as wrong or right,
 * makes the user current and accepts. Ask shows the prompt, and once it is accepted, sends a user
 * whose password matched only the older stored form on to the change-password dialog.
 */
#include "navigation/frmPassword.h"

#include "app/LearnersFile.h"
#include "app/OwnedDialog.h"
#include "app/frmChangePassword.h"
#include "app/mdlCommon.h"
#include "app/mdlUser.h"
#include "common/mdlError.h"
#include "controls/DesignArea.h"
#include "controls/UcButton.h"
#include "controls/UcStdHeader.h"
#include "controls/UcTextField.h"
#include "navigation/PasswordTries.h"

namespace {

constexpr int kDialogWidth = DesignArea::SmallDialogWidth;
constexpr int kFieldLeft = DesignArea::SmallDialogColumnLeft;
constexpr int kFieldWidth = DesignArea::SmallDialogColumnWidth;
constexpr int kFieldTop = 44;
constexpr int kButtonsTop = 104;

} // namespace

frmPassword::frmPassword(QWidget* parent)
    : BorderlessDialog(parent, QStringLiteral("frmPassword")),
      header_(new UcStdHeader(this)),
      password_(new UcTextField(this)),
      ok_(new UcButton(this)),
      cancel_(new UcButton(this)) {
    setWindowTitle(QStringLiteral("Tolvane - Password"));
    setModal(true);
    DrawTitleRule();

    header_->setObjectName(QStringLiteral("UcHeader"));
    header_->Move(TwipsX(1), TwipsY(1));
    header_->setWidth(TwipsX(kDialogWidth - 2));

    password_->setObjectName(QStringLiteral("txtPassword"));
    password_->Move(TwipsX(kFieldLeft), TwipsY(kFieldTop));
    password_->setWidth(TwipsX(kFieldWidth));
    password_->setCaption(QStringLiteral("Password"));
    password_->setPassword(true);

    ok_->setObjectName(QStringLiteral("cmdOK"));
    ok_->Move(TwipsX(kFieldLeft), TwipsY(kButtonsTop));
    ok_->setCaption(QStringLiteral("OK"));
    ok_->setEnabled(true);
    ok_->setStatus(UcButton::Look::Standard);
    cancel_->setObjectName(QStringLiteral("cmdCancel"));
    // Right-aligns Cancel: its left edge is the dialog width minus the margin minus its own width,
    // so its right edge sits kFieldLeft in from the border, mirroring OK on the left.
    cancel_->Move(TwipsX(kDialogWidth - kFieldLeft - cancel_->width()), TwipsY(kButtonsTop));
    cancel_->setCaption(QStringLiteral("Cancel"));
    cancel_->setEnabled(true);
    cancel_->setStatus(UcButton::Look::Standard);
    // The height is the buttons' top plus one button's height plus a bottom margin of 24.
    resize(kDialogWidth, kButtonsTop + ok_->height() + 24);

    connect(password_, &UcTextField::EnterPress, this, &frmPassword::cmdOK_Click);
    connect(ok_, &UcButton::ClickButton, this, &frmPassword::cmdOK_Click);
    connect(cancel_, &UcButton::ClickButton, this, &QDialog::reject);
    connect(header_, &UcStdHeader::CancelClick, this, &QDialog::reject);
    // Focus starts in the password field so typing goes there at once.
    password_->setFocus();
}

bool frmPassword::Ask(QWidget* owner, const QString& UserName) {
    OwnedDialog<frmPassword> prompt(owner);
    prompt->UcHeader()->setCaption("Password required for user: " + UserName);
    prompt->setCurrUser(UserName);
    // A false exec result and any result other than Accepted both count as a refused sign-in.
    if (!prompt.exec() || prompt->result() != QDialog::Accepted) return false;
    if (prompt->olderForm_) {
        mdlCommon::ShowMessage(owner, QStringLiteral("Your password is kept in an older, less safe form. Please "
                                                     "choose a new password."));
        OwnedDialog<frmChangePassword> change(owner);
        change.exec();
    }
    return true;
}

void frmPassword::cmdOK_Click() {
    mdlError::Guarded(QStringLiteral("cmdOK_Click"), mdlError::FormDetail(objectName()), [this] {
        if (const qint64 waitMs = PasswordTries::WaitMs(); waitMs > 0) {
            // Rounds the wait up to whole seconds: 1001 ms shows as 2 seconds, and 1000 ms gives
            // exactly 1, which picks the singular wording.
            const qint64 seconds = (waitMs + 999) / 1000;
            return TryAgain(
                QStringLiteral("Too many wrong passwords. Please wait %1 before you try again.")
                    .arg(seconds == 1 ? QStringLiteral("1 second") : QStringLiteral("%1 seconds").arg(seconds)));
        }
        // A learners' file that cannot be read is told and the prompt stays: the learner may try again
        // once the file is free, and the try counts neither as wrong nor as right.
        mdlUser::SignIn outcome = mdlUser::SignIn::Refused;
        // outcome stays Refused unless the read succeeds; when Telling returns false, the prompt
        // returns before either Wrong or Right is recorded.
        if (!LearnersFile::Telling(this, [&] { outcome = mdlUser::SignInPassword(currUser_, password_->Text()); })) {
            return;
        }
        if (outcome == mdlUser::SignIn::Refused) {
            PasswordTries::Wrong();
            return TryAgain(mdlUser::kIncorrectPassword);
        }
        PasswordTries::Right();
        // Right is already recorded here, so a failure to set the current user leaves the prompt
        // open without undoing that count.
        if (!LearnersFile::Telling(this, [this] { mdlUser::SetCurrentUser(currUser_); })) return;
        // Set just before accept, so that Ask reads it after exec returns.
        olderForm_ = outcome == mdlUser::SignIn::OpenedByOlderForm;
        accept();
    });
}

void frmPassword::TryAgain(const QString& message) {
    // Clears the rejected text before the message shows, then puts the focus back in the field for
    // the next try.
    password_->setText({});
    mdlCommon::ShowMessage(this, message);
    password_->setSpecialFocus();
}

void frmPassword::CleanControls() {
    header_->Clean();
    ok_->Clean();
    cancel_->Clean();
}

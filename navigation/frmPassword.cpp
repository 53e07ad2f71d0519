#include "navigation/frmPassword.h"

#include "app/mdlCommon.h"
#include "app/mdlGlobalConst.h"
#include "app/mdlUser.h"
#include "common/mdlError.h"
#include "controls/DesignArea.h"
#include "controls/UcButton.h"
#include "controls/UcStdHeader.h"
#include "controls/UcTextField.h"

namespace {

constexpr int kDialogWidth = DesignArea::SmallDialogWidth;
constexpr int kFieldLeft = 58;
constexpr int kFieldWidth = 232;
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
    ok_->setStatus(2);
    cancel_->setObjectName(QStringLiteral("cmdCancel"));
    cancel_->Move(TwipsX(kDialogWidth - kFieldLeft - cancel_->width()), TwipsY(kButtonsTop));
    cancel_->setCaption(QStringLiteral("Cancel"));
    cancel_->setEnabled(true);
    cancel_->setStatus(2);
    resize(kDialogWidth, kButtonsTop + ok_->height() + 24);

    connect(password_, &UcTextField::EnterPress, this, &frmPassword::cmdOK_Click);
    connect(ok_, &UcButton::ClickButton, this, &frmPassword::cmdOK_Click);
    connect(cancel_, &UcButton::ClickButton, this, &QDialog::reject);
    connect(header_, &UcStdHeader::CancelClick, this, &QDialog::reject);
    password_->setFocus();
}

void frmPassword::cmdOK_Click() {
    mdlError::Guarded(QStringLiteral("cmdOK_Click"), mdlError::FormDetail(objectName()), [this] {
        if (mdlUser::SignInPassword(currUser_, password_->Text())) {
            mdlGlobalConst::gCurrentUser = currUser_;
            accept();
            return;
        }
        password_->setText({});
        mdlCommon::ShowMessage(this, QStringLiteral("Incorrect user password"));
        password_->setSpecialFocus();
    });
}

void frmPassword::CleanControls() {
    header_->Clean();
    ok_->Clean();
    cancel_->Clean();
}

/*
 * Builds the first screen and signs the user in. LoadLayout places the line, the intro text, the
 * pictures and the account line, all in design-area pixels through InArea. Tick runs every second:
 * the first tick of the whole run calls SignIn, and every tick rewrites the account line. SignIn
 * reads the stored password through LearnersFile::Telling. It asks for that password only when the
 * account has one, and falls back to the reserved user when the check fails or the password is
 * refused.
 */
#include "navigation/frmMain.h"

#include <QEvent>
#include <QLabel>

#include "app/CurrentUserSetting.h"
#include "app/LearnersFile.h"
#include "app/mdlCommon.h"
#include "app/mdlGlobalConst.h"
#include "app/mdlUser.h"
#include "common/DeferredPicture.h"
#include "controls/LabelText.h"
#include "controls/Palette.h"
#include "navigation/MenuPath.h"
#include "navigation/frmPassword.h"
#include "navigation/mdlMenuHide.h"
#include "platform/AppError.h"
#include "platform/Colour.h"

using mdlGlobalConst::gCurrentUser;

namespace {

// Passed to ScreenFrame as the timer interval, so the account line is refreshed once a second.
constexpr int kTimerIntervalMs = 1000;

// Kept at file scope rather than in the screen, so a newly loaded frmMain sees that the run has
// already signed in.
bool firstTickDone = false;

// Without the account's password the run goes on as the reserved user, in that user's language when the
// learners' file lets it be read, else in the language it had; the stored name stays for next time.
void GoOnAsDefaultUser() {
    try {
        mdlUser::SetCurrentUser(mdlGlobalConst::kDefaultUser);
    } catch (const platform::AppError&) {
        gCurrentUser = mdlGlobalConst::kDefaultUser;
    }
}

QLabel* pictureBox(QWidget* parent, const char* name, int logoNumber) {
    auto* box = new DeferredPicture(cLoadResPicture("Tolvane-Zedu"), QString::number(logoNumber), "LOGOS", parent);
    box->setObjectName(name);
    return box;
}

QWidget* colouredBlock(QWidget* parent, const QRect& rect, const QColor& colour) {
    auto* block = new QWidget(parent);
    block->setGeometry(rect);
    QPalette pal = block->palette();
    pal.setColor(QPalette::Window, colour);
    block->setPalette(pal);
    // Without auto-fill the palette's Window colour would not be painted and the block would not
    // show.
    block->setAutoFillBackground(true);
    return block;
}

} // namespace

frmMain::frmMain() : ScreenFrame({"frmMain", Palette::White, false, kTimerIntervalMs}) {}

QString frmMain::WelcomeText() {
    return QStringLiteral(
        "Welcome to Tolvane, your trainer for the five papers of the English examination.\n\n"
        "Click onto the bars at the top to view the contents of the program.\n\n"
        "Click onto the first bar on the left, - Tolvane, and then 'demo exercises' to try out some exercises.\n\n"
        "We hope you enjoy using this program.");
}

bool frmMain::FirstTickDone() { return firstTickDone; }
void frmMain::setFirstTickDone(bool Done) { firstTickDone = Done; }

void frmMain::LoadLayout() {
    // Width 799 - 387 + 1 = 413 pixels, so the one-pixel line covers columns 387 through 799
    // inclusive.
    lnLine_ = colouredBlock(this, InArea(QRect(387, 121, 799 - 387 + 1, 1)), platform::BgrColor(Palette::Navy));
    lnLine_->setObjectName("lnLine");

    // The intro frame takes no input, but its text keeps its colour.
    frameIntro_ = new QWidget(this);
    frameIntro_->setObjectName("frameIntro");
    frameIntro_->setGeometry(InArea(QRect(416, 300, 350, 230)));
    frameIntro_->setAttribute(Qt::WA_TransparentForMouseEvents);
    txtIntro_ = new QLabel(WelcomeText(), frameIntro_);
    txtIntro_->setObjectName("txtIntro");
    // Inset by one pixel on each side of the 350 by 230 frame, which gives 348 by 228.
    txtIntro_->setGeometry(1, 1, 348, 228);
    txtIntro_->setWordWrap(true);
    txtIntro_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    txtIntro_->setFont(QFont("Verdana", 10));
    SetTextColour(txtIntro_, Palette::Navy);

    placePictures();

    lblAccount_ = new QLabel(this);
    lblAccount_->setObjectName("lblAccount");
    lblAccount_->setGeometry(InArea(QRect(416, 130, 350, 20)));
    lblAccount_->setFont(QFont("Verdana", 10));
    SetTextColour(lblAccount_, Palette::Navy);
    showAccount();
}

// Tick calls this each second, so a change of user made anywhere shows here within a second.
void frmMain::showAccount() { lblAccount_->setText(mdlMenu::CurrentUserCaption(gCurrentUser)); }

void frmMain::placePictures() {
    const QColor navy = platform::BgrColor(Palette::Navy);
    pctSplash_ = pictureBox(this, "pctSplash", 2);
    pctSplash_->setGeometry(InArea(QRect(1, 101, 387, 498)));
    // The splash spans columns 1 to 387 and meets the line at column 387; stacking it under keeps
    // the line visible there.
    pctSplash_->stackUnder(lnLine_);
    // These blocks are children of the splash, so their rectangles are relative to it.
    colouredBlock(pctSplash_, QRect(116, 0, 1, 498), navy)->setObjectName("lnvert");
    colouredBlock(pctSplash_, QRect(0, 20, 387, 1), navy)->setObjectName("lnhorz");

    pctWelcome_ = pictureBox(this, "pctWelcome", 4);
    pctWelcome_->move(InArea(QPoint(415, 210)));

    pctLogo_ = pictureBox(this, "pctLogo", 1);
    // Puts the logo 3 pixels from the right and 1 pixel from the bottom of the design size; only
    // the rectangle's top-left is used.
    pctLogo_->move(InArea(QRect(mdlMenuHide::kDesignWidthPx - pctLogo_->width() - 3,
                                mdlMenuHide::kDesignHeightPx - pctLogo_->height() - 1, 0, 0))
                       .topLeft());
    pctLogo_->setCursor(Qt::CrossCursor);
    // eventFilter catches the logo's mouse release.
    pctLogo_->installEventFilter(this);
    pctLogo_->raise();
}

void frmMain::Tick() {
    if (!firstTickDone) {
        // The flag is set before SignIn, so a tick that arrives while its dialogs are open does
        // not start a second sign-in.
        firstTickDone = true;
        SignIn();
    }
    showAccount();
}

void frmMain::SignIn() {
    bool asks = false;
    if (!LearnersFile::Telling(this, [&asks] {
            mdlGlobalConst::EnsureDBOpen();
            platform::Recordset row = mdlGlobalConst::gDatabase->OpenRecordset(
                "SELECT Password FROM Users WHERE Username = ?", {gCurrentUser});
            // An unknown name switches to the reserved user at once, and asks stays false, so no
            // password is asked.
            if (row.RecordCount() == 0) {
                mdlUser::SetCurrentUser(mdlGlobalConst::kDefaultUser);
                return;
            }
            row.MoveLast();
            row.MoveFirst();
            // asks is true only when the stored value is not one that IsNoPassword accepts as no
            // password.
            asks = !mdlUser::IsNoPassword(row.Fields("Password").ToString());
        })) {
        // An account that could not be checked is not opened.
        GoOnAsDefaultUser();
        return;
    }
    if (!asks) return;

    if (frmPassword::Ask(this, gCurrentUser)) {
        // The accepted user is saved as current.
        mdlUser::SaveCurrentUser(this);
    } else {
        GoOnAsDefaultUser();
    }
}

bool frmMain::eventFilter(QObject* watched, QEvent* event) {
    // A release on the logo opens the maker address from the installation settings and is
    // consumed; all other events go on to the default handling.
    if (watched == pctLogo_ && event->type() == QEvent::MouseButtonRelease) {
        mdlCommon::ShellOpen(mdlGlobalConst::InstallationSetting("Program/MakerAddress"));
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

#include "navigation/frmMain.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QTimer>

#include "app/Forms.h"
#include "app/mdlCommon.h"
#include "app/mdlGlobalConst.h"
#include "app/mdlUser.h"
#include "common/cLoadResPicture.h"
#include "common/mdlError.h"
#include "controls/DesignArea.h"
#include "controls/Palette.h"
#include "controls/TolvaneMenu.h"
#include "controls/UcMenuTolvane.h"
#include "navigation/frmPassword.h"
#include "navigation/mdlMenuClick.h"
#include "navigation/mdlMenuHide.h"
#include "platform/Colour.h"
#include "platform/Settings.h"

using mdlGlobalConst::gCurrentUser;

namespace {

constexpr int kTimerIntervalMs = 1000;

bool firstTickDone = false;

QLabel* pictureBox(QWidget* parent, const char* name, int logoNumber) {
    auto* box = new QLabel(parent);
    box->setObjectName(name);
    box->setPixmap(cLoadResPicture("Tolvane-Zedu").LoadResPicture(logoNumber, "LOGOS"));
    box->resize(box->pixmap().size());
    return box;
}

QWidget* colouredBlock(QWidget* parent, const QRect& rect, const QColor& colour) {
    auto* block = new QWidget(parent);
    block->setGeometry(rect);
    QPalette pal = block->palette();
    pal.setColor(QPalette::Window, colour);
    block->setPalette(pal);
    block->setAutoFillBackground(true);
    return block;
}

} // namespace

frmMain::frmMain(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), tmrClear_(new QTimer(this)) {
    setObjectName("frmMain");
    setWindowTitle("Tolvane");
    tmrClear_->setObjectName("tmrClear");
    tmrClear_->setInterval(kTimerIntervalMs);
    connect(tmrClear_, &QTimer::timeout, this, &frmMain::tmrClear_Timer);
}

void frmMain::Load() {
    Forms::Add(this);
    mdlError::Guarded("Form_Load", mdlError::FormDetail(objectName()), [this] { buildLayout(); });
    tmrClear_->start();
}

UcMenuTolvane* frmMain::mnTV(int Index) {
    return Index >= 0 && Index < int(mnTV_.size()) ? mnTV_[std::size_t(Index)] : nullptr;
}

void frmMain::clearMenu() {
    for (UcMenuTolvane* layer : mnTV_) {
        if (layer) layer->setVisible(false);
    }
}

QRect frmMain::DesignAreaRect() const {
    return {mdlMenuHide::gAreaLeftPx, mdlMenuHide::gAreaTopPx, mdlMenuHide::kDesignWidthPx,
            mdlMenuHide::kDesignHeightPx};
}

QRect frmMain::inArea(const QRect& pixels) const { return pixels.translated(DesignAreaRect().topLeft()); }

QString frmMain::WelcomeText() {
    return QStringLiteral(
        "Welcome to Tolvane, your trainer for the five papers of the English examination.\n\n"
        "Click onto the bars at the top to view the contents of the program.\n\n"
        "Click onto the first bar on the left, - Tolvane, and then 'demo exercises' to try out some exercises.\n\n"
        "We hope you enjoy using this program.");
}

bool frmMain::FirstTickDone() { return firstTickDone; }
void frmMain::setFirstTickDone(bool Done) { firstTickDone = Done; }

void frmMain::buildLayout() {
    using namespace mdlMenuHide;
    setGeometry(0, 0, gScreenWidthPx, gScreenHeightPx);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, platform::BgrColor(Palette::ScreenBack));
    setPalette(pal);
    setAutoFillBackground(true);

    lblSpecialBG_ = new QLabel(this);
    lblSpecialBG_->setObjectName("lblSpecialBG");
    lblSpecialBG_->setGeometry(inArea(QRect(1, 1, DesignArea::InnerWidth, DesignArea::InnerHeight)));
    QPalette white = lblSpecialBG_->palette();
    white.setColor(QPalette::Window, platform::BgrColor(Palette::White));
    lblSpecialBG_->setPalette(white);
    lblSpecialBG_->setAutoFillBackground(true);

    lnLine_ = colouredBlock(this, inArea(QRect(387, 121, 799 - 387 + 1, 1)), platform::BgrColor(Palette::Navy));
    lnLine_->setObjectName("lnLine");

    // The intro frame takes no input, but its text keeps its colour.
    frameIntro_ = new QWidget(this);
    frameIntro_->setObjectName("frameIntro");
    frameIntro_->setGeometry(inArea(QRect(416, 300, 350, 230)));
    frameIntro_->setAttribute(Qt::WA_TransparentForMouseEvents);
    txtIntro_ = new QLabel(WelcomeText(), frameIntro_);
    txtIntro_->setObjectName("txtIntro");
    txtIntro_->setGeometry(1, 1, 348, 228);
    txtIntro_->setWordWrap(true);
    txtIntro_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    txtIntro_->setFont(QFont("Verdana", 10));
    QPalette navyText = txtIntro_->palette();
    navyText.setColor(QPalette::WindowText, platform::BgrColor(Palette::Navy));
    txtIntro_->setPalette(navyText);

    placePictures();
    buildMenuFrame();
}

void frmMain::placePictures() {
    const QColor navy = platform::BgrColor(Palette::Navy);
    pctSplash_ = pictureBox(this, "pctSplash", 2);
    pctSplash_->setGeometry(inArea(QRect(1, 101, 387, 498)));
    pctSplash_->stackUnder(lnLine_);
    colouredBlock(pctSplash_, QRect(116, 0, 1, 498), navy)->setObjectName("lnvert");
    colouredBlock(pctSplash_, QRect(0, 20, 387, 1), navy)->setObjectName("lnhorz");

    pctWelcome_ = pictureBox(this, "pctWelcome", 4);
    pctWelcome_->move(inArea(QRect(415, 210, 0, 0)).topLeft());

    pctLogo_ = pictureBox(this, "pctLogo", 1);
    pctLogo_->move(inArea(QRect(mdlMenuHide::kDesignWidthPx - pctLogo_->width() - 3,
                                mdlMenuHide::kDesignHeightPx - pctLogo_->height() - 1, 0, 0))
                       .topLeft());
    pctLogo_->setCursor(Qt::CrossCursor);
    pctLogo_->installEventFilter(this);
    pctLogo_->raise();
}

void frmMain::buildMenuFrame() {
    using namespace mdlMenuHide;
    TolvaneMenu_ = new TolvaneMenu(this);
    TolvaneMenu_->setObjectName("TolvaneMenu");
    TolvaneMenu_->Move(gAreaLeftTwips + gTwipsPerPixelX, gAreaTopTwips + gTwipsPerPixelY);
    TolvaneMenu_->setTitel({});
    TolvaneMenu_->setShowframe(false);
    TolvaneMenu_->setLocked(99);
    TolvaneMenu_->raise();
    connect(TolvaneMenu_, &TolvaneMenu::ButtonClick, this, [this](int Index) {
        mdlError::Guarded("TolvaneMenu_ButtonClick", mdlError::FormDetail(objectName()),
                          [&] { OpenTopMenu(*this, Index); });
    });
    connect(TolvaneMenu_, &TolvaneMenu::activeButton, this, [this](int Index) {
        mdlError::Guarded("TolvaneMenu_activeButton", mdlError::FormDetail(objectName()),
                          [&] { ActivateTopButton(*this, Index); });
    });
    connect(TolvaneMenu_, &TolvaneMenu::clearMenu, this, &frmMain::clearMenu);
    connect(TolvaneMenu_, &TolvaneMenu::Minimize, this, [this] {
        clearMenu();
        showMinimized();
    });
    connect(TolvaneMenu_, &TolvaneMenu::ExitButton, this, [] { mdlMenu::RunCommand("exit", {}); });

    for (int i = 0; i < int(mnTV_.size()); ++i) {
        auto* layer = new UcMenuTolvane(this);
        layer->setObjectName(QStringLiteral("mnTV(%1)").arg(i));
        layer->setMenuLayer(short(i));
        layer->hide();
        connect(layer, &UcMenuTolvane::Click, this,
                [this, i](short LocalIndex, const QString& Button, bool Active, float posLeft, float posTop) {
                    mdlMenu::MenuClick(this, i, LocalIndex, Button, Active, posLeft, posTop);
                });
        connect(layer, &UcMenuTolvane::clearSubmenu, this, [this, i] {
            mdlError::Guarded("mnTV_clearSubmenu", mdlError::FormDetail(objectName()),
                              [&] { CloseSubmenus(*this, i); });
        });
        mnTV_[std::size_t(i)] = layer;
    }
}

void frmMain::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    QPainter painter(this);
    painter.setPen(platform::BgrColor(Palette::Navy));
    painter.drawRect(DesignAreaRect().adjusted(0, 0, -1, -1));
}

void frmMain::tmrClear_Timer() {
    mdlError::Guarded("tmrClear_Timer", mdlError::FormDetail(objectName()), [this] {
        mdlMenuHide::AutoCloseMenus(*this, false);
        if (!firstTickDone) {
            firstTickDone = true;
            SignIn();
        }
    });
}

void frmMain::SignIn() {
    mdlGlobalConst::EnsureDBOpen();
    platform::Recordset row =
        mdlGlobalConst::gDatabase->OpenRecordset("SELECT Password FROM Users WHERE Username = ?", {gCurrentUser});
    if (row.RecordCount() == 0) {
        mdlUser::SetCurrentUser(mdlGlobalConst::kDefaultUser);
        return;
    }
    row.MoveLast();
    row.MoveFirst();
    if (mdlUser::IsNoPassword(row.Fields("Password").ToString())) return;

    if (frmPassword::Ask(this, gCurrentUser)) {
        platform::SaveSetting(mdlGlobalConst::kAppName, mdlGlobalConst::kSection, "CurrentUser", gCurrentUser);
    } else {
        // Without the password the run goes on as the reserved user; the stored name stays for next time.
        mdlUser::SetCurrentUser(mdlGlobalConst::kDefaultUser);
    }
}

bool frmMain::eventFilter(QObject* watched, QEvent* event) {
    if (watched == pctLogo_ && event->type() == QEvent::MouseButtonRelease) {
        mdlCommon::ShellOpen(mdlGlobalConst::InstallationSetting("Program/MakerAddress"));
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

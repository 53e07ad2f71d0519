#include "navigation/frmMain.h"

#include <QEvent>
#include <QLabel>

#include "app/mdlCommon.h"
#include "app/mdlGlobalConst.h"
#include "common/cLoadResPicture.h"

#include "common/mdlError.h"
#include "controls/Palette.h"
#include "navigation/mdlMenuHide.h"
#include "platform/Colour.h"

namespace {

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

frmMain::frmMain(QWidget* parent) : QWidget(parent, Qt::Window | Qt::FramelessWindowHint) {
    setObjectName("frmMain");
    setWindowTitle("Tolvane");
}

void frmMain::Load() {
    mdlError::Guarded("Form_Load", mdlError::FormDetail(objectName()), [this] { buildLayout(); });
}

QString frmMain::WelcomeText() {
    return QStringLiteral(
        "Welcome to Tolvane, your trainer for the five papers of the English examination.\n\n"
        "Click onto the bars at the top to view the contents of the program.\n\n"
        "Click onto the first bar on the left, - Tolvane, and then 'demo exercises' to try out some exercises.\n\n"
        "We hope you enjoy using this program.");
}

void frmMain::buildLayout() {
    using namespace mdlMenuHide;
    setGeometry(0, 0, gScreenWidthPx, gScreenHeightPx);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, platform::BgrColor(Palette::ScreenBack));
    setPalette(pal);
    setAutoFillBackground(true);

    // The navy frame is the one-pixel rim of the design area left uncovered by the white work area.
    designArea_ = colouredBlock(this, QRect(gAreaLeftPx, gAreaTopPx, kDesignWidthPx, kDesignHeightPx),
                                platform::BgrColor(Palette::Navy));
    designArea_->setObjectName("DesignArea");

    lblSpecialBG_ = new QLabel(designArea_);
    lblSpecialBG_->setObjectName("lblSpecialBG");
    lblSpecialBG_->setGeometry(1, 1, 798, 598);
    QPalette white = lblSpecialBG_->palette();
    white.setColor(QPalette::Window, platform::BgrColor(Palette::White));
    lblSpecialBG_->setPalette(white);
    lblSpecialBG_->setAutoFillBackground(true);

    lnLine_ = colouredBlock(designArea_, QRect(387, 121, 799 - 387 + 1, 1), platform::BgrColor(Palette::Navy));
    lnLine_->setObjectName("lnLine");

    // The intro frame takes no input, but its text keeps its colour.
    frameIntro_ = new QWidget(designArea_);
    frameIntro_->setObjectName("frameIntro");
    frameIntro_->setGeometry(416, 300, 350, 230);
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
}

void frmMain::placePictures() {
    const QColor navy = platform::BgrColor(Palette::Navy);
    pctSplash_ = pictureBox(designArea_, "pctSplash", 2);
    pctSplash_->setGeometry(1, 101, 387, 498);
    pctSplash_->stackUnder(lnLine_);
    colouredBlock(pctSplash_, QRect(116, 0, 1, 498), navy)->setObjectName("lnvert");
    colouredBlock(pctSplash_, QRect(0, 20, 387, 1), navy)->setObjectName("lnhorz");

    pctWelcome_ = pictureBox(designArea_, "pctWelcome", 4);
    pctWelcome_->move(415, 210);

    pctLogo_ = pictureBox(designArea_, "pctLogo", 1);
    pctLogo_->move(mdlMenuHide::kDesignWidthPx - pctLogo_->width() - 3, mdlMenuHide::kDesignHeightPx - pctLogo_->height() - 1);
    pctLogo_->setCursor(Qt::CrossCursor);
    pctLogo_->installEventFilter(this);
    pctLogo_->raise();
}

bool frmMain::eventFilter(QObject* watched, QEvent* event) {
    if (watched == pctLogo_ && event->type() == QEvent::MouseButtonRelease) {
        mdlCommon::ShellOpen(mdlGlobalConst::InstallationSetting("Program/MakerAddress"));
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

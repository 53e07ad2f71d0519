#include "navigation/frmMain.h"

#include <QLabel>

#include "common/mdlError.h"
#include "controls/Palette.h"
#include "navigation/mdlMenuHide.h"
#include "platform/Colour.h"

namespace {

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
}

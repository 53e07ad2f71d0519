#include "app/frmSplash.h"

#include <QLabel>
#include <QTimer>

#include "app/mdlGlobalConst.h"
#include "common/DeferredPicture.h"
#include "common/mdlError.h"
#include "controls/LabelText.h"
#include "controls/Palette.h"
#include "controls/ProgressBar.h"
#include "platform/Settings.h"

namespace {

constexpr int TickMs = 50;

QString ProgramVersion() {
    return QStringLiteral("%1.%2.%3")
        .arg(TOLVANE_VERSION_MAJOR)
        .arg(TOLVANE_VERSION_MINOR)
        .arg(TOLVANE_VERSION_REVISION);
}

} // namespace

frmSplash::frmSplash(QWidget* parent)
    : BorderlessDialog(parent, QStringLiteral("frmSplash")),
      pctIntro_(new QLabel(this)),
      pbIntro_(new ProgressBar(pctIntro_)),
      lblVersion_(new QLabel(pctIntro_)),
      timer1_(new QTimer(this)) {
    pctIntro_->setObjectName(QStringLiteral("pctIntro"));
    pbIntro_->setObjectName(QStringLiteral("pbIntro"));
    // The bar is painted; a screen reader reads what it shows by this name.
    pbIntro_->setAccessibleName(QStringLiteral("Starting Tolvane"));
    lblVersion_->setObjectName(QStringLiteral("lblVersion"));
    timer1_->setObjectName(QStringLiteral("Timer1"));
    setFixedSize(402, 202);

    mdlError::GuardedLoad(objectName(), [this] { Form_Load(); });

    timer1_->setInterval(TickMs);
    connect(timer1_, &QTimer::timeout, this, &frmSplash::Timer1_Timer);
    timer1_->start();
}

void frmSplash::Form_Load() {
    // The bar takes the picture box's colour as its own background, so the picture box has the window's.
    pctIntro_->setGeometry(1, 1, 400, 200);
    pctIntro_->setAutoFillBackground(true);
    // The picture is drawn at each paint of the box rather than kept as pixels; the bar fills all of its own
    // rectangle, so its ticks repaint the bar alone and never the picture under it.
    auto* picture = new DeferredPicture(cLoadResPicture(QStringLiteral("Tolvane-Zedu")), QStringLiteral("3"),
                                        QStringLiteral("LOGOS"), pctIntro_);
    picture->setObjectName(QStringLiteral("pctIntroPicture"));
    picture->lower();
    pbIntro_->setAttribute(Qt::WA_OpaquePaintEvent);

    pbIntro_->Move(TwipsX(144), TwipsY(136));

    lblVersion_->setGeometry(10, height() - 22, 150, 15);
    lblVersion_->setFont(VerdanaFont());
    lblVersion_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    SetTextColour(lblVersion_, Palette::Navy);

    const QString stored = platform::GetSetting(mdlGlobalConst::kAppName, mdlGlobalConst::kSection,
                                                QStringLiteral("Version"), QStringLiteral("0"));
    lblVersion_->setText(stored == QLatin1String("0")
                             ? QStringLiteral("Version ") + ProgramVersion() + QStringLiteral(" demo")
                             : QStringLiteral("Version") + stored + QStringLiteral(" demo"));
}

void frmSplash::Timer1_Timer() {
    if (X < ProgressBar::Steps) {
        pbIntro_->PaintBar(Y, X);
        Y = X;
        ++X;
        return;
    }
    timer1_->stop();
    accept();
}

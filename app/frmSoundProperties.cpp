/*
 * Lays out the sound-levels dialog at load from the sizes of its own controls. The two volume
 * sliders share one mixer source, and each sits in a frame drawn in paintEvent with a caption
 * above it. The dialog's width and height are computed from those frames and from a hidden check
 * box. When no sound card is found, Form_Load tells the user and sets unloaded_ before any layout,
 * and exec and setVisible then refuse to show the dialog.
 */
#include "app/frmSoundProperties.h"

#include <QLabel>
#include <QPainter>

#include "app/mdlAudio.h"
#include "app/mdlCommon.h"
#include "common/mdlError.h"
#include "controls/LabelText.h"
#include "controls/Palette.h"
#include "controls/UcButton.h"
#include "controls/UcCheckBox.h"
#include "controls/UcStdHeader.h"
#include "controls/UcVolume.h"
#include "platform/Colour.h"

using platform::BgrColor;

namespace {

const QString kNoSoundCard = QStringLiteral("Could not initialize your sound card. Please check your settings.");

// Lengths in pixels.
constexpr int FrameTopBelowHeader = 12;
constexpr int SliderTopInFrame = 29;
constexpr int FrameMargin = 24; // beside the slider, each side
constexpr int FrameHeightBelowSlider = 35;
constexpr int FrameGap = 29;     // between the frames
constexpr int SliderIndent = 29; // the system slider from the middle of the hidden check box
constexpr int CaptionTopInFrame = 6;
constexpr int CaptionHeight = 16;
constexpr int MuteTopBelowSlider = 50;
constexpr int MuteToBottom = 36;
constexpr int ButtonToBottom = 30;

} // namespace

frmSoundProperties::frmSoundProperties(QWidget* parent)
    : BorderlessDialog(parent, QStringLiteral("frmSoundProperties")),
      header_(new UcStdHeader(this)),
      sysVol_(new UcVolume(this)),
      waveVol_(new UcVolume(this)),
      systemMute_(new UcCheckBox(this)) {
    buttons_[0] = new UcButton(this);
    header_->setObjectName(QStringLiteral("Header"));
    sysVol_->setObjectName(QStringLiteral("UcSysVol"));
    waveVol_->setObjectName(QStringLiteral("UcWaveVol"));
    systemMute_->setObjectName(QStringLiteral("chkSystemMute"));
    buttons_[0]->setObjectName(QStringLiteral("cmdButton(0)"));
    setWindowTitle(QStringLiteral("Tolvane - Sound properties"));

    // Both sliders read the mixer through one object, so a mixer that cannot be opened is told about once.
    const UcVolume::MultimediaSource shared = UcVolume::SharedMultimedia();
    sysVol_->setMultimediaSource(shared);
    waveVol_->setMultimediaSource(shared);

    connect(buttons_[0], &UcButton::ClickButton, this, &QDialog::accept);
    connect(header_, &UcStdHeader::CancelClick, this, &QDialog::reject);
    header_->MoveWindowOnDrag();
    mdlError::GuardedLoad(objectName(), [this] { Form_Load(); });
}

void frmSoundProperties::Form_Load() {
    header_->Move(TwipsX(1), TwipsY(1));
    header_->setCaption(QStringLiteral("Sound properties"));
    // Returning here leaves both frames as empty rectangles and the captions null; paintEvent
    // skips invalid frames, so nothing is drawn.
    if (!mdlAudio::SoundCardPresent()) {
        mdlCommon::ShowMessage(this, kNoSoundCard);
        unloaded_ = true;
        return;
    }
    const int headerHeight = header_->height();
    const int frameTop = headerHeight + FrameTopBelowHeader;
    const int sliderTop = frameTop + SliderTopInFrame;
    const int frameWidth = sysVol_->width() + 2 * FrameMargin;

    systemMute_->setCaption(QStringLiteral("mute all"));
    // The check box is hidden but still sets geometry: its top fixes the dialog's height and its
    // width centres the system slider.
    systemMute_->setTop(TwipsY(sysVol_->height() + headerHeight + MuteTopBelowSlider));
    systemMute_->hide();

    sysVol_->Move(TwipsX((systemMute_->width() - sysVol_->width()) / 2.0 + SliderIndent), TwipsY(sliderTop));
    sysVol_->setTypeOfVolume(QStringLiteral("sys"));
    shpSystem_ = QRect(sysVol_->x() - FrameMargin, frameTop, frameWidth, sysVol_->height() + FrameHeightBelowSlider);
    // Twice the system frame's right edge and the gap: the margins outside the frames are equal.
    const int dialogWidth = (shpSystem_.width() + shpSystem_.left()) * 2 + FrameGap;

    const int systemRight = shpSystem_.left() + shpSystem_.width();
    // The wave slider sits FrameMargin inside its frame, the same offset the system slider has in
    // its own.
    waveVol_->Move(TwipsX(systemRight + FrameGap + FrameMargin), TwipsY(sliderTop));
    waveVol_->setTypeOfVolume(QStringLiteral("Sound"));
    shpWave_ = QRect(systemRight + FrameGap, frameTop, frameWidth, waveVol_->height() + FrameHeightBelowSlider);

    labels_[0] = AddCaption(0, QStringLiteral("System"), shpSystem_, sysVol_);
    labels_[1] = AddCaption(1, QStringLiteral("Wav"), shpWave_, waveVol_);

    const int dialogHeight = systemMute_->y() + MuteToBottom;
    UcButton* ok = buttons_[0];
    ok->setCaption(QStringLiteral("OK"));
    ok->Move(TwipsX((dialogWidth - ok->width()) / 2.0), TwipsY(dialogHeight - ButtonToBottom));
    ok->setEnabled(true);
    // The header starts one unit in and is made two narrower than the dialog, leaving the same
    // edge on both sides.
    header_->setWidth(TwipsX(dialogWidth - 2));
    resize(dialogWidth, dialogHeight);
    ok->setStatus(UcButton::Look::Standard);
    // Enter closes the dialog at once; Tab leads on to the sliders.
    ok->setFocus();
}

QLabel* frmSoundProperties::AddCaption(int index, const QString& text, const QRect& frame, UcVolume* slider) {
    auto* label = new QLabel(text, this);
    // A screen reader names the slider by its caption.
    label->setBuddy(slider);
    label->setObjectName(QStringLiteral("lblLabel(%1)").arg(index));
    label->setGeometry(frame.left(), frame.top() + CaptionTopInFrame, frame.width(), CaptionHeight);
    label->setFont(VerdanaFont(10));
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    SetTextColour(label, Palette::Navy);
    // A move over a caption is a move over the dialog's background.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

// A dialog unloaded at load answers Rejected without showing or entering its event loop.
int frmSoundProperties::exec() { return unloaded_ ? int(Rejected) : BorderlessDialog::exec(); }

void frmSoundProperties::setVisible(bool visible) {
    // Only showing is refused, so hiding or closing an unloaded dialog still goes through the base
    // class.
    if (visible && unloaded_) return;
    BorderlessDialog::setVisible(visible);
}

void frmSoundProperties::CleanControls() {
    buttons_[0]->Clean();
    header_->Clean();
}

void frmSoundProperties::paintEvent(QPaintEvent* event) {
    BorderlessDialog::paintEvent(event);
    QPainter painter(this);
    painter.setPen(BgrColor(Palette::Navy));
    for (const QRect& frame : {shpSystem_, shpWave_}) {
        // adjusted trims one pixel at the right and bottom because a one-pixel outline from
        // drawRect covers one pixel more than the rectangle's width and height.
        if (frame.isValid()) painter.drawRect(frame.adjusted(0, 0, -1, -1));
    }
}

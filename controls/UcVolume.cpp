/*
 * Runs the vertical volume slider. ShowLayout takes a multimedia object from source_, reads the
 * chosen mixer line's range into scale_ and places the knob from the current level. Pointer and
 * key input then go through Slide, which moves the knob, raises ProgressChange and writes the
 * level back while mci_ is held. The knob's place is kept in twips (model::Tpp per pixel) and
 * turned into pixels only for painting. hover_, dragging_ and knobOrange_ together decide the
 * knob's colour, and hideEvent drops both the drag and the object.
 */
#include "controls/UcVolume.h"

#include "common/cMCI_Adv.h"
#include "controls/AccessibleControls.h"
#include "controls/ControlFactory.h"
#include "controls/FocusFrame.h"
#include "controls/Palette.h"
#include "platform/Colour.h"
#include "platform/DialogSeams.h"

#include <QHideEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

using platform::BgrColor;
namespace model = VolumeSliderModel;

namespace {

const ControlRegistration<UcVolume> UcVolumeRegistration("UcVolume");

const QString kSystem = QStringLiteral("sys");
// Where the knob waits at show until the level is read.
constexpr int KnobTopAtShow = 10 * model::Tpp;

// Pointer positions arrive in pixels. Scaling and rounding them puts them in the same twip units
// as knobTop_, so OnKnob can compare the two directly.
QPoint InTwips(QPointF pixels) {
    return QPoint(int(std::lround(pixels.x() * model::Tpp)), int(std::lround(pixels.y() * model::Tpp)));
}

// Modifiers are packed as bit flags, so Shift with Alt gives 1 | 4 = 5.
int ShiftCode(Qt::KeyboardModifiers modifiers) {
    return (modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0) |
           (modifiers & Qt::AltModifier ? 4 : 0);
}

} // namespace

// The default source makes a new object on each call, so every show gets its own.
UcVolume::UcVolume(QWidget* parent) : ControlBase(parent), source_([] { return std::make_shared<cMCI_Adv>(); }) {
    FixSize(model::ControlSize);
    // Tab reaches the slider; a press on it leaves the focus where it is.
    setFocusPolicy(Qt::TabFocus);
}

UcVolume::~UcVolume() = default;

// Every call of a returned source shares one weak_ptr slot. While any slider still holds the
// object, lock hands out that same one. Once every holder has let it go, the next call makes a
// fresh object. Sources from separate SharedMultimedia calls share nothing.
UcVolume::MultimediaSource UcVolume::SharedMultimedia() {
    auto shared = std::make_shared<std::weak_ptr<cMCI_Adv>>();
    return [shared] {
        std::shared_ptr<cMCI_Adv> held = shared->lock();
        if (!held) {
            held = std::make_shared<cMCI_Adv>();
            *shared = held;
        }
        return held;
    };
}

QString UcVolume::TypeOfVolume() const { return typeOfVolume_.isEmpty() ? kSystem : typeOfVolume_; }

short UcVolume::Value() const { return short(model::ValueAt(knobTop_, Max())); }

// The progress figure comes from the requested value. The screen reader hears a value only when
// knobTop_ really moved, while ProgressChange fires on every call.
void UcVolume::setValue(short Value) {
    const int progress = model::ProgressFigure(Value, Max());
    const int from = knobTop_;
    knobTop_ = model::KnobTop(Value, Max());
    update();
    if (knobTop_ != from) AnnounceValue(this, this->Value());
    emit ProgressChange(progress);
}

short UcVolume::Max() const { return max_ == 0 ? short(100) : max_; }

void UcVolume::setMax(short Max) {
    // setMax compares with min_ directly, but setMin compares with Max(). With Max never set,
    // setMin(80) passes because Max() reads as 100.
    if (Max < min_) {
        platform::PlatformMsgBox(QStringLiteral("Max>Min"), platform::vbOKOnly);
        return;
    }
    max_ = Max;
}

void UcVolume::setMin(short Min) {
    if (Min > Max()) {
        platform::PlatformMsgBox(QStringLiteral("Min>Max"), platform::vbOKOnly);
        return;
    }
    min_ = Min;
}

void UcVolume::Clean() {
    setKnobOrange(false);
    dragging_ = false;
}

void UcVolume::setKnobOrange(bool orange) {
    if (knobOrange_ != orange) {
        knobOrange_ = orange;
        update();
    }
}

bool UcVolume::OnKnob(QPoint twips) const {
    const int left = model::KnobLeft * model::Tpp;
    const int right = left + model::KnobWidth * model::Tpp;
    const int bottom = knobTop_ + model::KnobHeight * model::Tpp;
    return left < twips.x() && twips.x() < right && knobTop_ < twips.y() && twips.y() < bottom;
}

void UcVolume::ShowLayout() {
    hover_ = false;
    // Parking the knob before setValue means the announcement in setValue fires only if the level
    // read puts the knob somewhere else.
    knobTop_ = KnobTopAtShow;
    knobOrange_ = false;
    // Creating the object closes every multimedia device and opens the mixer; without one every range is 0.
    mci_ = source_();
    if (IsSystem()) {
        // scale_ must be set first, because the level-to-value conversion and later drags read it.
        scale_ = model::ScaleOf(mci_->MCIa_VolumeSystem_Min(), mci_->MCIa_VolumeSystem_Max());
        setValue(short(model::ValueOfLevel(mci_->MCIa_VolumeSystem(), scale_)));
    } else {
        scale_ = model::ScaleOf(mci_->MCIa_VolumeWAVE_Min(), mci_->MCIa_VolumeWAVE_Max());
        setValue(short(model::ValueOfLevel(mci_->MCIa_VolumeWAVE(), scale_)));
    }
}

void UcVolume::hideEvent(QHideEvent* event) {
    ControlBase::hideEvent(event);
    // A window going to the task bar keeps its slider as it is.
    if (event->spontaneous()) return;
    // No release reaches a hidden slider: a drag left on would write levels for a pointer merely passing.
    dragging_ = false;
    // Without mci_, Slide moves the knob but writes nothing. With SharedMultimedia, dropping it
    // lets the shared object expire once no other slider holds it.
    mci_.reset();
}

void UcVolume::mousePressEvent(QMouseEvent* event) {
    const bool onKnob = OnKnob(InTwips(event->position()));
    // A press off the knob, or on a line without a usable scale, starts no drag; Click is raised
    // either way.
    dragging_ = onKnob && scale_.Usable();
    event->accept();
    emit Click(onKnob, ButtonCode(event->button()), ShiftCode(event->modifiers()));
}

void UcVolume::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = InTwips(event->position());
    // Without a drag, moving only tracks hover. The colour changes on entering and leaving the
    // knob, so moves inside it cause no repaint.
    if (!dragging_) {
        const bool onKnob = OnKnob(at);
        if (onKnob && !hover_) {
            setKnobOrange(true);
            hover_ = true;
        } else if (!onKnob && hover_) {
            setKnobOrange(false);
            hover_ = false;
        }
        return;
    }
    // During a drag, the pointer's height clamped to the track gives the value, and the knob stays
    // orange even when the pointer leaves it.
    Slide(model::DragValue(model::ClampKnob(at.y()), Max()));
    setKnobOrange(true);
}

void UcVolume::Slide(int value) {
    if (!scale_.Usable()) return;
    setValue(short(value));
    // The value is read back after setValue, so the level written matches where the knob landed,
    // not the raw request.
    const int shown = Value();
    emit ProgressChange(shown);
    // The host may have hidden the slider meanwhile, which lets the object go.
    if (mci_) {
        const qint32 level = model::LevelOfValue(shown, scale_);
        if (IsSystem()) {
            mci_->setMCIa_VolumeSystem(level);
        } else {
            mci_->setMCIa_VolumeWAVE(level);
        }
    }
}

void UcVolume::keyPressEvent(QKeyEvent* event) {
    const std::optional<int> to = model::KeyValue(event->key(), Value(), Max());
    if (!to) {
        // Keys that KeyValue does not map are ignored, so they go on to the parent.
        event->ignore();
        return;
    }
    Slide(*to);
}

void UcVolume::mouseReleaseEvent(QMouseEvent* event) {
    dragging_ = false;
    event->accept();
}

void UcVolume::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), BgrColor(Palette::BlueGrey));
    const QColor grey = BgrColor(Palette::Grey);
    painter.setPen(grey);
    const int right = width() - 1;
    // Only the top, left and right edges get a grey line.
    painter.drawLine(0, 0, right, 0);
    painter.drawLine(0, 0, 0, height() - 1);
    painter.drawLine(right, 0, right, height() - 1);

    painter.setBrush(BgrColor(Palette::LightGrey));
    // Shrinking by one keeps the ellipse's outline inside the track rectangle.
    painter.drawEllipse(model::Track.adjusted(0, 0, -1, -1));
    // Only here is knobTop_ turned from twips into pixels.
    const QRect knob(model::KnobLeft, platform::TwipsToPixels(knobTop_), model::KnobWidth, model::KnobHeight);
    painter.setBrush(BgrColor(knobOrange_ ? Palette::Orange : Palette::LightGrey));
    painter.drawEllipse(knob.adjusted(0, 0, -1, -1));
    if (hasFocus()) {
        DrawFocusFrame(painter, rect());
    }
}

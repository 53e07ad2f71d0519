/*
 * Builds five volume sliders side by side, each under a wrapped note, over a fake mixer. The
 * constructor fills the mixer with a speaker line at 32768 of 0 to 65535 and a wave line without
 * volume. useCard_ is declared after card_, so it is built after the card it points to and
 * destroyed before it. Each slider's step is stored in looks_; ApplyLooks, reached through the
 * function Make returns, runs them after showing to send pointer events or set values.
 */
#include "VolumePage.h"

#include "GalleryHelpers.h"

#include "controls/LabelText.h"
#include "controls/UcVolume.h"

#include <QLabel>

namespace {

using namespace gallery;

constexpr int Pitch = 110;
constexpr int NoteHeight = 44;

// The middle of the knob where it stands now.
QPoint KnobOf(const UcVolume* slider) { return QPoint(10, platform::TwipsToPixels(slider->KnobTop()) + 3); }

} // namespace

VolumePage::VolumePage(QWidget* parent) : QWidget(parent) {
    setWindowTitle(QStringLiteral("Volume slider"));
    setAutoFillBackground(true);
    // 32768 of 65535 is about half, which the first note expects to show as 50.
    card_.AddLine(platform::MixerLine::Speakers, 0, 65535, 32768);
    card_.AddLineWithoutVolume(platform::MixerLine::WaveOut);

    int column = 0;
    // column is captured by reference and advanced on each call, so the sliders start at Margin +
    // column × 110.
    const auto add = [this, &column](const QString& note, const QString& type, std::function<void(UcVolume*)> look) {
        const int left = Margin + column++ * Pitch;
        auto* label = new QLabel(note, this);
        label->setFont(VerdanaFont(8));
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setGeometry(left, Margin, Pitch - Margin, NoteHeight);
        auto* slider = new UcVolume(this);
        slider->setTypeOfVolume(type);
        // Centres the slider in its column, which is Pitch − Margin wide.
        slider->move(left + (Pitch - Margin - slider->width()) / 2, Margin + NoteHeight);
        looks_.push_back([slider, look] { look(slider); });
    };
    const QString system = QStringLiteral("sys");
    add(QStringLiteral("speakers at 32768 of 65535: 50"), system, [](UcVolume*) {});
    add(QStringLiteral("pointer over the knob"), system,
        [](UcVolume* s) { SendMouse(s, QEvent::MouseMove, KnobOf(s), Qt::NoButton, Qt::NoButton); });
    add(QStringLiteral("dragged to the top: 100"), system, [](UcVolume* s) {
        SendMouse(s, QEvent::MouseButtonPress, KnobOf(s), Qt::LeftButton, Qt::LeftButton);
        // A press on the knob followed by a move to y 0 with the left button held drags the knob
        // to the top.
        SendMouse(s, QEvent::MouseMove, QPoint(10, 0), Qt::NoButton, Qt::LeftButton);
    });
    add(QStringLiteral("value 25 set by the host"), system, [](UcVolume* s) { s->setValue(25); });
    // This repeats the third slider's drag on a "Sound" slider, which the note expects to stay at
    // 0.
    add(QStringLiteral("wave line without volume: 0, no drag"), QStringLiteral("Sound"), [](UcVolume* s) {
        SendMouse(s, QEvent::MouseButtonPress, KnobOf(s), Qt::LeftButton, Qt::LeftButton);
        SendMouse(s, QEvent::MouseMove, QPoint(10, 0), Qt::NoButton, Qt::LeftButton);
    });
    // The width holds the five columns; the height holds the note, the 94-pixel slider and the
    // margins.
    resize(Margin + column * Pitch, Margin + NoteHeight + 94 + Margin);
}

GalleryPage VolumePage::Make() {
    auto* page = new VolumePage;
    // The function keeps only the raw pointer, so it must run while the page exists.
    return {page, [page] { page->ApplyLooks(); }};
}

void VolumePage::ApplyLooks() {
    for (const auto& look : looks_) look();
}

#pragma once

#include "GalleryPages.h"

#include "support/MixerFake.h"

#include <QWidget>

#include <functional>
#include <vector>

// The volume slider in its looks, over a made-up sound card (so that nothing touches the real mixer): the
// level read at show, the knob under the pointer, dragged to the top, a value set by the host, and a line
// without a volume control (0, no drag).
class VolumePage : public QWidget {
    Q_OBJECT

public:
    explicit VolumePage(QWidget* parent = nullptr);

    static GalleryPage Make();

    // Moves the pointer, drags and sets values; call once the page is shown, since showing reads the mixer.
    void ApplyLooks();

private:
    testsupport::FakeMixer card_;
    testsupport::ScopedFakeMixer useCard_{&card_};
    std::vector<std::function<void()>> looks_;
};

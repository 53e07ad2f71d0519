#include "startup/FontWarmUp.h"

#include <fontconfig/fontconfig.h>

#include <QFontMetrics>

FontWarmUp::FontWarmUp()
    : thread_([ready = applicationReady_.get_future()]() mutable {
          // The configuration is made once per process; a later caller, Qt's font database among them,
          // gets the one made here.
          FcInit();
          // Qt's font database is guarded for use from any thread; filling it here spares the first text, and
          // so does the list of fonts that stand in for the application's font, which all threads share.
          if (const std::optional<QString> description = ready.get()) {
              QFont font;
              font.fromString(*description);
              QFontMetrics(font).height();
          }
      }) {}

FontWarmUp::~FontWarmUp() { Wait(); }

void FontWarmUp::Wait() {
    if (!told_) {
        told_ = true;
        applicationReady_.set_value(std::nullopt);
    }
    if (thread_.joinable()) thread_.join();
}

void FontWarmUp::ApplicationReady(const QFont& applicationFont) {
    if (told_) return;
    told_ = true;
    applicationReady_.set_value(applicationFont.toString());
}

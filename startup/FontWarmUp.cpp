#include "startup/FontWarmUp.h"

#include <fontconfig/fontconfig.h>

#include <QFontDatabase>

FontWarmUp::FontWarmUp()
    : thread_([ready = applicationReady_.get_future()]() mutable {
          // The configuration is made once per process; a later caller, Qt's font database among them,
          // gets the one made here.
          FcInit();
          // Qt's font database is guarded for use from any thread; filling it here spares the first text.
          if (ready.get()) QFontDatabase::families();
      }) {}

FontWarmUp::~FontWarmUp() { Wait(); }

void FontWarmUp::Wait() {
    if (!told_) {
        told_ = true;
        applicationReady_.set_value(false);
    }
    if (thread_.joinable()) thread_.join();
}

void FontWarmUp::ApplicationReady() {
    if (told_) return;
    told_ = true;
    applicationReady_.set_value(true);
}

#pragma once

// The in-process benches run the program's code on Qt's offscreen platform, with per-user folders of their
// own (so that no learner's file is touched) and the built content next to them.
namespace bench {

// Makes the application once, named Name, with the screen metrics of a 1024 x 768 screen; later calls do
// nothing.
void EnsureOffscreenApplication(const char* Name);

} // namespace bench

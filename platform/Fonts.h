#pragma once

namespace platform {

// Maps the families the screens ask for onto the free fonts the installation carries:
// Verdana -> DejaVu Sans, Courier New -> Liberation Mono, Arial -> Liberation Sans, Comic Sans MS -> Comic Neue.
// Call once at start, after the QApplication exists and before the first window is built.
void InstallFontSubstitutions();

} // namespace platform

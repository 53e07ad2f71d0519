#pragma once

#include <QString>

namespace platform {

// The path of a sound file that content data names, kept inside its sound folder. The name may reach into
// sub-folders ("/" or "\" between the parts). Answers "" when the name is empty or absolute, climbs out with
// "..", or leads out of the folder through a link; a sound outside the folder is never opened.
QString MciSoundPath(const QString& folder, const QString& name);

} // namespace platform

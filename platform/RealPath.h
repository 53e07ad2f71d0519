#pragma once

#include <QString>

namespace platform {

// As many links as the system itself follows on one path.
inline constexpr int kMostLinks = 40;

// The path of the file at path with every link on the way to it resolved, its own name too when that is a
// link: where the learner's layout really puts it, so that what lies beside it is looked for beside the real
// file. For a file not there yet, what can be resolved is (its folder, or the nearest folder above that is
// there) and the rest follows as written.
QString RealPath(const QString& path);

} // namespace platform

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

// The nearest of RealPath(path) and the folders above it that is there (or that the system shows this account): the
// one walk up the path that every road takes to find what stands in the way of a file not there yet.
QString NearestThere(const QString& path);

} // namespace platform

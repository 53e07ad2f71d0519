#!/usr/bin/env bash
# Makes the Debian package build/tolvane_<version>_<architecture>.deb from the build in build/, building
# first what the trainer needs if it is not built yet (the version is debian/changelog's newest).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh package
./scripts/build.sh trainer
rm -f build/tolvane_*.deb
# Only the package: the .changes and .buildinfo files are for an archive's upload.
TOLVANE_PACKAGE_DIR=$PWD/build dpkg-buildpackage --no-sign --build=binary --rules-target=binary

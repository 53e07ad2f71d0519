#!/usr/bin/env bash
# Builds Tolvane with AddressSanitizer and UndefinedBehaviorSanitizer into build-asan/ and runs every test
# there through CTest; a report of either, a leak included, fails the test whose process made it. The
# programs the tests start (the trainer itself) inherit the settings. Its programs run several times slower,
# so each suite may run ten minutes. Leaks of the system's libraries that the program cannot free are
# suppressed by tests/lsan.supp, each with its reason. Arguments go to ctest; CMAKE_BUILD_PARALLEL_LEVEL sets
# the build's jobs:
#   CMAKE_BUILD_PARALLEL_LEVEL=4 ./scripts/sanitize.sh -j4
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
sanitizers=address,undefined
# Built and run with the sanitizers' settings: the build runs programs of its own (the speaker, the content
# builders), which are checked as well.
export ASAN_OPTIONS=detect_leaks=1:strict_string_checks=1:check_initialization_order=1
# Without print_suppressions=0 a program that met a suppressed leak would list it in its error output,
# which tests read.
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1
cmake -S . -B build-asan -G Ninja \
  -DCMAKE_CXX_FLAGS="-fsanitize=$sanitizers -fno-sanitize-recover=all -fno-omit-frame-pointer" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=$sanitizers" -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=$sanitizers" \
  -DCMAKE_MODULE_LINKER_FLAGS="-fsanitize=$sanitizers" -DTOLVANE_TEST_TIMEOUT=600 >/dev/null
cmake --build build-asan
cd build-asan
ctest --output-on-failure "$@"

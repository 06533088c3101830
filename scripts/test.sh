#!/usr/bin/env bash
# Sets up, builds and runs every test: the normal build in build/, then the
# whole suite again built with AddressSanitizer and UndefinedBehaviorSanitizer
# in build-asan/.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh test

jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen

cmake -S . -B build -G Ninja -DQUORLIN_BUILD_TESTS=ON -DQUORLIN_WERROR=ON >/dev/null
cmake --build build
ctest --test-dir build --output-on-failure -j "$jobs"

cmake -S . -B build-asan -G Ninja -DQUORLIN_BUILD_TESTS=ON -DQUORLIN_WERROR=ON -DQUORLIN_SANITIZE=ON \
      -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build build-asan
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  LSAN_OPTIONS=suppressions="$PWD/scripts/lsan.supp" \
  ctest --test-dir build-asan --output-on-failure -j "$jobs"
echo "All tests passed."

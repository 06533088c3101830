#!/usr/bin/env bash
# Sets up, builds and runs every test: the normal build in build/ (shared
# with scripts/run.sh), the desktop program driven through its
# accessibility tree (scripts/test-a11y.sh), then the whole suite again
# built with AddressSanitizer and UndefinedBehaviorSanitizer in build-asan/.
#   scripts/test.sh                   all three passes
#   scripts/test.sh normal|a11y|asan  one of them
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh test

jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen

normal() {
  scripts/check-structure
  scripts/build.sh
  ctest --test-dir build --output-on-failure -j "$jobs"
}

a11y() {
  scripts/test-a11y.sh build
}

asan() {
  cmake -S . -B build-asan -G Ninja -DQUORLIN_BUILD_TESTS=ON -DQUORLIN_WERROR=ON -DQUORLIN_SANITIZE=ON \
        -DCMAKE_BUILD_TYPE=Debug >/dev/null
  cmake --build build-asan
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    LSAN_OPTIONS=suppressions="$PWD/scripts/lsan.supp" \
    ctest --test-dir build-asan --output-on-failure -j "$jobs"
}

passes=("$@")
[ ${#passes[@]} -gt 0 ] || passes=(normal a11y asan)
for pass in "${passes[@]}"; do
  case $pass in
    normal | a11y | asan) "$pass" ;;
    *) echo "scripts/test.sh: unknown pass '$pass' (normal, a11y or asan)" >&2; exit 2 ;;
  esac
done
echo "All tests passed."

#!/usr/bin/env bash
# Configures and builds Quorlin into build/ (programs in build/bin/).  The
# configuration is the one scripts/test.sh builds and tests (the tests and
# warnings as errors included), so running the program and then the tests
# compiles everything once.  Arguments name the targets to build (default:
# everything), e.g. scripts/build.sh quorlin quorlin-cli ft50sim.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DQUORLIN_BUILD_TESTS=ON -DQUORLIN_WERROR=ON >/dev/null
if [ $# -gt 0 ]; then
  cmake --build build --target "$@"
else
  cmake --build build
fi

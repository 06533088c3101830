#!/usr/bin/env bash
# Configures and builds Quorlin into build/ (programs in build/bin/).
# Extra arguments go to CMake, e.g. -DQUORLIN_BUILD_TESTS=OFF.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja "$@" >/dev/null
cmake --build build

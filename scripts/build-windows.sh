#!/usr/bin/env bash
# Cross-builds the desktop and command-line programs for 64-bit Windows into build-win/:
# build-win/bin/quorlin.exe and quorlin-cli.exe (statically linked: they run on a bare
# Windows) and the standard-library tests as build-win/tests/*.exe.  Installs
# Debian's mingw-w64 g++ (and the GoogleTest sources) when missing.  Extra
# arguments go to CMake, e.g. -DQUORLIN_BUILD_TESTS=OFF.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh windows

cmake -S . -B build-win -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
      -DQUORLIN_BUILD_GUI=OFF -DQUORLIN_BUILD_TESTS=ON "$@" >/dev/null
cmake --build build-win
echo "Built build-win/bin/quorlin.exe and build-win/bin/quorlin-cli.exe"

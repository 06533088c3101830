#!/usr/bin/env bash
# Builds the Debian package with CPack from the build in build/ (the one
# scripts/run.sh and scripts/test.sh use: optimised, with debug information):
#   build/packages/quorlin_VERSION_amd64.deb          the programs, stripped
#   build/packages/quorlin-dbgsym_VERSION_amd64.ddeb  their debug information
# The package's dependencies are found from the programs by dpkg-shlibdeps.
# Installs the Debian packages it needs when they are missing.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh deb
scripts/build.sh
rm -rf build/packages
cpack --config build/CPackConfig.cmake -B build/packages >/dev/null
rm -rf build/packages/_CPack_Packages
ls build/packages/*.deb

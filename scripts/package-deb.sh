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

# CPack's debug package lists its files in md5sums by the absolute paths of
# its staging folder and has no copyright or changelog: it is made again
# from its own contents, with its documentation folder a link to that of the
# package it belongs to (which it depends on), as Debian's debug packages
# have it.
for ddeb in build/packages/*.ddeb; do
  [ -e "$ddeb" ] || continue
  tree=$(mktemp -d)
  dpkg-deb -R "$ddeb" "$tree/root"
  mkdir -p "$tree/root/usr/share/doc"
  ln -s quorlin "$tree/root/usr/share/doc/$(dpkg-deb -f "$ddeb" Package)"
  (cd "$tree/root" && find . -path ./DEBIAN -prune -o -type f -printf '%P\n' | LC_ALL=C sort |
    xargs -r -d '\n' md5sum) >"$tree/root/DEBIAN/md5sums"
  chmod 0644 "$tree/root/DEBIAN/md5sums"
  dpkg-deb --root-owner-group -b "$tree/root" "$ddeb" >/dev/null
  rm -rf "$tree"
done
ls build/packages/*.deb

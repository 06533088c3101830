#!/usr/bin/env bash
# Installs the Debian packages Quorlin needs, when any is missing.
#   scripts/deps.sh build   packages to build and run the programs
#   scripts/deps.sh test    the same plus what the tests and screenshots use
#   scripts/deps.sh fuzz    the build packages plus clang and libFuzzer
#   scripts/deps.sh deb     the build packages plus what makes, checks and
#                           installs the Debian package
set -euo pipefail

build_pkgs=(build-essential cmake ninja-build pkg-config qt6-base-dev qt6-serialport-dev
            qt6-qpa-plugins libgl-dev libgtest-dev libgmock-dev fonts-dejavu-core)
test_pkgs=(xvfb xauth xdotool imagemagick poppler-utils socat openbox at-spi2-core python3-pyatspi
           python3 desktop-file-utils appstream shared-mime-info xdg-utils libfile-mimeinfo-perl)
fuzz_pkgs=(clang libclang-rt-14-dev libfuzzer-14-dev)
deb_pkgs=(dpkg-dev lintian man-db desktop-file-utils shared-mime-info xdg-utils libfile-mimeinfo-perl)

pkgs=("${build_pkgs[@]}")
case "${1:-build}" in
  test) pkgs+=("${test_pkgs[@]}") ;;
  fuzz) pkgs+=("${fuzz_pkgs[@]}") ;;
  deb) pkgs+=("${deb_pkgs[@]}") ;;
esac

missing=()
for p in "${pkgs[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q '^install ok installed$'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}" >&2
sudo=()
if [ "$(id -u)" -ne 0 ]; then
  sudo=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -q
"${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"

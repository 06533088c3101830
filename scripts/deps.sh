#!/usr/bin/env bash
# Installs the Debian packages Quorlin needs, when any is missing.
#   scripts/deps.sh build   packages to build and run the programs
#   scripts/deps.sh test    the same plus what the tests and screenshots use
#   scripts/deps.sh fuzz    the build packages plus clang and libFuzzer
#   scripts/deps.sh deb     the build packages plus what makes, checks and
#                           installs the Debian package
#   scripts/deps.sh windows the mingw-w64 cross compiler, CMake and Ninja, and
#                           the GoogleTest sources for the Windows build
#   scripts/deps.sh winpkg  what makes the Windows zip and installer
#   scripts/deps.sh print   a print system with a printer into PDF files
#                           (CUPS and cups-pdf), and pdftotext to read them
set -euo pipefail

build_pkgs=(build-essential cmake ninja-build pkg-config qt6-base-dev qt6-serialport-dev
            qt6-qpa-plugins libgl-dev libgtest-dev libgmock-dev fonts-dejavu-core libbenchmark-dev
            gettext qt6-translations-l10n fonts-noto-cjk)
test_pkgs=(xvfb xauth xdotool imagemagick poppler-utils socat openbox at-spi2-core python3-pyatspi dbus-daemon
           python3 desktop-file-utils appstream shared-mime-info xdg-utils libfile-mimeinfo-perl)
fuzz_pkgs=(clang libclang-rt-14-dev libfuzzer-14-dev)
deb_pkgs=(dpkg-dev lintian man-db desktop-file-utils shared-mime-info xdg-utils libfile-mimeinfo-perl)
windows_pkgs=(g++-mingw-w64-x86-64-posix googletest cmake ninja-build gettext python3)
winpkg_pkgs=(nsis zip unzip)
print_pkgs=(cups printer-driver-cups-pdf poppler-utils)

case "${1:-build}" in
  test) pkgs=("${build_pkgs[@]}" "${test_pkgs[@]}") ;;
  fuzz) pkgs=("${build_pkgs[@]}" "${fuzz_pkgs[@]}") ;;
  deb) pkgs=("${build_pkgs[@]}" "${deb_pkgs[@]}") ;;
  windows) pkgs=("${windows_pkgs[@]}") ;;
  winpkg) pkgs=("${winpkg_pkgs[@]}") ;;
  print) pkgs=("${print_pkgs[@]}") ;;
  *) pkgs=("${build_pkgs[@]}") ;;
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

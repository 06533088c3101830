#!/usr/bin/env bash
# Packages the Windows programs for users, into build-win/dist/:
#   quorlin-VERSION-windows-x64.zip   the portable zip: quorlin.exe,
#                                     quorlin-cli.exe, the help file, README.txt
#   quorlin-VERSION-setup.exe         the installer (Debian's nsis):
#                                     Start-menu entry, .rdf and .tpl opened
#                                     with quorlin.exe, an uninstaller
# Cross-builds build-win/ first when its programs are missing
# (scripts/build-windows.sh).  Installs nsis, zip and unzip (for the
# package test) when they are missing.
# QUORLIN_WIN_BIN names another folder to take the .exe files from.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

scripts/deps.sh winpkg

bin=${QUORLIN_WIN_BIN:-$root/build-win/bin}
if [ -z "${QUORLIN_WIN_BIN:-}" ] && { [ ! -f "$bin/quorlin.exe" ] || [ ! -f "$bin/quorlin-cli.exe" ]; }; then
  scripts/build-windows.sh -DQUORLIN_WERROR=ON
fi
for f in quorlin.exe quorlin-cli.exe; do
  [ -f "$bin/$f" ] || { echo "package-windows: no $bin/$f" >&2; exit 1; }
done

version=$(sed -nE 's/^project\(Quorlin VERSION ([0-9.]+).*/\1/p' CMakeLists.txt)
[ -n "$version" ] || { echo "package-windows: no version in CMakeLists.txt" >&2; exit 1; }
dist=$root/build-win/dist
name=quorlin-$version-windows-x64
stage=$dist/$name
rm -rf "$stage"
mkdir -p "$stage"

cp "$bin/quorlin.exe" "$bin/quorlin-cli.exe" "$stage/"
# The help file keeps its name beside the program; the build puts it there,
# or it is the help document itself.
if [ -f "$bin/quorlin.hlp" ]; then
  cp "$bin/quorlin.hlp" "$stage/"
else
  cmake -DSRC=help/quorlin.html -DPLATFORM=windows -DDST="$stage/quorlin.hlp" -P help/platform_help.cmake
fi
[ -f "$bin/quorlin.html" ] && cp "$bin/quorlin.html" "$stage/"
# Notepad on older Windows wants CRLF line ends.
sed 's/$/\r/' packaging/windows/README.txt >"$stage/README.txt"
# The translations' catalogs (not the tests' pseudo-language), beside the
# programs as they look for them: locale\LANG\LC_MESSAGES\quorlin.mo.
for mo in "$bin"/locale/*/LC_MESSAGES/quorlin.mo; do
  [ -f "$mo" ] || continue
  lang=$(basename "$(dirname "$(dirname "$mo")")")
  [ "$lang" = qps ] && continue
  mkdir -p "$stage/locale/$lang/LC_MESSAGES"
  cp "$mo" "$stage/locale/$lang/LC_MESSAGES/"
done
# The licence the programs are given under, beside them.
sed 's/$/\r/' LICENSE >"$stage/LICENSE.txt"
touch -d "@${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct 2>/dev/null || date +%s)}" "$stage"/*

rm -f "$dist/$name.zip"
(cd "$dist" && zip -q -X -r "$name.zip" "$name")
echo "Built build-win/dist/$name.zip"

setup=$dist/quorlin-$version-setup.exe
makensis -V2 -NOCD -DVERSION="$version" -DSTAGE="$stage" -DOUTFILE="$setup" \
  packaging/windows/quorlin.nsi >"$dist/makensis.log" ||
  { cat "$dist/makensis.log" >&2; exit 1; }
echo "Built build-win/dist/quorlin-$version-setup.exe"

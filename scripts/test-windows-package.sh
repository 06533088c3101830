#!/usr/bin/env bash
# The Windows packages, tried under Wine on Xvfb in a fresh Wine prefix:
#   - the portable zip holds the programs, the help file and the read-me;
#   - the installer installs silently (/S): the programs, the Start-menu
#     entry and the .rdf and .tpl types are there;
#   - the installed quorlin.exe starts and shows its main window (found
#     with window messages by build-win/bin/wmdrive.exe);
#   - the uninstaller (/S) waits while quorlin.exe runs, then removes the
#     programs, the entry and the types, and leaves the user's settings,
#     backups and radio files alone.
# Packages first (scripts/package-windows.sh).  Says "SKIPPED:" and exits 0
# where Wine or Xvfb is missing.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

skip() {
  echo "SKIPPED: Windows package test under Wine: $*"
  exit 0
}
# shellcheck source=scripts/wine-display.sh
. scripts/wine-display.sh
command -v wine >/dev/null 2>&1 || skip "Wine is not installed"

scripts/package-windows.sh
version=$(sed -nE 's/^project\(Quorlin VERSION ([0-9.]+).*/\1/p' CMakeLists.txt)
dist=$root/build-win/dist
zipfile=$dist/quorlin-$version-windows-x64.zip
setup=$dist/quorlin-$version-setup.exe
drive=$root/build-win/bin/wmdrive.exe
[ -f "$drive" ] || scripts/build-windows.sh -DQUORLIN_WERROR=ON

failures=0
fail() {
  echo "FAILED: $*" >&2
  failures=$((failures + 1))
}

echo "== portable zip"
listing=$(unzip -Z1 "$zipfile")
for f in quorlin.exe quorlin-cli.exe quorlin.hlp README.txt LICENSE.txt; do
  grep -qx "quorlin-$version-windows-x64/$f" <<<"$listing" || fail "zip: no $f in $zipfile"
done

work=$(mktemp -d /tmp/quorlin-wine-pkg.XXXXXX)
cleanup() {
  wine_display_stop
  rm -rf "$work"
}
trap cleanup EXIT
WINE_DISPLAY_WM=1 wine_display_start "$work" || skip "$wine_display_error"

progfiles=$(unixpath "$(winvar ProgramW6432)")
instdir=$progfiles/Quorlin
appdata=$(unixpath "$(winvar APPDATA)")
localdata=$(unixpath "$(winvar LOCALAPPDATA)")
startmenu=$(unixpath "$(winvar ProgramData)")/Microsoft/Windows/Start\ Menu/Programs/Quorlin

echo "== silent install"
timeout 120 wine "$setup" /S || fail "installer: exit status $?"
for f in quorlin.exe quorlin-cli.exe quorlin.hlp README.txt LICENSE.txt uninstall.exe; do
  [ -f "$instdir/$f" ] || fail "install: no $instdir/$f"
done
cmp -s "$instdir/quorlin.exe" "$root/build-win/bin/quorlin.exe" || [ -n "${QUORLIN_WIN_BIN:-}" ] ||
  fail "install: quorlin.exe is not the one built"
[ -f "$startmenu/Quorlin.lnk" ] || fail "install: no Start-menu entry in $startmenu"

# regvalue KEY [VALUE]: the data of a value under HKEY_CLASSES_ROOT (the
# default value without VALUE).
regvalue() {
  local args=(/ve)
  [ $# -gt 1 ] && args=(/v "$2")
  wine reg query "HKCR\\$1" "${args[@]}" 2>/dev/null | tr -d '\r' |
    sed -nE 's/^ +[^ ]+ +REG_[A-Z_]+ +(.*)$/\1/p' | head -n 1 || true
}
[ "$(regvalue .rdf)" = Quorlin.RadioDataFile ] || fail "install: .rdf is not Quorlin.RadioDataFile: '$(regvalue .rdf)'"
[ "$(regvalue .tpl)" = Quorlin.RadioTemplateFile ] || fail "install: .tpl is not Quorlin.RadioTemplateFile: '$(regvalue .tpl)'"
want_open='"C:\Program Files\Quorlin\quorlin.exe" "%1"'
for t in Quorlin.RadioDataFile Quorlin.RadioTemplateFile; do
  got=$(regvalue "$t\\shell\\open\\command")
  [ "$got" = "$want_open" ] || fail "install: $t opens with '$got', not '$want_open'"
done

echo "== the installed program starts"
# The user's own files, which the uninstaller must leave alone.
mkdir -p "$appdata/Quorlin" "$localdata/Quorlin/backups"
printf '[Quorlin]\r\nCalibrate=1000\r\nUseTemplate=0\r\n' >"$appdata/Quorlin/quorlin.ini"
echo "a backup" >"$localdata/Quorlin/backups/2026-12-24_153012.rdf"
echo "a radio file" >"$appdata/Quorlin/my radio.rdf"
main_title=${QUORLIN_MAIN_TITLE:-Quorlin - NONAME.RDF}
(cd "$work" && exec timeout 120 wine "C:\\Program Files\\Quorlin\\quorlin.exe" >"$work/quorlin.out" 2>&1) &
apppid=$!
shown=
if timeout 90 wine "$drive" "timeout 60" "window $main_title"; then
  shown=1
else
  fail "the installed quorlin.exe showed no window \"$main_title\""
fi

echo "== silent uninstall, while the program runs and after it closed"
# _?= runs the uninstaller where it is, so this waits until it is done; it
# must stand unquoted at the end of the command line, as a batch file
# writes it.
printf '@"C:\\Program Files\\Quorlin\\uninstall.exe" /S _?=C:\\Program Files\\Quorlin\r\n' >"$work/uninstall.cmd"
timeout 120 wine cmd /c "$(winepath -w "$work/uninstall.cmd" 2>/dev/null)" &
uninstpid=$!
if [ -n "$shown" ]; then
  # The uninstaller waits for the running copy and removes nothing yet.
  sleep 4
  kill -0 "$uninstpid" 2>/dev/null || fail "uninstall: it did not wait for the running quorlin.exe"
  [ -f "$instdir/quorlin.exe" ] || fail "uninstall: quorlin.exe went while it was running"
  timeout 60 wine "$drive" "window $main_title" close >/dev/null || true
fi
if ! wine_wait_gone "$apppid" 20; then
  fail "the installed quorlin.exe did not end when its window was closed"
  kill "$apppid" 2>/dev/null || true
fi
wait "$apppid" 2>/dev/null || true
wait "$uninstpid" || fail "uninstaller: exit status $?"
rm -f "$instdir/uninstall.exe"   # _?= leaves the uninstaller itself
rmdir "$instdir" 2>/dev/null || true
for f in quorlin.exe quorlin-cli.exe quorlin.hlp README.txt LICENSE.txt; do
  [ ! -e "$instdir/$f" ] || fail "uninstall: $instdir/$f is still there"
done
[ ! -e "$instdir" ] || fail "uninstall: $instdir is still there: $(ls -A "$instdir")"
[ ! -e "$startmenu" ] || fail "uninstall: the Start-menu entry is still there"
[ -z "$(regvalue .rdf)" ] || fail "uninstall: .rdf still opens as '$(regvalue .rdf)'"
[ -z "$(regvalue Quorlin.RadioDataFile\\shell\\open\\command)" ] || fail "uninstall: Quorlin.RadioDataFile is still registered"
grep -q 'Calibrate=1000' "$appdata/Quorlin/quorlin.ini" 2>/dev/null || fail "uninstall: the settings file went"
[ -f "$localdata/Quorlin/backups/2026-12-24_153012.rdf" ] || fail "uninstall: the backup went"
[ -f "$appdata/Quorlin/my radio.rdf" ] || fail "uninstall: the user's radio file went"

if [ "$failures" -ne 0 ]; then
  echo "Windows package test under Wine: $failures failed." >&2
  exit 1
fi
echo "Windows package test under Wine passed."

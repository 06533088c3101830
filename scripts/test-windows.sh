#!/usr/bin/env bash
# The Windows programs, tested here under Wine:
#   - cross-builds build-win/ (scripts/build-windows.sh) and runs the
#     standard-library tests' .exe files, and the tests of the desktop
#     program's Win32 host on a virtual display (xvfb-run);
#   - the desktop program end to end (scripts/test-windows-gui.sh) and the
#     packages (scripts/test-windows-package.sh), each in a Wine prefix and
#     on a display of its own;
#   - runs quorlin-cli.exe read, write and template against ft50sim on a
#     pseudo-terminal that a fresh Wine prefix maps to COM5, and the same
#     commands with the Linux build; exit status, standard output, standard
#     error, the simulated radio's report and every file left must be the same
#     (the port's name aside), and the images the ones sent.
# Installs Wine when it is missing.  Where Wine cannot be installed or does
# not start, says so on a line beginning "SKIPPED:" and exits 0.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
native=$root/build/bin
exe=$root/build-win/bin/quorlin-cli.exe

skip() {
  echo "SKIPPED: Windows tests under Wine: $*"
  exit 0
}

# ---------------------------------------------------------------- Wine
if ! command -v wine >/dev/null 2>&1; then
  echo "Installing: wine wine64" >&2
  sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    sudo=(sudo)
  fi
  if ! { "${sudo[@]}" apt-get update -q &&
         DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends wine wine64; } >&2
  then
    skip "Wine is not installed and could not be installed"
  fi
fi

# The desktop program's tests make real windows, and Wine binds its
# desktop to the display it first started on: the whole run has one virtual
# display of its own.
if [ -z "${QUORLIN_WINE_DISPLAY:-}" ] && command -v xvfb-run >/dev/null 2>&1; then
  export QUORLIN_WINE_DISPLAY=1
  exec xvfb-run -a -s '-screen 0 1280x800x24' "$0" "$@"
fi
# A window manager: without one, Wine waits about two seconds on each window
# it shows for the activation no one gives.
wm=""
if [ -n "${QUORLIN_WINE_DISPLAY:-}" ] && command -v openbox >/dev/null 2>&1; then
  openbox >/dev/null 2>&1 &
  wm=$!
fi

scripts/build-windows.sh -DQUORLIN_WERROR=ON
if [ ! -x "$native/ft50sim" ] || [ ! -x "$native/quorlin-cli" ]; then
  cmake -S . -B build -G Ninja >/dev/null
  cmake --build build --target ft50sim quorlin-cli
fi

work=$(mktemp -d /tmp/quorlin-wine.XXXXXX)
export WINEPREFIX=$work/prefix WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
cleanup() {
  wineserver -k >/dev/null 2>&1 || true
  [ -z "$wm" ] || kill "$wm" 2>/dev/null || true
  if [ -n "${QUORLIN_KEEP_WINE_WORK:-}" ]; then
    echo "Kept $work" >&2
  else
    rm -rf "$work"
  fi
}
trap cleanup EXIT
# One server for the whole run, started first so each program starts quickly
# and the server's own reports (dumps of its objects) go nowhere, not into
# a program's output.
mkdir -p "$WINEPREFIX"
wineserver -p >/dev/null 2>&1 || true
if ! timeout 180 wine wineboot --init >"$work/wineboot.log" 2>&1 ||
   ! timeout 60 wine "$exe" --help >/dev/null 2>>"$work/wineboot.log"; then
  cat "$work/wineboot.log" >&2
  skip "Wine does not start"
fi
# shellcheck source=scripts/wine-display.sh
. scripts/wine-display.sh
appdata=$(winepath -u "$(wine cmd /c echo %APPDATA% 2>/dev/null | tr -d '\r')" 2>/dev/null)
[ -d "$(dirname "$appdata")" ] || { echo "FAILED: no APPDATA folder in the Wine prefix" >&2; exit 1; }

# ---------------------------------------------------------------- unit tests
ctest --test-dir build-win --output-on-failure -j "$(nproc)" -E '_ja$'
# The Japanese checks with Japanese glyphs, so they measure real text; the
# links change the fonts' metrics, so they go again for the rest.
wine_link_cjk_font
ctest --test-dir build-win --output-on-failure -R '_ja$'
wine_unlink_cjk_font

# ---------------------------------------------------------------- end to end
failures=0
fail() {
  echo "FAILED: $*" >&2
  failures=$((failures + 1))
}

# A radio data file whose image differs from the factory's in many places.
make_radio_file() {
  "$native/quorlin-cli" new "$1" >/dev/null
  local k
  for ((k = 1900; k < 3500; k += 9)); do
    printf "\\x$(printf %02x $(((k * $2) & 255)))"
  done >"$work/pattern"
  for ((k = 1900; k < 3500; k += 9)); do
    dd if="$work/pattern" of="$1" bs=1 skip=$(((k - 1900) / 9)) seek=$((1500 + k)) count=1 conv=notrunc status=none
  done
}
make_radio_file "$work/radio.rdf" 7
make_radio_file "$work/edited.rdf" 9

# The clone image of a radio data file: 3594 bytes from offset 1500.
same_image() { cmp -s -i 1500:1500 -n 3594 "$1" "$2"; }

winpath() { local p=${1//\//\\}; printf 'Z:%s' "$p"; }

# run_side SIDE DIR 'SIM ARGS' WORDS...: one run of quorlin-cli (SIDE linux
# or windows) in DIR/files, against ft50sim started with SIM ARGS (none: no
# radio); @PORT@ in WORDS is the radio's port.  Leaves rc, out, err and
# sim.report in DIR, with the port's and the data folder's names replaced.
# A run that hangs is stopped after two minutes (exit status 124).
run_side() {
  local side=$1 dir=$2 simargs=$3
  shift 3
  mkdir -p "$dir/files" "$dir/data" "$dir/home"
  cp -n "$work/radio.rdf" "$work/edited.rdf" "$dir/files/"
  echo "what was here before" >"$dir/files/keep.rdf"
  local dev="" simpid="" port datadir
  if [ -n "$simargs" ]; then
    # shellcheck disable=SC2086
    (cd "$dir/files" && exec "$native/ft50sim" $simargs --exit-after=60 >"$dir/sim.out" 2>"$dir/sim.err") &
    simpid=$!
    for _ in $(seq 100); do
      dev=$(head -n 1 "$dir/sim.out" 2>/dev/null || true)
      [ -n "$dev" ] && break
      sleep 0.05
    done
  fi
  if [ "$side" = linux ]; then
    port=${dev:-/dev/no-such-tty}
    datadir=$dir/data
    mkdir -p "$dir/config/Quorlin"
    [ -n "${KEEP_PROFILE:-}" ] || printf '[Quorlin]\nCalibrate=1000\nDataDir=%s\n' "$datadir" >"$dir/config/Quorlin/quorlin.ini"
    local rc=0
    (cd "$dir/files" && HOME=$dir/home XDG_CONFIG_HOME=$dir/config timeout 120 \
      "$native/quorlin-cli" "${@//@PORT@/$port}" </dev/null >"$dir/out" 2>"$dir/err") || rc=$?
  else
    port=COM5
    datadir=$(winpath "$dir/data")
    rm -f "$WINEPREFIX/dosdevices/com5" "$WINEPREFIX/dosdevices/com7"
    [ -n "$dev" ] && ln -s "$dev" "$WINEPREFIX/dosdevices/com5"
    [ -n "$dev" ] || port=COM7
    mkdir -p "$appdata/Quorlin"
    [ -n "${KEEP_PROFILE:-}" ] || printf '[Quorlin]\r\nCalibrate=1000\r\nDataDir=%s\r\n' "$datadir" >"$appdata/Quorlin/quorlin.ini"
    local rc=0
    (cd "$dir/files" && timeout 120 wine "$exe" "${@//@PORT@/$port}" </dev/null >"$dir/out.crlf" 2>"$dir/err.crlf") ||
      rc=$?
    tr -d '\r' <"$dir/out.crlf" >"$dir/out"
    tr -d '\r' <"$dir/err.crlf" >"$dir/err"
    rm -f "$dir/out.crlf" "$dir/err.crlf"
  fi
  echo "$rc" >"$dir/rc"
  if [ -n "$simpid" ]; then
    local simrc=0
    for _ in $(seq 200); do
      kill -0 "$simpid" 2>/dev/null || break
      sleep 0.05
    done
    kill "$simpid" 2>/dev/null || true
    wait "$simpid" || simrc=$?
    # What the radio did, without its device and timing.
    { echo "exit $simrc"; tail -n +2 "$dir/sim.out" | sed -E 's/ in [0-9.]+ s//'; } >"$dir/sim.report"
  fi
  local f
  [ "$side" = windows ] && datadir=Z:$dir/data
  for f in out err; do
    [ "$side" = windows ] && sed -i 's|\\|/|g' "$dir/$f"
    # Each system keeps the backups of what was read in its own data folder,
    # named by the time of the read.
    sed -i -E -e "s|$port|PORT|g" -e "s|$datadir|DATA|g" \
      -e 's|^Backup saved as .*/Quorlin/backups/[0-9]{4}-[0-9]{2}-[0-9]{2}_[0-9]{6}(-[0-9]+)?\.rdf$|Backup saved as BACKUPS/TIME.rdf|' "$dir/$f"
  done
  rm -f "$dir/files/radio.rdf" "$dir/files/edited.rdf"
}

# run_case NAME 'SIM ARGS' WORDS...: the same run on both sides, compared
# (the radio's report only where the transfer succeeded).
run_case() {
  local name=$1
  echo "== $name"
  run_side linux "$work/$name/linux" "${@:2}"
  run_side windows "$work/$name/windows" "${@:2}"
  local l=$work/$name/linux w=$work/$name/windows f
  for f in rc out err sim.report; do
    [ -e "$l/$f" ] || continue
    # NO_CMP names a file whose text rightly differs (the ports present).
    [ "$f" = "${NO_CMP:-}" ] && continue
    # After the computer gave up, what the radio does next depends on when
    # it notices the port closed.
    [ "$f" = sim.report ] && [ "$(cat "$l/rc")" != 0 ] && continue
    if ! cmp -s "$l/$f" "$w/$f"; then
      fail "$name: $f differs between Linux and Windows:"
      diff "$l/$f" "$w/$f" >&2 || true
    fi
  done
  if ! diff -r "$l/files" "$w/files" >&2 || ! diff -r "$l/data" "$w/data" >&2; then
    fail "$name: the files left differ between Linux and Windows"
  fi
}

# expect NAME FILE TEXT: FILE of both sides' run NAME holds TEXT.
expect() {
  local side
  for side in linux windows; do
    grep -qF -- "$3" "$work/$1/$side/$2" || fail "$1 ($side): '$3' not in $2: $(cat "$work/$1/$side/$2")"
  done
}
expect_rc() {
  local side
  for side in linux windows; do
    [ "$(cat "$work/$1/$side/rc")" = "$2" ] || fail "$1 ($side): exit status $(cat "$work/$1/$side/rc"), not $2"
  done
}

run_case read "--mode=send --image=$work/radio.rdf --start-delay=300" read --port=@PORT@ got.rdf
expect_rc read 0
expect read err "Saved got.rdf"
for side in linux windows; do
  same_image "$work/read/$side/files/got.rdf" "$work/radio.rdf" || fail "read ($side): the image is not the radio's"
done

# A file named with letters no ANSI code page spells, read from the radio
# and made new: the same names on both sides.
run_case names "--mode=send --image=$work/radio.rdf --start-delay=300" read --port=@PORT@ "Grüße Ω Привет.rdf"
expect_rc names 0
expect names err "Saved Grüße Ω Привет.rdf"
same_image "$work/names/windows/files/Grüße Ω Привет.rdf" "$work/radio.rdf" || fail "names: the image is not the radio's"
run_case names-new "" new "Omega-Ω.rdf"
expect_rc names-new 0
[ -f "$work/names-new/windows/files/Omega-Ω.rdf" ] || fail "names-new: no Omega-Ω.rdf: $(ls "$work/names-new/windows/files")"

for fault in wrong-checksum:Cksum\ Error bad-echo=2:Acknowledge\ Error hangup=5:Bad\ Receive\ Data; do
  name=read-${fault%%[=:]*}
  run_case "$name" "--mode=send --${fault%%:*} --start-delay=300" read --port=@PORT@ keep.rdf
  expect_rc "$name" 1
  expect "$name" err "${fault#*:}"
  expect "$name" err "Nothing was saved."
  expect "$name" files/keep.rdf "what was here before"
done

run_case template "--mode=send --image=$work/radio.rdf --start-delay=300" template --port=@PORT@ "my radio.x"
expect_rc template 0
expect template err "Template saved as DATA/my.tpl"
for side in linux windows; do
  same_image "$work/template/$side/data/my.tpl" "$work/radio.rdf" || fail "template ($side): the image is not the radio's"
done
grep -qF "TemplateFile=$(winpath "$work/template/windows/data/my.tpl")" \
  "$appdata/Quorlin/quorlin.ini" || fail "template: the profile does not name the template: $(cat "$appdata/Quorlin/quorlin.ini")"

# The template just made is laid over the file sent.
mkdir -p "$work/write-template"
cp -r "$work/template/linux" "$work/write-template/linux"
cp -r "$work/template/windows" "$work/write-template/windows"
KEEP_PROFILE=1 run_case write-template "--mode=load --save=radio-got.rdf" write --port=@PORT@ edited.rdf
expect_rc write-template 0
expect write-template err "FT-50 Write Completed"
[ -s "$work/write-template/linux/files/radio-got.rdf" ] &&
  ! same_image "$work/write-template/linux/files/radio-got.rdf" "$work/edited.rdf" ||
  fail "write-template: the radio got nothing, or the file without the template laid over it"

run_case write "--mode=load --save=radio-got.rdf" write --port=@PORT@ --no-template edited.rdf
expect_rc write 0
for side in linux windows; do
  same_image "$work/write/$side/files/radio-got.rdf" "$work/edited.rdf" || fail "write ($side): the radio did not get the file's image"
done

run_case write-nak "--mode=load --nak=2" write --port=@PORT@ --no-template edited.rdf
expect_rc write-nak 1
expect write-nak err "FT-50 response was Negative Acknowledge"
run_case write-no-ack "--mode=load --no-ack=3" write --port=@PORT@ --no-template edited.rdf
expect_rc write-no-ack 1
run_case write-hangup "--mode=load --hangup=1000" write --port=@PORT@ --no-template edited.rdf
expect_rc write-hangup 1
run_case write-corrupt "--mode=load --corrupt=1000" write --port=@PORT@ --no-template edited.rdf
expect_rc write-corrupt 0
expect write-corrupt sim.report "CERR"

NO_CMP=err run_case missing-port "" read --port=@PORT@ x.rdf
expect_rc missing-port 1
expect missing-port err "No such port: PORT"

# The messages that name a Windows port.
# A file error names the file; the reason is each system's own words.
NO_CMP=err run_case missing-file "" list not-here.rdf
expect_rc missing-file 1
expect missing-file err "quorlin-cli: not-here.rdf: "
NO_CMP=err run_case short-file "" list keep.rdf
expect_rc short-file 1
for side in linux windows; do
  [ "$(cat "$work/short-file/$side/err")" = "quorlin-cli: keep.rdf: not a radio data file" ] ||
    fail "short-file ($side): $(cat "$work/short-file/$side/err")"
done
grep -qF "No such file or directory" "$work/missing-file/linux/err" || fail "missing-file (linux): $(cat "$work/missing-file/linux/err")"
# Windows says "The system cannot find the file specified.", Wine "File not found.".
grep -qE "The system cannot find the file specified\.|File not found\." "$work/missing-file/windows/err" ||
  fail "missing-file (windows): $(cat "$work/missing-file/windows/err")"

echo "== port words"
printf '[Quorlin]\r\nCalibrate=1000\r\n' >"$appdata/Quorlin/quorlin.ini"
got=$(cd "$work" && timeout 60 wine "$exe" read x.rdf 2>&1 </dev/null | tr -d '\r') || true
want="quorlin-cli: No serial port chosen.  Name the port the clone cable is plugged into with
--port=COMn (for example --port=COM3), or choose one once in Quorlin
with Radio > Com port setup...; quorlin-cli then uses that one."
[ "$got" = "$want" ] || fail "no port: got '$got'"
got=$(cd "$work" && timeout 60 wine "$exe" read --port= x.rdf 2>&1 </dev/null | tr -d '\r') || true
want="quorlin-cli: read: --port needs a device, for example --port=COM3
Try 'quorlin-cli read --help' for more information."
[ "$got" = "$want" ] || fail "empty --port: got '$got'"

# A reason in the system's own words ("Access is denied.", under Wine
# "Access denied."), not the C library's "Permission denied".
echo "== system words"
printf 'kept' >"$work/locked.csv"
chmod 444 "$work/locked.csv"
got=$(cd "$work" && timeout 60 wine "$exe" export radio.rdf locked.csv 2>&1 </dev/null | tr -d '\r') || true
case "$got" in
  "quorlin-cli: cannot replace locked.csv: Access "*"denied.") ;;
  *) fail "read-only file: got '$got'" ;;
esac

# The desktop program, driven through window messages, and the packages.
scripts/test-windows-gui.sh || fail "the desktop program under Wine (scripts/test-windows-gui.sh)"
scripts/test-windows-package.sh || fail "the Windows packages (scripts/test-windows-package.sh)"

if [ "$failures" -ne 0 ]; then
  echo "Windows tests under Wine: $failures failed." >&2
  exit 1
fi
echo "Windows tests under Wine passed."

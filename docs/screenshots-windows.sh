#!/usr/bin/env bash
# The Windows program's pictures in docs/, taken under Wine on Xvfb:
#   win-main-window.png     the main window (the radio settings form)
#   win-channel-list.png    Memory > View... on a document with a few channels
#   win-channel-editor.png  the channel editor on one of them
#   win-main-window-changed.png  the same with Keypad beep changed: the
#                           title's asterisk
#   win-read-dialog.png     Radio > Get data from... in the middle of a read
#                           from ft50sim (paced as the real line)
#   win-review-write.png    Radio > Send data to...'s review after a channel
#                           of the document read was cleared
#   win-found-radio.png     Setup Port's Find the radio... finding ft50sim
# Wine draws the windows' frames itself (no window manager), as Windows
# would.  Needs build-win/ (scripts/build-windows.sh) and the Linux
# ft50sim and quorlin-cli in build/bin/.
#   docs/screenshots-windows.sh
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/.." && pwd)
cd "$root"
native=$root/build/bin
wbin=$root/build-win/bin
app=${QUORLIN_WIN_BIN:-$wbin}/quorlin.exe
drive=$wbin/wmdrive.exe
# shellcheck source=scripts/wine-display.sh
. scripts/wine-display.sh

work=$(mktemp -d /tmp/quorlin-wine-shots.XXXXXX)
simpid=""
apppid=""
cleanup() {
  [ -n "$simpid" ] && kill "$simpid" 2>/dev/null || true
  [ -n "$apppid" ] && kill "$apppid" 2>/dev/null || true
  wine_display_stop
  rm -rf "$work"
}
trap cleanup EXIT
wine_display_start "$work" || { echo "screenshots-windows: $wine_display_error" >&2; exit 1; }
wine reg add 'HKCU\Software\Wine\X11 Driver' /v Decorated /d N /f >/dev/null 2>&1
[ "${QUORLIN_SHOT_LANGUAGE:-}" = ja ] && wine_link_cjk_font

winpath() { local p=${1//\//\\}; printf 'Z:%s' "$p"; }
files=$work/files
mkdir -p "$files"
appdata=$(unixpath "$(winvar APPDATA)")
mkdir -p "$appdata/Quorlin"
# QUORLIN_SHOT_LANGUAGE=de (or ja, ...) takes the pictures in that language,
# into docs/LANG/, chosen by the profile's Language entry; windows are found
# by their translated titles.
lang=${QUORLIN_SHOT_LANGUAGE:-}
if [ -n "$lang" ]; then
  mkdir -p "$here/$lang"
  here="$here/$lang"
fi
T() { python3 "$root/po/translate.py" "$wbin/locale" "$lang" "$1"; }
printf '[Quorlin]\r\nCalibrate=1000\r\nUseTemplate=0\r\nDataDir=%s\r\nLanguage=%s\r\n' "$(winpath "$files")" "${lang:-en}" \
  >"$appdata/Quorlin/quorlin.ini"
list=$(T "Memory Channels")
setup=$(T "Setup Port")
review=$(T "Review Write")
reading=$(T "Read FT-50")
editing=$(T "Edit Memory Channel %s"); editing=${editing%%%s*}

# sim ARGS...: a new ft50sim (the last one ended first) on a pseudo-terminal
# that the prefix maps to COM5.
sim() {
  if [ -n "$simpid" ]; then
    kill "$simpid" 2>/dev/null || true
    wait "$simpid" 2>/dev/null || true
  fi
  rm -f "$work/sim.out"
  (cd "$files" && exec "$native/ft50sim" "$@" --exit-after=60 >"$work/sim.out" 2>&1) &
  simpid=$!
  for _ in $(seq 100); do
    [ -s "$work/sim.out" ] && break
    sleep 0.05
  done
  ln -sf "$(head -n 1 "$work/sim.out")" "$WINEPREFIX/dosdevices/com5"
}

# On a failure, the screen as it was, for looking at what stood in the way.
drive() {
  timeout 120 wine "$drive" "$@" || {
    local at
    at=$(mktemp /tmp/quorlin-shots-failed.XXXXXX.png)
    import -window root "$at" 2>/dev/null || true
    echo "screenshots-windows: the screen at the failure: $at" >&2
    return 1
  }
}
# shot TITLE FILE: the window titled TITLE, with its frame, into docs/FILE.
shot() {
  local id="" _
  for _ in $(seq 50); do
    id=$(xdotool search --onlyvisible --name "^$(sed 's/[][\.*^$]/\\&/g' <<<"$1")\$" | head -n 1 || true)
    [ -n "$id" ] && break
    sleep 0.1
  done
  [ -n "$id" ] || { echo "screenshots-windows: no window \"$1\"" >&2; exit 1; }
  sleep 0.7
  import -window "$id" "$here/$2"
  echo "docs/$2"
}

# A document with a few channels, from a CSV channel list.
"$native/quorlin-cli" new "$files/club.rdf" >/dev/null
cat >"$work/club.csv" <<'CSV'
Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,RxDtcsCode,CrossMode,Mode,TStep,Skip,Power,Comment,URCALL,RPT1CALL,RPT2CALL,DVCODE
1,CALL,146.520000,,0.600000,,88.5,88.5,023,NN,023,,FM,5,,5.0W,National simplex,,,,
2,W1AW,146.940000,-,0.600000,Tone,100.0,100.0,023,NN,023,,FM,5,,5.0W,Club repeater,,,,
3,RPT2,147.390000,+,0.600000,TSQL,131.8,131.8,023,NN,023,,FM,5,S,5.0W,,,,,
4,UHF,446.000000,,5.000000,,88.5,88.5,023,NN,023,,FM,25,,5.0W,UHF simplex,,,,
5,NOAA,162.550000,,0.600000,,88.5,88.5,023,NN,023,,FM,25,,5.0W,Weather,,,,
CSV
"$native/quorlin-cli" import --replace "$files/club.rdf" "$work/club.csv" >/dev/null

(cd "$files" && exec wine "$app" club.rdf >"$work/app.out" 2>&1) &
apppid=$!
main="Quorlin - club.rdf"
drive "timeout 60" "window $main" >/dev/null
shot "$main" win-main-window.png
drive "window $main" "click 118" >/dev/null
shot "$main*" win-main-window-changed.png
drive "window $main*" "command 150" "window $main" >/dev/null

drive "window $main" "command 112" "window $list" "listsel 101 1" >/dev/null
shot "$list" win-channel-list.png

drive "window $list" "click 1" "window $editing*" >/dev/null
editor=$(for w in $(xdotool search --onlyvisible --name "^$editing"); do xdotool getwindowname "$w"; done | head -n 1)
shot "$editor" win-channel-editor.png
drive "window $editor" "click 2" "gone $editor" "window $list" "click 2" >/dev/null
# Cancel on a changed list asks first; nothing was changed here.
drive "gone $list" >/dev/null

# A read in progress: the radio starts 3 s after the port is opened and
# sends at the line's pace, about 4 s in all.
# The picture is taken just past half way, where the percentage straddles
# the edge of the strip.
sim --mode=send --image="$files/club.rdf" --pace --start-delay=3000
drive "window $main" "command 107" "window $setup" "combosel 101 5" "click 1" "gone $setup" \
  "window $main" "command 105" "window $reading" >/dev/null
sleep 4.6
shot "$reading" win-read-dialog.png
drive "timeout 60" "gone $reading" >/dev/null

# The review before a write, after channel 3 of the document read was
# cleared; Cancel.  The radio that sent has left its line: one that loads
# takes its place on COM5, as a user would set the radio to receive.
sim --mode=load
read="Quorlin - NONAME.RDF*"
# The program finds its line's device replaced and asks for the port
# first, the new one chosen: OK.
drive "window $read" "command 112" "window $list" "listsel 101 2" "click 107" "click 106" \
  "gone $list" "window $read" "command 106" "window $setup" "click 1" "gone $setup" "window $review" >/dev/null
shot "$review" win-review-write.png
drive "window $review" "click 2" "gone $review" >/dev/null

# Find the radio...: the radio starts sending 3 s after the port is opened.
sim --mode=send --image="$files/club.rdf" --start-delay=3000
drive "window $read" "command 107" "window $setup" "click 102" "timeout 30" "window Quorlin" >/dev/null
shot "Quorlin" win-found-radio.png
drive "window Quorlin" "click 1" "gone $setup" >/dev/null

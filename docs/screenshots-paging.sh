#!/usr/bin/env bash
# Takes the screenshots of the paging and autodial dialogs in docs/ from the
# program as a user sees it: under a virtual X display with a window
# manager, opened from the Paging and Autodial menus, with a few entries
# typed.
#   xvfb-run -a -s '-screen 0 1280x800x24' docs/screenshots-paging.sh [BUILD_DIR]
# Needs openbox, xdotool and imagemagick.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
bin="${1:-$here/../build}/bin"
work="$(mktemp -d)"
trap 'kill ${app:-} ${wm:-} 2>/dev/null || true; rm -rf "$work"' EXIT

cat > "$work/quorlin.ini" <<INI
[Quorlin]
TemplateFile=$work/radio.tpl
Calibrate=100000
DataDir=$work
INI

openbox >/dev/null 2>&1 & wm=$!
sleep 1
"$bin/quorlin" --profile="$work/quorlin.ini" >/dev/null 2>&1 & app=$!

window() {  # waits for a window whose title is $1 and prints its id
  for _ in $(seq 50); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1) && [ -n "$id" ] && { echo "$id"; return; }
    sleep 0.2
  done
  echo "no window '$1'" >&2; exit 1
}
shot() {  # window id, file: the window with its frame
  sleep 0.5
  import -frame -window "$1" "$here/$2"
}
type_in() { xdotool type --delay 20 "$1"; }

main=$(window "Quorlin - NONAME.RDF")
xdotool windowactivate --sync "$main"

# Paging > Options...: a callsign typed in lower case shows in capitals.
xdotool key alt+p o
opts=$(window "FT-50 Paging Options")
xdotool key Tab Tab Tab Tab Tab
type_in "dl/w1aw"
shot "$opts" paging-options.png
xdotool key Return
sleep 0.5

# Paging > Code memories...: the personal ID and two page codes, one decoded.
xdotool windowactivate --sync "$main"
xdotool key alt+p c
codes=$(window "DTMF Page Codes")
xdotool key ctrl+a; type_in "123"
xdotool key Tab ctrl+a; type_in "456"
xdotool key Tab space Tab ctrl+a; type_in "789"
shot "$codes" page-codes.png
xdotool key Return
sleep 0.5

# Autodial > View...: a seven-digit and an eleven-digit number and one with
# * and #.
xdotool windowactivate --sync "$main"
xdotool key alt+a v
dial=$(window "Auto Dial Memories")
type_in "555-1234"
xdotool key Tab; type_in "1-800-555-0199"
xdotool key Tab; type_in "*73#"
shot "$dial" autodial.png
xdotool key Escape
sleep 0.3
echo "Screenshots written to $here"

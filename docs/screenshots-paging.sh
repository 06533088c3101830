#!/usr/bin/env bash
# Takes the screenshots of the paging and autodial dialogs in docs/ from the
# program as a user sees it: under a virtual X display with a window
# manager, opened from the Paging and Autodial menus, with a few entries
# typed.
#   xvfb-run -a -s '-screen 0 1280x800x24' docs/screenshots-paging.sh [BUILD_DIR]
# Needs openbox, xdotool and imagemagick.
set -euo pipefail
source "$(dirname "$0")/screenshots-common.sh"
"$bin/quorlin" --profile="$work/quorlin.ini" >/dev/null 2>&1 & app=$!

type_in() { xdotool type --delay 20 "$1"; }

main=$(window "Quorlin - NONAME.RDF")
xdotool windowactivate --sync "$main"

# Paging > Options...: a callsign typed in lower case shows in capitals.
menu "&Paging" "&Options..."
opts=$(window "$(T 'FT-50 Paging Options')")
xdotool key Tab Tab Tab Tab Tab
type_in "dl/w1aw"
shot "$opts" paging-options.png
xdotool key Return
sleep 0.5

# Paging > Code memories...: the personal ID and two page codes, one decoded.
xdotool windowactivate --sync "$main"
menu "&Paging" "&Code memories..."
codes=$(window "$(T 'DTMF Page Codes')")
xdotool key ctrl+a; type_in "123"
xdotool key Tab ctrl+a; type_in "456"
xdotool key Tab space Tab ctrl+a; type_in "789"
shot "$codes" page-codes.png
xdotool key Return
sleep 0.5

# Autodial > View...: a seven-digit and an eleven-digit number and one with
# * and #.
xdotool windowactivate --sync "$main"
menu "&Autodial" "&View..."
dial=$(window "$(T 'Auto Dial Memories')")
type_in "555-1234"
xdotool key Tab; type_in "1-800-555-0199"
xdotool key Tab; type_in "*73#"
shot "$dial" autodial.png
xdotool key Escape
sleep 0.3
echo "Screenshots written to $here"

#!/usr/bin/env bash
# Takes the screenshots of the channel list and the channel editor in docs/
# from the program as a user sees it: under a virtual X display with a
# window manager, driven with the keyboard, on a document with a few
# channels (written by the Qt test of these dialogs).
#   xvfb-run -a -s '-screen 0 1280x800x24' docs/screenshots-memory.sh [BUILD_DIR]
# Needs openbox, xdotool and imagemagick.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="${1:-$here/../build}"
bin="$build/bin"
work="$(mktemp -d)"
trap 'kill ${app:-} ${wm:-} 2>/dev/null || true; rm -rf "$work"' EXIT

QT_QPA_PLATFORM=offscreen QUORLIN_SCREENSHOTS="$work" \
  "$build/tests/app_memory_dialogs_test" --gtest_filter='MemoryDialogsFile.*' >/dev/null
cat > "$work/quorlin.ini" <<INI
[Quorlin]
TemplateFile=$work/radio.tpl
Calibrate=100000
DataDir=$work
INI

openbox >/dev/null 2>&1 & wm=$!
sleep 1
"$bin/quorlin" --profile="$work/quorlin.ini" "$work/channels.rdf" >/dev/null 2>&1 & app=$!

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

main=$(window "Quorlin - CHANNELS.RDF|Quorlin - channels.rdf")
xdotool windowactivate --sync "$main"

# Memory > View...: the list, line 4 selected.
xdotool key alt+m v
list=$(window "Memory Channels")
xdotool key Down Down Down
shot "$list" channel-list.png

# Enter edits the split channel.
xdotool key Return
editor=$(window "Edit Memory Channel 4")
shot "$editor" channel-editor-split.png

# A receive frequency the radio refuses, and Tab: the message at once.
xdotool type --delay 30 "210.000"
xdotool key Tab
box=$(window "Quorlin")
eval "$(xdotool getwindowgeometry --shell "$editor")"
sleep 0.5
import -window root -crop "$((WIDTH + 20))x$((HEIGHT + 50))+$((X - 10))+$((Y - 40))" "$here/channel-editor-message.png"
xdotool key Return
xdotool key Escape
xdotool key Escape
echo "Screenshots written to $here"

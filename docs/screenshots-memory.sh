#!/usr/bin/env bash
# Takes the screenshots of the channel list and the channel editor in docs/
# from the program as a user sees it: under a virtual X display with a
# window manager, driven with the keyboard, on a document with a few
# channels (written by the Qt test of these dialogs).
#   xvfb-run -a -s '-screen 0 1280x800x24' docs/screenshots-memory.sh [BUILD_DIR]
# Needs openbox, xdotool and imagemagick.
set -euo pipefail
source "$(dirname "$0")/screenshots-common.sh"
QT_QPA_PLATFORM=offscreen QUORLIN_SCREENSHOTS="$work" \
  "$build/tests/app_memory_dialogs_test" --gtest_filter='MemoryDialogsFile.*' >/dev/null
"$bin/quorlin" --profile="$work/quorlin.ini" "$work/channels.rdf" >/dev/null 2>&1 & app=$!

main=$(window "Quorlin - CHANNELS.RDF|Quorlin - channels.rdf")
xdotool windowactivate --sync "$main"

# Memory > View...: the list; the first key selects line 1, three more line 4.
menu "&Memory" "&View..."
list=$(window "$(T 'Memory Channels')")
xdotool key Down Down Down Down
shot "$list" channel-list.png

# Enter edits the split channel.
xdotool key Return
editing=$(T 'Edit Memory Channel %s')
editor=$(window "${editing/\%s/4}")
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

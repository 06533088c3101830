#!/usr/bin/env bash
# Copies three channels and pastes them at channel 20 in the channel list
# through the accessibility tree (AT-SPI) under Xvfb in a private D-Bus
# session, undoes and redoes the change from the Edit menu, saves after each
# and checks the saved bytes.  Needs xvfb, at-spi2-core and python3-pyatspi.
#   scripts/a11y-clipboard.sh [BUILD_DIR]
set -euo pipefail
source "$(dirname "$0")/a11y-session.sh"
printf '%s\r\n' \
  'Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,Comment' \
  '1,CALL,146.520000,,0.000000,,88.5,88.5,calling' \
  '2,RPT1,146.940000,-,0.600000,Tone,100.0,100.0,club repeater' \
  '3,RPT2,147.195000,+,0.600000,TSQL,88.5,123.0,' \
  '4,UHF,446.000000,,0.000000,,88.5,88.5,simplex' \
  '5,WX,162.550000,,0.000000,,88.5,88.5,weather' \
  > "$work/five.csv"
timeout 180 /usr/bin/python3 "$here/a11y_clipboard.py" "$work/five.csv" "$work/undone.rdf" "$work/saved.rdf"

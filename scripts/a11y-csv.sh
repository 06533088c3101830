#!/usr/bin/env bash
# Imports a channel list through the accessibility tree (AT-SPI) under Xvfb
# in a private D-Bus session, as a screen reader user would, then saves the
# document and exports it, and checks the saved bytes and the exported list.
# Needs xvfb, at-spi2-core and python3-pyatspi.
#   scripts/a11y-csv.sh [BUILD_DIR]
set -euo pipefail
source "$(dirname "$0")/a11y-session.sh"
printf '%s\r\n' \
  'Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,Mode,TStep,Skip,Power,Comment' \
  '1,Calling,146.520000,,0.000000,,88.5,88.5,023,NN,FM,5,,5.0W,"National calling, simplex"' \
  '2,W1AW-R,442.462500,+,5.000000,TSQL,88.5,131.8,023,NN,FM,12.5,,2.5W,' \
  '3,220 RPT,223.500000,-,1.600000,Tone,100.0,100.0,023,NN,FM,5,,5.0W,' \
  '101,Air,121.500000,,0.000000,,88.5,88.5,023,NN,AM,25,S,0.1W,Airband guard' \
  > "$work/club.csv"
timeout 120 /usr/bin/python3 "$here/a11y_csv.py" "$work/club.csv" "$work/saved.rdf" "$work/mine.csv"

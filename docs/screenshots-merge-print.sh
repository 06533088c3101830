#!/usr/bin/env bash
# Takes the pictures of Memory > Merge from... and File > Print in docs/: the
# "Merge Memories" dialog, the "Printing" window while a job runs (printing
# to a PDF file through the print dialog), and a page of the printed list.
#   xvfb-run -a -s '-screen 0 1280x800x24' docs/screenshots-merge-print.sh [BUILD_DIR]
# Needs openbox, xdotool, imagemagick, poppler-utils and python3.
set -euo pipefail
# window looks often, so the "Printing" window is caught while it is up.
window_tries=200 window_pause=0.05
source "$(dirname "$0")/screenshots-common.sh"
"$bin/quorlin-cli" new "$work/radio.rdf"

# A club's channel list kept by another program: a radio data file of
# another layout, with its channels in radio-neutral records.
python3 - "$work/club.rdf" <<'PY'
import struct, sys
chans = [  # rx MHz, tx MHz, shift mode, tone (0.1 Hz), comment, alpha
    (146.940, 146.340, 1, 1000, "Club rpt north", "NRTH"),
    (147.255, 147.855, 2, 1318, "Club rpt south", "STH"),
    (146.520, 146.520, 0, 0, "National simplex", ""),
    (444.100, 449.100, 2, 1000, "UHF rpt hilltop", "HILL"),
    (162.550, 162.550, 0, 0, "NOAA weather", "WX1"),
    (145.230, 144.630, 1, 885, "Rpt county EOC", "EOC"),
    (442.875, 447.875, 2, 1273, "UHF rpt downtown", "DWTN"),
    (146.580, 146.580, 0, 0, "Hike simplex", "HIKE"),
]
n = len(chans); common, alpha, comment = 200, 200 + 12 * n, 200 + 12 * n + 5 * n
size = comment + 32 * n
b = bytearray(size)
b[0:4] = b"RDF\0"; b[4:8] = b"XY99"
struct.pack_into("<II", b, 8, 3, size)
b[16:16 + 19] = b"Club channel list 1"
struct.pack_into("<HHHHIIII", b, 56, n, 12, 5, 32, common, alpha, comment, 0)
for j, (rx, tx, sm, tone, text, tag) in enumerate(chans):
    flags = 1 | (0x06 if tone else 0) | (sm << 4)
    struct.pack_into("<BBIIH", b, common + 12 * j, flags, 0, round(rx * 100000), round(tx * 100000), tone)
    b[alpha + 5 * j:alpha + 5 * j + len(tag)] = tag.encode()
    b[comment + 32 * j:comment + 32 * j + len(text)] = text.encode()
open(sys.argv[1], "wb").write(b)
PY

"$bin/quorlin" --profile="$work/quorlin.ini" "$work/radio.rdf" >/dev/null 2>&1 & app=$!

main=$(window "Quorlin - radio.rdf")
xdotool windowactivate --sync "$main"

# Memory > Merge from...: the club's file, its repeaters only (key "rpt").
menu "&Memory" "&Merge from..."
chooser=$(window "$(T 'Radio File for Merge')")
sleep 0.5
xdotool type --delay 20 "$work/club.rdf"
xdotool key Return
merge=$(window "$(T 'Merge Memories')")
xdotool type --delay 50 "rpt"
xdotool key Tab space
shot "$merge" merge-dialog.png
xdotool key Return
sleep 0.5

# File > Print into a PDF file, 400 copies so the "Printing" window stays up
# long enough to be seen.
xdotool windowactivate --sync "$main"
menu "&File" "&Print"
print=$(window "Print")
sleep 1
xdotool windowactivate --sync "$print"
xdotool key alt+f ctrl+a
xdotool type --delay 10 "$work/list.pdf"
xdotool key alt+o
sleep 1
eval "$(xdotool getwindowgeometry --shell "$print")"
# The copies box sits at the right of the Copies tab.
copies=$(xdotool search --onlyvisible --name "^Print\$" | head -1)
xdotool mousemove --window "$copies" $((WIDTH - 75)) $((HEIGHT - 160)) click 1
xdotool key ctrl+a
xdotool type "400"
sleep 0.3
xdotool key Return
printing=$(window "$(T 'Printing')")
import -frame -window "$printing" "$here/printing-window.png"
for _ in $(seq 300); do xdotool search --onlyvisible --name "^Printing\$" >/dev/null 2>&1 || break; sleep 0.2; done

# A printed page of the same merge: the command line runs the same page
# loop into a PDF file, which is rendered as paper shows it.
"$bin/quorlin-cli" merge --key=rpt --output="$work/merged.rdf" "$work/radio.rdf" "$work/club.rdf" >/dev/null
"$bin/quorlin-cli" print --output="$work/merged.pdf" "$work/merged.rdf"
pdftoppm -r 80 -f 1 -l 1 -singlefile -png "$work/merged.pdf" "$work/page"
convert "$work/page.png" -bordercolor '#888' -border 1 "$here/printed-page.png"

#!/usr/bin/env bash
# Takes the screenshots in docs/ from the program as a user sees it: under a
# virtual X display with a window manager, driven through its menus, with
# the simulated radio as its port.
#   xvfb-run -a -s '-screen 0 1280x800x24' docs/screenshots.sh [BUILD_DIR]
# Needs openbox, xdotool and imagemagick.
set -euo pipefail
source "$(dirname "$0")/screenshots-common.sh"
# Backups of the reads go to a folder of this run, not the user's.
XDG_DATA_HOME="$work/data" "$bin/quorlin" --sim --profile="$work/quorlin.ini" >/dev/null 2>&1 & app=$!

main=$(window "Quorlin - NONAME.RDF")
xdotool windowactivate --sync "$main"
shot "$main" main-window.png
# Keypad beep changed by its mnemonic: the title marks the change; Ctrl+Z
# takes it back.
xdotool key "alt+$(mnemonic "Ke&ypad beep")"
changed=$(window "Quorlin - NONAME.RDF\\*")
shot "$changed" main-window-changed.png
xdotool key ctrl+z
main=$(window "Quorlin - NONAME.RDF")

# Radio > Create template: the read dialog while the image arrives (the
# simulated radio starts sending 2 s after the dialog opened the port; the
# transfer then takes about 4 s), then the template saved under its
# proposed name.
menu "&Radio" "Create &template"
read=$(window "$(T 'Read FT-50')")
sleep 4.2
shot "$read" read-dialog.png
tpl=$(window "$(T 'Create Template')")
shot "$tpl" create-template.png
xdotool key Return
sleep 0.5

# The document to send: the radio just read (its backup), with three
# channels programmed, two settings and a VFO changed, opened with File >
# Open.
python3 - "$work" <<'PY'
import glob, sys
work = sys.argv[1]
doc = bytearray(open(sorted(glob.glob(work + "/data/Quorlin/backups/*.rdf"))[-1], "rb").read())
img = 1500
alpha = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ ()+-=*/^#[:!?%&_$~\\;<>@"
def bcd(khz):
    s = "%06d" % khz
    return bytes(int(s[i:i + 2], 16) for i in (0, 2, 4))
def channel(i, khz, shift, tone_mode, ctcss, tag):
    rec = bytearray(16)
    rec[0] = 0x80                        # the tag is shown
    rec[2] = shift
    rec[3] = (tone_mode << 6) | ctcss
    rec[6:9] = bcd(khz)
    rec[9:12] = bcd(600)
    rec[12:16] = bytes(alpha.index(c) for c in tag)
    doc[img + 42 + 16 * i:img + 58 + 16 * i] = rec
    doc[img + 1820 + i] = 0x03           # in use, shown
channel(0, 146520, 0, 0, 0, "CALL")
channel(1, 146940, 1, 2, 12, "RPT1")
channel(2, 446000, 0, 0, 0, "UHF ")
doc[img + 2121] = 2                      # Auto Power Off: 1 hour
doc[img + 3506] ^= 0x04                  # Keypad beep
doc[img + 1934 + 6:img + 1934 + 9] = bcd(145500)  # VFO A 144
open(work + "/edited.rdf", "wb").write(doc)
PY
xdotool windowactivate --sync "$main"
menu "&File" "&Open..."
ask=$(window "Quorlin")        # the document read is not saved
xdotool key alt+n
open=$(window "$(T 'Open Radio File')")
sleep 0.5
xdotool type --delay 20 "$work/edited.rdf"
xdotool key Return
sleep 1

# Radio > Send data to...: the review of what the write changes, then the
# write dialog before OK and while sending.
xdotool windowactivate --sync "$main"
menu "&Radio" "&Send data to..."
review=$(window "$(T 'Review Write')")
shot "$review" review-write.png
xdotool key Return
write=$(window "$(T 'Write FT-50')")
shot "$write" write-dialog.png
xdotool key Return
sleep 3.5
shot "$write" write-dialog-sending.png
done=$(window "$(T 'FT-50 Write Completed')")
shot "$done" write-completed.png
xdotool key Return
sleep 0.5

# Radio > Com port setup..., with its list open.
xdotool windowactivate --sync "$main"
menu "&Radio" "&Com port setup..."
port=$(window "$(T 'Setup Port')")
shot "$port" port-dialog.png
xdotool key alt+Down
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$port")"
import -window root -crop "$((WIDTH + 240))x$((HEIGHT + 280))+$((X - 12))+$((Y - 46))" "$here/port-list.png"
xdotool key Escape
xdotool key Escape

# Help > Contents.
xdotool windowactivate --sync "$main"
menu "&Help" "&Contents"
help=$(window "$(T 'Quorlin Help')")
shot "$help" help-window.png
echo "Screenshots written to $here"

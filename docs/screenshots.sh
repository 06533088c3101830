#!/usr/bin/env bash
# Takes the screenshots in docs/ from the program as a user sees it: under a
# virtual X display with a window manager, driven through its menus, with
# the simulated radio as its port.
#   xvfb-run -a -s '-screen 0 1280x800x24' docs/screenshots.sh [BUILD_DIR]
# Needs openbox, xdotool and imagemagick.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
bin="${1:-$here/../build}/bin"
work="$(mktemp -d)"
trap 'kill ${app:-} ${wm:-} 2>/dev/null || true; rm -rf "$work"' EXIT

# A profile that knows a template and the machine's delay calibration, so
# the program starts without the first-run hint.
cat > "$work/quorlin.ini" <<INI
[Quorlin]
TemplateFile=$work/radio.tpl
Calibrate=100000
DataDir=$work
INI

openbox >/dev/null 2>&1 & wm=$!
sleep 1
"$bin/quorlin" --sim --profile="$work/quorlin.ini" >/dev/null 2>&1 & app=$!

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

main=$(window "Quorlin - NONAME.RDF")
xdotool windowactivate --sync "$main"
shot "$main" main-window.png

# Radio > Create template: the read dialog while the image arrives (the
# simulated radio starts sending 2 s after the dialog opened the port; the
# transfer then takes about 4 s), then the template saved under its
# proposed name.
xdotool key alt+r t
read=$(window "Read FT-50")
sleep 4.2
shot "$read" read-dialog.png
tpl=$(window "Create Template")
shot "$tpl" create-template.png
xdotool key Return
sleep 0.5

# Radio > Send data to...: the write dialog before OK and while sending.
xdotool windowactivate --sync "$main"
xdotool key alt+r s
write=$(window "Write FT-50")
shot "$write" write-dialog.png
xdotool key Return
sleep 3.5
shot "$write" write-dialog-sending.png
done=$(window "FT-50 Write Completed")
shot "$done" write-completed.png
xdotool key Return
sleep 0.5

# Radio > Com port setup..., with its list open.
xdotool windowactivate --sync "$main"
xdotool key alt+r c
port=$(window "Setup Port")
shot "$port" port-dialog.png
xdotool key alt+Down
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$port")"
import -window root -crop "$((WIDTH + 240))x$((HEIGHT + 280))+$((X - 12))+$((Y - 46))" "$here/port-list.png"
xdotool key Escape
xdotool key Escape

# Help > Contents.
xdotool windowactivate --sync "$main"
xdotool key alt+h c
help=$(window "Quorlin Help")
shot "$help" help-window.png
echo "Screenshots written to $here"

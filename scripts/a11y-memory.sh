#!/usr/bin/env bash
# Drives the channel list, the channel editor and a VFO editor through the
# accessibility tree (AT-SPI) under Xvfb in a private D-Bus session, saves
# the document and checks the saved bytes.  Needs xvfb, at-spi2-core and python3-pyatspi.
#   scripts/a11y-memory.sh [BUILD_DIR]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
bin="$(cd "${1:-$here/../build}" && pwd)/bin"
if [ -z "${QUORLIN_A11Y_INNER:-}" ]; then
  QUORLIN_A11Y_INNER=1 exec dbus-run-session -- "$0" "$@"
fi
work="$(mktemp -d)"
trap 'kill ${app:-} ${bus:-} ${xvfb:-} 2>/dev/null || true; rm -rf "$work"' EXIT
cat > "$work/quorlin.ini" <<INI
[Quorlin]
TemplateFile=$work/radio.tpl
Calibrate=100000
DataDir=$work
INI
display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1280x800x24 >/dev/null 2>&1 & xvfb=$!
export DISPLAY=$display
sleep 1
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 & bus=$!
sleep 1
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$bin/quorlin" --profile="$work/quorlin.ini" >/dev/null 2>&1 & app=$!
timeout 120 /usr/bin/python3 "$here/a11y_memory.py" "$work/saved.rdf"

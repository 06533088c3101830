# Sourced by the accessibility runners (scripts/a11y-*.sh): runs the calling
# script again inside a private D-Bus session, makes a work folder with a
# profile that knows a template and the delay calibration, starts Xvfb and
# the accessibility bus, and starts the program with accessibility on.
# Sets here (the scripts folder), bin and work; everything it started is
# stopped and the work folder removed when the script ends.  The first
# argument of the calling script is the build folder (default build/).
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
# The drivers import a11y_common; no bytecode is left in the source tree.
export PYTHONDONTWRITEBYTECODE=1
# A free display from 90 to 139, starting at a random one (other runs may
# hold some; 140 on are the Wine scripts').
n=$((90 + RANDOM % 50))
for _ in $(seq 50); do
  [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] || break
  n=$((90 + (n - 89) % 50))
done
Xvfb ":$n" -screen 0 1280x800x24 >/dev/null 2>&1 & xvfb=$!
export DISPLAY=:$n
sleep 1
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 & bus=$!
sleep 1
QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$bin/quorlin" --profile="$work/quorlin.ini" >/dev/null 2>&1 & app=$!

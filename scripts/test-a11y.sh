#!/usr/bin/env bash
# Drives the Linux desktop program from outside, through its accessibility
# tree (AT-SPI), as a screen reader or other assistive tool would: every
# scripts/a11y-*.sh driver in turn, each in its own D-Bus session, Xvfb
# display and profile, against the program in BUILD_DIR (default build/,
# built by scripts/build.sh).  Installs the packages it needs when missing.
#   scripts/test-a11y.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
scripts/deps.sh test
[ -x "$build/bin/quorlin" ] || scripts/build.sh
failed=()
log=$(mktemp)
trap 'rm -f "$log"' EXIT
for driver in memory paging csv clipboard port; do
  echo "== $driver"
  # (without the session bus's note that it may not raise its file limit)
  status=0
  scripts/a11y-$driver.sh "$build" >"$log" 2>&1 || status=$?
  grep -v 'Failed to set fd limit' "$log" || true
  [ "$status" = 0 ] || failed+=("$driver")
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "FAILED through the accessibility tree: ${failed[*]}" >&2
  exit 1
fi
echo "The desktop program through its accessibility tree passed."

#!/usr/bin/env bash
# Presses "Find the radio..." of the port dialog through the accessibility
# tree (AT-SPI) under Xvfb in a private D-Bus session, reads the ports it
# listens on, and stops.  Needs xvfb, at-spi2-core and python3-pyatspi.
#   scripts/a11y-port.sh [BUILD_DIR]
set -euo pipefail
source "$(dirname "$0")/a11y-session.sh"
timeout 120 /usr/bin/python3 "$here/a11y_port.py"

#!/usr/bin/env bash
# Drives the paging and autodial dialogs through the accessibility tree
# (AT-SPI) under Xvfb in a private D-Bus session, saves the document and
# checks the saved bytes.  Needs xvfb, at-spi2-core and python3-pyatspi.
#   scripts/a11y-paging.sh [BUILD_DIR]
set -euo pipefail
source "$(dirname "$0")/a11y-session.sh"
timeout 120 /usr/bin/python3 "$here/a11y_paging.py" "$work/saved.rdf"

#!/usr/bin/env bash
# Sets up, builds and starts Quorlin.  Arguments go to the program, e.g.
#   scripts/run.sh --sim            try it with a simulated radio
#   scripts/run.sh myradio.rdf      open a radio data file
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh build
scripts/build.sh -DQUORLIN_BUILD_TESTS=OFF
exec build/bin/quorlin "$@"

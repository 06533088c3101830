#!/usr/bin/env bash
# Sets up, builds and starts Quorlin.  Arguments go to the program, e.g.
#   scripts/run.sh --sim            try it with a simulated radio
#   scripts/run.sh myradio.rdf      open a radio data file
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh build
# Only the programs; scripts/test.sh later builds the tests in the same
# build/ and reuses everything compiled here.
scripts/build.sh quorlin quorlin-cli ft50sim
exec build/bin/quorlin "$@"

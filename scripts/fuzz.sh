#!/usr/bin/env bash
# Builds the fuzz targets of fuzz/ with clang, libFuzzer, AddressSanitizer
# and UndefinedBehaviorSanitizer in build-fuzz/ (installing clang first when
# it is missing) and runs each for a fixed time.  Fails on any crash, leak,
# timeout or broken check; the input that showed it is copied into the
# target's regressions/ folder, which the normal test suite replays.
#   FUZZ_SECONDS  seconds per target (default 60)
#   FUZZ_TARGETS  the targets to run (default: all of fuzz/CMakeLists.txt)
#   FUZZ_JOBS     targets fuzzed side by side (default: the processors there
#                 are; each target runs in one process)
# New inputs the fuzzer finds are kept in build-fuzz/work/NAME, so later
# runs on the same machine start from where earlier ones stopped.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh fuzz

seconds=${FUZZ_SECONDS:-60}
all=$(sed -n '/^set(QUORLIN_FUZZ_TARGETS/,/^)/{s/#.*//;p}' fuzz/CMakeLists.txt | sed '1d;$d' | xargs)
targets=${FUZZ_TARGETS:-$all}

CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DQUORLIN_FUZZ=ON -DQUORLIN_BUILD_GUI=OFF \
  -DQUORLIN_BUILD_TESTS=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz --target $(printf 'fuzz_%s ' $targets)

# Longest input each target is given: a data file is one 9184-byte record;
# a clone session needs a few kilobytes of records.
max_len() {
  case "$1" in
    datafile | merge) echo 10000 ;;
    clone_*) echo 8192 ;;
    *) echo 4096 ;;
  esac
}

export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
jobs=${FUZZ_JOBS:-$(nproc)}

# fuzz_target NAME: one target's run; its report line goes to
# build-fuzz/report-NAME, and build-fuzz/failed-NAME exists when it failed.
fuzz_target() {
  local t=$1
  local work=build-fuzz/work/$t artifacts=build-fuzz/artifacts/$t log=build-fuzz/fuzz-$t.log
  mkdir -p "$work" "$artifacts" "fuzz/$t/regressions"
  local dict=()
  [ -f "fuzz/$t/$t.dict" ] && dict=(-dict="fuzz/$t/$t.dict")
  echo "Fuzzing $t for ${seconds}s" >&2
  local status=0
  "build-fuzz/fuzz/fuzz_$t" -max_total_time="$seconds" -timeout=25 -max_len="$(max_len "$t")" \
    -print_final_stats=1 -artifact_prefix="$artifacts/" "${dict[@]}" \
    "$work" "fuzz/$t/corpus" "fuzz/$t/regressions" >"$log" 2>&1 || status=$?
  local execs rate cov
  execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -1)
  cov=$(grep -o 'cov: [0-9]*' "$log" | tail -1 | cut -d' ' -f2)
  printf '%-12s %10s execs %7s/s  %5s edges\n' "$t" "${execs:-?}" "${rate:-?}" "${cov:-?}" >"build-fuzz/report-$t"
  if [ "$status" -ne 0 ]; then
    touch "build-fuzz/failed-$t"
    grep -E 'ERROR|check failed|unexpected message|SUMMARY|Test unit written' "$log" | head -20 >&2 || true
    local a
    for a in "$artifacts"/*; do
      [ -f "$a" ] || continue
      cp "$a" "fuzz/$t/regressions/$(basename "$a")"
      echo "Kept fuzz/$t/regressions/$(basename "$a"): commit it with the fix." >&2
    done
  fi
}

rm -f build-fuzz/report-* build-fuzz/failed-*
running=0
for t in $targets; do
  if [ "$running" -ge "$jobs" ]; then
    wait -n
    running=$((running - 1))
  fi
  fuzz_target "$t" &
  running=$((running + 1))
done
wait

failed=()
for t in $targets; do
  cat "build-fuzz/report-$t"
  [ -e "build-fuzz/failed-$t" ] && failed+=("$t")
done
if [ ${#failed[@]} -ne 0 ]; then
  echo "Fuzzing found faults in: ${failed[*]} (logs in build-fuzz/fuzz-NAME.log)" >&2
  exit 1
fi
echo "Fuzzing found nothing."

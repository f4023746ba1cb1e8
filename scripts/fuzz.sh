#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (in build-address, the tree of ./test --sanitize)
# and runs each one for a while.
#   scripts/fuzz.sh [SECONDS_PER_TARGET] [TARGET...]
# With QUILLON_FUZZ_RUNS=N each target instead runs N inputs from a fixed random seed, so
# that a smoke run gives the same result every time (CI uses this).
# Seeds come from tests/fuzz/corpus/<name>/ and are only read: what the fuzzer finds
# goes to build-address/fuzz/corpus/<name>/. A crash, hang, leak or sanitizer report fails
# the run and leaves the input in build-address/fuzz/findings/.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh
quillon_install_missing "${QUILLON_CLANG_PACKAGES[@]}"

seconds="${1:-5}"
[ $# -gt 0 ] && shift
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for source in tests/fuzz/*_fuzz.cpp; do targets+=("$(basename "$source" .cpp)"); done
fi
quillon_build_address_tree -- "${targets[@]}"

out=build-address/fuzz
mkdir -p "$out/findings"
for target in "${targets[@]}"; do
  name="${target%_fuzz}"
  work="$out/corpus/$name"
  # A smoke run starts from the seeds alone, as it does on a fresh clone.
  [ -n "${QUILLON_FUZZ_RUNS:-}" ] && work="$(mktemp -d)"
  log="$out/$name.log"
  mkdir -p "$work"
  seeds=()
  [ -d "tests/fuzz/corpus/$name" ] && seeds=("tests/fuzz/corpus/$name")
  echo "== $target"
  status=0
  budget=(-max_total_time="$seconds")
  [ -n "${QUILLON_FUZZ_RUNS:-}" ] && budget=(-runs="$QUILLON_FUZZ_RUNS" -seed=1)
  ASAN_OPTIONS=detect_leaks=1 "build-address/tests/fuzz/$target" \
    "${budget[@]}" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="$out/findings/$name-" \
    "$work" "${seeds[@]}" > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
done

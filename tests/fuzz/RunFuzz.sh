#!/bin/sh
# RunFuzz.sh <fuzz target> <seed folder> <work folder> <seconds> [dictionary]
# Fuzzes a fresh copy of the seeds for a while. libFuzzer exits non-zero on a
# crash, a sanitizer report, a leak or a timeout, and leaves the input that did it
# in <work folder>/artifacts/; a clean run exits 0.
set -eu
target=$1
seeds=$2
work=$3
seconds=$4
dictionary=${5:-}

rm -rf "$work"
mkdir -p "$work/corpus" "$work/artifacts"
cp "$seeds"/* "$work/corpus/"

set -- -max_total_time="$seconds" -timeout=10 -print_final_stats=1 -artifact_prefix="$work/artifacts/"
if [ -n "$dictionary" ]; then
  set -- "$@" -dict="$dictionary"
fi
exec "$target" "$@" "$work/corpus"

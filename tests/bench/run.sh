#!/usr/bin/env bash
# The benchmark table: the plug-in against plain libVLC (and python3-vlc where it
# makes sense), each figure the median of interleaved runs on this machine.
#
#   tests/bench/run.sh           full mode: enough rounds for a stable median
#                                (about ten minutes on two cores; run it on a
#                                quiet machine)
#   tests/bench/run.sh --quick   a round or so of every row, to check that it runs
#
# Installs what is missing (as ./run.sh does, plus python3-vlc), builds the native
# tree build/bench (RelWithDebInfo; LUMORA_BENCH_BUILD names another folder) with the plug-in, lumora-host and the bench
# programs, then runs tests/bench/compare.py, which prints progress on standard
# error and the Markdown table on standard output. Nothing is asserted.
set -euo pipefail
cd "$(dirname "$0")/../.."
mode=()
case ${1:-} in
  --quick) mode=(--quick) ;;
  "") ;;
  *) echo "usage: tests/bench/run.sh [--quick]" >&2; exit 2 ;;
esac
source scripts/setup.sh
lumora_setup
lumora_bench_setup
dir=${LUMORA_BENCH_BUILD:-build/bench}  # another build folder, for trying this script beside others
if [ ! -f "$dir/build.ninja" ]; then
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$dir" -j 2 --target Lumora lumora-host lumora_bench_plugin lumora_bench_plain lumora_bench_rusage \
  lumora_test_media >&2
exec /usr/bin/python3 tests/bench/compare.py --bin "$dir/bin" --media "$dir/test-media" "${mode[@]}"

#!/usr/bin/env bash
# Installs what is missing, builds both targets and runs every test: native,
# sanitizers (address + undefined behaviour; threads for the threaded parts) and
# the Windows build under Wine. Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh
lumora_setup

failed=()
run() {  # run <label> <command...>: runs, remembers a failure, goes on
  echo "== $1"
  shift
  if ! "$@"; then failed+=("$1"); fi
}

lumora_build build/native
run native ctest --test-dir build/native --output-on-failure -j "$(nproc)"

lumora_build build/asan -DLUMORA_SANITIZER=address
run "address sanitizer" env ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build/asan --output-on-failure -j "$(nproc)"

lumora_build build/tsan -DLUMORA_SANITIZER=thread
run "thread sanitizer" env TSAN_OPTIONS="halt_on_error=1 suppressions=$PWD/tests/tsan.supp" \
  ctest --test-dir build/tsan --output-on-failure -j "$(nproc)" -R 'MessageWindow|Worker|Timer|FullScreen|Player|RealLibVlcMedia|LoadedFakeLibVlc|HttpServer'

lumora_build build/fuzz -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DLUMORA_FUZZ=ON
run fuzz ctest --test-dir build/fuzz --output-on-failure -j "$(nproc)" -L fuzz

lumora_build build/win -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-i686.cmake
lumora_wine_env "$PWD/build/win/wineprefix"
run windows xvfb-run -a -s "-screen 0 1280x1024x24" ctest --test-dir build/win --output-on-failure
wineserver -k 2>/dev/null || true

if [ ${#failed[@]} -gt 0 ]; then
  echo "FAILED: ${failed[*]}"
  exit 1
fi
echo "All test runs passed."

#!/usr/bin/env bash
# Installs what is missing, builds the native plug-in and plays the demo
# publication script on the host simulator with the real libVLC. The demo's
# media file is made with ffmpeg on the first run.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh
lumora_setup
lumora_build build/native >&2
mkdir -p build/demo
if [ ! -f build/demo/demo.mkv ]; then
  ffmpeg -nostdin -loglevel error -f lavfi -i testsrc=size=640x360:rate=25:duration=5 \
    -f lavfi -i sine=frequency=440:duration=5 -c:v mpeg4 -q:v 5 -c:a libvorbis -shortest build/demo/demo.mkv
fi
cd build/demo
# Timing-dependent lines (the playback position, the state string) are left out.
../native/bin/lumora-host ../../examples/demo.nbs | grep -v -E '^SET \[Screen\.(Position|PosHMS|StateString)\]='

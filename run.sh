#!/usr/bin/env bash
# Installs what is missing, builds the native plug-in and plays the demo
# publication script on the host simulator with the real libVLC.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh
lumora_setup
lumora_build build/native
exec build/native/bin/lumora-host examples/demo.nbs

#!/bin/sh
# Compiles Lumora.chm in a copy of the help sources and puts it at OUTPUT:
#   build_help.sh CHMCMD PYTHON SOURCE_FOLDER WORK_FOLDER OUTPUT
# chmcmd's report is shown only when it fails. Its context table names each
# topic by the absolute path it was compiled in; fix_context_topics.py makes
# those names relative so that the Help buttons find their topics.
set -eu
chmcmd=$1
python=$2
source=$3
work=$4
output=$5
rm -rf "$work"
mkdir -p "$work" "$(dirname "$output")"
cp -R "$source"/. "$work"
cd "$work"
if ! "$chmcmd" Lumora.hhp >chmcmd.log 2>&1; then
  cat chmcmd.log >&2
  exit 1
fi
"$python" fix_context_topics.py Lumora.chm >/dev/null
cp Lumora.chm "$output"

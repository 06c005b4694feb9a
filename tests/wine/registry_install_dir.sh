#!/usr/bin/env bash
# The installed VLC found through the real (Wine) registry: the InstallDir value
# of HKLM\Software\VideoLAN\VLC pointing at a fake installation, then no key at
# all. Usage: registry_install_dir.sh lumora-host.exe 'Z:\...\vlc-2.2.0'
set -euo pipefail
export LC_ALL=C
host=$1
folder=$2
key='HKLM\Software\VideoLAN\VLC'
work=$(mktemp -d)
trap 'wine reg delete "$key" /f >/dev/null 2>&1 || true; rm -rf "$work"' EXIT
cd "$work"

fail() { echo "FAIL: $*"; echo "--- transcript"; cat transcript; exit 1; }

cat > installed.nbs <<'SCRIPT'
qvVlcGet "UsedLibs" "[before]"
qvVlcInit "" ""
qvVlcGet "VlcDir" "[dir]"
qvVlcGet "UsedLibs" "[used]"
qvVlcFree
qvVlcGet "UsedLibs" "[after]"
SCRIPT

wine reg add "$key" /v InstallDir /t REG_SZ /d "$folder" /f >/dev/null 2>&1
wine "$host" installed.nbs > transcript
grep -qxF 'SET [before]=' transcript || fail "UsedLibs before qvVlcInit is not empty"
grep -qxF 'EXEC qvVlcInit -> 1' transcript || fail "qvVlcInit did not run"
grep -q 'qvVlcLastError' transcript && fail "an error was reported"
# The transcript writes a backslash as two and CR LF as \r\n.
shown=${folder//\\/\\\\}
grep -qixF "SET [dir]=$shown" transcript || fail "VlcDir is not the registry's folder"
used=$(grep '^SET \[used\]=' transcript)
for library in libvlc.dll libvlccore.dll; do
  grep -qiF "$shown\\\\$library\\r\\n" <<<"$used" || fail "UsedLibs does not list $library"
done
grep -qxF 'SET [after]=' transcript || fail "UsedLibs is not empty after qvVlcFree"

cat > missing.nbs <<'SCRIPT'
qvVlcInit "" ""
qvVlcGet "UsedLibs" "[used]"
SCRIPT
wine reg delete "$key" /f >/dev/null 2>&1
wine "$host" missing.nbs > transcript
grep -qxF 'SET [qvVlcLastError]=006' transcript || fail "no installed VLC is not reported as 006"
grep -qxF 'SET [used]=' transcript || fail "something was loaded without an installed VLC"
echo "registry lookup: found, loaded, freed; missing key reported as 006"

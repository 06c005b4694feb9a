#!/usr/bin/env bash
# Checks the product DLL's binary interface: a PE32 i386 DLL exporting exactly the
# seven entry points, undecorated, and importing nothing but Windows system DLLs.
# Usage: check_exports.sh OBJDUMP Lumora.nbp
set -euo pipefail
export LC_ALL=C  # objdump speaks the locale's language otherwise
objdump=$1
dll=$2
headers=$("$objdump" -p "$dll")

grep -q 'file format pei-i386' <<<"$headers" || { echo "not a PE32 i386 image"; exit 1; }
grep -q 'Characteristics.*DLL' <<<"$headers" || grep -q '^\s*DLL$' <<<"$headers" || { echo "not a DLL"; exit 1; }

exports=$(awk '/\[Ordinal\/Name Pointer\] Table/ {on=1; next} on && /^[ \t]*\[/ {print $NF; next} on {exit}' <<<"$headers" | sort)
expected=$(printf '%s\n' nbEditAction nbExecAction nbInitPlugIn nbMessage nbRegisterInterfaceAccess \
  nbRegisterPlugIn nbRegisterScriptProcessor | sort)
if [ "$exports" != "$expected" ]; then
  echo "exports differ:"; diff <(echo "$expected") <(echo "$exports") || true; exit 1
fi

imports=$(awk '/DLL Name:/ {print tolower($3)}' <<<"$headers" | sort -u)
system_dlls='^(kernel32|user32|gdi32|advapi32|shell32|ole32|oleaut32|comdlg32|comctl32|winmm|msvcrt|shlwapi|version|uxtheme|api-ms-win-.*)\.dll$'
bad=$(grep -v -E "$system_dlls" <<<"$imports" || true)
if [ -n "$bad" ]; then echo "imports beyond Windows' own DLLs: $bad"; exit 1; fi
echo "exports: $(echo $exports)"
echo "imports: $(echo $imports)"

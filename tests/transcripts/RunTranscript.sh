#!/bin/sh
# Runs lumora-host once and checks what it did against what a transcript test
# expects:
#   RunTranscript.sh --expected FILE [--status N] [--stderr TEXT] [--ignore REGEX] [--copy FROM TO]...
#                    [--from-cp1251] -- COMMAND...
# Standard output must equal FILE byte for byte, the exit status must be N
# (default 0) and, with --stderr, standard error must contain TEXT. The Windows
# build prints its ANSI code page: --from-cp1251 converts its output to UTF-8
# first, so both builds share one expected file. With --ignore, transcript lines
# matching the extended regular expression are left out of the comparison (for
# values that change with timing, such as the playback position). Each --copy
# copies a file of the working folder before the command runs, so that a script
# that writes into a file starts from the same file every time.
set -u

expected=
status=0
stderr_text=
ignore=
from_cp1251=
while [ $# -gt 0 ]; do
  case $1 in
    --expected) expected=$2; shift 2 ;;
    --status) status=$2; shift 2 ;;
    --stderr) stderr_text=$2; shift 2 ;;
    --ignore) ignore=$2; shift 2 ;;
    --copy) cp -f -- "$2" "$3" || exit 2; shift 3 ;;
    --from-cp1251) from_cp1251=1; shift ;;
    --) shift; break ;;
    *) echo "RunTranscript.sh: unknown option $1" >&2; exit 2 ;;
  esac
done
if [ -z "$expected" ] || [ $# -eq 0 ]; then
  echo "usage: RunTranscript.sh --expected FILE [--status N] [--stderr TEXT] [--from-cp1251] -- COMMAND..." >&2
  exit 2
fi

work=$(mktemp -d) || exit 2
trap 'rm -rf "$work"' EXIT

"$@" >"$work/stdout" 2>"$work/stderr"
actual_status=$?

transcript=$work/stdout
if [ -n "$from_cp1251" ]; then
  if ! iconv -f CP1251 -t UTF-8 "$work/stdout" >"$work/stdout.utf8"; then
    echo "the transcript is not CP1251 text" >&2
    exit 1
  fi
  transcript=$work/stdout.utf8
fi

if [ -n "$ignore" ]; then
  grep -v -E -- "$ignore" "$transcript" >"$work/kept" || true
  transcript=$work/kept
fi

failed=0
if ! diff -u "$expected" "$transcript"; then
  echo "the transcript differs from $expected (above: - expected, + actual)"
  failed=1
fi
if [ "$actual_status" != "$status" ]; then
  echo "exit status $actual_status, expected $status"
  failed=1
fi
if [ -n "$stderr_text" ] && ! grep -qF -- "$stderr_text" "$work/stderr"; then
  echo "standard error does not contain: $stderr_text"
  failed=1
fi
if [ $failed -ne 0 ]; then
  echo "--- standard error of: $*"
  cat "$work/stderr"
fi
exit $failed

#!/bin/sh
# Runs lumora-automate beside a host command, in the same X display and Wine
# server, and fails when either fails:
#   WithAutomation.sh EMULATOR AUTOMATE_EXE SCRIPT -- HOST_COMMAND...
# The host's exit status and output are what the transcript runner checks; a
# failed automation turns a passing run into a failing one (status 3).
emulator=$1
automate=$2
script=$3
shift 4
"$emulator" "$automate" "$script" &
automation=$!
"$@"
status=$?
if ! wait "$automation"; then
  echo "the dialogs were not driven as the script's automate lines say" >&2
  [ "$status" -eq 0 ] && status=3
fi
exit "$status"

#!/bin/sh
# Turns the editor dialogs that lumora_editor_tests captured (screens/*.bmp) into
# PNG files beside them. ImageMagick's convert, called by its full path: the first
# convert on PATH may be another program. Fails when there is nothing to convert.
set -eu
folder=$1
found=0
for bitmap in "$folder"/*.bmp; do
  [ -f "$bitmap" ] || continue
  /usr/bin/convert "$bitmap" "${bitmap%.bmp}.png"
  rm -f "$bitmap"
  found=$((found + 1))
done
if [ "$found" -eq 0 ] && ! ls "$folder"/*.png >/dev/null 2>&1; then
  echo "no editor screenshots in $folder" >&2
  exit 1
fi
echo "$found screenshot(s) converted in $folder"

#!/usr/bin/env bash
# Every catalogue that ships covers every translatable text of the screens
# and the kit: lupdate over both, merged into a copy of each shipped .ts,
# leaves no unfinished entry. Prints what each one misses. First the check
# must catch a catalogue that misses a text, so a broken lupdate cannot
# pass it.
set -uo pipefail
lupdate=${1:?the lupdate program}
catalogues=${2:?the folder of the shipped .ts files}
shift 2
sources=("$@")
[ ${#sources[@]} -gt 0 ] || { echo "no source folders"; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# check TS SOURCE...: prints the texts TS lacks for SOURCE...; fails if any.
check() {
  local ts=$1 copy
  shift
  copy="$work/copies/$(basename "$ts")"
  mkdir -p "$work/copies"
  cp "$ts" "$copy"
  if ! "$lupdate" -silent -locations none -no-obsolete -extensions qml,js "$@" -ts "$copy" >"$work/log" 2>&1; then
    cat "$work/log"
    return 2
  fi
  # The source of each entry whose translation is unfinished or missing.
  awk '/<source>/ { sub(/.*<source>/, ""); sub(/<\/source>.*/, ""); source = $0 }
       /<translation type="unfinished"/ || /<translation\/>/ || /<translation><\/translation>/ {
         print "  missing: " source; missing = 1 }
       END { exit missing }' "$copy"
}

# The check itself: a catalogue without the text of a small screen fails.
mkdir -p "$work/probe"
printf 'import QtQuick 2.15\nText { text: qsTr("A text no catalogue has") }\n' >"$work/probe/Probe.qml"
printf '<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n<TS version="2.1" language="de_DE">\n</TS>\n' \
  >"$work/probe.ts"
if check "$work/probe.ts" "$work/probe" >/dev/null; then
  echo "a catalogue missing a text passed the check"
  exit 1
fi

status=0
shipped=0
for ts in "$catalogues"/*.ts; do
  [ -e "$ts" ] || continue
  shipped=$((shipped + 1))
  if out=$(check "$ts" "${sources[@]}"); then
    echo "$(basename "$ts"): complete"
  else
    echo "$(basename "$ts"): $(grep -c 'missing:' <<<"$out") texts not translated"
    echo "$out"
    status=1
  fi
done
[ "$shipped" -gt 0 ] || { echo "no catalogue ships"; exit 1; }
if [ "$status" -eq 0 ]; then
  echo "$shipped passed, 0 failed"
else
  echo "scripts/update-translations adds the new texts: English from the sources, the rest for a translator"
fi
exit "$status"

#!/usr/bin/env bash
# Every catalogue that ships covers every translatable text of the screens
# and the kit: lupdate over both, merged into a copy of each shipped .ts,
# leaves no unfinished entry, and every translation keeps its source's
# placeholders. Prints what each one misses. First the check must catch a
# catalogue that misses a text or drops a placeholder, so a broken lupdate
# cannot pass it.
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
  local ts=$1 copy status=0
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
       END { exit missing }' "$copy" || status=1
  # The source of each entry one of whose forms drops, adds or doubles a
  # placeholder (%1, %L1, %n): its words would come out wrong.
  awk 'BEGIN { RS = "</message>" }
       function marks(text, found, rest, key) {
         delete found
         rest = text
         while (match(rest, /%L?[0-9n]/)) {
           key = substr(rest, RSTART, RLENGTH); found[key]++
           rest = substr(rest, RSTART + RLENGTH)
         }
       }
       function same(a, b, key) {
         for (key in a) if (b[key] != a[key]) return 0
         for (key in b) if (a[key] != b[key]) return 0
         return 1
       }
       /<source>/ {
         source = $0; sub(/.*<source>/, "", source); sub(/<\/source>.*/, "", source)
         translation = $0
         if (!sub(/.*<translation[^>]*>/, "", translation)) next
         sub(/<\/translation>.*/, "", translation)
         if (translation ~ /^[ \t\n]*$/) next
         marks(source, wanted)
         count = split(translation, forms, /<\/numerusform>/)
         for (i = 1; i <= count; i++) {
           form = forms[i]
           if (translation ~ /<numerusform>/) {
             if (form !~ /<numerusform>/) continue
             sub(/.*<numerusform>/, "", form)
           }
           marks(form, given)
           if (!same(wanted, given)) { print "  placeholders differ: " source; wrong = 1; break }
         }
       }
       END { exit wrong }' "$copy" || status=1
  return "${status:-0}"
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
# And one whose translation drops the text's placeholder fails too.
printf 'import QtQuick 2.15\nText { text: qsTr("Sent to %%1") }\n' >"$work/probe/Probe.qml"
printf '<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n<TS version="2.1" language="de_DE">\n<context>\n    <name>Probe</name>\n    <message>\n        <source>Sent to %%1</source>\n        <translation>Gesendet</translation>\n    </message>\n</context>\n</TS>\n' \
  >"$work/probe.ts"
if check "$work/probe.ts" "$work/probe" >/dev/null; then
  echo "a catalogue that drops a placeholder passed the check"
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
    echo "$(basename "$ts"): $(grep -c 'missing:' <<<"$out") texts not translated," \
      "$(grep -c 'placeholders differ:' <<<"$out") with other placeholders than their source"
    echo "$out"
    status=1
  fi
done
[ "$shipped" -gt 0 ] || { echo "no catalogue ships"; exit 1; }
if [ "$status" -eq 0 ]; then
  echo "$shipped passed, 0 failed"
else
  echo "scripts/update-translations adds the new texts: English from the sources, the rest for a translator" \
    "(platform/i18n/README.md)"
fi
exit "$status"

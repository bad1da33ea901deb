#!/usr/bin/env bash
# The product's screen bundle holds no end-to-end driver and nothing that
# only a driver uses: no file under the drivers' prefix, none named like a
# driver, and no file that names the drivers or their switches. Prints the
# bundle's file list. First the check must catch a bundle that does hold a
# driver, so a broken lister cannot pass it. Then the product program must
# name neither the drivers' bundle switch nor their entry file, which only the
# end-to-end program (given to show the check catches them) loads.
set -uo pipefail
lister=${1:?the bundle_files program}
bundle=${2:?the product bundle (resources.rcc)}
drivers=${3:?the folder of the drivers}
rcc=${4:?the rcc program}
product=${5:?the product program (velkor-desktop)}
driven=${6:?the end-to-end program (velkor-desktop-e2e)}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# check BUNDLE: prints what in BUNDLE belongs to the drivers; fails if any.
check() {
  local files found=0 name word
  if ! files=$("$lister" "$1"); then
    echo "cannot list $1"
    return 2
  fi
  if ! grep -qx 'main.qml' <<<"$files"; then
    echo "$1 holds no main.qml: not the screens' bundle"
    return 2
  fi
  if grep '^e2e/' <<<"$files"; then found=1; fi
  local driver_names
  driver_names=$(cd "$drivers" && ls -- *.qml)
  if awk -F/ 'NR == FNR { names[$0] = 1; next } ($NF in names)' <(printf '%s\n' "$driver_names") \
    <(printf '%s\n' "$files") | grep .; then found=1; fi
  for word in e2e Driver driver TEST_ENVIRONMENT; do
    if "$lister" "$1" --containing "$word" | sed "s/$/: names $word/" | grep .; then found=1; fi
  done
  return $found
}

# A bundle with a screen and one driver, as a slip in the build would make.
mkdir -p "$work/tree"
printf 'import QtQuick 2.15\nItem {}\n' >"$work/tree/main.qml"
cp "$drivers/TestDriver.qml" "$work/tree/TestDriver.qml"
printf '<!DOCTYPE RCC><RCC version="1.0">\n<qresource prefix="/">\n<file>main.qml</file>\n<file>TestDriver.qml</file>\n</qresource>\n</RCC>\n' \
  >"$work/tree/bad.qrc"
"$rcc" --binary -o "$work/bad.rcc" "$work/tree/bad.qrc" || exit 1
if check "$work/bad.rcc" >/dev/null; then
  echo "FAIL: a bundle holding TestDriver.qml passed the check" >&2
  exit 1
fi

echo "-- the product bundle's files ($bundle):"
"$lister" "$bundle" || exit 1
if ! found=$(check "$bundle"); then
  echo "FAIL: the product bundle holds test code:" >&2
  printf '%s\n' "$found" >&2
  exit 1
fi
echo "-- no driver and no test hook in the product bundle"

# seam PROGRAM: prints the drivers' names PROGRAM holds; fails if any.
seam() {
  local word found=0
  for word in VELKOR_E2E_BUNDLE e2e/TestDriver.qml; do
    if grep -qaF -- "$word" "$1"; then echo "$1 names $word"; found=1; fi
  done
  return $found
}
if seam "$driven" >/dev/null; then
  echo "FAIL: the end-to-end program passed the check: it cannot catch a seam" >&2
  exit 1
fi
if ! found=$(seam "$product"); then
  echo "FAIL: the product program loads a bundle named by the environment:" >&2
  printf '%s\n' "$found" >&2
  exit 1
fi
echo "-- the product program loads no driver"

#!/usr/bin/env bash
# The font-size check over small trees of its own: a number as a size fails
# wherever it stands, a token (scaled or offset too) passes, and so does a
# Qt control only with a size of its own.
set -uo pipefail
check=${1:?the check-font-sizes script}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# expect STATUS LINE...: a screen of the given lines passes (0) or fails (1),
# and a failure names the screen's line.
expect() {
  local status=$1 output got
  shift
  rm -rf "${work:?}/tree"
  mkdir -p "$work/tree/platform/qml/wallet"
  printf '%s\n' 'import QtQuick 2.15' 'Item {' "$@" '}' >"$work/tree/platform/qml/wallet/Page.qml"
  output=$("$check" "$work/tree" 2>&1)
  got=$?
  if [ "$got" -ne "$status" ] || { [ "$status" -ne 0 ] && ! grep -qF "wallet/Page.qml:" <<<"$output"; }; then
    echo "FAIL: [$*] expected status $status, got $got: $output" >&2
    failures=$((failures + 1))
  fi
}

expect 1 '    Text { font.pixelSize: 17 }'
expect 1 '    font.pointSize: 9.5'
expect 1 '    Text { font.pixelSize: big ? 20 : Theme.primaryTextFontSize }'
expect 1 '    Text { font: Qt.font({ pixelSize: 12 }) }'
expect 1 '    function grow() { label.font.pixelSize = 14 }'
expect 1 '    Text { color: "red"; font.pixelSize: 11 // small print' '    }'
expect 0 '    Text { font.pixelSize: Theme.primaryTextFontSize }'
expect 0 '    Text { font.pixelSize: Theme.displayFontSize * 1.5; color: Theme.palette.directColor1 }'
expect 0 '    Text { font.pixelSize: Theme.primaryTextFontSize + 2 }'
expect 0 '    Text { font.pixelSize: big ? Theme.titleFontSize : Theme.primaryTextFontSize }'
expect 0 '    property bool small: label.font.pixelSize === 12'
expect 0 '    Text { font.pixelSize: errorBanner.textPixels }'
# Qt's own controls without a size keep Qt's fixed one.
expect 1 '    TextField { placeholderText: "Card name" }'
expect 1 '    TextArea {' '        wrapMode: TextEdit.Wrap' '    }'
expect 1 '    TextArea {' '        Text { font.pixelSize: Theme.primaryTextFontSize }' '    }'
expect 1 '    Column { Label { text: "Key" } }'
expect 0 '    TextArea {' '        font.pixelSize: Theme.primaryTextFontSize' '        Text { font.pixelSize: Theme.tertiaryTextFontSize }' '    }'
expect 0 '    TextEdit { font: field.font; text: "{" }'
expect 0 '    VelkorInput { placeholderText: "Card name" }'
expect 0 '    Label { text: "Key" }' '    component Label: Text { font.pixelSize: Theme.tertiaryTextFontSize }'

if [ "$failures" -ne 0 ]; then exit 1; fi
echo "check-font-sizes: every case as expected"

#!/usr/bin/env bash
# The screens check over small trees of its own: a screen of 400 lines
# passes and one of 401 fails, and a section, chat or content type compared,
# switched over or filtered with a number fails wherever it stands, while
# one named from its table passes; in the kit's QML a content type too.
set -uo pipefail
check=${1:?the check-screens script}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# run STATUS NAME [FILE]: the tree as it stands passes (0) or fails (1), and
# a failure names the file (the screen by default).
run() {
  local status=$1 name=$2 file=${3:-shell/Page.qml} output got
  output=$("$check" "$work/tree" 2>&1)
  got=$?
  if [ "$got" -ne "$status" ] || { [ "$status" -ne 0 ] && ! grep -qF "$file" <<<"$output"; }; then
    echo "FAIL: [$name] expected status $status, got $got: $output" >&2
    failures=$((failures + 1))
  fi
}

# expect STATUS LINE...: a screen of the given lines.
expect() {
  local status=$1
  shift
  rm -rf "${work:?}/tree"
  mkdir -p "$work/tree/platform/qml/shell"
  printf '%s\n' 'import QtQuick 2.15' 'import "SectionTypes.js" as SectionTypes' 'Item {' "$@" '}' \
    >"$work/tree/platform/qml/shell/Page.qml"
  run "$status" "$*"
}

# kit STATUS LINE...: a kit component of the given lines beside a screen
# that passes.
kit() {
  local status=$1
  shift
  rm -rf "${work:?}/tree"
  mkdir -p "$work/tree/platform/qml/shell" "$work/tree/plugin/velkorq/VelkorQ/Components"
  printf '%s\n' 'Item {' '}' >"$work/tree/platform/qml/shell/Page.qml"
  printf '%s\n' 'import QtQuick 2.15' 'Item {' "$@" '}' \
    >"$work/tree/plugin/velkorq/VelkorQ/Components/Row.qml"
  run "$status" "kit: $*" "Components/Row.qml"
}

# sized STATUS LINES: a screen of that many lines.
sized() {
  rm -rf "${work:?}/tree"
  mkdir -p "$work/tree/platform/qml/shell"
  { echo 'Item {'; for ((i = 2; i < $2; ++i)); do echo '    // a line'; done; echo '}'; } \
    >"$work/tree/platform/qml/shell/Page.qml"
  run "$1" "$2 lines"
}

sized 0 400
sized 1 401

expect 1 '    visible: shell.activeSectionType === 2'
expect 1 '    visible: model.sectionType !== 1 && shown'
expect 1 '    visible: 6 === chatType'
expect 1 '    readonly property bool other: sectionType >= 2'
expect 1 '    function icon(t) {' '        switch (model.sectionType) {' '        case 0: return "chat"' \
  '        default: return ""' '        }' '    }'
expect 1 '    filters: ValueFilter { roleName: "sectionType"; value: 1 }'
expect 1 '    RangeFilter {' '        roleName: "sectionType"' '        minimumValue: 2' '    }'
expect 1 '    ValueFilter { roleName: "chatType"; value: -1 }'
expect 0 '    visible: shell.activeSectionType === SectionTypes.Wallet'
expect 0 '    visible: model.sectionType !== SectionTypes.Community && shown'
expect 0 '    readonly property bool other: sectionType >= SectionTypes.Wallet'
expect 0 '    function icon(t) {' '        switch (model.sectionType) {' '        case SectionTypes.Chat: return "chat"' \
  '        default: return 0' '        }' '    }'
expect 0 '    filters: ValueFilter { roleName: "sectionType"; value: SectionTypes.Community }'
expect 0 '    ValueFilter { roleName: "enabled"; value: 1 }'
expect 1 '    visible: model.contentType === 1 && count === 2'
expect 1 '    visible: row.lastMessageContentType !== 7'
expect 1 '    function words(t) {' '        switch (model.contentType) {' '        case 2: return "Sticker"' \
  '        default: return ""' '        }' '    }'
expect 1 '    filters: ValueFilter { roleName: "contentType"; value: 14 }'
expect 0 '    visible: model.contentType === ContentTypes.app.Message && count === 2'
kit 1 '    visible: root.lastMessageContentType !== 6'
kit 1 '    readonly property bool sticker: d.contentType === 4'
kit 1 '    function words() {' '        switch (root.lastMessageContentType) {' '        case 2: return "Sticker"' \
  '        default: return ""' '        }' '    }'
kit 0 '    visible: root.lastMessageContentType !== VelkorMessage.ContentType.Image'
# The kit names no section or chat types: those are the screens'"'"'.
kit 0 '    readonly property bool one: chatType === 1'
expect 0 '    visible: shown // sectionType === 2 once'
expect 0 '    /* chatType === 3 */'
expect 0 '    Text { text: "sectionType === 2" }'
expect 0 '    property int chatTypeCount: chatTypes(2) === 1'

if [ "$failures" -ne 0 ]; then exit 1; fi
echo "check-screens: every case as expected"

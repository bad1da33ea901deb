#!/usr/bin/env bash
# The view-slot check over a small tree of its own: a slot counts as called
# only on its own view's name in its view's folders, a new slot no screen
# calls fails until it has a reason, and a reason for a slot a screen calls
# fails too, as does "*" outside a global view.
set -uo pipefail
check=${1:?the list-view-slots script}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

mkdir -p "$work/qml/chat" "$work/qml/wallet"
cat >"$work/tables.json" <<'JSON'
{"main/chat": {"properties": ["title"], "slots": ["pin", "send", "getTitle"]},
 "main/wallet": {"properties": [], "slots": ["send", "refresh"]},
 "global/utils": {"properties": [], "slots": ["copy", "paste"]}}
JSON
printf 'main/chat\tchat\tqml/chat/\nmain/wallet\twallet\tqml/wallet/\nglobal/utils\tutils\tqml/\n' \
  >"$work/receivers.tsv"
# The chat screen calls pin and send on the chat view, and refresh on an
# object of its own that happens to share the wallet's slot name; the wallet
# screen calls the chat's name, which is not how it reaches the chat view.
printf 'Item {\n  function a() { chat.pin(1); chat.send("x"); model.refresh(); utils.copy("t") }\n}\n' \
  >"$work/qml/chat/Chat.qml"
printf 'Item {\n  function b() { root.pane.wallet.send(2); chat.pin(3) }\n}\n' >"$work/qml/wallet/Pane.qml"
: >"$work/called.tsv"

# run REASONS CALLED: the listing, or the check with CALLED.
run() {
  printf '%b' "$1" >"$work/reasons.tsv"
  "$check" --screens "$work/qml" --receivers "$work/receivers.tsv" --reasons "$work/reasons.tsv" \
    --root "$work" ${2:+--check "$2"} "$work/tables.json" 2>&1
}
# expect NAME STATUS TEXT OUTPUT-STATUS OUTPUT
expect() {
  if [ "$4" -ne "$2" ] || ! grep -qF -- "$3" <<<"$5"; then
    echo "FAIL $1: expected status $2 and \"$3\", got $4: $5" >&2
    failures=$((failures + 1))
  fi
}

out=$(run '')
expect "called on its own view" 0 $'main/chat\tpin\tcalled' 0 "$out"
expect "called by another view's name" 0 $'main/wallet\tsend\tcalled' 0 "$out"
expect "a slot of the same name on another object" 0 $'main/wallet\trefresh\tnot called' 0 "$out"
expect "read as a property" 0 $'main/chat\tgetTitle\tproperty' 0 "$out"

ok=$'main/wallet\trefresh\tno screen refreshes by hand\nglobal/utils\t*\thelpers the screens do in QML\n'
out=$(run "$ok" "$work/called.tsv"); status=$?
expect "every uncalled slot with a reason" 0 "" "$status" "$out"

out=$(run 'global/utils\t*\thelpers\n' "$work/called.tsv"); status=$?
expect "a new uncalled slot" 1 "called by no screen, and no line says why: main/wallet refresh" "$status" "$out"

out=$(run "$ok"'main/chat\tpin\tno screen pins\n' "$work/called.tsv"); status=$?
expect "a reason for a called slot" 1 "a reason for a slot that is called, read as a property or gone: main/chat pin" "$status" "$out"

out=$(run "$ok"'main/wallet\t*\tlater\n' "$work/called.tsv"); status=$?
expect "a star outside the globals" 1 "\"*\" stands only for a global view's slots: main/wallet" "$status" "$out"

printf 'main/chat\tsend\nmain/wallet\trefresh\n' >"$work/called.tsv"
out=$(run "$ok" "$work/called.tsv"); status=$?
expect "a listed slot no longer called" 1 "no screen calls it any more: main/wallet refresh" "$status" "$out"

[ "$failures" -eq 0 ] && echo "list-view-slots check: all cases hold"
exit $((failures > 0))

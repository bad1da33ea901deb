#!/usr/bin/env bash
# The shipped-build check over small programs of its own: one that starts
# and quits cleanly passes; one that prints a QML warning or an error line,
# ends by itself, never reaches its event loop or ends non-zero at the
# termination signal fails.
set -uo pipefail
check=${1:?the check-shipped-build script}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# expect STATUS BODY: a program whose body (bash, after its start line) is
# BODY passes (0) or fails (1).
expect() {
  local status=$1 body=$2 got
  rm -rf "${work:?}/build"
  mkdir -p "$work/build/bin"
  cat >"$work/build/bin/velkor-desktop" <<PROGRAM
#!/usr/bin/env bash
trap 'echo "INF shutting down..."; exit \${exit_code:-0}' TERM
$body
PROGRAM
  chmod +x "$work/build/bin/velkor-desktop"
  "$check" "$work/build" >/dev/null 2>&1
  got=$?
  if [ "$got" -ne "$status" ]; then
    echo "FAIL: [$body] expected status $status, got $got" >&2
    failures=$((failures + 1))
  fi
}

started='echo "INF starting application..."; while :; do sleep 0.1; done'
expect 0 "$started"
expect 1 "echo 'Warning: qrc:/main.qml:12: ReferenceError: x is not defined'; $started"
expect 1 "echo 'ERR 2026 something failed'; $started"
expect 1 "exit_code=3; $started"
expect 1 'echo "INF starting application..."; exit 0'
expect 1 'exit 1'
# A program with no termination handler at all ends by the signal.
expect 1 'trap - TERM; echo "INF starting application..."; while :; do sleep 0.1; done'

[ "$failures" -eq 0 ] && echo "check-shipped-build self-test passed"
exit "$failures"

#!/usr/bin/env bash
# The screens' runner over fakes that differ from their view: the run fails
# and names each differing member, and the fake that matches passes.
set -uo pipefail
runner=${1:?the screens_qml_tests runner}
fakes=${2:?the qml file of differing fakes}
output=$("$runner" -silent -input "$fakes" 2>&1)
status=$?
failures=0
if [ "$status" -eq 0 ]; then
  echo "FAIL: the run passed with fakes that differ from their view" >&2
  failures=$((failures + 1))
fi
for line in 'function "checkForUpdate" is not a slot of main/profile_section/about' \
            'property "isFetching" is not on main/profile_section/about' \
            'signal "versionFetched" is not on main/profile_section/about' \
            'no view "main/profile_section/abouts" to stand for'; do
  if ! grep -qF "FAIL!  : fake view fakes_that_differ.qml: $line" <<<"$output"; then
    echo "FAIL: not reported: $line" >&2
    failures=$((failures + 1))
  fi
done
reported=$(grep -c '^FAIL!  : fake view' <<<"$output")
if [ "$reported" -ne 4 ]; then
  echo "FAIL: expected 4 differing fakes, got $reported" >&2
  failures=$((failures + 1))
fi
if grep -q 'FAIL!  : .*test_theMatchingFakeStandsForTheView' <<<"$output"; then
  echo "FAIL: the matching fake's test failed" >&2
  failures=$((failures + 1))
fi
if [ "$failures" -ne 0 ]; then
  echo "$output" >&2
  exit 1
fi
echo "1 passed, 0 failed"

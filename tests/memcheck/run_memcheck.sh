#!/bin/sh
# run_memcheck.sh BUILD_DIR: plays full_game.replay under valgrind's memcheck
# from a fresh copy of BUILD_DIR/DATA. Fails on any memory error and on any
# definite or indirect leak at exit; exits 77 (skipped) without valgrind.
set -eu

if [ $# -ne 1 ]; then
  echo "usage: $0 BUILD_DIR" >&2
  exit 2
fi
build=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
replay="$build/glimdra-replay"

if ! command -v valgrind >/dev/null 2>&1; then
  echo "valgrind is not installed: skipped"
  exit 77
fi
if [ ! -x "$replay" ] || [ ! -d "$build/DATA" ]; then
  echo "no glimdra-replay or DATA/ in $build" >&2
  exit 2
fi

# A sanitizer build brings its own memory checking and cannot run under
# valgrind.
if grep -q __asan_init "$replay"; then
  echo "glimdra-replay is built with AddressSanitizer: skipped"
  exit 77
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/glimdra-memcheck-XXXXXX")
trap 'rm -rf "$work"' EXIT
cp -R "$build/DATA" "$work/DATA"
rm -f "$work/DATA/one.cfg"

cd "$work"
status=0
valgrind --tool=memcheck --leak-check=full --errors-for-leak-kinds=definite,indirect \
  --error-exitcode=1 --log-file="$work/valgrind.log" \
  "$replay" "$here/full_game.replay" >"$work/trace.jsonl" || status=$?

# The summary lines, whatever the outcome.
grep -E 'ERROR SUMMARY|definitely lost|indirectly lost|possibly lost|still reachable|All heap blocks' \
  "$work/valgrind.log" | sed 's/^==[0-9]*== *//'

if [ "$status" -ne 0 ]; then
  echo "memcheck failed (exit $status):" >&2
  cat "$work/valgrind.log" >&2
  exit 1
fi
# The script must have played to its end: the last state shows the menu
# again after the table, and the run ended with quit.
if ! grep -q '"GameState":3' "$work/trace.jsonl" ||
  ! grep '"GameState"' "$work/trace.jsonl" | tail -n 1 | grep -q '"GameState":2'; then
  echo "the replay did not reach the table and the menu:" >&2
  tail -n 5 "$work/trace.jsonl" >&2
  exit 1
fi
echo "memcheck: no error, no leak"

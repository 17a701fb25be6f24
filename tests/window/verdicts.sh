# Sourced by the window tests: one line a check ("ok", "FAIL" on standard
# error, "skip"), counted, and a summary at the end. A script that has a
# log of the program sets program_log, and finish shows it when anything
# failed: a failure in a window is hard to see again. The summary is
# headed by $test_name (test_setup.sh), else by the script's name.
: "${test_name:=$(basename "$0" .sh)}"
passed=0
failed=0
skipped=0
program_log=""
pass() {
  echo "ok    $1"
  passed=$((passed + 1))
}
fail() {
  echo "FAIL  $1" >&2
  failed=$((failed + 1))
}
skip() {
  echo "skip  $1"
  skipped=$((skipped + 1))
}
# check NAME COMMAND...: passes NAME when COMMAND succeeds.
check() {
  local name="$1"
  shift
  if "$@"; then pass "$name"; else fail "$name"; fi
}
# Ends the script: the summary, and status 0 only when nothing failed.
finish() {
  if ((failed > 0)) && [[ -n "$program_log" && -f "$program_log" ]]; then
    echo "--- program output ---" >&2
    cat "$program_log" >&2
  fi
  echo "$test_name: $passed passed, $failed failed, $skipped skipped"
  ((failed == 0))
  exit
}

#!/usr/bin/env bash
# The steps of check.sh: each one timed, run in turn with its output shown as
# it comes, or side by side with its output in a log of its own (shown whole
# when the step fails, summed up when it passes), and one table of every
# step's time printed when the run ends, whether it passed, failed or was
# stopped. Sourced by check.sh.
set -euo pipefail

step_names=()             # every step begun, in order
declare -A step_result=()    # name: passed, FAILED (exit N), running, stopped
declare -A step_begin=()     # name: microseconds since the run began
declare -A step_end=()
declare -A step_log=()       # name: the log of a step run side by side
declare -A running_steps=()  # pid: name, the steps side by side not yet waited for
steps_origin=${EPOCHREALTIME//[.,]/}
parallel_failed=0
failed_steps=()

step_clock() {
  local now=${EPOCHREALTIME//[.,]/}
  echo $((now - steps_origin))
}

# m:ss.t of a span in microseconds.
step_span() {
  local tenths=$(($1 / 100000))
  printf '%d:%02d.%d' $((tenths / 600)) $((tenths / 10 % 60)) $((tenths % 10))
}

step_opened() {
  step_names+=("$1")
  step_result[$1]=running
  step_begin[$1]=$(step_clock)
}

step_closed() {
  local name=$1 status=$2
  step_end[$name]=$(step_clock)
  if [ "$status" -eq 0 ]; then
    step_result[$name]=passed
  else
    step_result[$name]="FAILED (exit $status)"
    failed_steps+=("$name")
  fi
}

step_took() {
  step_span $((${step_end[$1]} - ${step_begin[$1]}))
}

# run_step NAME COMMAND...: runs the command now, its output shown as it
# comes, under errexit of its own; a failure ends the run.
run_step() {
  local name=$1 status
  shift
  step_opened "$name"
  printf '\n=== %s\n' "$name"
  set +e
  (
    set -euo pipefail
    "$@"
  )
  status=$?
  set -e
  step_closed "$name" "$status"
  printf '=== %s: %s in %s\n' "$name" "${step_result[$name]}" "$(step_took "$name")"
  [ "$status" -eq 0 ] || exit 1
}

# start_step NAME LOG COMMAND...: starts the command beside the others, its
# output into LOG, once fewer than $parallel_steps are running.
start_step() {
  local name=$1 log=$2
  shift 2
  while [ "${#running_steps[@]}" -ge "${parallel_steps:-1}" ]; do
    finish_a_step
  done
  mkdir -p "$(dirname "$log")"
  step_opened "$name"
  step_log[$name]=$log
  (
    set -euo pipefail
    "$@"
  ) >"$log" 2>&1 </dev/null &
  running_steps[$!]=$name
  printf '\n=== %s: started beside the others, its output in %s\n' "$name" "$log"
}

# Waits for the next step started by start_step to end and reports it.
finish_a_step() {
  local pid status=0 name
  wait -n -p pid "${!running_steps[@]}" || status=$?
  name=${running_steps[$pid]}
  unset "running_steps[$pid]"
  step_closed "$name" "$status"
  if [ "$status" -eq 0 ]; then
    printf '\n=== %s: passed in %s; from its log (%s):\n' "$name" "$(step_took "$name")" "${step_log[$name]}"
    step_summary "${step_log[$name]}"
  else
    parallel_failed=1
    printf '\n=== %s: %s after %s; its whole log (%s):\n' "$name" "${step_result[$name]}" \
      "$(step_took "$name")" "${step_log[$name]}"
    cat "${step_log[$name]}"
    printf '=== end of the log of %s\n' "$name"
  fi
}

# What a passing step's log says that matters: its own steps' times, the
# libraries it took from the cache, the tests retried, ctest's closing line
# and the packed zip; the last lines when none of these is there.
step_summary() {
  local pattern='^=== .*( took [0-9]+ s|: retried: .*)$|tests passed, [0-9]+ tests? failed out of|^Total Test time|^packed |libraries: (cached|built)'
  if grep -qE "$pattern" "$1"; then
    grep -E "$pattern" "$1" | sed 's/^/  /'
  else
    tail -n 3 "$1" | sed 's/^/  /'
  fi
}

# Waits for every step started by start_step; a failure of any ends the run.
wait_for_steps() {
  while [ "${#running_steps[@]}" -gt 0 ]; do
    finish_a_step
  done
  [ "$parallel_failed" -eq 0 ] || exit 1
}

# Ends the steps still running (a stopped run) and their children, by id.
stop_running_steps() {
  local pid
  for pid in "${!running_steps[@]}"; do
    stop_process_tree "$pid"
    step_end[${running_steps[$pid]}]=$(step_clock)
    step_result[${running_steps[$pid]}]=stopped
  done
  running_steps=()
}

stop_process_tree() {
  local child
  for child in $(ps -o pid= --ppid "$1" 2>/dev/null); do
    stop_process_tree "$child"
  done
  kill -TERM "$1" 2>/dev/null || true
}

# The table: every step begun, when it began and how long it took, with
# the timed steps a side-by-side step's log reports beneath it.
print_step_table() {
  local name log total width=44 row
  total=$(step_clock)
  for name in "${step_names[@]}"; do
    [ "${#name}" -le "$width" ] || width=${#name}
  done
  row="%-${width}s %-17s %8s %9s\n"
  printf '\n=== step times (%s)\n' "${steps_setting:-}"
  # shellcheck disable=SC2059 # the row's format is made above
  printf "$row" step result began took
  for name in "${step_names[@]}"; do
    [ -n "${step_end[$name]:-}" ] || step_end[$name]=$total
    # shellcheck disable=SC2059
    printf "$row" "$name" "${step_result[$name]}" "$(step_span "${step_begin[$name]}")" \
      "$(step_took "$name")"
    log=${step_log[$name]:-}
    [ -n "$log" ] && [ -f "$log" ] || continue
    # windows.sh's and web.sh's own steps ("=== windows: cross build", then
    # "=== windows: cross build took 42 s") and the tests they retried.
    awk '
      /^=== .*: retried: / {
        line = substr($0, 5); result = line ~ /then passed/ ? "passed 2nd time" : "failed twice"
        sub(/: retried: /, ": retried ", line); sub(/ \(.*\)$/, "", line)
        order[++count] = line; retried[count] = result; next
      }
      /^=== .* took [0-9]+ s$/ {
        name = substr($0, 5); sub(/ took [0-9]+ s$/, "", name)
        seconds[name] = $(NF - 1); next
      }
      /^=== [^ ]+: / { order[++count] = substr($0, 5) }
      END {
        for (i = 1; i <= count; i++) {
          name = order[i]
          if (i in retried) print "  " name "|" retried[i] "|"
          else if (name in seconds) print "  " name "||" seconds[name]
          else print "  " name "|did not end|"
        }
      }' "$log" |
      while IFS='|' read -r inner result seconds; do
        # shellcheck disable=SC2059
        printf "$row" "$inner" "$result" "" "$([ -z "$seconds" ] || step_span $((seconds * 1000000)))"
      done
  done
  # shellcheck disable=SC2059
  printf "$row" "the whole run" "" "" "$(step_span "$total")"
  if [ "${#failed_steps[@]}" -gt 0 ]; then
    printf '=== FAILED: %s\n' "$(printf '%s; ' "${failed_steps[@]}" | sed 's/; $//')"
  fi
}

# Sourced by the scripts that drive the real program: waits for what a step
# needs instead of sleeping fixed times. Every wait polls its condition until
# it holds and gives up after $poll_limit seconds (30 unless
# GLIMDRA_POLL_LIMIT says otherwise), so a busy machine makes a run slower,
# never wrong.
poll_limit="${GLIMDRA_POLL_LIMIT:-30}"

# wait_until COMMAND...: true as soon as COMMAND succeeds, false once the
# limit has passed without it.
wait_until() {
  local deadline=$((SECONDS + poll_limit))
  until "$@"; do
    ((SECONDS < deadline)) || return 1
    sleep 0.1
  done
}

# The game writes one line per tick to $tick_log when started with
# GLIMDRA_TICK_LOG="$tick_log" (when each tick returns); these count them.
ticks_run() { if [[ -f "$tick_log" ]]; then wc -l <"$tick_log"; else echo 0; fi; }
ticks_reached() { (($(ticks_run) >= $1)); }
# wait_ticks N: until the game has run N more ticks. Input sent before the
# call has been handled once two ticks have passed: the program reads every
# waiting event between two ticks.
wait_ticks() { wait_until ticks_reached $(($(ticks_run) + $1)); }

# window_of PID: true once the program's window is visible, with its id in
# $window.
window_of() {
  window="$(xdotool search --onlyvisible --pid "$1" 2>/dev/null | head -n 1)"
  [[ -n "$window" ]]
}

# start_program LOG COMMAND...: COMMAND (env VAR=VALUE... PROGRAM ARG... for
# a changed environment) in the background with its output in LOG, as $pid.
start_program() {
  "${@:2}" >"$1" 2>&1 &
  pid=$!
}
# window_shown: true once the program in $pid shows its window ($window,
# empty when it never does).
window_shown() {
  window=""
  wait_until window_of "$pid"
}
# ended: true once the program in $pid has gone.
ended() { ! kill -0 "$pid" 2>/dev/null; }

#!/usr/bin/env bash
# Measures the real program in its window under Xvfb: the frame clock's
# period and the processor time it takes while it only waits.
#
#   bench/measure_window.sh BUILD_DIR [TICK_LOG_COPY]
#
# With TICK_LOG_COPY the whole tick log is kept there for a closer look.
#
# The program runs from a fresh copy of BUILD_DIR/DATA with SDL's dummy audio
# driver and writes every tick to a log (GLIMDRA_TICK_LOG).
# It opens the menu, waits there for 500 ticks, starts a game with Return on
# "Start", lets the hero stand in play for 300 ticks (level 1 gives 30 s),
# pauses with 'P' and waits paused for another 500 ticks. Processor use is utime + stime of
# /proc/PID/stat over 10 s on the title, in the menu and while paused.
#
# The tick period is the time from one tick's start to the next; the tick's
# own work is its time without its last picture's way to the display. The last
# lines, "period NAME: median M p99 P max X" in milliseconds and "cpu NAME:
# PERCENT", are for scripts (bench/performance_figures.sh).
set -euo pipefail

build="${1:-${GLIMDRA_BUILD_DIR:-}}"
if [[ -z "$build" || ! -x "$build/glimdra" ]]; then
  echo "measure_window: no program at '$build/glimdra'" >&2
  exit 1
fi
build="$(cd "$build" && pwd)"
for tool in xvfb-run xdotool; do
  command -v "$tool" >/dev/null || { echo "measure_window: $tool is missing" >&2; exit 77; }
done
# A screen of 1024 x 768 keeps the window at scale 1.
if [[ -z "${GLIMDRA_MEASURE_IN_XVFB:-}" ]]; then
  keep="${2:-}"
  [[ -z "$keep" ]] || keep="$(cd "$(dirname "$keep")" && pwd)/$(basename "$keep")"
  exec env GLIMDRA_MEASURE_IN_XVFB=1 xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$build" "$keep"
fi

source "$(dirname "$0")/../tests/window/scratch_and_cleanup.sh"
source "$(dirname "$0")/../tests/window/polling.sh"

cp -r "$build/DATA" "$work/DATA"
ticks="$work/ticks.log"
tick_log="$ticks"  # for the waits of tests/window/polling.sh
cd "$work"
SDL_AUDIODRIVER=dummy GLIMDRA_TICK_LOG="$ticks" "$build/glimdra" >"$work/out.log" 2>&1 &
pid=$!
window=""
wait_until window_of "$pid" || true
if [[ -z "$window" ]]; then
  echo "measure_window: the game's window did not appear" >&2
  cat "$work/out.log" >&2
  exit 1
fi

hz="$(getconf CLK_TCK)"
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }
tick_count() { if [[ -f "$ticks" ]]; then wc -l <"$ticks"; else echo 0; fi; }
wait_for_ticks() {  # until the log holds $1 lines
  local deadline=$((SECONDS + 120))
  while (($(tick_count) < $1)); do
    ((SECONDS < deadline)) || { echo "measure_window: the clock stopped" >&2; exit 1; }
    sleep 0.2
  done
}
# Percent of one processor used over the next 10 s.
cpu_percent() {
  local before after
  before="$(cpu_ticks)"
  sleep 10
  after="$(cpu_ticks)"
  awk -v d="$((after - before))" -v hz="$hz" 'BEGIN { printf "%.1f", 100 * d / hz / 10 }'
}
# The periods, in us, of the ticks that start at log lines $1 to $2.
periods() { sed -n "$1,$2p" "$ticks" | awk 'NR > 1 { print $1 - previous } { previous = $1 }'; }
# Count, median, 99th percentile (nearest rank) and maximum of the periods
# on standard input, in ms.
figures() {
  sort -n | awk '{ v[NR] = $1 } END {
    if (NR == 0) exit
    median = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
    rank = int(0.99 * NR); if (rank < 0.99 * NR) rank++
    printf "%d %.3f %.3f %.3f\n", NR, median / 1000, v[rank] / 1000, v[NR] / 1000
  }'
}
report() {  # report NAME FIRST LAST
  local n median p99 max work showing
  read -r n median p99 max < <(periods "$2" "$3" | figures)
  # The tick's own work and its last picture's way to the display, where the
  # log has them (medians).
  work="$(sed -n "$2,$3p" "$ticks" | awk 'NF >= 3 { print $2 - $1 - $3 }' | figures | cut -d' ' -f2)"
  showing="$(sed -n "$2,$3p" "$ticks" | awk 'NF >= 3 { print $3 }' | figures | cut -d' ' -f2)"
  printf '  tick period, %-7s %4d periods: median %s ms, p99 %s ms, max %s ms' "$1:" "$n" "$median" "$p99" "$max"
  [[ -n "$work" ]] && printf '; median own work %s ms, showing %s ms' "$work" "$showing"
  printf '\n'
  summary+="period $1: median $median p99 $p99 max $max"$'\n'
}
summary=""

# The pointer away from the window, so that no hover moves the menu.
xdotool mousemove 0 0
xdotool windowfocus --sync "$window" 2>/dev/null || true
wait_ticks 2
titleCpu="$(cpu_percent)"
xdotool key space  # the first key leaves the title for the menu
wait_ticks 5
menuFirst=$(($(tick_count) + 1))
# The machine's own wake-up lateness, measured at the same time: a bare
# 50 ms sleep loop through the menu, play and pause (about 67 s).
reference="$work/reference.txt"
referencePid=""
if [[ -x "$build/glimdra-sleep-reference" ]]; then
  "$build/glimdra-sleep-reference" 1340 >"$reference" &
  referencePid=$!
fi
menuCpu="$(cpu_percent)"
wait_for_ticks $((menuFirst + 500))
menuLast=$((menuFirst + 500))

# "Start": a dissolve into the empty playfield, the slide of level 1, then
# play; a few ticks later both transitions are over.
xdotool key Return
wait_ticks 5
playFirst=$(($(tick_count) + 1))
wait_for_ticks $((playFirst + 300))
playLast=$((playFirst + 300))
xdotool key p
wait_ticks 5
pausedFirst=$(($(tick_count) + 1))
pausedCpu="$(cpu_percent)"
wait_for_ticks $((pausedFirst + 500))
pausedLast=$((pausedFirst + 500))

kill "$pid"
wait "$pid" 2>/dev/null || true
pid=""
[[ -z "${2:-}" ]] || cp "$ticks" "$2"

echo "Window measurements (Xvfb 1024x768x24, scale 1, SDL_AUDIODRIVER=dummy, sound off)"
report menu "$menuFirst" "$menuLast"
report play "$playFirst" "$playLast"
report paused "$pausedFirst" "$pausedLast"
if [[ -n "$referencePid" ]] && wait "$referencePid"; then
  read -r _ _ _ median _ p99 _ max <"$reference"
  printf '  a bare 50 ms sleep, same time: 1340 periods: median %s ms, p99 %s ms, max %s ms\n' "$median" "$p99" "$max"
  summary+="$(cat "$reference")"$'\n'
fi
echo "  processor use, title before the first key (10 s): ${titleCpu}% of one core"
echo "  processor use, idle in the menu (10 s):            ${menuCpu}% of one core"
echo "  processor use, paused in play (10 s):             ${pausedCpu}% of one core"
printf %s "$summary"
printf 'cpu title: %s\ncpu menu: %s\ncpu paused: %s\n' "$titleCpu" "$menuCpu" "$pausedCpu"

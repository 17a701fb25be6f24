#!/usr/bin/env bash
# Measures the game's page in headless Chromium, as measure_window.sh
# measures the program in its window.
#
#   bench/measure_page.sh BUILD_DIR
#
# BUILD_DIR is the web build folder (glimdra.html, .js, .wasm, .data). Prints
# the sizes of the page's files, raw and gzip -9 (what a server that
# compresses sends); the time from navigation to the title picture
# (glimdra.ready) over five fresh visits, each with an empty cache and empty
# storage; and the tick period over 500 ticks of play (glimdra.tickTimes of
# glimdra.html?ticklog: the first key opens the menu, Return starts level 1,
# the hero stands). Each figure is set against its target. The last lines,
# "size NAME: RAW GZIP" in bytes, "title: median M min A max B" and
# "period play: median M p99 P max X" in milliseconds, are for scripts.
set -euo pipefail

build="${1:-}"
if [[ -z "$build" || ! -f "$build/glimdra.html" ]]; then
  echo "measure_page: no page at '$build/glimdra.html'" >&2
  exit 1
fi
build="$(cd "$build" && pwd)"
here="$(cd "$(dirname "$0")" && pwd)"
[[ -x /usr/bin/chromium || -n "${GLIMDRA_CHROMIUM:-}" ]] ||
  { echo "measure_page: no Chromium (apt-get install chromium)" >&2; exit 77; }

summary=""
# The machine's load goes with the figures: the tick period is a timer's,
# and a busy machine wakes timers late.
echo "Page measurements (headless Chromium $(chromium --version 2>/dev/null | awk '{ print $2 }'), 1024x768;" \
  "load average $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) processors)"
for file in glimdra.wasm glimdra.js glimdra.data; do
  [[ -f "$build/$file" ]] || { echo "measure_page: no $file in $build" >&2; exit 1; }
  raw="$(stat -c %s "$build/$file")"
  gz="$(gzip -9 -c "$build/$file" | wc -c)"
  printf '  %-13s %9d bytes, gzip -9 %9d bytes\n' "$file" "$raw" "$gz"
  summary+="size $file: $raw $gz"$'\n'
done

browser="$(node "$here/measure_page.mjs" "$build")"
printf '%s\n' "$browser" | grep '^  '
summary+="$(printf '%s\n' "$browser" | grep -v '^  ')"$'\n'

# Each target as "met" or "MISSED", from the figures above.
field() { printf %s "$summary" | awk -v line="$1" -v n="$2" 'index($0, line ":") == 1 { print $(n) }'; }
verdict() { awk "BEGIN { exit !($1) }" && echo met || echo MISSED; }
wasm="$(field 'size glimdra.wasm' 3)" wasmGz="$(field 'size glimdra.wasm' 4)"
median="$(field 'period play' 4)" p99="$(field 'period play' 6)" title="$(field title 3)"
echo "Targets:"
echo "  tick period median within 0.5 ms of 50 ms ($median ms): $(verdict "$median >= 49.5 && $median <= 50.5")"
echo "  tick period p99 under 55 ms ($p99 ms): $(verdict "$p99 < 55")"
echo "  glimdra.wasm under 2 MB ($wasm bytes): $(verdict "$wasm < 2 * 1024 * 1024")"
echo "  glimdra.wasm gzipped under 800 KB ($wasmGz bytes): $(verdict "$wasmGz < 800 * 1024")"
echo "  title under 1.5 s (median $title ms): $(verdict "$title < 1500")"
printf %s "$summary"

#!/usr/bin/env bash
# The performance figures of docs/performance.md, measured rather than typed:
# runs glimdra-bench (three repetitions, medians of the processor time) and
# the window measurement, and prints the two tables in markdown.
#
#   bench/performance_figures.sh BUILD_DIR                       prints the tables
#   bench/performance_figures.sh BUILD_DIR docs/performance.md   also puts them
#       into that page between its "performance figures" markers
#
# BUILD_DIR should be a RelWithDebInfo or Release build with glimdra,
# glimdra-bench and glimdra-sleep-reference built.
set -euo pipefail

build="${1:-}"
readme="${2:-}"
if [[ -z "$build" || ! -x "$build/glimdra-bench" || ! -x "$build/glimdra" ]]; then
  echo "performance_figures: no glimdra and glimdra-bench in '$build'" >&2
  exit 1
fi
here="$(cd "$(dirname "$0")" && pwd)"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT

load="$(cut -d' ' -f1 /proc/loadavg)"
build="$(cd "$build" && pwd)"
# The benchmarks read the artwork from the build folder.
(cd "$build" && ./glimdra-bench --benchmark_repetitions=3 --benchmark_report_aggregates_only=true \
  --benchmark_out="$out/bench.json" --benchmark_out_format=json >"$out/bench.txt" 2>&1) ||
  { cat "$out/bench.txt" >&2; exit 1; }
bash "$here/measure_window.sh" "$build" >"$out/window.txt" 2>&1 || { cat "$out/window.txt" >&2; exit 1; }

# The median aggregate's FIELD of benchmark NAME (Google Benchmark's JSON has
# one field a line): bench_median NAME FIELD.
bench_median() {
  awk -v name="\"$1_median\"" -v field="\"$2\"" '
    /^ *"name":/ { current = $2; sub(/,$/, "", current) }
    current == name && $1 == field ":" { v = $2; sub(/,$/, "", v); gsub(/"/, "", v); print v; found = 1; exit }
    END { if (!found) exit 1 }' "$out/bench.json"
}
# bench NAME UNIT: the median processor time of benchmark NAME in UNIT (us
# or ms), three significant digits.
significant() { awk -v v="$1" 'BEGIN { d = v >= 100 ? 0 : v >= 10 ? 1 : v >= 1 ? 2 : 3; printf "%.*f", d, v }'; }
bench() {
  local time unit scale
  time="$(bench_median "$1" cpu_time)" unit="$(bench_median "$1" time_unit | tr -d '"')"
  case "$unit:$2" in
    ns:us) scale=0.001 ;; ns:ms) scale=0.000001 ;; us:us | ms:ms) scale=1 ;;
    us:ms) scale=0.001 ;; ms:us) scale=1000 ;; *) echo "performance_figures: unit $unit" >&2; exit 1 ;;
  esac
  significant "$(awk -v t="$time" -v s="$scale" 'BEGIN { print t * s }')"
  [[ "$2" == us ]] && printf ' µs' || printf ' ms'
}
ratio() { awk -v v="$(bench_median "$1" "$2")" 'BEGIN { printf "%.2f", v }'; }
window() { sed -n "s/^$1: //p" "$out/window.txt"; }
period() {  # period NAME: "median M ms, p99 P ms, max X ms"
  window "period $1" | awk '{ printf "%.2f ms | %.2f ms | %.1f ms", $2, $4, $6 }'
}

play_tick="$(bench BM_PlayTick us)"
tables="$(cat <<TABLES
Processor time per run, medians of three repetitions
(\`glimdra-bench --benchmark_repetitions=3 --benchmark_report_aggregates_only=true\`):

| benchmark | what it measures | time |
|---|---|---|
| \`BM_PlayTick\` | one play tick on a busy level (level 8): background, stars, maze, rules, hero, HUD | $play_tick |
| \`BM_PlayTickSdlBlit\` | the same picture drawn with SDL's RLE colour-key blitter | $(bench BM_PlayTickSdlBlit us) |
| \`BM_LevelSlide\` | one whole level slide (89 pictures) | $(bench BM_LevelSlide ms) |
| \`BM_Dissolve\` | one dissolve of a full picture | $(bench BM_Dissolve ms) |
| \`BM_MenuTick\` | one menu tick with "Crack Level" highlighted | $(bench BM_MenuTick us) |
| \`BM_Startup\` | module initialisation to the first picture: sound bank, 27 artwork files, settings file, dissolve order, window creation | $(bench BM_Startup ms) |
| \`BM_VerifyHostileRun_Play\` | \`--verify\` of a run of 20 000 firings of play; a run at the format's limit of 1 728 000 takes 86 times as long | $(bench BM_VerifyHostileRun_Play/process_time ms) |
| \`BM_VerifyHostileRun_MouseSweep\` | the same with two mouse moves a firing sweeping the menu's highlight | $(bench BM_VerifyHostileRun_MouseSweep/process_time ms) |
| \`BM_RatioOursOverSdl\` | our sprite drawing over SDL's RLE blitter, processor time: one 64 x 44 tile; one 156 x 120 hero frame | $(ratio BM_RatioOursOverSdl/tile_64x44 ratio) (tile), $(ratio BM_RatioOursOverSdl/hero_156x120 ratio) (hero) |

The real program in its window (\`bench/measure_window.sh BUILD_DIR\`: Xvfb,
scale 1, no sound), tick period from one tick's start to the next:

| | median | 99th percentile | max |
|---|---|---|---|
| menu (500 ticks) | $(period menu) |
| play, the hero standing (300 ticks) | $(period play) |
| paused (500 ticks) | $(period paused) |
| a bare 50 ms sleep through all three (\`glimdra-sleep-reference\`) | $(period reference) |

| processor use over 10 s | of one core |
|---|---|
| the title picture, waiting for the first key | $(window "cpu title") % |
| the menu (it redraws every tick) | $(window "cpu menu") % |
| paused (the pause picture scrambles every tick) | $(window "cpu paused") % |

Load average when the run began: $load on $(nproc) processors.
TABLES
)"
echo "$tables"

if [[ -n "$readme" ]]; then
  begin='<!-- performance figures: begin -->' end='<!-- performance figures: end -->'
  grep -qF "$begin" "$readme" && grep -qF "$end" "$readme" ||
    { echo "performance_figures: $readme has no markers" >&2; exit 1; }
  printf '%s\n' "$tables" >"$out/tables.md"
  awk -v begin="$begin" -v end="$end" -v tables="$out/tables.md" '
    $0 == begin { print; while ((getline line < tables) > 0) print line; skipping = 1; next }
    $0 == end { skipping = 0 }
    !skipping' "$readme" >"$out/readme.md"
  cat "$out/readme.md" >"$readme"
fi

#!/usr/bin/env bash
# Measures the level checker on a small dense level (bench/dense-level.pack):
# its peak resident memory and time at the default budgets, and with
# --max-memory MB when given.
#
#   bench/measure_checker_memory.sh BUILD_DIR [MB]
#
# The last line, "checker dense: peak N MB, S s: VERDICT", is for scripts.
set -euo pipefail

build="${1:-${GLIMDRA_BUILD_DIR:-}}"
if [[ -z "$build" || ! -x "$build/glimdra-levels" ]]; then
  echo "measure_checker_memory: no program at '$build/glimdra-levels'" >&2
  exit 1
fi
[[ -x /usr/bin/time ]] || { echo "measure_checker_memory: /usr/bin/time is missing" >&2; exit 77; }
build="$(cd "$build" && pwd)"
pack="$(cd "$(dirname "$0")" && pwd)/dense-level.pack"
limit=()
[[ -z "${2:-}" ]] || limit=(--max-memory "$2")

report="$(mktemp)"
trap 'rm -f "$report"' EXIT
# Not decided is status 1: the measure is what matters here.
verdict="$(cd "$build" && /usr/bin/time -v -o "$report" ./glimdra-levels check "$pack" "${limit[@]}" || true)"
peak_kb="$(sed -n 's/^[[:space:]]*Maximum resident set size (kbytes): //p' "$report")"
wall="$(sed -n 's/^[[:space:]]*Elapsed (wall clock) time (h:mm:ss or m:ss): //p' "$report")"
echo "checker dense: peak $((peak_kb / 1024)) MB, $wall: ${verdict#* }"

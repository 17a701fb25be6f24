#!/usr/bin/env bash
# run_fuzzers.sh BUILD_DIR SECONDS [TARGET...]: runs the fuzz targets built in
# BUILD_DIR (configured with -DGLIMDRA_FUZZ=ON, built with --target
# glimdra_fuzzers) for SECONDS seconds each, several at once, every one from
# its seed inputs,
# with its dictionary and its longest input as registered in
# fuzz/CMakeLists.txt. Without TARGETs it runs them all. Builds nothing.
#
# Prints a table: executions, executions per second of wall-clock time and
# per second of processor time (the fair figure on a busy machine), coverage
# (libFuzzer's `cov:`, the edges reached) and findings per target. Exits non-zero on any
# finding (a crash, leak, timeout or out-of-memory input, or a fuzzer that
# exits non-zero); the inputs found are kept in BUILD_DIR/fuzz-findings/.
#
#   FUZZ_RUNS=N          stop each target after N executions instead (SECONDS
#                        is then only an upper bound)
#   FUZZ_CORPUS_DIR=DIR  keep each target's corpus in DIR/TARGET across runs,
#                        seeded when empty; by default corpora are thrown away
#   FUZZ_JOBS=N          targets run at once (default: the machine's cores);
#                        each has a core, so its figures stay its own
set -u

if [ $# -lt 2 ]; then
  echo "usage: $0 BUILD_DIR SECONDS [TARGET...]" >&2
  exit 2
fi
build=$(cd "$1" && pwd) || exit 2
seconds=$2
shift 2
source_dir=$(cd "$(dirname "$0")/.." && pwd)
if [ ! -d "$build/DATA" ] || [ ! -d "$build/fuzz-targets" ] || [ ! -x "$build/glimdra-fuzz-seeds" ]; then
  echo "no fuzz build in $build: configure with -DGLIMDRA_FUZZ=ON and build glimdra_fuzzers" >&2
  exit 2
fi

# Made absolute: the targets that play the game move into a scratch folder
# of their own before libFuzzer reads the corpus.
if [ -n "${FUZZ_CORPUS_DIR:-}" ]; then
  mkdir -p "$FUZZ_CORPUS_DIR" && FUZZ_CORPUS_DIR=$(cd "$FUZZ_CORPUS_DIR" && pwd) || exit 2
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/glimdra-fuzz-run-XXXXXX")
trap 'rm -rf "$work"' EXIT

if [ $# -eq 0 ]; then
  # shellcheck disable=SC2046 # target names hold no spaces
  set -- $(ls "$build/fuzz-targets")
fi

# Sets cpu_now to the processor seconds used by this shell's finished
# children so far (`times` runs in this shell, not in a subshell). Each
# target runs in a subshell of its own, whose children are its fuzzer alone.
children_cpu() {
  local file="$work/times.$BASHPID"
  times >"$file"
  cpu_now=$(awk 'NR == 2 { split($1, u, "m"); split($2, s, "m"); print u[1] * 60 + u[2] + s[1] * 60 + s[2] }' "$file")
}

# fuzz_target NAME: runs one target; writes its row of the table to
# $work/NAME.row and, on a finding, its report to $work/NAME.report; exits
# non-zero on a finding.
fuzz_target() {
  local name=$1
  local description="$build/fuzz-targets/$name" fuzzer="$build/$name"
  if [ ! -f "$description" ] || [ ! -x "$fuzzer" ]; then
    echo "$name: not built in $build" >"$work/$name.report"
    return 1
  fi
  local seeds max_len dict depth failed=0
  seeds=$(sed -n 's/^seeds=//p' "$description")
  max_len=$(sed -n 's/^max_len=//p' "$description")
  dict=$(sed -n 's/^dict=//p' "$description")
  depth=$(sed -n 's/^depth=//p' "$description")

  local corpus="$work/corpus/$name"
  [ -n "${FUZZ_CORPUS_DIR:-}" ] && corpus="$FUZZ_CORPUS_DIR/$name"
  mkdir -p "$corpus" "$work/artifacts/$name"
  if [ -z "$(ls -A "$corpus")" ]; then
    "$build/glimdra-fuzz-seeds" "$seeds" "$max_len" "$build" "$source_dir" "$corpus" >"$work/$name.seeds.log" 2>&1 ||
      { failed=1; cat "$work/$name.seeds.log" >>"$work/$name.report"; }
  fi

  local limit="-max_total_time=$seconds"
  [ -n "${FUZZ_RUNS:-}" ] && limit="-runs=$FUZZ_RUNS -max_total_time=$seconds"
  local log="$work/$name.log" status=0 started ended cpu_before cpu
  started=$(date +%s.%N)
  children_cpu
  cpu_before=$cpu_now
  # Each input allocates little: a quarantine of 16 MB instead of ASan's 256
  # still catches a use after free within many runs and reuses memory before
  # the kernel must hand out fresh pages; allocation stacks of 4 frames
  # instead of 30 halve the cost of every allocation (a finding, run again by
  # hand, shows them whole).
  # shellcheck disable=SC2086 # $limit is two options
  ASAN_OPTIONS=${ASAN_OPTIONS:-quarantine_size_mb=16:malloc_context_size=4} GLIMDRA_FUZZ_DATA="$build/DATA" "$fuzzer" $limit -max_len="$max_len" ${dict:+-dict="$dict"} -timeout=20 \
    -print_final_stats=1 -artifact_prefix="$work/artifacts/$name/" "$corpus" >"$log" 2>&1 || status=$?
  ended=$(date +%s.%N)
  children_cpu
  cpu=$(awk "BEGIN { print $cpu_now - $cpu_before }")

  local runs cov findings elapsed rate cpu_rate
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
  cov=$(grep -o 'cov: [0-9]*' "$log" | tail -n 1 | sed 's/cov: //')
  findings=$(ls "$work/artifacts/$name" | wc -l)
  elapsed=$(awk "BEGIN { print $ended - $started }")
  rate=$(awk "BEGIN { printf \"%.0f\", ${runs:-0} / $elapsed }")
  cpu_rate=$(awk "BEGIN { if ($cpu > 0) printf \"%.0f\", ${runs:-0} / $cpu; else print \"?\" }")
  printf '%-28s %-5s %8.0f %12s %9s %11s %7s %9s\n' "$name" "$depth" "$elapsed" "${runs:-?}" "$rate" "$cpu_rate" \
    "${cov:-?}" "$findings" >"$work/$name.row"
  if [ "$status" -ne 0 ] || [ "$findings" -ne 0 ]; then
    failed=1
    local keep="$build/fuzz-findings/$name"
    mkdir -p "$keep"
    cp "$work/artifacts/$name"/* "$keep/" 2>/dev/null
    {
      echo "  $name exited $status; findings kept in $keep; the fuzzer's report:"
      grep -E -A 30 'ERROR|==[0-9]+==|deadly signal|Test unit written' "$log" | head -n 60
    } >>"$work/$name.report"
  fi
  return "$failed"
}

jobs=${FUZZ_JOBS:-$(nproc)}
[ "$jobs" -ge 1 ] 2>/dev/null || jobs=1
echo "$# targets, $jobs at once, $seconds s each"
run_started=$SECONDS
failed=0
running=0
for name in "$@"; do
  if [ "$running" -ge "$jobs" ]; then
    wait -n || failed=1
    running=$((running - 1))
  fi
  fuzz_target "$name" &
  running=$((running + 1))
done
while [ "$running" -gt 0 ]; do
  wait -n || failed=1
  running=$((running - 1))
done

printf '%-28s %-5s %8s %12s %9s %11s %7s %9s\n' target depth seconds executions exec/s exec/cpu-s cov findings
for name in "$@"; do
  [ ! -f "$work/$name.row" ] || cat "$work/$name.row"
done
for name in "$@"; do
  [ ! -f "$work/$name.report" ] || cat "$work/$name.report" >&2
done
echo "fuzzing: $# targets in $((SECONDS - run_started)) s"
exit "$failed"

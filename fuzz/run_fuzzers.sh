#!/bin/sh
# run_fuzzers.sh BUILD_DIR SECONDS: runs every fuzz_* target built in
# BUILD_DIR (configured with -DGLIMDRA_FUZZ=ON) for SECONDS seconds each,
# starting from seed corpora made of the generated data files and the replay
# scripts. Builds nothing. Prints each target's number of executions; exits
# non-zero on any finding (a crash, leak, timeout or out-of-memory file, or a
# fuzzer that exits non-zero).
set -u

if [ $# -ne 2 ]; then
  echo "usage: $0 BUILD_DIR SECONDS" >&2
  exit 2
fi
build=$(cd "$1" && pwd) || exit 2
seconds=$2
source_dir=$(cd "$(dirname "$0")/.." && pwd)
data="$build/DATA"
if [ ! -d "$data" ]; then
  echo "no $data: build the project in $build first" >&2
  exit 2
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/glimdra-fuzz-run-XXXXXX")
trap 'rm -rf "$work"' EXIT

# Seeds for one target: copies of the given files into its corpus folder.
seed() {
  target=$1
  shift
  mkdir -p "$work/corpus/$target"
  for file in "$@"; do
    [ -f "$file" ] && cp "$file" "$work/corpus/$target/"
  done
}

seed fuzz_sheet_loader "$data"/*.cnz "$data"/*.bg
seed fuzz_font_loader "$data"/*.cnz "$data"/*.bg
seed fuzz_sound_bank "$data/one.sf"
seed fuzz_replay_script "$source_dir"/tests/replays/*.replay
seed fuzz_level_pack "$source_dir"/tests/replays/*.pack "$source_dir"/docs/example-pack/*.pack
seed fuzz_recorded_run "$source_dir"/tests/runs/*.run
seed fuzz_options_file "$source_dir"/tests/runs/*.ini

# A settings file as the game writes it at start-up, from a fresh copy of the
# data; the settings fuzzer reads its first byte as a switch (odd: splice in
# the machine tag), so the seed starts with 1.
mkdir -p "$work/corpus/fuzz_settings_reader" "$work/cfg"
cp -R "$data" "$work/cfg/DATA"
rm -f "$work/cfg/DATA/one.cfg"
if [ -x "$build/glimdra-replay" ] && (cd "$work/cfg" && printf 'start\nquit\n' | "$build/glimdra-replay" >/dev/null) &&
  [ -f "$work/cfg/DATA/one.cfg" ]; then
  { printf '\001'; cat "$work/cfg/DATA/one.cfg"; } >"$work/corpus/fuzz_settings_reader/fresh.cfg"
else
  echo "warning: could not write a fresh one.cfg; the settings fuzzer starts empty" >&2
fi

failed=0
found=0
for fuzzer in "$build"/fuzz_*; do
  [ -f "$fuzzer" ] && [ -x "$fuzzer" ] || continue
  name=$(basename "$fuzzer")
  found=$((found + 1))
  mkdir -p "$work/corpus/$name" "$work/artifacts/$name"
  log="$work/$name.log"
  status=0
  GLIMDRA_FUZZ_DATA="$data" "$fuzzer" -max_total_time="$seconds" -timeout=60 -print_final_stats=1 \
    -artifact_prefix="$work/artifacts/$name/" "$work/corpus/$name" >"$log" 2>&1 || status=$?
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
  findings=$(ls "$work/artifacts/$name" | wc -l)
  echo "$name: ${runs:-?} executions in ${seconds} s, exit $status, findings $findings"
  if [ "$status" -ne 0 ] || [ "$findings" -ne 0 ]; then
    failed=1
    # Keep what was found beside the build, and show why.
    keep="$build/fuzz-findings/$name"
    mkdir -p "$keep"
    cp "$work/artifacts/$name"/* "$keep/" 2>/dev/null
    echo "  findings kept in $keep; the fuzzer's report:" >&2
    grep -E -A 30 'ERROR|==[0-9]+==|deadly signal|Test unit written' "$log" | head -n 60 >&2
  fi
done

if [ "$found" -eq 0 ]; then
  echo "no fuzz_* programs in $build (configure with -DGLIMDRA_FUZZ=ON)" >&2
  exit 2
fi
exit "$failed"

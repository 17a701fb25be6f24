#!/usr/bin/env bash
# glimdra-replay's exit statuses, one case a test: --verify exits 0 when the
# run matches, 1 when it differs and 2 for anything else (usage, a file that
# cannot be read, a pack that does not load, a run beyond the limits); a
# script that is a folder is a script that cannot be read (1).
#
#   tests/program/replay_status_test.sh REPLAY DATA_DIR RUN BROKEN_PACK CASE
set -u
replay="$1"
data="$2"
run="$3"
broken_pack="$4"
case_name="$5"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp -R "$data" "$work/DATA"
rm -f "$work/DATA/one.cfg"
cd "$work" || exit 1

# The 104-byte run that once asked for 4.6e18 firings.
printf '# glimdra-run 1\nseed 1\nstart\nset SoundOn false\ntick 4611686018427387900\n# summary {"tick":4611686018427387900}\n' >endless.run
sed 's/"Lives":[0-9]*/"Lives":99/' "$run" >differs.run
grep -v '^# summary' "$run" >cut_short.run

case "$case_name" in
  match) want=0 args=(--verify "$run") ;;
  differs) want=1 args=(--verify differs.run) ;;
  cut_short) want=1 args=(--verify cut_short.run) ;;
  no_file) want=2 args=(--verify) ;;
  two_files) want=2 args=(--verify "$run" "$run") ;;
  missing) want=2 args=(--verify missing.run) ;;
  folder_run) want=2 args=(--verify DATA) ;;
  not_a_run) want=2 args=(--verify "$broken_pack") ;;
  pack_refused) want=2 args=(--levels "$broken_pack" --verify "$run") ;;
  endless_ticks) want=2 args=(--verify endless.run) ;;
  endless_stream) want=2 args=(--verify /dev/zero) ;;
  script_folder) want=1 args=(DATA) ;;
  *)
    echo "no case $case_name" >&2
    exit 1
    ;;
esac
start=$(date +%s%N)
timeout 20 "$replay" "${args[@]}" >out 2>err </dev/null
status=$?
took_ms=$((($(date +%s%N) - start) / 1000000))
if ((status != want)); then
  echo "FAIL  glimdra-replay ${args[*]} exits $status, not $want: $(head -c 500 err)" >&2
  exit 1
fi
# The limits end a hostile run at once, not after playing or reading it.
if [[ "$case_name" == endless_* ]] && ((took_ms > 1000)); then
  echo "FAIL  glimdra-replay ${args[*]} took $took_ms ms" >&2
  exit 1
fi
echo "ok    glimdra-replay ${args[*]} -> $status in $took_ms ms: $(head -n 1 err)"

#!/usr/bin/env bash
# glimdra-replay's exit statuses and what it leaves on disk, one case a test,
# in real folders. As for every program of the game: 0 success, 1 what the
# program is there to find (a run that differs), 2 anything else (a bad
# command line with its usage, a file that cannot be read or written, a bad
# script line, a pack that does not load, a run beyond the limits or the
# processor time); --verify also 3 for a run with nothing to compare.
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
{ cat cut_short.run; echo '# summary {}'; } >empty_summary.run
# Within every limit, but a long game: a hundred thousand firings of play.
{
  cat cut_short.run
  printf 'key down 27\nkey up 27\nkey down 13\nkey up 13\ntick 100000\n# summary {"tick":1}\n'
} >long.run
# A Best Players table of this machine, saved as the game saves it.
printf 'start\ntick\n' | "$replay" --save-settings >/dev/null 2>&1 && mv DATA/one.cfg player.cfg

# want STATUS TOLD: the status and a piece of standard error; after: a check
# of the files, run when the status was right.
after() { :; }
script=""
stdin=""
case "$case_name" in
  match) want=0 told="" args=(--verify "$run") ;;
  differs) want=1 told="Lives differs" args=(--verify differs.run) ;;
  cut_short) want=3 told="not verified: the run has no summary" args=(--verify cut_short.run) ;;
  empty_summary) want=3 told="not verified: the run's summary holds nothing" args=(--verify empty_summary.run) ;;
  no_file) want=2 told="--verify needs a run file" args=(--verify) ;;
  two_files) want=2 told="takes no script" args=(--verify "$run" "$run") ;;
  missing) want=2 told="'missing.run': No such file or directory" args=(--verify missing.run) ;;
  folder_run) want=2 told="'DATA': Is a directory" args=(--verify DATA) ;;
  verify_read_error) want=2 told="cannot read '/proc/self/mem': Input/output error" args=(--verify /proc/self/mem) ;;
  # A folder as standard input opens, and its first read fails.
  verify_stdin_read_error) want=2 told="cannot read the standard input after 0 bytes: Is a directory" \
    args=(--verify -) stdin=/ ;;
  not_a_run) want=2 told="not a recorded run" args=(--verify "$broken_pack") ;;
  pack_refused) want=2 told="pack_full_game.replay:3" args=(--levels "$broken_pack" --verify "$run") ;;
  endless_ticks) want=2 told="longer than" args=(--verify endless.run) ;;
  endless_stream) want=2 told="larger than" args=(--verify -) stdin=/dev/zero ;;
  device_run) want=2 told="cannot read '/dev/zero': not a regular file" args=(--verify /dev/zero) ;;
  processor_time) want=2 told="seconds of processor time (--max-seconds); stopped after" \
    args=(--max-seconds 0.05 --verify long.run) ;;
  bogus) want=2 told="glimdra-replay: unknown option '--bogus'" args=(--bogus) ;;
  bad_seconds) want=2 told="--max-seconds must be a number" args=(--max-seconds 0 --verify "$run") ;;
  script_folder) want=2 told="cannot read 'DATA': Is a directory" args=(DATA) ;;
  script_missing) want=2 told="cannot read 'none.replay': No such file" args=(none.replay) ;;
  script_dev_zero) want=2 told="line 1: longer than 1048576 bytes" args=(/dev/zero) ;;
  script_read_error) want=2 told="line 1: the script cannot be read further: Input/output error" \
    args=(/proc/self/mem) ;;
  script_stdin_read_error) want=2 told="line 1: the script cannot be read further: Is a directory" \
    args=(-) stdin=/ ;;
  script_bad_line) want=2 told="line 2: " args=(-) script=$'state\ndance\nstate\n' ;;
  # A plain replay, and a run played as a script, keep the table in memory:
  # the player's file stays byte for byte, none is made where there was none.
  script_keeps_settings | run_keeps_settings)
    # A script whose name entry saves the table in the game; the recorded run.
    want=0 told="" args=("$(dirname "$broken_pack")/winners_name_entry.replay")
    [ "$case_name" = run_keeps_settings ] && args=("$run")
    cp player.cfg DATA/one.cfg
    after() { cmp -s player.cfg DATA/one.cfg || echo "the player's DATA/one.cfg was changed"; }
    ;;
  script_makes_no_settings)
    want=0 told="" args=(-) script=$'start\ntick 3\n'
    after() { [ ! -e DATA/one.cfg ] || echo "a plain replay made DATA/one.cfg"; }
    ;;
  save_settings)
    want=0 told="" args=(--save-settings -) script=$'start\ntick 3\n'
    after() { [ "$(wc -c <DATA/one.cfg 2>/dev/null)" = 636 ] || echo "--save-settings saved no DATA/one.cfg"; }
    ;;
  # The reader refuses a table whose names are longer than 15: a script
  # cannot put one in.
  long_name)
    want=2 told="line 2: " args=(--save-settings -) script=$'start\nset WinnerName1 ABCDEFGHIJKLMNOP\n'
    cp player.cfg DATA/one.cfg
    after() { cmp -s player.cfg DATA/one.cfg || echo "the table changed"; }
    ;;
  # Pictures: plain names, into --out DIR or here, never through a link.
  picture_out)
    want=0 told="" args=(--out pictures -) script=$'screen title.png\n'
    mkdir pictures
    after() { [ -s pictures/title.png ] && [ ! -e title.png ] || echo "no pictures/title.png"; }
    ;;
  picture_out_missing) want=2 told="--out 'nowhere' is no folder" args=(--out nowhere -) script=$'state\n' ;;
  picture_path)
    want=2 told="a picture's name is a plain file name" args=(--out pictures -) script=$'screen ../up.png\n'
    mkdir pictures
    after() { [ ! -e up.png ] || echo "up.png was written outside --out"; }
    ;;
  picture_link)
    want=2 told="it is a link" args=(-) script=$'screen shot.png\n'
    printf 'mine\n' >mine.txt
    ln -s mine.txt shot.png
    after() { [ "$(cat mine.txt)" = mine ] && [ -L shot.png ] || echo "the link's target was written"; }
    ;;
  *)
    echo "no case $case_name" >&2
    exit 1
    ;;
esac
start=$(date +%s%N)
if [ -n "$stdin" ]; then
  timeout 20 "$replay" "${args[@]}" <"$stdin" >out 2>err
else
  printf '%s' "$script" | timeout 20 "$replay" "${args[@]}" >out 2>err
fi
status=$?
took_ms=$((($(date +%s%N) - start) / 1000000))
if ((status != want)); then
  echo "FAIL  glimdra-replay ${args[*]} exits $status, not $want: $(head -c 500 err)" >&2
  exit 1
fi
if [ -n "$told" ] && ! grep -qF -- "$told" err; then
  echo "FAIL  glimdra-replay ${args[*]} does not say \"$told\": $(head -c 500 err)" >&2
  exit 1
fi
# A bad command line is followed by the usage.
if [[ "$told" == *option* || "$told" == *needs* || "$told" == *must* || "$told" == *"takes no"* ]] &&
  ! grep -q '^usage: glimdra-replay ' err; then
  echo "FAIL  glimdra-replay ${args[*]}: no usage after the problem: $(cat err)" >&2
  exit 1
fi
problem="$(after)"
if [ -n "$problem" ]; then
  echo "FAIL  glimdra-replay ${args[*]}: $problem" >&2
  exit 1
fi
# The limits end a hostile run at once, not after playing or reading it.
if [[ "$case_name" == endless_* ]] && ((took_ms > 1000)); then
  echo "FAIL  glimdra-replay ${args[*]} took $took_ms ms" >&2
  exit 1
fi
echo "ok    glimdra-replay ${args[*]} -> $status in $took_ms ms: $(head -n 1 err)"

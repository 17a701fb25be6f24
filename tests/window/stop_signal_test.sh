#!/usr/bin/env bash
# The game ends when the system asks, wherever it is, and a settings file it
# cannot use never stops it.
#
#   tests/window/stop_signal_test.sh BUILD_DIR
#
# Runs BUILD_DIR/glimdra under Xvfb from a fresh copy of DATA. A first
# start in plain play makes the settings file, and SIGINT ends it. Then with
# a FIFO in the place of DATA/one.cfg the window must appear, the FIFO be
# told in one line and left a FIFO, and SIGTERM end the game with status 0.
# Last, with another copy holding DATA/one.cfg.lock, the wait must be told,
# SIGTERM end the game within the wait, and the file stay byte for byte.
# Every step waits for what it checks (tests/window/polling.sh).
set -uo pipefail

source "$(dirname "$0")/test_setup.sh"
use_build "${1:-}" glimdra
need_tools xvfb-run xdotool flock
in_xvfb 1024x768x24 "$build"

source "$(dirname "$0")/scratch_and_cleanup.sh"
source "$(dirname "$0")/polling.sh"
source "$(dirname "$0")/verdicts.sh"
copy_data --first-run
cd "$work"
export SDL_AUDIODRIVER=dummy

# ends_with_status_zero SIGNAL: sends SIGNAL to the game, waits for it to go and
# passes when it ended by itself with status 0.
ends_with_status_zero() {
  kill "-$1" "$pid"
  wait_until ended || return 1
  local status=0
  wait "$pid" || status=$?
  pid=""
  ((status == 0)) || {
    echo "the game ended with status $status" >&2
    return 1
  }
}

# --- Plain play -----------------------------------------------------------------
program_log="$work/play.log"
start_program "$program_log" "$build/glimdra"
check "the window appears" window_shown
check "the first start writes the settings file" wait_until test -s DATA/one.cfg
check "SIGINT ends the game with status 0" ends_with_status_zero INT

# --- A FIFO as the settings file ------------------------------------------------
cp DATA/one.cfg kept.cfg
rm DATA/one.cfg
mkfifo DATA/one.cfg
program_log="$work/fifo.log"
start_program "$program_log" "$build/glimdra"
check "with a FIFO as DATA/one.cfg the window appears" window_shown
check "the FIFO is told with the file and the reason" \
  grep -q "cannot read the best players and settings in 'DATA/one.cfg': not a regular file" "$program_log"
check "SIGTERM ends the game with status 0" ends_with_status_zero TERM
check "the FIFO is still there" test -p DATA/one.cfg
rm DATA/one.cfg
mv kept.cfg DATA/one.cfg

# --- Another copy holding the lock ----------------------------------------------
cp DATA/one.cfg kept.cfg
# This shell is the other copy: it holds the lock and never lets go.
exec 9>DATA/one.cfg.lock
flock -x 9
program_log="$work/lock.log"
start_program "$program_log" "$build/glimdra" 9>&-
check "the wait for the other copy is told" \
  wait_until grep -q "another copy of the game is saving 'DATA/one.cfg'; waiting" "$program_log"
check "SIGTERM ends the game while it waits" ends_with_status_zero TERM
check "the settings file is kept byte for byte" cmp -s kept.cfg DATA/one.cfg
exec 9>&-
rm -f DATA/one.cfg.lock kept.cfg

finish

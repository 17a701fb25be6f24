#!/usr/bin/env bash
# The exit statuses of glimdra-levels and glimdra-routefinder, as for every
# program of the game: 0 success, 1 what the program is there to find (a
# level without a route), 2 anything else; a bad command line is told in a
# line naming the problem, followed by the usage.
#
#   tests/program/tool_status_test.sh LEVELS ROUTEFINDER DATA_DIR PACK
set -u
levels="$1"
routefinder="$2"
data="$3"
pack="$4"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp -R "$data" "$work/DATA"
rm -f "$work/DATA/one.cfg"
cd "$work" || exit 1
failed=0

# The example pack's first level, its exit made floor: no route, said at once.
awk '/^# Level 2/ { exit } { print }' "$pack" | sed 's/"  R2        E       "/"  R2        R       "/' >no-exit.pack
printf '"only a name"\n' >broken.pack

# case WANT TOLD PROGRAM ARGS...: the status and a piece of standard error
# (or of standard output, for a level's verdict).
case_of() {
  local want="$1" told="$2" program="$3"
  shift 3
  name="$(basename "$program") $*"
  timeout 120 "$program" "$@" >out 2>err </dev/null
  local status=$?
  if ((status != want)); then
    echo "FAIL  $name exits $status, not $want: $(head -c 400 err)" >&2
    failed=1
    return 1
  fi
  if [ -n "$told" ] && ! grep -qF -- "$told" err out; then
    echo "FAIL  $name does not say \"$told\": $(head -c 400 err)" >&2
    failed=1
    return 1
  fi
  echo "ok    $name -> $status: $(head -n 1 err)"
}
# usage_case TOLD PROGRAM ARGS...: status 2, the problem named in the first
# line of standard error, the usage after it.
usage_case() {
  case_of 2 "$@" || return
  if ! head -n 1 err | grep -qF -- "$1" || ! tail -n +2 err | grep -q '^usage: '; then
    echo "FAIL  $name: not the problem and then the usage: $(head -c 400 err)" >&2
    failed=1
  fi
}

usage_case "no command" "$levels"
usage_case "unknown command 'frobnicate'" "$levels" frobnicate my.pack
usage_case "check needs a pack file" "$levels" check
usage_case "--max-seconds must be a number of seconds above 0" "$levels" check my.pack --max-seconds 0
usage_case "--max-seconds must be a number" "$levels" check my.pack --max-seconds soon
usage_case "--routes needs a value" "$levels" check my.pack --routes
usage_case "--max-memory must be a whole number of megabytes from 16" "$levels" check my.pack --max-memory 8
usage_case "unknown option '--bogus'" "$levels" check my.pack --bogus
usage_case "export takes one file" "$levels" export a.pack b.pack
case_of 2 "missing.pack" "$levels" check missing.pack
case_of 2 "broken.pack:1" "$levels" check broken.pack
case_of 1 "no exit" "$levels" check no-exit.pack
case_of 0 "" "$levels" check "$pack"

usage_case "which LEVEL?" "$routefinder"
usage_case "unknown option '--bogus'" "$routefinder" 1 --bogus
usage_case "LEVEL must be a whole number from 1 to 9, not '0'" "$routefinder" 0
usage_case "--max-ticks must be a whole number" "$routefinder" 1 --max-ticks 0
usage_case "--max-memory must be a whole number from 16" "$routefinder" 1 --max-memory 8
case_of 1 "no route" "$routefinder" 1 --max-ticks 1
case_of 0 "route found" "$routefinder" 1
exit "$failed"

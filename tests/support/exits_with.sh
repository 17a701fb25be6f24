#!/bin/sh
# exits_with.sh STATUS TEXT PROGRAM [ARGUMENT...]
# Runs the program and passes only when it exits with STATUS and what it
# prints (standard output and error together) holds TEXT. A test of a
# refusal checks both: the right words with the wrong status, or the right
# status for another reason, is a fault.
want=$1 text=$2
shift 2
out=$("$@" 2>&1)
status=$?
printf '%s\n' "$out"
if [ "$status" -ne "$want" ]; then
  echo "exits_with: exit status $status, not $want: $*" >&2
  exit 1
fi
case "$out" in
  *"$text"*) ;;
  *)
    echo "exits_with: the output does not hold '$text': $*" >&2
    exit 1
    ;;
esac

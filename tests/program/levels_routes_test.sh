#!/usr/bin/env bash
# glimdra-levels check --routes DIR: the folder is looked at before any
# search (missing, not a folder or not writable is told at once, with status
# 2 and no verdict printed), and each route is saved whole, never through a
# link left in the folder.
#
#   tests/program/levels_routes_test.sh PROGRAM DATA_DIR PACK
set -u
program="$1"
data="$2"
pack="$3"
work="$(mktemp -d)"
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
failed=0
fail() {
  echo "FAIL  $1" >&2
  failed=1
}
cp -R "$data" "$work/DATA"
cp "$pack" "$work/two.pack"

# check WANT SAID ROUTES: the status, a line of standard error holding SAID,
# and the number of verdict lines printed.
check() {
  local want="$1" said="$2" routes="$3" lines="$4"
  (cd "$work" && timeout 120 "$program" check two.pack --routes "$routes" >"$work/out" 2>"$work/err")
  local status=$?
  if ((status != want)); then
    fail "--routes $routes exits $status, not $want: $(cat "$work/err")"
  elif [ -n "$said" ] && ! grep -qF -- "$said" "$work/err"; then
    fail "--routes $routes: no line saying '$said': $(cat "$work/err")"
  elif [ "$(wc -l <"$work/out")" -ne "$lines" ]; then
    fail "--routes $routes: $(wc -l <"$work/out") verdict lines, not $lines"
  else
    echo "ok    --routes $routes -> $status $(tail -n 1 "$work/err")"
  fi
}

check 2 "the folder 'missing' does not exist; nothing was checked" missing 0
touch "$work/plain-file"
check 2 "'plain-file' is not a folder" plain-file 0
if [ "$(id -u)" != 0 ]; then  # the superuser may write anywhere
  mkdir "$work/read-only" && chmod 555 "$work/read-only"
  check 2 "the folder 'read-only' takes no new file (Permission denied)" read-only 0
fi

# A link in the folder where the first route goes: not written through, the
# second route written all the same.
mkdir "$work/routes"
printf 'kept\n' >"$work/outside.txt"
ln -s ../outside.txt "$work/routes/level_01.replay"
check 2 "routes/level_01.replay: is a link; a route is not written through it" routes 2
[ "$(cat "$work/outside.txt")" = kept ] || fail "the route was written through the link"
[ -L "$work/routes/level_01.replay" ] || fail "the link was replaced"
grep -q '^state$' "$work/routes/level_02.replay" || fail "the second route was not written"

# A folder that takes them: both routes, and nothing else left beside them.
rm "$work/routes/level_01.replay"
check 0 "" routes 2
[ "$(ls "$work/routes" | tr '\n' ' ')" = "level_01.replay level_02.replay " ] ||
  fail "the routes folder holds: $(ls "$work/routes")"
exit "$failed"

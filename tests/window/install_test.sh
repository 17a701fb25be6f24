#!/usr/bin/env bash
# The installed game works from the desktop menu and from any folder.
#
#   tests/window/install_test.sh BUILD_DIR
#
# Installs BUILD_DIR into a fresh prefix, checks that everything lands where
# a Linux desktop looks for it, then starts the installed program under Xvfb
# from an unrelated empty folder with its own XDG_DATA_HOME. A key must open
# the menu drawn with the installed artwork (seen through F12 screenshots),
# the settings file must appear in the user's data folder and nowhere else,
# and a click on the close button, at the window's scale, must end the game.
set -euo pipefail

source "$(dirname "$0")/test_setup.sh"
use_build "${1:-}" glimdra
need_tools xvfb-run xdotool identify compare
on_a_display 1920x1080x24 "$build"

source "$(dirname "$0")/scratch_and_cleanup.sh"
source "$(dirname "$0")/polling.sh"
fail() {
  echo "install_test: $*" >&2
  [[ -f "$work/out.log" ]] && sed 's/^/  game: /' "$work/out.log" >&2
  exit 1
}

prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" >"$work/install.log" || fail "cmake --install failed"
for file in bin/glimdra bin/glimdra-levels share/glimdra/DATA/one.sf share/applications/glimdra.desktop \
  share/metainfo/io.github.glimdra.Glimdra.metainfo.xml share/man/man6/glimdra.6 share/man/man6/glimdra-levels.6; do
  [[ -e "$prefix/$file" ]] || fail "the install has no $file"
done
for size in 32 48 64 128 256; do
  icon="$prefix/share/icons/hicolor/${size}x${size}/apps/glimdra.png"
  [[ -f "$icon" ]] || fail "no ${size}px icon"
  [[ "$(identify -format '%wx%h' "$icon")" == "${size}x${size}" ]] || fail "the ${size}px icon has the wrong size"
done
if find "$prefix/share/glimdra/DATA" -iname 'one.cfg' | grep -q .; then
  fail "a settings file was installed with the artwork"
fi

# An unrelated current folder, and user folders of our own.
elsewhere="$work/elsewhere"
mkdir -p "$elsewhere" "$work/xdg-data" "$work/xdg-config"
cd "$elsewhere"

# The installed level tool runs from anywhere: the built-in levels as a pack.
"$prefix/bin/glimdra-levels" export "$work/built-in.pack" >"$work/levels.log" 2>&1 ||
  fail "the installed glimdra-levels export failed: $(cat "$work/levels.log")"
head -n 1 "$work/built-in.pack" | grep -q '^# Glimdra II level pack, 9 levels\.$' ||
  fail "the installed glimdra-levels exported no pack of the nine levels"
start_program "$work/out.log" env XDG_DATA_HOME="$work/xdg-data" XDG_CONFIG_HOME="$work/xdg-config" \
  XDG_PICTURES_DIR="$work/shots" SDL_AUDIODRIVER=dummy "$prefix/bin/glimdra"
window_shown || fail "the game's window did not appear"
settings="$work/xdg-data/glimdra/DATA/one.cfg"
wait_until test -f "$settings" || fail "no settings file in the user's data folder"
[[ "$(stat -c %s "$settings")" == 636 ]] || fail "the settings file is not 636 bytes"
if find "$elsewhere" "$prefix" -iname 'one.cfg' | grep -q .; then
  fail "a settings file was written outside the user's data folder"
fi

shots="$work/shots"
shot_count() { { find "$shots" -name '*.png' 2>/dev/null || true; } | wc -l; }
shots_more_than() { (($(shot_count) > $1)); }
take_shot() {  # F12, then wait for the new picture to land; sets shot
  local before
  before="$(shot_count)"
  xdotool key --window "$window" F12
  wait_until shots_more_than "$before" || fail "F12 saved no screenshot"
  shot="$(ls -t "$shots"/*.png | head -n 1)"
}
take_shot
title="$shot"
xdotool key --window "$window" space  # leaves the title: the menu dissolves in
# The key is handled before a later F12, so the dissolve is over by the
# time the next screenshot is saved.
menu_shown() {
  take_shot
  menu="$shot"
  changed="$(compare -metric AE "$title" "$menu" null: 2>&1 || true)"
  [[ "${changed%% *}" =~ ^[0-9]+$ ]] && ((${changed%% *} > 20000))
}
wait_until menu_shown || fail "the picture hardly changed after the key ($changed pixels)"
[[ "$title" != "$menu" ]] || fail "F12 did not save two screenshots"
[[ "$(identify -format '%wx%h' "$menu")" == "640x400" ]] || fail "the screenshot is not 640 x 400"
colours="$(identify -format '%k' "$menu")"
((colours > 32)) || fail "the menu has only $colours colours: the artwork was not found"

# Close with a click on the close button, wherever it sits at this scale.
width="$(xdotool getwindowgeometry --shell "$window" | sed -n 's/^WIDTH=//p')"
scale=$((width / 640))
((scale >= 1)) || fail "odd window width $width"
xdotool mousemove --window "$window" $((625 * scale)) $((12 * scale)) mousedown 1 mouseup 1
wait_until ended || fail "the close button did not end the game"
status=0
wait "$pid" || status=$?
pid=""
((status == 0)) || fail "the game ended with status $status"
echo "install_test: installed game ran from $elsewhere at scale $scale; $changed pixels changed, $colours colours in the menu"

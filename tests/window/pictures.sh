# Sourced by the window tests that look at the program's window ($window)
# through screenshots in $work. Boxes and points are given in picture
# pixels (640 x 400) and scaled by the window's $scale, so the checks hold
# at any scale.

# geometry: the window's X, Y, WIDTH, HEIGHT and its scale.
geometry() {
  eval "$(xdotool getwindowgeometry --shell "$window")"
  scale=$((WIDTH / 640))
  ((scale >= 1)) || scale=1
}
# at X Y: picture pixel (X, Y) in the window, at the middle of its square.
at() { echo $(($1 * scale + scale / 2)) $(($2 * scale + scale / 2)); }
# shot NAME: the window's picture as $work/NAME.png.
shot() { import -window "$window" "$work/$1.png" 2>/dev/null; }
# differ A B [W H X Y]: the number of pixels in which shots A and B differ,
# within the box if given; -1 when they cannot be compared.
differ() {
  local a="$work/$1.png" b="$work/$2.png"
  if (($# == 6)); then
    local box="$(($3 * scale))x$(($4 * scale))+$(($5 * scale))+$(($6 * scale))"
    convert "$a" -crop "$box" +repage "$work/crop_a.png"
    convert "$b" -crop "$box" +repage "$work/crop_b.png"
    a="$work/crop_a.png" b="$work/crop_b.png"
  fi
  local n
  n="$(compare -metric AE "$a" "$b" null: 2>&1 | cut -d' ' -f1)"
  [[ "$n" =~ ^[0-9]+$ ]] && echo "$n" || echo -1
}
# changed_from EARLIER NAME MORE_THAN [W H X Y]: a condition to wait for;
# takes a fresh shot NAME and is true once it differs from shot EARLIER in
# more than MORE_THAN pixels (of the box, if given). The count is left in n.
changed_from() {
  shot "$2" || return 1
  n="$(differ "$1" "$2" "${@:4}")"
  ((n > $3))
}

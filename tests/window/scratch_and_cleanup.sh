# Sourced by the scripts that run the real program: a scratch folder in
# $work, and the game's process in $pid, both cleaned up when the script
# exits however it exits. Helpers the script starts (a window manager) go
# into the array extra_pids and end with it.
work="$(mktemp -d)"
pid=""
extra_pids=()
cleanup() {
  local p
  for p in "$pid" "${extra_pids[@]}"; do
    if [[ -n "$p" ]] && kill -0 "$p" 2>/dev/null; then
      kill "$p" 2>/dev/null || true
      wait "$p" 2>/dev/null || true
    fi
  done
  rm -rf "$work"
}
trap cleanup EXIT

# copy_data [--first-run]: the game's DATA copied into $work/DATA; with
# --first-run without a settings file, as the game finds it on its first run.
copy_data() {
  cp -r "$build/DATA" "$work/DATA"
  if [[ "${1:-}" == --first-run ]]; then
    find "$work/DATA" -maxdepth 1 -iname 'one.cfg' -delete
  fi
}

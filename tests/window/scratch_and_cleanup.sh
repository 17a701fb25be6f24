# Sourced by the scripts that run the real program: a scratch folder in
# $work, and the game's process in $pid, both cleaned up when the script
# exits however it exits.
work="$(mktemp -d)"
pid=""
cleanup() {
  if [[ -n "$pid" ]] && kill -0 "$pid" 2>/dev/null; then
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

# Sourced first by the window tests: what every script does before it
# drives the program. $test_name (the script's file name without .sh)
# begins the script's own messages.
test_name="$(basename "$0" .sh)"

# use_build DIR PROGRAM...: $build becomes DIR (or $GLIMDRA_BUILD_DIR when
# DIR is empty) as an absolute path; without the programs there the test
# fails at once, since a test that cannot run must not pass.
use_build() {
  local dir="${1:-${GLIMDRA_BUILD_DIR:-}}" program
  shift
  for program in "$@"; do
    if [[ -z "$dir" || ! -x "$dir/$program" ]]; then
      echo "$test_name: no program at '$dir/$program'" >&2
      exit 1
    fi
  done
  build="$(cd "$dir" && pwd)"
}

# need_tools TOOL...: without any of them the test is skipped (exit 77).
need_tools() {
  local tool
  for tool in "$@"; do
    if ! command -v "$tool" >/dev/null; then
      echo "$test_name: SKIPPED: $tool is not installed" >&2
      exit 77
    fi
  done
}

# The options of every Xvfb the tests start. The server must not start over
# when its last client leaves (after xkbcomp, say): a program connecting at
# that moment finds no display. Its keys never repeat (the first repeat
# would come after a year): a held key is one press however long a busy
# machine takes to let it go, where a repeat would move a menu's highlight on.
xvfb_options="-noreset -ardelay 31536000"

# in_xvfb SCREEN ARG...: runs this script again with ARGs under an Xvfb of
# its own with one screen of SCREEN (WIDTHxHEIGHTxDEPTH), whose size sets
# the window's scale; does nothing once there.
in_xvfb() {
  [[ -z "${GLIMDRA_IN_XVFB:-}" ]] || return 0
  exec env GLIMDRA_IN_XVFB=1 xvfb-run -a -s "-screen 0 $1 $xvfb_options" "$0" "${@:2}"
}

# on_a_display SCREEN ARG...: as in_xvfb, but only when there is no display
# at all (by hand on a desktop the script runs there); an empty SCREEN is
# xvfb-run's usual one.
on_a_display() {
  [[ -z "${DISPLAY:-}" ]] || return 0
  exec xvfb-run -a -s "-screen 0 ${1:-1280x1024x24} $xvfb_options" "$0" "${@:2}"
}

#!/usr/bin/env bash
# Runs one window test script, or reports it skipped (exit 77) when the X
# tools it drives the program with are not installed.
#
#   tests/window/run_window_test.sh SCRIPT BUILD_DIR
set -u
for tool in xvfb-run xdotool; do
  if ! command -v "$tool" >/dev/null; then
    echo "$(basename "$1"): SKIPPED: $tool is not installed" >&2
    exit 77
  fi
done
exec bash "$1" "$2"

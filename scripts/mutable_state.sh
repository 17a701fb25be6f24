#!/usr/bin/env bash
# Lists the writable data of the project's libraries, one object a line:
# every variable in .bss or .data (not .rodata or .data.rel.ro, not the
# guards of function-local statics), "(function-local)" after the statics
# inside a function (a const table built at its first use shows there too,
# though nothing changes it after). What is listed is either a module of the registry
# (app/module_registry.h) or says at its definition why it is not.
#   mutable_state.sh BUILD_DIR
set -euo pipefail
build=${1:?usage: mutable_state.sh BUILD_DIR}
find "$build" -name 'libglimdra_*.a' | sort | while read -r library; do
  objdump -t -C "$library" | awk -v library="$(basename "$library" .a)" '
    $3 == "O" && $4 ~ /^\.(bss|data|tbss|tdata)(\.rel(\.local)?)?$/ {
      name = $0; sub(/^.*\t[0-9a-f]+ /, "", name)
      plain = name; gsub(/\(anonymous namespace\)/, "", plain)
      if (plain ~ /guard variable|__ioinit/) next
      print library ": " name (plain ~ /\)::/ ? "   (function-local)" : "")
    }'
done

#!/usr/bin/env bash
# The house rule of src/: each folder is a layer and includes only the layers
# below it, SDL is included only in sdl and the operating system's headers
# only in platform. Prints every include that breaks the rule and exits 1
# when there is one.
#   check_layers.sh [SOURCE_ROOT]   (default: the clone this script is in)
set -euo pipefail
root=${1:-$(cd "$(dirname "$0")/.." && pwd)}

# Lowest first; the same order as src/CMakeLists.txt.
layers=(platform base sound gfx gamedata game editor app sdl)
# Headers of the operating system, as opposed to the C and C++ libraries;
# in the browser Emscripten's own headers are the operating system.
system_headers='^(unistd|fcntl|dirent|strings|windows|shlobj|io|direct|sys/[a-z_]+|emscripten|emscripten/[a-z_0-9]+)\.h$'

rank() {  # rank FOLDER: its place in the order, or nothing for an unknown folder
  local i
  for i in "${!layers[@]}"; do [ "${layers[$i]}" = "$1" ] && { echo "$i"; return; }; done
}

broken=0
include_line='^[[:space:]]*#[[:space:]]*include[[:space:]]*(["<])([^">]+)[">]'
refuse() { printf '%s\n' "$*" >&2; broken=1; }

while IFS= read -r -d '' file; do
  relative=${file#"$root"/src/}
  layer=${relative%%/*}
  own=$(rank "$layer")
  if [ -z "$own" ]; then
    refuse "$file: src/$layer is not a layer (add it to scripts/check_layers.sh and src/CMakeLists.txt)"
    continue
  fi
  line_number=0
  while IFS= read -r line; do
    line_number=$((line_number + 1))
    [[ $line =~ $include_line ]] || continue
    quote=${BASH_REMATCH[1]} name=${BASH_REMATCH[2]}
    where="$file:$line_number: $layer includes $name"
    if [ "$quote" = '"' ]; then
      if [[ $name != */* ]]; then
        refuse "$where: name its folder (\"$layer/$name\")"
        continue
      fi
      target=${name%%/*}
      theirs=$(rank "$target")
      if [ -z "$theirs" ]; then
        refuse "$where: $target is not a layer"
      elif [ "$theirs" -gt "$own" ]; then
        refuse "$where: $target is above $layer"
      fi
    else
      if [[ $name =~ ^SDL ]] && [ "$layer" != sdl ]; then
        refuse "$where: only sdl talks to SDL"
      elif [[ $name =~ $system_headers ]] && [ "$layer" != platform ]; then
        refuse "$where: only platform talks to the operating system"
      fi
    fi
  done <"$file"
done < <(find "$root/src" -type f \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z)

if [ "$broken" = 0 ]; then
  echo "layers: every include under src/ reaches only down (${layers[*]})"
fi
exit "$broken"

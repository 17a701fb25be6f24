#!/usr/bin/env bash
# The house rule of src/: each folder is a layer and includes only the layers
# below it. Outside platform a header in angle brackets is one of the C++
# standard library's or a library given to one layer (SDL to sdl, libpng to
# gfx); any other, which is the operating system's (POSIX, Windows, the
# browser's), only platform includes. The tests of a layer (tests/LAYER)
# include no layer above it. Prints every include that breaks the rule and
# exits 1 when there is one.
#   check_layers.sh [SOURCE_ROOT]   (default: the clone this script is in)
set -euo pipefail
root=${1:-$(cd "$(dirname "$0")/.." && pwd)}

# Lowest first; the same order as src/CMakeLists.txt.
layers=(platform base sound gfx gamedata game editor app sdl)
# The C++17 standard library, which every layer may use. The C library is
# taken in its <cname> form: a <name.h> is where the system's own headers
# (<signal.h>, <unistd.h>) hide among the C ones. Signals and long jumps are
# how the operating system steps into a process: they stay in platform too.
standard_headers=(algorithm any array atomic bitset cassert cctype cerrno cfenv cfloat charconv chrono
  cinttypes climits clocale cmath codecvt complex condition_variable cstdarg cstddef cstdint cstdio
  cstdlib cstring ctime cuchar cwchar cwctype deque exception execution filesystem forward_list fstream
  functional future initializer_list iomanip ios iosfwd iostream istream iterator limits list locale map
  memory memory_resource mutex new numeric optional ostream queue random ratio regex scoped_allocator set
  shared_mutex sstream stack stdexcept streambuf string string_view system_error thread tuple type_traits
  typeindex typeinfo unordered_map unordered_set utility valarray variant vector)
# The compiler's own vector instructions (<emmintrin.h>), which any layer may use.
compiler_headers='^[a-z]*intrin\.h$'
declare -A standard
for header in "${standard_headers[@]}"; do standard[$header]=1; done
# Libraries that one layer talks to: their headers only there.
library_of() {  # library_of HEADER: sets library to the one layer that may include it, or to nothing
  case $1 in
    SDL*) library=sdl ;;
    png.h) library=gfx ;;
    *) library= ;;
  esac
}

declare -A rank  # a layer's place in the order
for i in "${!layers[@]}"; do rank[${layers[$i]}]=$i; done

broken=0
include_line='^[[:space:]]*#[[:space:]]*include[[:space:]]*(["<])([^">]+)[">]'
refuse() { printf '%s\n' "$*" >&2; broken=1; }

while IFS= read -r -d '' file; do
  relative=${file#"$root"/src/}
  layer=${relative%%/*}
  own=${rank[$layer]:-}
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
      theirs=${rank[$target]:-}
      if [ -z "$theirs" ]; then
        refuse "$where: $target is not a layer"
      elif [ "$theirs" -gt "$own" ]; then
        refuse "$where: $target is above $layer"
      fi
    else
      library_of "$name"
      if [ -n "$library" ]; then
        [ "$library" = "$layer" ] || refuse "$where: only $library talks to <$name>"
      elif [ "$layer" != platform ] && [ -z "${standard[$name]:-}" ] && ! [[ $name =~ $compiler_headers ]]; then
        refuse "$where: only platform talks to the operating system (<$name> is not on the list of the C++ standard library's headers)"
      fi
    fi
  done <"$file"
done < <(find "$root/src" -type f \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z)

# The tests of a layer (tests/LAYER) link only that layer's library and the
# ones below, and include no header of a layer above either: not even an
# inline one, which would link. Their own helpers ("support/...") and the
# system's headers are theirs to use.
for layer in "${layers[@]}"; do
  [ -d "$root/tests/$layer" ] || continue
  own=${rank[$layer]}
  while IFS= read -r found; do
    file=${found%%:*} rest=${found#*:}
    line_number=${rest%%:*} line=${rest#*:}
    [[ $line =~ $include_line ]] || continue
    name=${BASH_REMATCH[2]}
    target=${name%%/*}
    theirs=${rank[$target]:-}
    if [ -n "$theirs" ] && [[ $name == */* ]] && [ "$theirs" -gt "$own" ]; then
      refuse "$file:$line_number: the tests of $layer include $name: $target is above $layer"
    fi
  done < <(grep -rnE --include='*.cpp' --include='*.h' '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' \
             "$root/tests/$layer" | sort)
done

if [ "$broken" = 0 ]; then
  echo "layers: every include under src/ and tests/LAYER reaches only down (${layers[*]})"
fi
exit "$broken"

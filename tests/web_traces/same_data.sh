#!/usr/bin/env bash
# same_data.sh LINUX_DATA WEB_DATA
# The generators built for WebAssembly write the same DATA as Linux's: every
# picture and font byte for byte. The sound bank is synthesised with the C
# library's sine and exponential, whose last bit differs between libraries
# (the Windows build's bank differs from Linux's too), so there it must be
# the same size, and a 16-bit sample may differ by a rounding step or three,
# in at most one sample of ten thousand.
set -euo pipefail
linux=$1 web=$2
status=0
diff -rq -x one.sf -x one.cfg -x 'pack-*' "$linux" "$web" || status=1
python3 - "$linux/one.sf" "$web/one.sf" <<'PY' || status=1
import sys
a, b = (open(name, "rb").read() for name in sys.argv[1:3])
if len(a) != len(b):
    sys.exit(f"one.sf: {len(a)} bytes on Linux, {len(b)} in WebAssembly")
words = len(a) // 2
differ = 0
for i in range(words):
    x = int.from_bytes(a[2 * i:2 * i + 2], "little", signed=True)
    y = int.from_bytes(b[2 * i:2 * i + 2], "little", signed=True)
    if x != y:
        differ += 1
        if abs(x - y) > 3:
            sys.exit(f"one.sf: the word at byte {2 * i} is {x} on Linux and {y} in WebAssembly")
print(f"one.sf: {differ} of {words} samples differ by a rounding step")
if differ * 10000 > words:
    sys.exit("one.sf: too many samples differ")
PY
exit $status

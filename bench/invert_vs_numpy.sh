#!/usr/bin/env bash
# Times `corvane-cli invert` of a 1024 x 1024 text matrix, files to files,
# against a numpy script that reads the same file, inverts and writes the
# same text format, and prints the ratio of the two. Needs Debian's
# python3-numpy (Debian's own python3, so PYTHON defaults to /usr/bin/python3).
# Usage: bench/invert_vs_numpy.sh [BUILD_DIR] [ORDER]
set -euo pipefail

python="${PYTHON:-/usr/bin/python3}"
here="$(cd "$(dirname "$0")" && pwd)"
build="${1:-$here/../build}"
order="${2:-1024}"
cli="$build/app/corvane-cli"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# A dense, well-conditioned matrix with labels: random entries and a heavy diagonal.
"$python" - "$work/a.txt" "$order" <<'PY'
import sys
import numpy as np
path, n = sys.argv[1], int(sys.argv[2])
a = np.random.default_rng(1024).uniform(-1, 1, (n, n)) + n * np.eye(n)
lines = [" %d , 0 ,Row %d" % (r, r) for r in range(1, n + 1)]
for c in range(1, n + 1):
    lines.append(" 0 , %d ,Col %d" % (c, c))
    lines.extend("%d,%d,%.15G" % (r, c, a[r - 1, c - 1]) for r in range(1, n + 1))
open(path, "w", newline="").write("\r\n".join(lines) + "\r\n")
PY

seconds() {
  local start end
  start=$(date +%s.%N)
  "$@" > /dev/null
  end=$(date +%s.%N)
  awk -v a="$start" -v b="$end" 'BEGIN { print b - a }'
}

best() {  # the fastest of three runs
  local fastest="" t
  for _ in 1 2 3; do
    t=$(seconds "$@")
    if [ -z "$fastest" ] || awk -v t="$t" -v f="$fastest" 'BEGIN { exit !(t < f) }'; then
      fastest=$t
    fi
  done
  echo "$fastest"
}

corvane=$(best "$cli" invert --input "$work/a.txt" --rows "$order" --columns "$order" --text \
  --output "$work/corvane" --replace)
numpy=$(best "$python" "$here/invert_vs_numpy.py" "$work/a.txt" "$order" "$work/numpy.txt")
awk -v c="$corvane" -v n="$numpy" 'BEGIN {
  printf "corvane-cli invert: %.3f s\nnumpy:              %.3f s\nratio:              %.2f\n", c, n, c / n
}'

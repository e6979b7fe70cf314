#!/usr/bin/env bash
# ./build.sh run called from another directory, in a fresh clone: the build stays in the clone,
# and GRIDEL reads its key script and writes its files in the directory it was called from.
set -euo pipefail
src=$(cd "$(dirname "$0")/../.." && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
git clone -q "$src" "$tmp/clone"
mkdir -p "$tmp/elsewhere" "$tmp/home"
cd "$tmp/elsewhere"
# A 6 x 6 frame with two letters, saved as T1.GRD.
printf '%s' 'F6AB<F7>T1<Enter>' >keys.txt
HOME="$tmp/home" XDG_DATA_HOME="" "$tmp/clone/build.sh" run --replay keys.txt >snapshots.txt
fail() {
  echo "run-elsewhere: $*" >&2
  exit 1
}
[ -f T1.GRD ] || fail "no T1.GRD in the calling directory"
[ "$(head -n 1 T1.GRD)" = $'AB    \r' ] || fail "T1.GRD does not hold the frame"
[ -x "$tmp/clone/build/release/gridel" ] || fail "the build is not in the clone"
if find "$tmp/clone" -iname 'T1.GRD' | grep -q .; then fail "a frame was written into the clone"; fi
echo "run-elsewhere: GRIDEL worked in the calling directory"

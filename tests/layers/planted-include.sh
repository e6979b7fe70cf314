#!/usr/bin/env bash
# The floor check on the tree as it stands passes, and on a copy with a planted upward include
# (a library including the shell, the program including the builder) fails naming both.
set -euo pipefail
src=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
python3 "$src/.ci/check-layers" "$src"
cp -r "$src/src" "$src/tools" "$tmp/"
printf '#include "shell/Globals.h"\n' >> "$tmp/src/wordlists/ListSource.h"
printf '#include "builder/Entry.h"\n' >> "$tmp/src/fill/WordIndex.cpp"
if out=$(python3 "$src/.ci/check-layers" "$tmp" 2>&1); then
  echo "check-layers passed a planted upward include" >&2
  exit 1
fi
grep -q 'src/wordlists/ListSource.h:.*includes shell/Globals.h, a floor above' <<<"$out"
grep -q 'src/fill/WordIndex.cpp:.*includes builder/Entry.h from tools/' <<<"$out"

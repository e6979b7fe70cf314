#!/usr/bin/env bash
# The bundled vocabulary is what data/rebuild.sh makes of the Debian packages, byte for byte.
#   RebuildTest.sh GRIDEL_WORDLISTS SOURCE_DIR SCRATCH_DIR
set -euo pipefail
tool=$1 src=$2 out=$3/rebuilt-wordlists
rm -rf "$out"
GRIDEL_WORDLISTS_TOOL=$tool GRIDEL_WORDLISTS_OUT=$out "$src/data/rebuild.sh" >/dev/null
status=0
for f in "$src"/data/wordlists/*; do
  cmp -s "$f" "$out/$(basename "$f")" ||
    { echo "$(basename "$f"): not what data/rebuild.sh makes of the packages"; status=1; }
done
[ "$(ls "$out")" = "$(ls "$src/data/wordlists")" ] ||
  { echo "data/rebuild.sh makes other files than data/wordlists holds"; status=1; }
exit $status

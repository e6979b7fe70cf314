#!/bin/sh
# Rebuilds the bundled word lists data/wordlists/4LETTER.WLF to 7LETTER.WLF from the Debian
# packages wbritish-huge (SCOWL's British English word list) and wordnet-base (WordNet 3.0).
#
#   data/rebuild.sh                 builds gridel-wordlists in a scratch directory, then the lists
#   GRIDEL_WORDLISTS_TOOL=path/to/gridel-wordlists data/rebuild.sh   uses a built tool
#   WORDS=... WORDNET=...           other inputs (defaults: the packages' installed files)
set -eu

here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
words=${WORDS:-/usr/share/dict/british-english-huge}
wordnet=${WORDNET:-/usr/share/wordnet}

for f in "$words" "$wordnet/data.noun" "$wordnet/index.noun"; do
  if [ ! -r "$f" ]; then
    echo "rebuild.sh: cannot read $f (install wbritish-huge and wordnet-base)" >&2
    exit 1
  fi
done

tool=${GRIDEL_WORDLISTS_TOOL:-}
if [ -z "$tool" ]; then
  build=${TMPDIR:-/tmp}/gridel-wordlists-build
  cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DGRIDEL_TESTS=OFF >/dev/null
  cmake --build "$build" --target gridel-wordlists >/dev/null
  tool=$build/tools/gridel-wordlists
fi

"$tool" build --words "$words" --wordnet "$wordnet" --lengths 4-7 --out "$here/wordlists"

#!/bin/sh
# Rebuilds the bundled word lists data/wordlists/3LETTER.WLF to 15LETTER.WLF, their scores
# (nLETTER.SCO) and the opt-in class list CLASSES.TXT from the Debian packages scowl (the Spell Checker Oriented Word Lists by size
# and class), wordnet-base (WordNet 3.0) and mythes-en-us (its thesaurus, evidence for the
# scores), and the project's curated lists in data/curated. The result depends on nothing but
# those files.
#
#   data/rebuild.sh                 builds gridel-wordlists in a scratch directory, then the lists
#   GRIDEL_WORDLISTS_TOOL=path/to/gridel-wordlists data/rebuild.sh   uses a built tool
#   GRIDEL_WORDLISTS_OUT=DIR        writes the lists there instead (to compare them)
#   SCOWL=... WORDNET=... THESAURUS=...   other inputs (defaults: the packages' installed files)
set -eu

here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
scowl=${SCOWL:-/usr/share/dict/scowl}
wordnet=${WORDNET:-/usr/share/wordnet}
thesaurus=${THESAURUS:-/usr/share/mythes/th_en_US_v2.dat}
out=${GRIDEL_WORDLISTS_OUT:-$here/wordlists}

for f in "$scowl/english-words.10" "$wordnet/data.noun" "$wordnet/index.noun" \
  "$wordnet/cntlist.rev" "$thesaurus"; do
  if [ ! -r "$f" ]; then
    echo "rebuild.sh: cannot read $f (install scowl, wordnet-base and mythes-en-us)" >&2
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

"$tool" build --scowl "$scowl" --scowl-size 80 --wordnet "$wordnet" --thesaurus "$thesaurus" \
  --curated "$here/curated" --lengths 3-15 --out "$out"

# The opt-in classes: the entries coded 3 of a build that takes each class in, with their
# scores ("CLASS<TAB>STORED<TAB>SCORE"); the lists above stay as they are without them.
work=$(mktemp -d "${TMPDIR:-/tmp}/gridel-classes.XXXXXX")
trap 'rm -rf "$work"' EXIT
: >"$work/CLASSES.TXT"
for class in contractions acronyms; do
  mkdir "$work/$class"
  "$tool" build --scowl "$scowl" --scowl-size 80 --wordnet "$wordnet" --thesaurus "$thesaurus" \
    --curated "$here/curated" --lengths 3-15 --classes "$class" --out "$work/$class" >/dev/null
  n=3
  while [ "$n" -le 15 ]; do
    "$tool" expand "$work/$class/${n}LETTER.WLF" |
      awk -F '\t' -v c="$class" '$2 == 3 { printf "%s\t%s\t%s\n", c, $1, $4 }' >>"$work/CLASSES.TXT"
    n=$((n + 1))
  done
done
mv "$work/CLASSES.TXT" "$out/CLASSES.TXT"

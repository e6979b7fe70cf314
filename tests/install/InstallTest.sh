#!/usr/bin/env bash
# cmake --install into a scratch prefix puts exactly the expected files there, and the installed
# program runs: its version, a search on the built-in vocabulary, its manual pages, completion.
#   InstallTest.sh BUILD_DIR VERSION
set -euo pipefail
build=$1 version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
status=0
fail() { echo "$*"; status=1; }

cmake --install "$build" --prefix "$prefix" >/dev/null

want="bin/gridel
bin/gridel-wordlists
libexec/gridel/gridel-pages
share/bash-completion/completions/gridel
share/bash-completion/completions/gridel-wordlists
share/doc/gridel/README.md
share/doc/gridel/SOURCES
share/doc/gridel/copyright
share/man/man1/gridel-wordlists.1.gz
share/man/man1/gridel.1.gz"
got=$(cd "$prefix" && find . -type f -o -type l | sed 's|^\./||' | LC_ALL=C sort)
[ "$got" = "$want" ] || fail "installed files:
$got
expected:
$want"

# A clean home: the search reads the built-in lists and leaves nothing behind.
mkdir "$work/home"
# (The sanitizers' settings pass: the page drawer's cairo keeps fontconfig's caches to the end.)
run() {
  env -i PATH="$prefix/bin:/usr/bin:/bin" HOME="$work/home" LC_ALL=C.UTF-8 \
    ${LSAN_OPTIONS:+LSAN_OPTIONS="$LSAN_OPTIONS"} ${ASAN_OPTIONS:+ASAN_OPTIONS="$ASAN_OPTIONS"} "$@"
}
[ "$(run gridel --version)" = "gridel $version" ] || fail "gridel --version: $(run gridel --version)"
found=$(run gridel find c..t) || fail "installed gridel find c..t failed"
grep -qx cart <<<"$found" || fail "installed gridel find c..t does not find cart"
[ "$found" = "$(run "$build/gridel" find c..t)" ] || fail "installed and built gridel find c..t differ"
[ -z "$(ls -A "$work/home")" ] || fail "gridel find wrote into the home directory"
# The installed program draws its pages with the installed drawer, as the built one does.
mkdir "$work/puzzle"
(cd "$work/puzzle" && run gridel import "$(dirname "$0")/../fuzz/corpus/Ipuz/sample.ipuz" >/dev/null) ||
  fail "installed gridel import failed"
svg=$(cd "$work/puzzle" && run gridel export sample --to svg -o -) || fail "installed gridel export --to svg failed"
[ "$svg" = "$(cd "$work/puzzle" && run "$build/gridel" export sample --to svg -o -)" ] ||
  fail "installed and built gridel export --to svg differ"
rm -f "$work/puzzle/sample.pdf"
(cd "$work/puzzle" && run gridel export sample --to pdf >/dev/null && head -c 5 sample.pdf | grep -q '%PDF-') ||
  fail "installed gridel export --to pdf wrote no PDF"
run gridel-wordlists help | grep -q 'gridel-wordlists build' || fail "installed gridel-wordlists help"

for page in gridel gridel-wordlists; do
  file=$prefix/share/man/man1/$page.1.gz
  text=$(MANWIDTH=80 man --warnings -l "$file" 2>"$work/err") || fail "man -l $file failed"
  [ -s "$work/err" ] && fail "man -l $file: $(cat "$work/err")"
  grep -q "^NAME" <<<"$text" || fail "man -l $file shows no NAME"
  # Found by name through the prefix, as man finds installed pages.
  [ "$(MANPATH=$prefix/share/man man -w "$page")" = "$file" ] || fail "man -w $page"
done

for command in gridel gridel-wordlists; do
  bash -c 'source "$1" && complete -p "$2"' _ \
    "$prefix/share/bash-completion/completions/$command" "$command" >/dev/null ||
    fail "the installed completion does not complete $command"
done

copyright=$prefix/share/doc/gridel/copyright
for text in "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" \
  "Files: data/wordlists/*" "J Ross Beresford" "WordNet 3.0 Copyright 2006 by Princeton"; do
  grep -qF "$text" "$copyright" || fail "copyright lacks: $text"
done
# Continuation lines of the copyright file start with a blank; paragraphs are parted by one
# empty line.
awk 'NR > 1 && prev == "" && $0 == "" { exit 1 } { prev = $0 }' "$copyright" ||
  fail "copyright has two empty lines in a row"
exit $status

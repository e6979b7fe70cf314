#!/usr/bin/env bash
# The bash completion: verbs, options, option values and file names of the right kind; and it
# offers every verb and option the programs' own help lists.
#   CompletionTest.sh GRIDEL GRIDEL_WORDLISTS SOURCE_DIR
set -euo pipefail
gridel=$(realpath "$1") wordlists=$(realpath "$2") src=$(realpath "$3")
script=$src/data/completion/gridel
source "$(dirname "$0")/help-text.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
mkdir sub other
touch a.grd B.GRD c.Puz d.ipuz e.txt 'g h.GRD' 5LETTER.WLF x.wlf sub/inner.grd other/f.PUZ
status=0

# What completing the words of a command line offers, sorted, one a line. The last word is the
# one being completed.
complete_line() {
  bash -c '
    source "$1"; shift
    COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1))
    case $1 in gridel) _gridel ;; gridel-wordlists) _gridel_wordlists ;; esac
    printf "%s\n" "${COMPREPLY[@]}"' complete "$script" "$@" | LC_ALL=C sort | paste -sd' '
}

expect() {  # offered words, command line...
  local want=$1 got
  shift
  got=$(complete_line "$@")
  if [ "$got" != "$want" ]; then
    echo "completing [$*]: got [$got], want [$want]"
    status=1
  fi
}

expect "anagram cross export fill find import info new" gridel ""
expect "fill find" gridel f
expect "--classes --dir --help --replay --snap-attrs --version --wordlists" gridel -
expect "acronyms contractions contractions,acronyms" gridel find c..t --classes ""
expect "B.GRD a.grd c.Puz e.txt g h.GRD other sub" gridel fill ""
expect "sub/inner.grd" gridel fill sub/
expect "c.Puz d.ipuz other sub" gridel import ""
expect "B a c g h" gridel export ""
expect "f" gridel export --dir other ""
expect "f" gridel export --dir = other ""
expect "pdf puz" gridel export a --to p
expect "other sub" gridel find c..t --wordlists ""
expect "other sub" gridel find --wordlists = ""
expect "other sub" gridel export a --dir ""
expect "" gridel find c..t ""
expect "" gridel new ""
expect "--size" gridel new big --s
expect "10 11 12 13 14 15 6 7 8 9" gridel new big --size ""
expect "10 11 12 13 14 15" gridel anagram abc --sub --length 1
expect "--searches --seed" gridel fill a.grd --se
expect "5LETTER.WLF B.GRD a.grd c.Puz d.ipuz e.txt g h.GRD other sub x.wlf" gridel fill a.grd -o ""
expect "build expand help stats" gridel-wordlists ""
expect "5LETTER.WLF other sub x.wlf" gridel-wordlists expand ""
expect "other sub" gridel-wordlists stats ""
expect "other sub" gridel-wordlists build --out ""
expect "5LETTER.WLF B.GRD a.grd c.Puz d.ipuz e.txt g h.GRD other sub x.wlf" \
  gridel-wordlists build --words a.grd ""
expect "" gridel-wordlists build --lengths ""

# Every verb and option of the programs' help is offered.
offered() { complete_line "$@" | tr ' ' '\n'; }
# -h is --help by another name.
options_of() { options_in | grep -vx -- -h; }
missing() {  # where, wanted words (one a line), offered words (one a line)
  local word
  for word in $2; do
    grep -qxF -- "$word" <<<"$3" ||
      { echo "$1: $word is not offered (data/completion/gridel)"; status=1; }
  done
}
top_help=$("$gridel" --help)
verbs=$(verbs_in <<<"$top_help")
[ -n "$verbs" ] || { echo "gridel --help lists no verbs"; status=1; }
missing "gridel" "$verbs" "$(offered gridel "")"
missing "gridel -" "$(sed '/^Verbs/,$d' <<<"$top_help" | options_of)" "$(offered gridel -)"
for verb in $verbs; do
  missing "gridel $verb -" "$("$gridel" "$verb" --help | options_of)" "$(offered gridel "$verb" -)"
done
tool_help=$("$wordlists" help)
missing "gridel-wordlists" "$(tool_commands_in <<<"$tool_help")" "$(offered gridel-wordlists "")"
missing "gridel-wordlists build -" \
  "$(grep -E '^  gridel-wordlists build' <<<"$tool_help" | options_of)" \
  "$(offered gridel-wordlists build -)"
exit $status

#!/usr/bin/env bash
# Writers killed at random moments: export, import, new, fill -o and a save of the frame program
# (a key script under --replay), each started and killed with SIGKILL somewhere between its
# start and a little past its usual end. After each kill every file GRIDEL writes holds its old
# or its new content, a frame that had its puzzle still has one and a frame never appears
# without its puzzle; then the same write is run again to its end, which must succeed, and no
# temporary (.gridel-*) may be left after it.
#   kill-test.sh GRIDEL [RUNS]   RUNS: $GRIDEL_KILL_RUNS, else the argument, else 50
set -uo pipefail
gridel=$1
runs=${GRIDEL_KILL_RUNS:-${2:-50}}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export HOME=$tmp/home XDG_CACHE_HOME=$tmp/cache XDG_DATA_HOME=$tmp/data
export LSAN_OPTIONS=${LSAN_OPTIONS:-detect_leaks=0}
mkdir -p "$HOME" "$tmp/words"

fail() {
  echo "kill-test: run $run ($op): $*" >&2
  exit 1
}

crlf() { printf '%s\r\n' "$@"; }

# The starting folder: a clued 6 x 6 frame that the frame program saves (XW) and one that is
# exported (EX), a frame to fill (G) and a list to fill it from.
seed_folder() {
  mkdir -p "$1"
  local name
  for name in XW EX; do
    crlf ABCDEF M+++++ GHIJKL N+++++ O+++++ P+++++ >"$1/$name.GRD"
    crlf '      ' ' +++++' '      ' ' +++++' ' +++++' ' +++++' '     ACROSS' '1   Top' \
      '2   Middle' '      DOWN' '1   Left' >"$1/$name.PUZ"
  done
  crlf '   ' '   ' '   ' >"$1/G.GRD"
  printf '%s\n' cat ore wed cow are ted >"$1/w.txt"
}

# The writes, by number: each is a command run in the folder, variant 0 or 1 (so that a write
# changes what the one before wrote).
ops=(export import new fill frame)
targets() {
  case $1 in
    export) echo EX.ipuz ;;
    # An import writes its side file too: the exports carry a title.
    import) echo "IMP$2.PUZ IMP$2.GRX IMP$2.GRD" ;;
    new) echo NF.GRD ;;
    fill) echo OUT.GRD ;;
    frame) echo "XW.GRD XW.PUZ XW.GRX" ;;
  esac
}
# The key script of the frame program's save: XW opened with its clues, a letter changed, the
# clues edited with F8 (the message naming the clues written for the old letter taken away
# with a key, before and after) and saved: the frame, puzzle and side files in one set.
keys() {
  local letter=$([ "$1" = 0 ] && echo Z || echo Y)
  printf 'F<Down><Enter>xw<Enter>%s<F8>xTop %s<F7>XW<Enter>x<Esc>XX' "$letter" "$1"
}
start() {  # op variant folder
  local op=$1 v=$2
  cd "$3" || exit 1
  case $op in
    export) exec "$gridel" export EX --to ipuz --force --title "T$v" ;;
    import) exec "$gridel" import "$tmp/in$v.ipuz" --name "IMP$run" ;;
    new) exec "$gridel" new NF --size $((13 + 2 * v)) --force ;;
    fill) exec "$gridel" fill G.GRD --words w.txt -o OUT.GRD --force --seed $((1 + v)) ;;
    frame)
      keys "$v" >"$tmp/keys$v.txt"
      exec "$gridel" --replay "$tmp/keys$v.txt" --wordlists "$tmp/words" ;;
  esac
}

# Reference contents: each write run to its end from the starting folder.
seed_folder "$tmp/ref"
"$gridel" export XW --to ipuz -o "$tmp/in0.ipuz" --dir "$tmp/ref" >/dev/null 2>&1 ||
  { echo "kill-test: cannot export the fixture" >&2; exit 1; }
"$gridel" export XW --to ipuz --title Other -o "$tmp/in1.ipuz" --dir "$tmp/ref" >/dev/null 2>&1
declare -A want took
for op in "${ops[@]}"; do
  for v in 0 1; do
    rm -rf "$tmp/r"
    seed_folder "$tmp/r"
    run=0
    t0=$EPOCHREALTIME
    (start "$op" "$v" "$tmp/r") >/dev/null 2>&1 || { run=ref; fail "does not run to its end"; }
    t1=$EPOCHREALTIME
    took[$op]=$(((${t1/./} - ${t0/./}) / 1000))  # milliseconds
    for t in $(targets "$op" 0); do
      [ -f "$tmp/r/$t" ] || { run=ref; fail "wrote no $t"; }
      want[$op.$v.${t/IMP0/IMP}]=$(sha1sum <"$tmp/r/$t")
    done
  done
done

# A folder whose names and contents are checked: name -> checksum.
declare -A before after
snapshot() {  # array name
  local -n into=$1
  into=()
  local f
  for f in "$dir"/*; do [ -f "$f" ] && into[${f##*/}]=$(sha1sum <"$f"); done
}
# Sleeps a number of microseconds with no process started.
exec {never}<> <(:)
pause() { read -r -t "$(printf '0.%06d' "$1")" -u "$never" _; }

dir=$tmp/w
seed_folder "$dir"
kills=0 midway=0
for ((run = 1; run <= runs; run++)); do
  op=${ops[RANDOM % ${#ops[@]}]}
  v=$((RANDOM % 2))
  snapshot before
  # A moment from the start to a little past the write's usual end; mostly in its last part,
  # where the files are written.
  span=$((took[$op] * 1000))
  if ((RANDOM % 10 < 7)); then
    delay=$((span / 2 + (RANDOM * 32768 + RANDOM) % (span * 7 / 10 + 1)))
  else
    delay=$(((RANDOM * 32768 + RANDOM) % (span * 13 / 10 + 1)))
  fi
  [ "$delay" -gt 999999 ] && delay=999999
  (start "$op" "$v" "$dir") >/dev/null 2>&1 &
  pid=$!
  pause "$delay"
  kill -9 "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  [ $? -eq 137 ] && kills=$((kills + 1))
  snapshot after
  [ -n "$(find "$dir" -maxdepth 1 -name '.gridel-*' | head -1)" ] && midway=$((midway + 1))
  mine=" $(targets "$op" "$run") "
  for name in "${!before[@]}" "${!after[@]}"; do
    case $name in .gridel-*) continue ;; esac
    old=${before[$name]-absent}
    now=${after[$name]-absent}
    if [[ $mine == *" $name "* ]]; then
      key=$op.$v.${name/IMP$run/IMP}
      [ "$now" = "$old" ] || [ "$now" = "${want[$key]}" ] || fail "$name is neither old nor new"
    else
      [ "$now" = "$old" ] || fail "$name changed, though the write was not to it"
    fi
  done
  for grd in "$dir"/*.GRD; do
    puz=${grd%.GRD}.PUZ
    stem=${grd##*/}
    [ -n "${before[${stem%.GRD}.PUZ]-}" ] && [ ! -f "$puz" ] && fail "$stem lost its puzzle file"
    [[ $stem == IMP* ]] && [ ! -f "$puz" ] && fail "$stem appeared without its puzzle file"
  done
  # The same write again, to its end: it finishes or replaces what the killed one left.
  (start "$op" "$v" "$dir") >/dev/null 2>&1 || fail "the write after the kill failed"
  for t in $(targets "$op" "$run"); do
    [ "$(sha1sum <"$dir/$t")" = "${want[$op.$v.${t/IMP$run/IMP}]}" ] || fail "$t is not new"
  done
  left=$(find "$dir" -maxdepth 1 -name '.gridel-*' | head -3)
  [ -z "$left" ] || fail "temporaries survived the next write: $left"
done
echo "kill-test: $runs runs, $kills killed before their end, $midway of them with temporaries" \
  "left; every file old or new, every retry whole, no temporary left after it"

#!/usr/bin/env bash
# The manual pages format without a single warning, through groff and through man-db.
#   ManPagesTest.sh SOURCE_DIR
set -euo pipefail
src=$1
status=0
for page in "$src"/docs/man/*.1; do
  for check in "groff -ww -man -z" "man --warnings -l"; do
    out=$(LC_ALL=C.UTF-8 MANWIDTH=80 $check "$page" 2>&1 >/dev/null) || {
      echo "$check $page failed"
      status=1
    }
    if [ -n "$out" ]; then
      echo "$check $page:"
      echo "$out"
      status=1
    fi
  done
done
exit $status

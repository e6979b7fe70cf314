#!/usr/bin/env bash
# The Debian package, installed and removed for real (CI runs it as root after
# ./build.sh package): its control fields, dpkg -i, the installed gridel and its manual page
# through man-db, then dpkg -r, which must leave no file of the package behind.
#   tests/install/check-deb.sh build/package/gridel_VERSION_ARCH.deb
set -euo pipefail
deb=$1
status=0
fail() { echo "check-deb: $*" >&2; status=1; }

if [ "$(id -u)" -ne 0 ]; then
  echo "check-deb: needs root (it runs dpkg -i and dpkg -r)" >&2
  exit 1
fi
if dpkg-query -W -f='${Status}' gridel 2>/dev/null | grep -q installed; then
  echo "check-deb: a gridel package is installed already; remove it first" >&2
  exit 1
fi

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = gridel ] || fail "Package: $(field Package)"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "Architecture: $(field Architecture)"
version=$(field Version)
grep -qE '^[0-9]+\.[0-9]+\.[0-9]+$' <<<"$version" || fail "Version: $version"
grep -q 'libc6 (>=' <<<"$(field Depends)" || fail "Depends is not worked out from the libraries: $(field Depends)"
grep -q 'libcairo2' <<<"$(field Depends)" || fail "Depends lacks libcairo2, which the page drawer links: $(field Depends)"
[ -n "$(field Section)" ] || fail "no Section"
[ "$(field Description | wc -l)" -gt 2 ] || fail "no long description"

# What the package holds, and which of its directories the system had before.
mapfile -t paths < <(dpkg-deb --fsys-tarfile "$deb" | tar -t | sed 's|^\./|/|; s|/$||' | grep -v '^/\?$')
existing=()
for p in "${paths[@]}"; do [ -d "$p" ] && existing+=("$p"); done

dpkg -i "$deb" >/dev/null
[ "$(command -v gridel)" = /usr/bin/gridel ] || fail "gridel is not /usr/bin/gridel"
[ "$(gridel --version)" = "gridel $version" ] || fail "gridel --version: $(gridel --version), package $version"
home=$(mktemp -d)
HOME=$home gridel find c..t | grep -qx cart || fail "gridel find c..t does not find cart"
# The pages come from the installed drawer.
sample=$(cd "$(dirname "$0")/../fuzz/corpus/Ipuz" && pwd)/sample.ipuz
(cd "$home" && HOME=$home gridel import "$sample" >/dev/null && HOME=$home gridel export sample --to pdf &&
  head -c 5 sample.pdf | grep -q '%PDF-') || fail "gridel export --to pdf wrote no PDF"
rm -rf "$home"
MANWIDTH=80 man gridel 2>/dev/null | grep -q 'gridel find' || fail "man gridel does not show the page"
[ "$(man -w gridel-wordlists)" = /usr/share/man/man1/gridel-wordlists.1.gz ] || fail "man -w gridel-wordlists"
[ -f /usr/share/doc/gridel/copyright ] || fail "no /usr/share/doc/gridel/copyright"
for p in "${paths[@]}"; do [ -e "$p" ] || fail "dpkg -i did not install $p"; done

dpkg -r gridel >/dev/null
[ -z "$(dpkg-query -W -f='${Status}' gridel 2>/dev/null | grep -v not-installed)" ] ||
  fail "after dpkg -r: $(dpkg-query -W -f='${Status}' gridel)"
for p in "${paths[@]}"; do
  [ -e "$p" ] || continue
  [ -d "$p" ] && printf '%s\n' "${existing[@]}" | grep -qxF "$p" && continue
  fail "dpkg -r left $p"
done
[ $status -eq 0 ] && echo "check-deb: $deb installs, runs and removes cleanly"
exit $status

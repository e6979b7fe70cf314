#!/usr/bin/env bash
# GRIDEL's set-up in one command.
#   ./build.sh run [gridel options]   build (release) and start GRIDEL in this terminal, working
#                                     in the directory it was called from
#   ./build.sh test                   build with AddressSanitizer and UBSan, run all tests
#   ./build.sh bench                  build and run the benchmarks
#   ./build.sh package                build (release) the Debian package build/package/gridel_*.deb
#   ./build.sh fuzz [SECONDS] [NAME...] build the fuzz targets with clang++ and libFuzzer and run
#                                     each (or those named) for SECONDS (default 20)
#   ./build.sh format [fix]           check that the sources follow .clang-format (fix: rewrite them)
#   ./build.sh clang                  build everything with clang++, warnings as errors (build/clang)
# GRIDEL_JOBS=N limits the parallel compile and test jobs (default: the number of cores).
set -euo pipefail
# The build happens in the clone; GRIDEL itself works where the user called this script.
caller=$PWD
here=$(cd "$(dirname "$0")" && pwd)
cd "$here"

packages=(cmake ninja-build g++ pkg-config libncurses-dev libgtest-dev libbenchmark-dev
          libcairo2-dev fonts-dejavu-core nlohmann-json3-dev libxxhash-dev)
# The tests read the SVG pages with libxml2 (and the clang build builds them too).
packages+=(libxml2-dev)
cmd=${1:-run}
case "$cmd" in
  # The manual pages are checked with groff and man-db; the exports are read back with
  # pdftotext (poppler-utils) and with node; the documents' examples are run by python3; the
  # vocabulary is rebuilt from scowl, wordnet-base and mythes-en-us.
  test) packages+=(groff-base man-db poppler-utils nodejs python3 scowl wordnet-base mythes-en-us) ;;
esac
case "$cmd" in
  # The SVG pages are drawn by rsvg-convert in the tests (their text is read with libxml2).
  test) packages+=(librsvg2-bin) ;;
  # CPack finds the programs with file and works out their dependencies with dpkg-shlibdeps.
  package) packages+=(dpkg-dev file) ;;
  fuzz | clang) packages+=(clang) ;;
  format) packages+=(clang-format) ;;
esac
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
# Some node packages bring npm along; Debian's keeps it apart.
[ "$cmd" = test ] && ! command -v npm >/dev/null 2>&1 && missing+=(npm)
if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" -eq 0 ]; then
    echo "Installing: ${missing[*]}" >&2
    DEBIAN_FRONTEND=noninteractive apt-get update -qq >&2
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" >&2
  else
    echo "GRIDEL needs these Debian packages: ${missing[*]}" >&2
    echo "Install them with:  sudo apt-get install ${missing[*]}" >&2
    exit 1
  fi
fi

jobs=${GRIDEL_JOBS:-$(nproc 2>/dev/null || echo 2)}
[ $# -gt 0 ] && shift
case "$cmd" in
  run)
    cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DGRIDEL_TESTS=OFF >/dev/null
    cmake --build build/release -j "$jobs" --target gridel gridel-pages >&2
    cd "$caller"
    exec "$here/build/release/gridel" "$@"
    ;;
  test)
    cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DGRIDEL_SANITIZE=ON >/dev/null
    cmake --build build/test -j "$jobs"
    # The Across Lite reader the tests compare with; a test fails if it is missing.
    if [ ! -f build/test/npm/node_modules/puzjs/package.json ]; then
      npm install --prefix build/test/npm --no-audit --no-fund --loglevel=error puzjs@1.0.2 >&2 ||
        echo "warning: npm could not install puzjs; its test will fail" >&2
    fi
    ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
      ctest --test-dir build/test --output-on-failure -j "$jobs" "$@"
    ;;
  bench)
    cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DGRIDEL_TESTS=OFF -DGRIDEL_BENCH=ON >/dev/null
    cmake --build build/bench -j "$jobs"
    for b in build/bench/bench/*Bench; do [ -x "$b" ] && "$b" "$@"; done
    ;;
  package)
    cmake -S . -B build/package -G Ninja -DCMAKE_BUILD_TYPE=Release -DGRIDEL_TESTS=OFF \
      -DCMAKE_INSTALL_PREFIX=/usr >/dev/null
    cmake --build build/package -j "$jobs" >&2
    rm -f build/package/gridel_*.deb
    (cd build/package && cpack -G DEB >&2)
    ls build/package/gridel_*.deb
    ;;
  fuzz)
    # libFuzzer is part of clang's runtime libraries, a package of their own on newer Debian.
    if [ "$(clang++ -print-file-name=libclang_rt.fuzzer-x86_64.a)" = libclang_rt.fuzzer-x86_64.a ] &&
      [ "$(id -u)" -eq 0 ]; then
      major=$(clang++ --version | sed -n 's/.*clang version \([0-9]*\).*/\1/p' | head -n1)
      DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "libclang-rt-$major-dev" >&2 || true
    fi
    seconds=20
    if [[ ${1:-} =~ ^[0-9]+$ ]]; then
      seconds=$1
      shift
    fi
    cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
      -DGRIDEL_TESTS=OFF -DGRIDEL_FUZZ=ON >/dev/null
    cmake --build build/fuzz -j "$jobs" --target gridel_fuzz_targets
    exec tests/fuzz/run-fuzzers "$seconds" "$@"
    ;;
  format)
    mapfile -t sources < <(find src tests tools bench -name '*.cpp' -o -name '*.h' | sort)
    if [ "${1:-}" = fix ]; then
      clang-format -i "${sources[@]}"
    else
      clang-format --dry-run -Werror "${sources[@]}"
    fi
    ;;
  clang)
    # A second compiler's warnings, the tests and benchmarks included; built, not run.
    cmake -S . -B build/clang -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ \
      -DCMAKE_CXX_FLAGS=-Werror -DGRIDEL_BENCH=ON >/dev/null
    cmake --build build/clang -j "$jobs"
    ;;
  *)
    echo "usage: ./build.sh run|test|bench|package|fuzz|format|clang" >&2
    exit 2
    ;;
esac

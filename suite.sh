#!/usr/bin/env bash
# Sets up a Debian 12 machine for the suite, builds it, writes the stand-in course disc, and then
# either starts the suite on that disc (run) or runs every test (test: the tests of the build, then
# the sanitizer tests and the fuzz programs of fuzz/run.sh).
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
build="${LX_BUILD_DIR:-$here/build}"

# What building and running the suite needs (GoogleTest too: the build configures the tests).
packages=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev libgl-dev libsdl2-dev
  libgtest-dev libgmock-dev googletest
  fonts-arphic-uming fonts-arphic-ukai fonts-comic-neue fonts-liberation
)
# What the tests add: the sanitizer and fuzz build, Xvfb and the tools of the end-to-end scripts,
# and IBus with a phonetic table for the input-method test.
test_packages=(
  clang libclang-rt-14-dev libbenchmark-dev
  xvfb xauth x11-utils imagemagick xdotool
  dbus-daemon ibus ibus-table ibus-table-jyutping
)

install_packages() {
  local missing=()
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  echo "Installing: ${missing[*]}"
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

# Optimised and without debug information (it doubles the time of a build from scratch); the
# benchmarks are built by hand (-DLX_BENCH=ON). With a target (suite: the programs and the disc)
# only that is built; without one, the tests too.
build_suite() {
  cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
    -DLX_BENCH=OFF >/dev/null
  cmake --build "$build" -j"$(nproc)" ${1:+--target "$1"}
}

# The tests write thousands of small files (a stand-in disc per test, copies of it): in memory
# they run several times faster than on a disk. Used when /dev/shm has room to spare.
use_memory_tmpdir() {
  local free_kb
  free_kb="$(df -Pk /dev/shm 2>/dev/null | awk 'NR == 2 {print $4}')"
  [ -n "$free_kb" ] && [ "$free_kb" -ge $((512 * 1024)) ] || return 0
  TMPDIR="$(mktemp -d /dev/shm/lxtyp-tests.XXXXXX)"
  export TMPDIR
  trap 'rm -rf "$TMPDIR"' EXIT
}

case "${1:-}" in
  run)
    shift
    install_packages
    build_suite suite
    if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
      echo "No display: start the suite from a desktop session (or under xvfb-run)." >&2
      exit 1
    fi
    # The suite starts from the disc's Start. The stand-in disc is drive e; a real disc can be
    # given instead with --drive e=/media/cdrom. Started programs inherit the drive map.
    exec "$build/bin/start" --drive "e=$build/disc" "$@"
    ;;
  test)
    packages+=("${test_packages[@]}")
    install_packages
    build_suite
    use_memory_tmpdir
    ctest --test-dir "$build" --output-on-failure -j"$(nproc)"
    # The same tests built with the address and undefined-behaviour sanitizers, and the fuzz
    # programs run on seeds from the stand-in disc (build-fuzz).
    "$here/fuzz/run.sh" "$build/disc"
    ;;
  *)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac

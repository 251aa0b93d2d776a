#!/usr/bin/env bash
# The sanitizer and fuzz run of the test command: builds with clang into build-fuzz (every library
# with AddressSanitizer and UndefinedBehaviorSanitizer), runs the model, platform and view tests
# there (offscreen, leaks checked) on the normal build's stand-in disc, then runs every fuzz
# program for LX_FUZZ_SECONDS seconds (30) on seeds taken from the stand-in disc. Any test
# failure, crash, leak or sanitizer report fails the run; the input that caused a fuzz report is
# kept under build-fuzz/findings/<target>/ and belongs, once the fault is fixed, in
# fuzz/regressions/<target>/, which the unit tests replay.
#
#   fuzz/run.sh [DISC]     DISC: the stand-in disc of the normal build (default build/disc)
set -euo pipefail

source_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${LX_FUZZ_BUILD_DIR:-$source_dir/build-fuzz}"
disc="${1:-$source_dir/build/disc}"
seconds="${LX_FUZZ_SECONDS:-30}"
jobs="$(nproc)"
targets=(lesson_records word_list metafile picture windows_path names sound)
test_programs=(forms_tests platform_tests common_tests view_tests keydrill_tests match_tests mixdrill_tests
  firstkey_tests book_tests launcher_tests messages_tests fuzz_tests)
# LX_FUZZ_TESTS="forms_tests view_tests" runs only these test programs (while working on one).
[ -n "${LX_FUZZ_TESTS:-}" ] && read -r -a test_programs <<<"$LX_FUZZ_TESTS"

[ -d "$disc/lxtyp" ] || { echo "fuzz/run.sh: no stand-in disc at $disc" >&2; exit 2; }
disc="$(cd "$disc" && pwd)"

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:${ASAN_OPTIONS:-}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:${UBSAN_OPTIONS:-}"
export LSAN_OPTIONS="suppressions=$source_dir/fuzz/lsan.supp:print_suppressions=0:${LSAN_OPTIONS:-}"

launcher=()
command -v ccache >/dev/null && [ -z "${CCACHE_DISABLE:-}" ] && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
# The test programs run here by hand rather than through ctest, so they are not asked for their
# tests as they are built. The benchmarks are not built. -O1 with line tables is all that the
# sanitizers' reports need, and compiles much faster than -O2 with full debug information. The
# disc is the normal build's: its writer, a build tool, has no business under the leak checker.
cmake -S "$source_dir" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only -DNDEBUG" \
  -DCMAKE_CXX_COMPILER=clang++ -DLX_FUZZ=ON -DLX_BENCH=OFF -DLX_DISC_FROM="$disc" \
  -DCMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE=PRE_TEST "${launcher[@]}" >/dev/null
cmake --build "$build" -j"$jobs" --target "${test_programs[@]}" "${targets[@]/#/fuzz_}"

# The test programs of the sanitizer build (the end-to-end scripts run in the normal build only),
# each split into as many shards as there are cores: one process per shard rather than one per
# test, as ctest would start, since the sanitizers' start-up is the costly part. The programs find
# the disc and the sources on their own (compiled in), and keep apart from the desktop by
# themselves (offscreen, silent), as the fuzz programs do.
export XDG_RUNTIME_DIR="$build/xdg-runtime" GTEST_TOTAL_SHARDS="$jobs"
mkdir -p "$build/test-logs"
# Whether the log of a shard ($1) shows that its tests all passed and that then, at the exit, the
# leak checker's own tracer died of a signal ("Tracer caught signal 11", "LeakSanitizer has
# encountered a fatal error"): an intermittent fault of the checker, which says nothing of the
# program. Any other failure or report in the log makes it a failure of the program.
only_leak_tracer_died() {
  grep -q 'Tracer caught signal [0-9]*: addr=' "$1" &&
    grep -q '==[0-9]*==LeakSanitizer has encountered a fatal error\.' "$1" &&
    grep -q '^\[  PASSED  \]' "$1" &&
    ! grep -q -e '^\[  FAILED  \]' -e 'ERROR: [A-Za-z]*Sanitizer' -e 'runtime error:' -e '^SUMMARY: ' "$1"
}
# Runs one shard ($2) of a test program ($1); prints its count of passed tests or, when it failed,
# its log. A shard in which the leak checker's tracer died, and nothing else went wrong, runs once
# more: that is the only failure that does.
run_shard() {
  local log="$build/test-logs/$1.$2.log" try
  for try in 1 2; do
    if GTEST_SHARD_INDEX="$2" timeout 600 "$build/bin/$1" --gtest_brief=1 >"$log" 2>&1; then
      grep -h '^\[  PASSED  \]' "$log" | sed "s|^|$1 |"
      return 0
    fi
    [ "$try" = 1 ] && only_leak_tracer_died "$log" || break
    mv "$log" "$log.tracer-died"
    echo "$1 shard $2: the leak checker's tracer died (log in $log.tracer-died); running the shard once more" >&2
  done
  echo "$1 shard $2 FAILED:"
  cat "$log"
  return 1
}
export -f run_shard only_leak_tracer_died
export build
for p in "${test_programs[@]}"; do
  for i in $(seq 0 $((jobs - 1))); do echo "$p $i"; done
done | xargs -P "$jobs" -n 2 bash -c 'run_shard "$0" "$1"' >"$build/test-logs/summary" || {
  cat "$build/test-logs/summary"
  echo "sanitizer tests failed" >&2
  exit 1
}
echo "sanitizer tests: $(awk '{n += $5} END {print n}' "$build/test-logs/summary") passed in ${#test_programs[@]} programs"

# Seeds, one folder per target, from the stand-in disc.
seeds="$build/seeds"
rm -rf "$seeds" "$build/corpus" "$build/findings"
mkdir -p "${targets[@]/#/$seeds/}"
# One file of each size: the disc's files of a kind differ mostly in their sizes.
one_per_size() { find "$disc" -type f -iname "$1" -printf '%s %p\n' | sort -n | awk '!seen[$1]++ {print $2}'; }
# The lesson record file for every third lesson (the first byte picks the lesson).
for i in $(seq 0 3 63); do
  { printf "\\x$(printf %02x "$i")"; cat "$disc/lxtyp/p15bmp/matching.dat"; } >"$seeds/lesson_records/$i"
done
cp "$disc/lxtyp/once.txt" "$seeds/word_list/"
for f in $(one_per_size '*.wmf'); do cp "$f" "$seeds/metafile/"; done
for kind in '*.bmp' '*.ico' '*.jpg' '*.wmf'; do
  for f in $(one_per_size "$kind"); do cp "$f" "$seeds/picture/$(basename "$f")"; done
done
for f in $(one_per_size '*.wav'); do cp "$f" "$seeds/sound/"; done
# Windows paths of the disc's files, eight to a seed, after a drive map line; and their names,
# in UTF-8 and in Big5.
(cd "$disc" && find . -mindepth 1 | sed 's|^\./||; s|/|\\|g') >"$seeds/all-paths"
awk 'NR % 8 == 1' "$seeds/all-paths" | split -l 8 -a 3 - "$seeds/windows_path/chunk-"
for f in "$seeds"/windows_path/chunk-*; do
  { printf 'c=/home/learner/c;e=/media/cdrom\n'; sed 's|^|e:\\|' "$f"; printf 'lxtyp\\P15BMP\\..\\once.txt\n'; } >"$f.seed"
  rm "$f"
done
(cd "$disc" && find . -mindepth 1 -printf '%f\n') | sort -u | awk 'NR % 4 == 1' | split -l 20 -a 3 - "$seeds/names/utf8-"
for f in "$seeds"/names/utf8-*; do iconv -c -f UTF-8 -t BIG5 "$f" >"${f/utf8-/big5-}" || true; done
rm "$seeds/all-paths"

# Every target at once, each on a copy of its seeds (the fuzzer adds what it finds to its corpus).
declare -A pid
for t in "${targets[@]}"; do
  mkdir -p "$build/corpus/$t" "$build/findings/$t"
  cp -r "$seeds/$t/." "$build/corpus/$t/"
  (cd "$build/findings/$t" &&
    "$build/fuzz/fuzz_$t" -max_total_time="$seconds" -timeout=20 \
      -rss_limit_mb=2048 -artifact_prefix="$build/findings/$t/" -print_final_stats=1 "$build/corpus/$t" \
      >"$build/findings/$t.log" 2>&1) &
  pid[$t]=$!
done
failed=()
for t in "${targets[@]}"; do
  if wait "${pid[$t]}"; then
    echo "fuzz $t: $(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "$build/findings/$t.log" | grep -o '[0-9]*$') runs, clean"
  else
    failed+=("$t")
    echo "fuzz $t: FAILED (input kept in $build/findings/$t/)"
    tail -n 60 "$build/findings/$t.log"
  fi
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzz: ${#failed[@]} of ${#targets[@]} targets failed: ${failed[*]}" >&2
  exit 1
fi
echo "fuzz: ${#targets[@]} targets clean"

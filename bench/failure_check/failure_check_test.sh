#!/bin/sh
# A case that reports an error fails the benchmark program, and
# bench/run_benchmarks.sh names it in its table (with the row of the case
# that passed beside it) and ends with status 1.
#
#   failure_check_test.sh CHECK_PROGRAM RUN_BENCHMARKS
set -u

program=$1
runner=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAILED: $1" >&2
  exit 1
}

if "$program" --benchmark_filter=BM_ReportsAnError --benchmark_min_time=0.001 \
  >"$work/alone.out" 2>&1; then
  cat "$work/alone.out" >&2
  fail "the program passed with a case that reported an error"
fi
grep -q "failed: BM_ReportsAnError: no room for the check" "$work/alone.out" ||
  fail "the program did not name the error"
"$program" --benchmark_filter=BM_Passes --benchmark_min_time=0.001 >/dev/null 2>&1 ||
  fail "the program failed with a case that passed"
if "$program" --benchmark_filter=BM_NoSuchCase >/dev/null 2>&1; then
  fail "the program passed with a filter that matches no case"
fi

# A build folder that holds the program as its benchmarks and no game.
mkdir -p "$work/build/bench"
ln -s "$program" "$work/build/bench/varn_bench"
printf 'failing_case ^(BM_Passes|BM_ReportsAnError)(/|$)\n' >"$work/build/bench/varn_bench_filters.txt"
if VARN_BENCH_OPTIONS=--benchmark_min_time=0.001 "$runner" "$work/build" >"$work/table" 2>"$work/errors"; then
  cat "$work/table" "$work/errors" >&2
  fail "run_benchmarks.sh passed with a case that reported an error"
fi
for row in '^| BM_Passes | [0-9.]* [nµm]*s | - |$' \
  '^| BM_ReportsAnError | failed: no room for the check | - |$' \
  '^| startup_bench.sh | failed | - |$'; do
  grep -q "$row" "$work/table" || { cat "$work/table" >&2; fail "no row $row"; }
done
echo "passed"

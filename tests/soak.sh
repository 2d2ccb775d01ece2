#!/bin/sh
# The long random-key soak (`make soak`), outside CI: many games of the soak
# test and the killed-save test at many moments, spread over every core as
# shards of the end-to-end test program of the sanitizer build.
#
#   tests/soak.sh <build folder>
#
# Settings from the environment: GAMES (games), KEYS (keys per game), KILLS
# (moments of the killed-save test), JOBS (parallel shards), FIRST (the
# first game's seed; by default one from the clock, so that each run plays
# new games). SEED=n replays game n alone, with KEYS keys.
set -u

build=$1
program=$build/tests/varn_e2e_tests
logs=$build/soak
GAMES=${GAMES:-200}
KEYS=${KEYS:-5000}
KILLS=${KILLS:-500}
JOBS=${JOBS:-$(nproc)}
SEED=${SEED:-}

# As ctest runs the tests: the fixed seed of the other tests and the known
# leak of the terminal library.
export VARN_TEST_SEED=20261214
export LSAN_OPTIONS="suppressions=$(cd "$(dirname "$0")" && pwd)/lsan.supp"
export VARN_SOAK_KEYS="$KEYS"

if [ -n "$SEED" ]; then
  echo "Replaying soak game $SEED with $KEYS keys."
  VARN_SOAK_SEED="$SEED" VARN_SOAK_GAMES=1 exec "$program" --gtest_filter='Seeds/Soak.*'
fi

FIRST=${FIRST:-$(( $(date +%s) % 1000000 ))}
export VARN_SOAK_SEED="$FIRST" VARN_SOAK_GAMES="$GAMES" VARN_KILL_MOMENTS="$KILLS"
echo "Soak: games $FIRST to $((FIRST + GAMES - 1)) of $KEYS keys, the killed-save test at $KILLS moments, $JOBS shards."
rm -rf "$logs"
mkdir -p "$logs"
pids=""
shard=0
while [ "$shard" -lt "$JOBS" ]; do
  GTEST_TOTAL_SHARDS="$JOBS" GTEST_SHARD_INDEX="$shard" \
    "$program" --gtest_filter='Seeds/Soak.*:Moments/KilledSaves.*' >"$logs/shard-$shard.log" 2>&1 &
  pids="$pids $!"
  shard=$((shard + 1))
done
failed=0
for pid in $pids; do
  wait "$pid" || failed=1
done
passed=$(cat "$logs"/shard-*.log | grep -c '^\[       OK \]')
echo "Passed: $passed tests. Logs: $logs"
if [ "$failed" -ne 0 ]; then
  # The whole output of every shard with a failure: each failure names its
  # seeds, the keys read, the replay command and the last screen.
  for log in "$logs"/shard-*.log; do
    grep -q '^\[  FAILED  \]' "$log" && cat "$log"
  done
  echo "The soak FAILED:"
  cat "$logs"/shard-*.log | grep '^\[  FAILED  \]' | grep -v 'listed below' | sort -u
  exit 1
fi
echo "The soak passed."

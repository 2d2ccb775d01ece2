#!/bin/bash
# Start-up to the title screen: starts the release build in an 80x25
# pseudo-terminal with a fresh HOME (a first start) 15 times and times each
# start until the start menu under the title is drawn. The pseudo-terminal
# and its shell cost time of their own (a lot of it on a busy machine), so
# each start is paired with one of a stand-in that only draws the menu line,
# and the median of the stand-in is taken off the game's. Prints one row of
# the benchmark table: benchmark, median, goal.
#
# Usage: bench/startup_bench.sh [binary]   (default build/release/varn)
# Needs only bash, util-linux's script and coreutils (stty, stdbuf, tr, timeout).
set -u

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
binary=${1:-$root/build/release/varn}
starts=${STARTS:-15}
# The start menu is the title screen's last line: once it is drawn the game
# waits for the player's first key.
marker='lay the Game'
limit_seconds=20

if [ ! -x "$binary" ]; then
  echo "startup_bench: no binary at $binary (build it with 'make release')" >&2
  exit 1
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Microseconds since the epoch, from bash's own clock (no process started).
microseconds() {
  local t=$1
  echo $((10#${t%.*} * 1000000 + 10#${t#*.}))
}

# Runs `program` (a shell command) in a fresh 80x25 pseudo-terminal with a
# fresh HOME and sets `elapsed` to the microseconds until the marker is
# drawn; fails when it never is.
time_one_start() {
  local home=$work/home$1 program=$2
  mkdir -p "$home"
  mkfifo "$home/screen" "$home/keys"
  # Held open read-write, so the game's terminal never reads an end of input.
  exec 4<>"$home/keys"
  local start=$EPOCHREALTIME
  HOME=$home TERM=xterm timeout "$limit_seconds" script -qfec \
    "stty rows 25 cols 80; echo \$\$ > '$home/pid'; $program" /dev/null \
    <"$home/keys" >"$home/screen" 2>/dev/null &
  local script_pid=$!
  # The screen's escape sequences become line ends, so grep sees the marker
  # as soon as it is written; the time is taken there, and the program is
  # then ended, which ends the pipeline.
  stdbuf -o0 tr '\033' '\n' <"$home/screen" | {
    grep -a -q -m1 -F "$marker" && echo "$EPOCHREALTIME" >"$home/end"
    if [ -s "$home/pid" ]; then kill -TERM "$(<"$home/pid")" 2>/dev/null; fi
  }
  wait "$script_pid" 2>/dev/null
  exec 4>&-
  [ -s "$home/end" ] || return 1
  elapsed=$(($(microseconds "$(<"$home/end")") - $(microseconds "$start")))
}

median() {
  printf '%s\n' "$@" | sort -n | sed -n "$((($# + 1) / 2))p"
}

game=()
stand_in=()
for ((run = 0; run < starts; run++)); do
  if ! time_one_start "g$run" "exec '$binary'"; then
    echo "startup_bench: start $run did not reach the title screen" >&2
    exit 1
  fi
  game+=("$elapsed")
  # The stand-in draws the menu line and waits, as the game does.
  time_one_start "s$run" "printf '%s\\033[m' '$marker'; exec sleep $limit_seconds" || exit 1
  stand_in+=("$elapsed")
done

result=$(($(median "${game[@]}") - $(median "${stand_in[@]}")))
((result < 0)) && result=0
printf '| start-up to title | %d.%d ms | 10 ms |\n' $((result / 1000)) $(((result % 1000) / 100))

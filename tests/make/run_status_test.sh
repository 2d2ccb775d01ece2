#!/bin/sh
# `make run` takes the game's normal ends (status 0, and 2 for a quit at the
# main menu) as success and passes any other status on. A stand-in game
# exits with each status; `-o release` keeps make from building the game.
# Usage: run_status_test.sh SOURCE_ROOT
set -u
root=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail=0
for case in "0 0" "2 0" "1 1" "3 3"; do
  set -- $case
  printf '#!/bin/sh\nexit %s\n' "$1" > "$dir/varn"
  chmod +x "$dir/varn"
  make -s -C "$root" -o release run VARN="$dir/varn" > "$dir/out" 2>&1
  got=$?
  if [ "$2" = 0 ] && [ $got -ne 0 ]; then
    echo "game status $1: make run failed with $got:"; cat "$dir/out"; fail=1
  elif [ "$2" != 0 ] && [ $got -eq 0 ]; then
    echo "game status $1: make run reported success"; fail=1
  fi
done
exit $fail

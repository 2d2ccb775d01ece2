#!/bin/sh
# Checks the four archives of the link units, lowest first (core, state,
# rules, flow): every symbol an archive needs from the game is defined in it
# or in a lower one. Symbols no archive defines come from the system and are
# not checked. Prints each offence with the archive that needs it.
set -eu
if [ $# -ne 4 ]; then
  echo "usage: $0 CORE STATE RULES FLOW" >&2
  exit 2
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

index=0
for archive in "$@"; do
  nm -g --defined-only "$archive" | awk 'NF == 3 { print $3 }' | sort -u > "$work/defined.$index"
  nm -g -u "$archive" | awk 'NF >= 2 && ($1 == "U" || $1 == "w") { print $2 }' | sort -u \
    > "$work/needed.$index"
  index=$((index + 1))
done
cat "$work"/defined.* | sort -u > "$work/defined.all"

bad=0
set -- core state rules flow
index=0
: > "$work/below"
for unit in "$@"; do
  sort -u "$work/below" "$work/defined.$index" > "$work/allowed"
  # Needed, defined by some archive of the game, but not here or below.
  comm -12 "$work/needed.$index" "$work/defined.all" | comm -23 - "$work/allowed" \
    > "$work/upward"
  if [ -s "$work/upward" ]; then
    bad=1
    while read -r symbol; do
      echo "$unit needs $(echo "$symbol" | c++filt) from a higher unit"
    done < "$work/upward"
  fi
  cp "$work/allowed" "$work/below"
  index=$((index + 1))
done
if [ "$bad" -ne 0 ]; then exit 1; fi
echo "No archive needs a symbol of a higher unit."

#!/bin/sh
# The key table's ids are checked when it compiles: the table as it stands
# compiles, and a copy whose second row takes the first row's id, or whose
# first row takes an id past the last command, does not.
set -eu
compiler=$1
source=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/core"
cp "$source/core/keymap.h" "$work/core/"

fail() { echo "FAILED: $*"; exit 1; }
compile() { "$compiler" -std=c++20 -fsyntax-only -I"$work" "$work/core/keymap_table.cpp" 2>&1; }

cp "$source/core/keymap_table.cpp" "$work/core/"
out=$(compile) || fail "the key table as it stands does not compile: $out"

# Rewrites the id of row $1 (counted from 1) of the command table to $2.
rewrite_row() {
  awk -v row="$1" -v id="$2" '
    /^ *\{"[^"]*", [0-9]+,/ && ++seen == row { sub(/", [0-9]+,/, "\", " id ",") }
    { print }' "$source/core/keymap_table.cpp" > "$work/core/keymap_table.cpp"
  cmp -s "$source/core/keymap_table.cpp" "$work/core/keymap_table.cpp" &&
    fail "row $1 of the key table was not found"
  return 0
}
expect_refusal() {  # description
  if out=$(compile); then fail "$1 compiled"; fi
  case $out in *"stands in one row"*) ;; *) fail "$1 failed for another reason: $out" ;; esac
}

first=$(sed -n 's/^ *{"[^"]*", \([0-9]*\),.*/\1/p' "$source/core/keymap_table.cpp" | head -n 1)
count=$(sed -n 's/.*kKeymapCommandCount = \([0-9]*\);.*/\1/p' "$source/core/keymap.h")
[ -n "$first" ] && [ -n "$count" ] || fail "the first id or the command count was not found"

rewrite_row 2 "$first"
expect_refusal "a table with a duplicate id"
rewrite_row 1 "$count"
expect_refusal "a table with an id past the last command"
echo "passed"

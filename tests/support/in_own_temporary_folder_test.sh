#!/bin/sh
# Proves the suite's check of the temporary folder: a program that leaves
# nothing passes with its own status, one that leaves a folder fails and
# names it, and neither leaves anything in the temporary folder.
set -u
run=$1
TMPDIR=$(mktemp -d)
export TMPDIR
trap 'rm -rf "$TMPDIR"' EXIT
fail() { echo "FAILED: $*"; exit 1; }

"$run" sh -c 'touch "$TMPDIR/used" && rm "$TMPDIR/used"' > /dev/null || fail "a clean run failed"
"$run" sh -c 'exit 3' > /dev/null
[ $? -eq 3 ] || fail "the program's own status was not kept"
if out=$("$run" sh -c 'mkdir -p "$TMPDIR/varn-test-left/home" && chmod 500 "$TMPDIR/varn-test-left"'); then
  fail "a run that left a folder passed: $out"
fi
case $out in *varn-test-left/home*) ;; *) fail "the folder left was not named: $out" ;; esac
[ -z "$(ls -A "$TMPDIR")" ] || fail "the check left $(ls -A "$TMPDIR")"
echo "ok"

#!/bin/sh
# Runs a test program (with its arguments) with TMPDIR set to a folder of
# its own in the temporary folder, and fails when the program leaves
# anything there: a run of the suite leaves the temporary folder as it
# found it. Each run has its own folder, so that suites running side by
# side (or the same one twice) never see each other's files.
#   in_own_temporary_folder.sh PROGRAM [ARGUMENT...]
folder=$(mktemp -d "${TMPDIR:-/tmp}/varn-test-run-XXXXXX") || exit 1
# Open to other users, as a temporary folder is: a case that runs the game
# as an ordinary user gives that user a home inside.
chmod 755 "$folder"
TMPDIR=$folder "$@"
status=$?
if [ -n "$(ls -A "$folder")" ]; then
  echo "Left in the temporary folder by $1:"
  (cd "$folder" && find . -mindepth 1 -maxdepth 3 | sort | sed 's|^\./|  |')
  [ "$status" -eq 0 ] && status=1
fi
chmod -R u+rwx "$folder"
rm -rf "$folder"
exit "$status"

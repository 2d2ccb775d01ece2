#!/bin/sh
# Runs the layer check on small trees: a sound one passes, and each kind of
# offence fails with its file and line named.
set -eu
check=$1
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree/core" "$tree/state" "$tree/world" "$tree/commands"
printf '#pragma once\nstruct Window {};\n' > "$tree/core/windows.h"
printf '#pragma once\n#include "core/windows.h"\n' > "$tree/state/game_state.h"
printf '#include "state/game_state.h"\n#include "core/windows.h"\n' > "$tree/world/tiles.cpp"
printf '#include "world/tiles.h"\n' > "$tree/commands/walk.cpp"
printf '#pragma once\n' > "$tree/world/tiles.h"
cat > "$tree/units" <<'LIST'
core core/windows.h
state state/game_state.h
rules world/tiles.cpp
rules world/tiles.h
flow commands/walk.cpp
LIST

fail() { echo "FAILED: $*"; exit 1; }
expect_offence() {  # description, expected text
  if out=$("$check" "$tree" "$tree/units" 2>&1); then fail "$1 passed: $out"; fi
  case $out in *"$2"*) ;; *) fail "$1 did not name '$2': $out" ;; esac
}

"$check" "$tree" "$tree/units" > /dev/null || fail "the sound tree was refused"

# A rule file that includes a header of the flow.
printf '#include "world/tiles.h"\n#include "commands/walk.h"\n' > "$tree/world/tiles.cpp"
printf '#pragma once\n' > "$tree/commands/walk.h"
echo "flow commands/walk.h" >> "$tree/units"
expect_offence "an upward include" "world/tiles.cpp:2: includes commands/walk.h of unit flow from unit rules"
printf '#include "world/tiles.h"\n' > "$tree/world/tiles.cpp"

# Core that names a game type or includes a game header.
printf '#pragma once\nstruct Monster;\nstruct Window {};\n' > "$tree/core/windows.h"
expect_offence "a game type in core" "core/windows.h:2: core declares the game type Monster"
printf '#pragma once\n#include "state/game_state.h"\nstruct Window {};\n' > "$tree/core/windows.h"
expect_offence "a game header in core" "core/windows.h:2: includes state/game_state.h of unit state from unit core"

echo "The layer check passes the sound tree and refuses every offence."

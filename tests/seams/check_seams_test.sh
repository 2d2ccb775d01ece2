#!/bin/sh
# Runs the seam check on small trees: a sound one passes, and each way a
# seam reaches the release build, or goes unlisted, fails with its file and
# line named.
set -eu
python=$1
check=$2
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree/core" "$tree/world" "$tree/commands" "$tree/bench" "$tree/docs"

# A seam in varn, one in varn::debug beside a game function of the same
# name, and a function that each build declares in its own way.
cat > "$tree/core/clock.h" <<'CODE'
#pragma once
namespace varn {
int CurrentHour();
#ifdef VARN_TEST_SEAMS
void SetFakedHour(int hour);
int DrawnKindCount();
#else
constexpr int DrawnKindCount() { return 7; }
#endif
}  // namespace varn
CODE
cat > "$tree/core/clock.cpp" <<'CODE'
#include "core/clock.h"
namespace varn {
namespace {
int faked_hour = -1;
}  // namespace
// Tests call SetFakedHour; the game never does.
int CurrentHour() {
  const char* unused = "SetFakedHour";
#ifndef VARN_TEST_SEAMS
  return 12;
#else
  if (faked_hour >= 0) return faked_hour;
  return 12;
#endif
}
#if defined(VARN_TEST_SEAMS) && defined(__linux__)
void SetFakedHour(int hour) { faked_hour = hour; }
int DrawnKindCount() { return 3; }
#endif
}  // namespace varn
CODE
cat > "$tree/world/level.h" <<'CODE'
#pragma once
namespace varn {
void ClearLevel();
}  // namespace varn
CODE
cat > "$tree/commands/debug_commands.h" <<'CODE'
#pragma once
#ifdef VARN_TEST_SEAMS
namespace varn::debug {
void ClearLevel();
}  // namespace varn::debug
#endif
CODE
cat > "$tree/commands/debug_commands.cpp" <<'CODE'
#include "commands/debug_commands.h"
#include "world/level.h"
#ifdef VARN_TEST_SEAMS
namespace varn::debug {
void ClearLevel() { varn::ClearLevel(); }
}  // namespace varn::debug
#endif
CODE
cat > "$tree/bench/level_bench.cpp" <<'CODE'
#include "world/level.h"
void Run() { varn::ClearLevel(); }
CODE
cat > "$tree/docs/development.md" <<'DOCS'
# Development notes

| seams-only function | header | what a test does with it |
| --- | --- | --- |
| `SetFakedHour` | `core/clock.h` | fixes the hour |
| `debug::ClearLevel` | `commands/debug_commands.h` | empties the level |

More text.
DOCS
cat > "$tree/units" <<'LIST'
core core/clock.h
core core/clock.cpp
rules world/level.h
flow commands/debug_commands.h
flow commands/debug_commands.cpp
LIST

fail() { echo "FAILED: $*"; exit 1; }
keep() { cp "$tree/$1" "$tree/$1.sound"; }
restore() { mv "$tree/$1.sound" "$tree/$1"; }
expect_offence() {  # description, expected text
  if out=$("$python" "$check" "$tree" "$tree/units" 2>&1); then fail "$1 passed: $out"; fi
  case $out in *"$2"*) ;; *) fail "$1 did not name '$2': $out" ;; esac
}

out=$("$python" "$check" "$tree" "$tree/units" 2>&1) || fail "the sound tree was refused: $out"

# A definition outside the block puts the seam in the release build.
keep core/clock.cpp
printf 'namespace varn {\nvoid SetFakedHour(int) {}\n}\n' >> "$tree/core/clock.cpp"
expect_offence "an unguarded definition" \
  "core/clock.cpp:22: names the seam SetFakedHour outside #ifdef VARN_TEST_SEAMS"
restore core/clock.cpp

# So does one in the release-only branch of #ifndef.
keep core/clock.cpp
sed -i 's/^  return 12;$/  SetFakedHour(1);\n  return 12;/' "$tree/core/clock.cpp"
expect_offence "a call in the #ifndef branch" \
  "core/clock.cpp:10: names the seam SetFakedHour outside #ifdef VARN_TEST_SEAMS"
restore core/clock.cpp

# A listed seam whose header declares it for every build.
keep core/clock.h
sed -i '/^void SetFakedHour(int hour);$/d; s/^int CurrentHour();$/&\nvoid SetFakedHour(int hour);/' \
  "$tree/core/clock.h"
expect_offence "a listed seam declared for every build" \
  "docs/development.md:5: SetFakedHour is listed as a seam of core/clock.h, which does not declare it"
restore core/clock.h

# A seam the table does not list.
keep docs/development.md
sed -i '/debug::ClearLevel/d' "$tree/docs/development.md"
expect_offence "an unlisted seam" \
  "commands/debug_commands.h: the seam debug::ClearLevel is missing from the table of seams"
restore docs/development.md

# A benchmark, which the release build compiles without seams.
keep bench/level_bench.cpp
echo 'void Debug() { varn::debug::ClearLevel(); }' >> "$tree/bench/level_bench.cpp"
expect_offence "a benchmark that names a seam" \
  "bench/level_bench.cpp:3: names the seam debug::ClearLevel"
restore bench/level_bench.cpp

# A condition on the seams the check cannot read is refused, not guessed.
keep core/clock.cpp
sed -i 's/^#ifndef VARN_TEST_SEAMS$/#if VARN_TEST_SEAMS + 0 == 0/' "$tree/core/clock.cpp"
expect_offence "an unreadable condition" "core/clock.cpp: a condition on VARN_TEST_SEAMS"
restore core/clock.cpp

echo "The seam check passes the sound tree and refuses every offence."

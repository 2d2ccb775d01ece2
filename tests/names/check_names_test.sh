#!/bin/sh
# Runs the name check on small trees: a clean one passes, and each kind of
# fault fails with the name, its values and its files named.
set -eu
python=$1
check=$2
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree/core" "$tree/world" "$tree/tests/world"
cat > "$tree/core/colors.h" <<'CODE'
#pragma once
namespace varn {
inline constexpr int kBrown = 6;
}
CODE
cat > "$tree/world/doors.cpp" <<'CODE'
#include "core/colors.h"
namespace varn {
namespace {
constexpr int kDoorOpenedEvent = 210;
constexpr int kTries{0x40};
enum DoorKind { kDoorPlain, kDoorSecret };
}  // namespace
void OpenDoor() {
  // A constant of a function and a member are scoped there.
  constexpr int kBrown = 3;
  struct Door { static constexpr int kTries = 5; };
  const char* text = "kBrown = 1; NotifyGameEvent(7);";
  NotifyGameEvent(kDoorOpenedEvent);
}
}  // namespace varn
CODE
cat > "$tree/tests/world/doors_test.cpp" <<'CODE'
namespace varn {
constexpr int kTries = 64;
const int kDoorSecret = 1;
}
CODE

fail() { echo "FAILED: $*"; exit 1; }
expect_offence() {  # description, expected text
  if out=$("$python" "$check" "$tree" 2>&1); then fail "$1 passed: $out"; fi
  case $out in *"$2"*) ;; *) fail "$1 did not name '$2': $out" ;; esac
}

out=$("$python" "$check" "$tree" 2>&1) || fail "the clean tree was refused: $out"

# The same name with another value in a test.
printf 'namespace varn {\nconstexpr int kBrown = 3;\n}\n' > "$tree/tests/world/colors_test.cpp"
expect_offence "two values of a name" \
  "kBrown is declared with 2 values: 3 in tests/world/colors_test.cpp:2; 6 in core/colors.h:3"
rm "$tree/tests/world/colors_test.cpp"

# An enumerator that means something else in another file.
printf 'namespace varn {\nenum TrapKind { kTrapDart = 2, kDoorSecret };\n}\n' > "$tree/world/traps.cpp"
expect_offence "an enumerator with another value" \
  "kDoorSecret is declared with 2 values: 1 in tests/world/doors_test.cpp:3, world/doors.cpp:6; 3 in world/traps.cpp:2"
rm "$tree/world/traps.cpp"

# A game event passed as a bare number.
printf 'namespace varn {\nvoid Quit(bool won) {\n  NotifyGameEvent(won ? 114 : kLost);\n}\n}\n' > "$tree/world/quit.cpp"
expect_offence "a bare event number" "world/quit.cpp:3: NotifyGameEvent(won ? 114 : kLost) passes a bare number"
rm "$tree/world/quit.cpp"

out=$("$python" "$check" "$tree" 2>&1) || fail "the mended tree was refused: $out"
echo "The name check passes the clean tree and refuses every fault."

#!/bin/sh
# Runs the name check on small trees: a clean one passes, and each kind of
# fault fails with the name, its values and its files named, or with the
# bare id and the name it has.
set -eu
python=$1
check=$2
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree/core" "$tree/world" "$tree/tests/world" "$tree/data" "$tree/state" "$tree/commands" "$tree/magic" "$tree/session"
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
cat > "$tree/data/monster_kinds.h" <<'CODE'
#pragma once
namespace varn {
inline constexpr int kGoblin = 12;
inline constexpr int kDwarfMonster = 46;
inline constexpr int kFemaleDwarf = 97;
inline constexpr int kFirstDwarf = kDwarfMonster;
}
CODE
cat > "$tree/state/command_ids.h" <<'CODE'
#pragma once
namespace varn {
inline constexpr int kWalkCommand = 3;
inline constexpr int kSearchCommand = 12;
}
CODE
# Numbers that no name of the vocabulary has, and numbers beside names of
# another kind, are not judged.
cat > "$tree/world/dwarves.cpp" <<'CODE'
#include "data/monster_kinds.h"
#include "state/command_ids.h"
namespace varn {
bool IsDwarf(const Monster* m) {
  return m->type == kDwarfMonster || m->type == kFemaleDwarf || m->type == 47;
}
int Depth(const Monster* m) { return m->level == 12 ? kBrown : 0; }
void Place() {
  CreateMonster(kGoblin, 5);
  CreateMonster(kFemaleDwarf, 46);
  Shout(46, kBrown);
}
}
CODE
cat > "$tree/commands/dispatch.cpp" <<'CODE'
#include "state/command_ids.h"
namespace varn {
void Run(int command) {
  switch (command) {
    case kWalkCommand: Walk(); break;
    case 4: Stop(); break;
  }
  if (command >= 5 && command < 9) Pause();
}
void Again() { Run(kWalkCommand); }
}
CODE
# Core includes no game header: it cannot name a command id of state/.
cat > "$tree/core/keys.cpp" <<'CODE'
namespace varn {
void Bind() { Run(12); }
}
CODE
# Lists, ranges and assignments of ids by name, and numbers that are
# starts, signs or counts.
cat > "$tree/world/guards.cpp" <<'CODE'
#include "data/monster_kinds.h"
namespace varn {
constexpr int kGuards[] = {kGoblin, kDwarfMonster};
constexpr int kRolls[] = {12, 46, 97};
bool IsGuard(const Monster* m) { return IsOneOf(m->type, {kGoblin, kFemaleDwarf}); }
void Hire(Monster* m, bool big) {
  int type = 0;
  m->type = big ? kDwarfMonster : kGoblin;
  if (m->type > 0 && m->hit_points > 12) CreateMonster(type, 12);
  SpawnAny({kGoblin, kFemaleDwarf});
  Shout(IsOneOf(m->level, {12, 46}), 46);
  SCOPED_TRACE(type);
}
}
CODE
# A table of effects keyed by kind: the rows name their kinds, a run names
# its first and last, and a kind without a name is a number.
cat > "$tree/data/item_kinds.h" <<'CODE'
#pragma once
namespace varn {
inline constexpr int kIronRation = 40;
inline constexpr int kApple = 55;
}
CODE
cat > "$tree/magic/food.cpp" <<'CODE'
#include "data/item_kinds.h"
namespace varn {
using FoodEffectRow = KindEffectRow<void (*)(Item*)>;
constexpr FoodEffectRow kFoodEffectRows[] = {
    {kIronRation, EatRation},
    {kApple, EatApple},
    {57, [](Item*) { Say(55); }},
    {60, 63, EatMushroom},
};
}
CODE
# Options read through their readers; a text that is no option's, and an
# option's text that is only looked at, not compared.
cat > "$tree/session/options.cpp" <<'CODE'
namespace varn {
bool Careful() { return ConfigIsTrue("Walk_Carefully"); }
bool Newest() { return !ConfigValueIs("Reverse_Message_Order", "false"); }
bool Named(const std::string& name) { return name == "true"; }
int Color() {
  const std::string color = ConfigValue("Item_Status_Color");
  return color.empty() ? 3 : Find(color);
}
bool Other(const std::string& color) { return color == "cyan"; }
}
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

# A monster kind compared as a bare number where the kind has a name.
printf 'namespace varn {\nbool IsSmall(const Monster* m) {\n  return m->type == 46 || m->type == kFemaleDwarf;\n}\n}\n' > "$tree/world/small.cpp"
expect_offence "a bare monster kind in a comparison" \
  "world/small.cpp:3: m->type == 46: a bare monster kind; name it kDwarfMonster"
rm "$tree/world/small.cpp"

# A command id as a bare case number in a switch over command ids.
sed 's/case 4:/case 12:/' "$tree/commands/dispatch.cpp" > "$tree/commands/dispatch.new"
mv "$tree/commands/dispatch.cpp" "$tree/commands/dispatch.old"
mv "$tree/commands/dispatch.new" "$tree/commands/dispatch.cpp"
expect_offence "a bare command id in a case" \
  "commands/dispatch.cpp:6: case 12: in a switch over command: a bare command id; name it kSearchCommand"
mv "$tree/commands/dispatch.old" "$tree/commands/dispatch.cpp"

# A monster kind passed as a bare number where the sources pass kinds by name.
printf 'namespace varn {\nvoid Ambush() {\n  CreateMonster(12, 1);\n}\n}\n' > "$tree/world/ambush.cpp"
expect_offence "a bare monster kind as an argument" \
  "world/ambush.cpp:3: CreateMonster(... 12 ...): a bare monster kind; name it kGoblin"
rm "$tree/world/ambush.cpp"

# A parameter compared with a bare number where the callers pass it by name.
printf 'namespace varn {\nbool IsGoblin(int type) { return type == 12; }\nvoid Look() { IsGoblin(kFemaleDwarf); }\n}\n' > "$tree/world/look.cpp"
expect_offence "a parameter the callers name" \
  "world/look.cpp:2: type == 12: a bare monster kind; name it kGoblin"
rm "$tree/world/look.cpp"

# A number in a list beside names of one vocabulary.
printf 'namespace varn {\nbool IsBig(const Monster* m) {\n  return IsOneOf(m->type, {kGoblin, 97});\n}\n}\n' > "$tree/world/big.cpp"
expect_offence "a bare monster kind in a list beside names" \
  "world/big.cpp:3: IsOneOf(m->type, {... 97 ...}): a bare monster kind; name it kFemaleDwarf"
rm "$tree/world/big.cpp"

# A list of numbers only, of an expression that is compared with names.
printf 'namespace varn {\nbool IsBig(const Monster* m) {\n  return IsOneOf(m->type, {12, 47});\n}\n}\n' > "$tree/world/big.cpp"
expect_offence "a bare monster kind in a list of a named expression" \
  "world/big.cpp:3: IsOneOf(m->type, {... 12 ...}): a bare monster kind; name it kGoblin"
rm "$tree/world/big.cpp"

# The same through a parameter that the callers fill with such an expression.
printf 'namespace varn {\nbool IsSmall(int type) { return IsOneOf(type, {46}); }\nbool Check(const Monster* m) { return IsSmall(m->type); }\n}\n' > "$tree/world/small.cpp"
expect_offence "a bare monster kind in a list of a parameter" \
  "world/small.cpp:2: IsOneOf(type, {... 46 ...}): a bare monster kind; name it kDwarfMonster"
rm "$tree/world/small.cpp"

# A list passed where lists of names go.
printf 'namespace varn {\nvoid Crowd() { SpawnAny({kDwarfMonster, 12}); }\n}\n' > "$tree/world/crowd.cpp"
expect_offence "a bare monster kind in a list argument" \
  "world/crowd.cpp:2: SpawnAny(... {... 12 ...} ...): a bare monster kind; name it kGoblin"
printf 'namespace varn {\nvoid Crowd() { SpawnAny({46}); }\n}\n' > "$tree/world/crowd.cpp"
expect_offence "a list of numbers where lists of names go" \
  "world/crowd.cpp:2: SpawnAny(... {... 46 ...} ...): a bare monster kind; name it kDwarfMonster"
rm "$tree/world/crowd.cpp"

# An array's list beside names.
printf 'namespace varn {\nconstexpr int kWatch[] = {kGoblin,\n                         46};\n}\n' > "$tree/world/watch.cpp"
expect_offence "a bare monster kind in an array beside names" \
  "world/watch.cpp:3: {... 46 ...} beside names: a bare monster kind; name it kDwarfMonster"
rm "$tree/world/watch.cpp"

# A range of command ids.
sed 's/command < 9/command <= 12/' "$tree/commands/dispatch.cpp" > "$tree/commands/dispatch.new"
mv "$tree/commands/dispatch.cpp" "$tree/commands/dispatch.old"
mv "$tree/commands/dispatch.new" "$tree/commands/dispatch.cpp"
expect_offence "a bare command id bounding a range" \
  "commands/dispatch.cpp:8: command <= 12: a bare command id; name it kSearchCommand"
mv "$tree/commands/dispatch.old" "$tree/commands/dispatch.cpp"

# An assignment, a branch of a conditional one, and a variable's value
# that goes where names go.
printf 'namespace varn {\nvoid Grow(Monster* m) {\n  m->type = 46;\n}\n}\n' > "$tree/world/grow.cpp"
expect_offence "a bare monster kind assigned" "world/grow.cpp:3: m->type = 46: a bare monster kind; name it kDwarfMonster"
printf 'namespace varn {\nvoid Grow(Monster* m, bool big) {\n  m->type = big ? kGoblin : 97;\n}\n}\n' > "$tree/world/grow.cpp"
expect_offence "a bare monster kind in a conditional assignment" \
  "world/grow.cpp:3: m->type = 97: a bare monster kind; name it kFemaleDwarf"
printf 'namespace varn {\nvoid Grow(bool big) {\n  const int type = big ? 46 : 0;\n  CreateMonster(type, 1);\n}\n}\n' > "$tree/world/grow.cpp"
expect_offence "a bare monster kind in a variable passed where names go" \
  "world/grow.cpp:3: type = 46: a bare monster kind; name it kDwarfMonster"
rm "$tree/world/grow.cpp"

# A number passed to a function that hands it on where names go.
printf 'namespace varn {\nMonster* Summon(int type) { return CreateMonster(type, 1); }\nvoid Call() { Summon(97); }\n}\n' > "$tree/world/summon.cpp"
expect_offence "a bare monster kind handed on" "world/summon.cpp:3: Summon(... 97 ...): a bare monster kind; name it kFemaleDwarf"
rm "$tree/world/summon.cpp"

# A kind-effect row keyed by a bare number where the kind has a name, and a
# run that ends at one.
sed 's/{kApple, EatApple}/{55, EatApple}/' "$tree/magic/food.cpp" > "$tree/magic/food.new"
mv "$tree/magic/food.cpp" "$tree/magic/food.old"
mv "$tree/magic/food.new" "$tree/magic/food.cpp"
expect_offence "a bare item kind in a kind-effect row" \
  "magic/food.cpp:6: {55, EatApple} in kFoodEffectRows: a bare item kind; name it kApple"
sed 's/{60, 63, EatMushroom}/{50, 55, EatMushroom}/' "$tree/magic/food.old" > "$tree/magic/food.cpp"
expect_offence "a bare item kind ending a run of kind-effect rows" \
  "magic/food.cpp:8: {50, 55, EatMushroom} in kFoodEffectRows: a bare item kind; name it kApple"
mv "$tree/magic/food.old" "$tree/magic/food.cpp"

# An option's text compared as written: the player's TRUE would not count.
printf 'namespace varn {\nbool Careful() {\n  return ConfigValue("Walk_Carefully") == "true";\n}\n}\n' > "$tree/session/careful.cpp"
expect_offence "an option's text compared with a text" \
  "session/careful.cpp:3: ConfigValue(\"Walk_Carefully\") == \"true\" compares an option's text as written"
printf 'namespace varn {\nbool Newest() { return "false" != ConfigValue(\n  "Reverse_Message_Order"); }\n}\n' > "$tree/session/careful.cpp"
expect_offence "a text compared with an option's text" \
  "session/careful.cpp:2: \"false\" != ConfigValue(\"Reverse_Message_Order\") compares an option's text"
printf 'namespace varn {\nbool Leave() {\n  const std::string leave = ConfigValue("Exit_After_Save");\n  return leave == "true";\n}\n}\n' > "$tree/session/careful.cpp"
expect_offence "an option's text compared through a variable" \
  "session/careful.cpp:4: leave == \"true\" compares an option's text"
rm "$tree/session/careful.cpp"

out=$("$python" "$check" "$tree" 2>&1) || fail "the mended tree was refused: $out"
echo "The name check passes the clean tree and refuses every fault."

#include "commands/useful_commands.h"

#include "character/burden_hunger_speed.h"
#include "character/experience.h"
#include "commands/surroundings.h"
#include "core/manual.h"
#include "items/item_list.h"
#include "magic/consumables.h"
#include "magic/eating.h"
#include "session/game_state.h"

namespace varn {

namespace {

// Eating is useful once the PC is hungry: the states after this one.
constexpr int kNotHungryState = 3;

bool HasItemsHere() { return HasItemsAt(Game.Vitals.x, Game.Vitals.y); }
bool CanEatNow() { return CanEat() && GetPCHungerState() > kNotHungryState; }
bool IsWounded() { return Game.Vitals.hitPoints < GetPCMaxHitPoints(); }

struct ControlsEntry {
  CommandId command;
  bool (*question)();  // nullptr: the rule is not built yet, never listed
};

}  // namespace

std::vector<CommandId> UsefulCommands() {
  // Mindcraft, spells and missiles come with later parts of the game.
  const ControlsEntry entries[] = {
      {28, HasItemsHere},   {93, nullptr},       {22, nullptr},
      {16, nullptr},        {26, CanDescendHere}, {27, CanAscendHere},
      {20, CanEatNow},      {23, CanRead},        {61, IsWounded},
  };
  std::vector<CommandId> commands;
  for (const ControlsEntry& entry : entries) {
    if (entry.question != nullptr && entry.question()) commands.push_back(entry.command);
  }
  commands.push_back(6);  // pray: there is always someone to pray to
  return commands;
}

void KeyboardControlsCommand() {
  // L asks for the look command, which comes with a later part of the game.
  ShowKeyboardControls(UsefulCommands());
}

}  // namespace varn

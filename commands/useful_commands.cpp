/*
 * Builds the list of commands that apply to the PC at this moment by running a table of
 * argument-free checks, and hands that list to the keyboard-controls screen.
 */
#include "commands/useful_commands.h"

#include "character/burden_hunger_speed.h"
#include "character/experience.h"
#include "character/mental_powers.h"
#include "commands/firing.h"
#include "commands/look_mode.h"
#include "commands/surroundings.h"
#include "core/manual.h"
#include "items/item_list.h"
#include "magic/consumables.h"
#include "magic/eating.h"
#include "magic/spells.h"
#include "state/game_state.h"
#include "state/hunger_states.h"

namespace varn {

namespace {

// Eating is useful once the PC is hungry: the states after this one.

bool HasItemsHere() { return HasItemsAt(Game.Vitals.x, Game.Vitals.y); }
// Food at hand is not enough: a PC that is not hungry gets no eat entry even when CanEat says yes.
bool CanEatNow() { return CanEat() && GetPCHungerState() > kNotHungryState; }
bool IsWounded() { return Game.Vitals.hitPoints < GetPCMaxHitPoints(); }
bool CanInvokeMindcraft() { return CanUseMentalPowers() != 0; }

struct ControlsEntry {
  CommandId command;
  bool (*question)();
};

}  // namespace

std::vector<CommandId> UsefulCommands() {
  // The loop appends in table order, so the order of these rows is the order of the list returned.
  const ControlsEntry entries[] = {
      {28, HasItemsHere},   {93, CanInvokeMindcraft}, {22, KnowsAnySpell},
      {16, CanFireMissile}, {26, CanDescendHere},     {27, CanAscendHere},
      {20, CanEatNow},      {23, CanRead},            {61, IsWounded},
  };
  std::vector<CommandId> commands;
  for (const ControlsEntry& entry : entries) {
    if (entry.question()) commands.push_back(entry.command);
  }
  commands.push_back(6);  // pray: there is always someone to pray to
  return commands;
}

void KeyboardControlsCommand() {
  // A true answer from the screen leads straight on into look mode; otherwise the command ends
  // here.
  if (ShowKeyboardControls(UsefulCommands())) LookCommand();
}

}  // namespace varn

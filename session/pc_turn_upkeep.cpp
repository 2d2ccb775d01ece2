/*
 * Runs the per-turn hooks of the PC in one straight sequence. They pass each other no results here
 * but work on shared game state, so moving a hook can change what the later ones see. A PC who has
 * died of old age gets no upkeep at all.
 */
#include "session/pc_turn_upkeep.h"

#include "character/age_clock.h"
#include "character/chaos_powers.h"
#include "character/level_atmosphere.h"
#include "character/mental_powers.h"
#include "character/player_character.h"
#include "character/skill_advancement.h"
#include "character/squares_light.h"
#include "character/turn_upkeep.h"
#include "commands/eruptions.h"
#include "items/identification.h"
#include "items/item_ageing.h"
#include "items/item_events.h"
#include "state/game_accessors.h"
#include "state/game_state.h"
#include "town/religion.h"
#include "world/level_arrival.h"
#include "world/level_grid.h"
#include "state/tile_codes.h"

namespace varn {

namespace {

constexpr int kDeadOfOldAge = 5;

}  // namespace

void RunPCTurnUpkeep() {
  if (GetPCAgeCategory() == kDeadOfOldAge) return;
  UpdateHive();
  GrowHerbs();
  if (CurrentLevelKind() != kLevelKindTerrorAndDeath) AgeItemsUnlessBusy();
  UpdateCarriedItemsEachTurn();
  if (Game.ItemSpellTrapWords[0] == 0) CheckItemFeelings();
  RevealItemStatusOnAlignedAltar();
  UpdateKnownItemsAt(Game.Vitals.x, Game.Vitals.y, 1);
  CorruptionFromEnvironment();
  UpdateLevelAtmosphere();
  TrainSkillsFromMarks();
  MentalPowerUpkeep();
  SenseEnvironmentThroughAntennae();
  DecayGodFavor();
  CheckEruptions();
  UpdatePCStatusEffects();
  // Checked again because the PC may no longer be alive at this point; the last three hooks are
  // for a living PC.
  if (!IsPCAlive()) return;
  ComplainAboutEmptyPurse();
  ArmorOfAnger();
  AdvanceWornItemRecharge();
}

}  // namespace varn

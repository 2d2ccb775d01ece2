// The character's share of the per-turn upkeep (session/pc_turn_upkeep runs
// them all in order): the first half of the status step that advances every
// timed state of the PC's body (its second half is character/status_upkeep)
// and the upkeep of the items the PC wears.
#pragma once

namespace varn {

// The status step: 30 passes of the per-turn timers on the wilderness map,
// 1 elsewhere; ends early once the PC has 0 hit points or less.
void UpdatePCStatusEffects();
// A new game or a load: the status lines have shown no bleeding yet.
void ResetShownBleeding();
// The speed term of a cold-blooded PC's body heat.
int GetPCHeatSpeedBonus();
// Hit points one regeneration gives.
int GetPCRegenerationAmount();

// Whether the item worn at the body part carries the affix (" of chaos",
// "rotting"); false for an empty slot.
bool WornSuffixIs(int body_part, const char* suffix);
bool WornPrefixIs(int body_part, const char* prefix);

// A shop whose purse went below zero: its keeper wants the sum back.
void ComplainAboutEmptyPurse();
// The armour " of anger" keeps the PC's tactic at berserk.
void ArmorOfAnger();

}  // namespace varn

// The tools of the use command that are neither keys nor digging tools:
// instruments and the whistle, the holy symbol, the stethoscope, the ring of
// djinni summoning, torches, whips, bandages, the figurine, the writing set,
// the stone heart and the weird fire starter. Each works on the one-piece
// copy of the used item.
#pragma once

#include <cstdint>

#include "state/game_state.h"

namespace varn {

struct Item;

// Playing an instrument (a Music check first) or blowing the whistle.
void PlayOrBlowInstrument(Item* item);
void PlayInstrument(Item* item);
void BlowWhistle(Item* item);
// Facing undead the symbol may turn them; otherwise the PC prays.
void UseHolySymbol(Item* item);
void UseStethoscope(Item* item);
// True when the ring is used up (a cursed one shatters).
bool RubDjinniRing(Item* item);
// Lights the torch, or puts a lit one out; `source` is where it is carried.
void UseTorch(Item* torch, int source);
// An unlit torch at the body part (a hand or the tool slot) that using it
// would light now.
bool CanLightTorchAt(int body_part);
// A torch in the backpack that, once wielded, burns or can be lit.
bool CarriesTorchToWield();
void WhipSelf(Item* item);
// True when the bandage is used up.
bool UseBandage(Item* item);
// The figurine becomes its monster (it is used up in any case).
void TransformUsedItem(Item* item);
// True when the writing set is used up.
bool ScribeScroll(Item* item);
// The stone heart shakes the earth and may wake the volcanoes.
void InvokeArtifactPower(Item* item);
// True when the fire starter is used up.
bool MakeFire();

// The stone heart's words beside the eruption words it shares with the
// volcanic events: the heart was invoked, and the awakening's companion
// word.
inline int32_t& StoneHeartInvoked() { return Game.ArtifactPowerWords[0]; }
inline int32_t& VolcanoAwakeningNoted() { return Game.ArtifactPowerWords192[0]; }

}  // namespace varn

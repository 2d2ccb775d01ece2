// The five Chaos Orbs of the elements water, air, fire, earth and mana.
// Standing on its own elemental lock the PC may sacrifice an orb to open
// the lock; anywhere else the orb lends its raw power for a price in
// corruption. Each opened lock works the hidden mechanism
// (AdvanceHiddenMechanism), whose fifth use turns the level's way up into a
// way down.
#pragma once

namespace varn {

struct Item;

// Uses the one-piece copy of an orb; true when it is used up (a lock took
// it).
bool UseChaosOrb(Item* orb);
// "Do you want to use the powers of ...?", asked near the PC; a no also
// makes the use take no time.
bool AskUseChaosPowers(const Item* orb);

}  // namespace varn

// The short conversations of the talk dispatch: the waiting horde, the
// fungoids, freed prisoners, the dwarven mystic, the cat lord, the big
// casino guard, the dwarven innkeeper, the beggar and the stone dragon king.
#pragma once

namespace varn {

struct Monster;

// Monster group 7, waiting below the dwarf's stair.
void TalkToWaitingHorde(Monster* monster);
// The five fungoid kinds.
void TalkToFungoid(Monster* monster);
// Monster role 3: a prisoner the PC has freed.
void TalkToFreedPrisoner(Monster* monster);
// Rewards a visitor of pure heart, then vanishes (the monster is gone).
void TalkToDwarvenMystic(Monster* monster);
// Rewards or punishes the PC by the felines it has slain; a rewarding cat
// lord leaves (the monster is gone).
void TalkToCatLord(Monster* monster);
void TalkToBigCasinoGuard(Monster* monster);
// Ale for a gold piece, with a rumour or a fortune.
void TalkToDwarvenInnkeeper(Monster* monster);
void TalkToBeggar(Monster* monster);
void TalkToStoneDragonKing(Monster* monster);

}  // namespace varn

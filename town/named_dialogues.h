// The conversations of the named characters of the villages, halls and
// temples, each given the partner monster by the talk dispatch.
#pragma once

namespace varn {

struct Monster;

// The village of Vezavoz.
void TalkToVillageElder(Monster* monster);
void TalkToDruid(Monster* monster);
void TalkToSheriff(Monster* monster);
void TalkToCrimeLord(Monster* monster);
void TalkToMadDoctor(Monster* monster);

// Unicorns, water dragons, the fool and the frog prince.
void TalkToGreaterWhiteUnicorn(Monster* monster);
void TalkToGreaterBlackUnicorn(Monster* monster);
void TalkToBabyWaterDragon(Monster* monster);
void TalkToGreatWaterDragon(Monster* monster);
void TalkToFool(Monster* monster);
// The monster may be gone afterwards.
void TalkToFrogPrince(Monster* monster);

// Minstrels, bards, assassins and the ghost librarian.
void TalkToMadMinstrel(Monster* monster);
void TalkToQuicklingBard(Monster* monster);
void TalkToAssassinPrince(Monster* monster);
void TalkToGhostLibrarian(Monster* monster);

// The servants of Order, priests, sages and the eternal guardian.
void TalkToPaladinOfOrder(Monster* monster);
void TalkToMonkOfOrder(Monster* monster);
void TalkToBishopOfOrder(Monster* monster);
void TalkToPriest(Monster* monster);
// The monster is gone afterwards when `dying` is set.
void TalkToDyingSage(Monster* monster, int dying);
void TalkToAncientSage(Monster* monster);
void TalkToOracle(Monster* monster);
void TalkToEternalGuardian(Monster* monster);

// The ice queen, the chaos diplomat, the dwarven artificer and the karmic wyrm.
void TalkToIceQueen(Monster* monster);
void TalkToChaosDiplomat(Monster* monster);
void TalkToDwarvenArtificer(Monster* monster);
void TalkToKarmicWyrm(Monster* monster);

// The arena master, duellists and the dwarves of old.
void TalkToArenaMaster(Monster* monster);
void TalkToRatlingDuelist(Monster* monster);
void TalkToDwarvenVeteran(Monster* monster);
void TalkToDrunkenDwarf(Monster* monster);
void TalkToDwarvenGladiator(Monster* monster);
void TalkToAntediluvianDwarf(Monster* monster);

// The veteran adventurer, the ratlings, the old crone and the tiny girl.
void TalkToBurlyAdventurer(Monster* monster);
void TalkToRatlingRebel(Monster* monster);
void TalkToDementedRatling(Monster* monster);
void TalkToOldCrone(Monster* monster);
void TalkToTinyGirl(Monster* monster);

// The ancient dwarf standing at (x, y).
void TalkToAncientDwarf(int x, int y);

}  // namespace varn

// The characters on the main road against Chaos who guide the PC or judge
// its faith: the paladin, monk and bishop of Order, the village priest, the
// dying sage Khelavaster, the ancient sage, the oracle and the eternal
// guardian. Each is given the partner monster by the talk dispatch.
#pragma once

namespace varn {

struct Monster;

void TalkToPaladinOfOrder(Monster* monster);
// Confession: favour and alignment at most once in 250 turns.
void TalkToMonkOfOrder(Monster* monster);
// The bishop points the PC at the next open step of the road.
void TalkToBishopOfOrder(Monster* monster);
// One unidentified healing potion kind named per talk.
void TalkToPriest(Monster* monster);
// The monster is gone afterwards when `dying` is set.
void TalkToDyingSage(Monster* monster, int dying);
void TalkToAncientSage(Monster* monster);
void TalkToOracle(Monster* monster);
// The guardian may step aside; the monster is gone afterwards then.
void TalkToEternalGuardian(Monster* monster);

}  // namespace varn

// The folk of the wilderness around Vezavoz: the greater white and black
// unicorns, Blup the baby water dragon and its mother, the fool, and the
// giant frog that a kiss may turn into a prince.
#pragma once

namespace varn {

struct Monster;

void TalkToGreaterWhiteUnicorn(Monster* monster);
void TalkToGreaterBlackUnicorn(Monster* monster);
// Blup may fly home and be gone afterwards.
void TalkToBabyWaterDragon(Monster* monster);
void TalkToGreatWaterDragon(Monster* monster);
void TalkToFool(Monster* monster);
// The monster may be gone afterwards.
void TalkToFrogPrince(Monster* monster);

}  // namespace varn

// The first stage of every monster turn: what happens to a monster by time
// rather than by choice (moods, decay, story checks, summoners' recovery,
// the heat, cold and air of special levels, regeneration, poison, sleep,
// paralysis, webs, the status timers, bleeding and companions' loyalty).
#pragma once

namespace varn {

struct Monster;

// 1 when the monster's turn is over (it died, was deleted or cannot act);
// the monster may be gone afterwards.
int MonsterStatusStage(Monster* monster);

}  // namespace varn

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

// The same by time for a monster off the map (a companion waiting on another
// level): `turns` turns of its regeneration, poison and status timers, with
// news of them; 1 when it died of them, the kill the PC's when it was the
// PC's doing.
int UpdateMonsterStatus(Monster* monster, int turns);
// Every companion waiting in the CompanionTable ages by `turns` turns, named
// plainly; one that dies gets its special consequences and leaves its slot.
void UpdateWaitingCompanions(int turns);

}  // namespace varn

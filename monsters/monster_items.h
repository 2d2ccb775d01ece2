// Monsters picking up, equipping and using the items they meet.
#pragma once

namespace varn {

struct Monster;

// Each true when the monster spent its move on it.
bool MonsterEquipItems(Monster* monster);
bool MonsterTryPickUp(Monster* monster);
bool MonsterTryUsePotions(Monster* monster);

}  // namespace varn

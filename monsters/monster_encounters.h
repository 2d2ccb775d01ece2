// What a monster meets on its way: doors it opens or breaks, squares it must
// not step on (the shopkeeper's duty, the village, rooms), other monsters
// (fight, swap places, or wait behind), and the PC.
#pragma once

namespace varn {

struct Monster;

// 1 when the monster spent its move on the door at (x, y); 0 when there is
// no door for it to deal with. A door trap may kill or move the monster.
int MonsterOpensDoor(Monster* monster, int x, int y);
int IsSquareForbiddenToMonster(const Monster* monster, int x, int y);
// The move onto the square of another monster; true when it attacked.
bool MonsterMovesIntoMonster(Monster* monster, int x, int y);
int MayNotFight(const Monster* monster, const Monster* other);
// 1 when the move is used up (swapped, or held back), 0 when it may fight.
int TrySwapWithMonster(Monster* monster, Monster* other);
// The move onto the PC's square; true when it attacked.
bool MonsterBumpsIntoPC(Monster* monster);

}  // namespace varn

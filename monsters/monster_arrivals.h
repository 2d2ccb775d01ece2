// How monsters arrive on, leave and change on the current level during
// play: wandering monsters, teleports, summoned friends, replaced monsters,
// the scripted monsters of a few designed levels, and small queries (the
// wanderers' names, random kinds of a race pattern, the PC's dwarf kills,
// the monster that bars the way out).
#pragma once

#include <string>

namespace varn {

struct Monster;

inline constexpr int kWanderingNames = 56;

// Moves the monster on (x, y) to a random square; `power` above 0 lets it
// resist by magic, `forced` keeps the monster memory out of it. 1 when the
// monster was moved; otherwise "Nothing happens." (or the monster resists).
int TeleportMonsterAt(int x, int y, int power, int forced);
// The per-turn chance of a new random monster on the current level.
void GenerateWanderingMonster();
// A companion of about `level` appears next to the PC.
void SummonFriend(int level);
// The monster becomes a random monster of another kind.
void ReplaceMonster(Monster* monster);
// Level kind 115: the statue guardians turn on the PC.
void AwakenStatueGuardians();
// A guardian grows on (x, y); 1 when it grew where the PC did not see it.
int PlaceStatueGuardian(int x, int y);
// Level kind 115: guards grow out of the ground on their empty squares.
void RaiseStatueGuardians();
// Level kind 117: the peaceful monsters of group 7 turn on the PC.
void TurnGroup7Hostile();
// The PC has killed a dwarf of any kind.
bool HasPCKilledDwarf();
// The hostile, awake monster next to the PC that bars the way to the level
// slot (row, column); null when none does.
Monster* FindExitBlockingMonster(int row, int column);
// Level kind 26: the great water dragon forbids touching the items on
// (x, y); 1 when the action is blocked.
int GuardianForbidsAction(const char* verb_upper, const char* verb, int x, int y);
// A villager's hint at the source of Chaos.
void GiveChaosSourceHint(Monster* monster);
// The next given name for a wanderer.
std::string NextWanderingName(const Monster* monster);
// A random kind of the dungeon level whose kind flags meet `mask`.
int RandomMonsterTypeOfRacePattern(unsigned int mask);
// The name or plural of a random big chaotic kind.
std::string RandomChaoticMonsterName();

}  // namespace varn

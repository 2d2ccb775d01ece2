// The list of live monsters and the monster map.
#pragma once

#include <string>

namespace varn {

struct Monster;

// Monster attitudes.
inline constexpr int kAttitudeAggravated = 0;
inline constexpr int kAttitudeStandard = 1;
inline constexpr int kAttitudeFriendly = 2;
inline constexpr int kAttitudeSlightlyAggravated = 3;
inline constexpr int kAttitudeAmbushing = 4;
inline constexpr int kAttitudePeaceful = 5;
inline constexpr int kAttitudeCompanion = 6;

void InitMonsterModule();
void FreeMonsterModule();
void ResetMonsterModule();

// The monster map: the monster on a square, null when there is none or the
// square is off the map.
bool IsMonsterAt(int x, int y);
Monster* GetMonsterAt(int x, int y);
int GetMonsterAttitude(const Monster* monster);
void SetMonsterAttitude(Monster* monster, int attitude);
bool IsMonsterHostile(const Monster* monster);
// A disguised monster lurking as an item, and the item it shows.
bool IsMonsterMimicking(const Monster* monster);
int MimicItemTypeAt(int x, int y);
bool CanPCSeeMonster(const Monster* monster);
std::string GetMonsterIndefiniteName(const Monster* monster);

// A new monster of the type (-1 a random one for the level), not yet
// placed; PlaceMonster puts it on the square.
Monster* CreateMonster(int type);
Monster* CreateRandomUndead();
Monster* PlaceMonster(int x, int y, Monster* monster);

int GetMonsterTypeKillCount(int type);
int GetMonsterTypeDeathCount(int type);
void CountMonsterTypeDeath(int type);
void ComputeMonsterGenerationWeights();

}  // namespace varn

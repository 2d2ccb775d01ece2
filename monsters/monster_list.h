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

// The live monster of the current level with that serial number, or none.
Monster* FindMonsterBySerial(int serial);
// A walk over every monster of the level; the monster just returned may be
// deleted during the walk. Walks do not nest.
void BeginMonsterIteration();
bool IsMonsterIterationDone();
Monster* NextIteratedMonster();
// The first monster of the kind on the level, or none.
Monster* LocateMonsterOfType(int type);

// The monster map: the monster on a square, null when there is none or the
// square is off the map.
bool IsMonsterAt(int x, int y);
Monster* GetMonsterAt(int x, int y);
int GetMonsterAttitude(const Monster* monster);
void SetMonsterAttitude(Monster* monster, int attitude);
// A disguised monster lurking as an item, and the item it shows.
bool IsMonsterMimicking(const Monster* monster);
int MimicItemTypeAt(int x, int y);
std::string GetMonsterIndefiniteName(const Monster* monster);

// Puts the monster on the square; null when it cannot stand there.
Monster* PlaceMonster(int x, int y, Monster* monster);
// The display colour of a monster kind (corpses and the monster memory show
// it too), and whether the kind shimmers in changing colours.
int MonsterTypeColor(int type);
bool IsShimmeringMonsterType(int type);

}  // namespace varn

// The arena level of the arena drivers: a new game's world laid out from the
// seed the program started under (VARN_TEST_SEED, which the tests derive
// from their own), its arena level built by the level builder, and Tessaly,
// a human Fighter of level 10 with 200 hit points, at the arena's entrance
// beside the arena master's post.
#pragma once

#include <cstdio>

#include "character/experience.h"
#include "core/random.h"
#include "monsters/monster_list.h"
#include "monsters/special_monsters.h"
#include "state/game_state.h"
#include "session/new_character.h"
#include "state/genders.h"
#include "world/level_builder.h"
#include "world/level_grid.h"
#include "state/tile_codes.h"
#include "world/world_layout.h"

namespace varn::test {

inline int ArenaEntranceX() { return ArenaPostColumn(); }
inline int ArenaEntranceY() { return ArenaPostRow() - 1; }

// From a fresh generator, as a new game's world: start-up has drawn a
// varying number of bytes, and seeding keeps the indices.
inline void BuildArenaLevel() {
  const uint32_t seed = GetRandomGeneratorState().seed;
  SetRandomGeneratorState(RandomGeneratorState{});
  SeedRandom(seed);
  BuildNewGameWorld();
  Game.CurrentLevelColumn = 0;
  for (int row = 3; row <= 5; ++row) {
    if (LevelInfoAt(row, 0).Kind == kLevelKindArenaDungeon) Game.CurrentLevelRow = static_cast<int16_t>(row);
  }
  BuildLevel();
}

inline void MakeArenaFighter() {
  std::snprintf(Game.Identity.name, sizeof Game.Identity.name, "%s", "Tessaly");
  Game.Identity.race = kHuman;
  Game.Identity.classIndex = kFighter;
  Game.Identity.gender = kFemale;
  Game.Vitals.level = 10;
  Game.Vitals.hitPointDivisor = 1;
  for (int a = 0; a < kAttributeCount; ++a) {
    Game.Attributes.base[a] = 12;
    Game.Attributes.potential[a] = 12;
  }
  Game.Misc.nutrition = 1000;
  Game.Misc.capacityBase = 1000;
  Game.Misc.tactic = 3;
  Game.PCBaseSpeedWord = 100;
  ComputeExperienceTable();
  Game.Vitals.hitPointBonus = 200 - GetPCMaxHitPoints();
  Game.Vitals.hitPoints = 200;
}

// The PC stands at the entrance, next to the arena master at his post, the
// only one beside her: the level's own monsters may stand anywhere.
inline void PlacePCAtArenaEntrance() {
  const int x = ArenaEntranceX();
  const int y = ArenaEntranceY();
  for (int dx = -1; dx <= 1; ++dx) {
    for (int dy = -1; dy <= 1; ++dy) {
      const bool post = x + dx == ArenaPostColumn() && y + dy == ArenaPostRow();
      if (!post && IsMonsterAt(x + dx, y + dy)) DeleteMonsterAt(x + dx, y + dy);
    }
  }
  Game.Vitals.x = x;
  Game.Vitals.y = y;
  Game.Vitals.previousX = x;
  Game.Vitals.previousY = y;
}

}  // namespace varn::test

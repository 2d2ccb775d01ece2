// The scene of the drivers that run the game's own player's turn: a
// Fighter of level 1 with 20 hit points, in play, in a small lit room.
#pragma once

#include <cstdio>

#include "character/experience.h"
#include "character/player_character.h"
#include "session/new_character.h"
#include "state/game_modes.h"
#include "state/game_state.h"
#include "state/genders.h"
#include "state/tile_codes.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "world/view.h"

namespace varn::test {

// A female Fighter of level 1 of `race`, every attribute at `attribute`,
// fed and unburdened, with 20 hit points; the game counts her as playing.
inline void MakeSceneFighter(const char* name, int race, int attribute) {
  std::snprintf(Game.Identity.name, sizeof Game.Identity.name, "%s", name);
  Game.Identity.race = race;
  Game.Identity.classIndex = kFighter;
  Game.Identity.gender = kFemale;
  Game.Vitals.level = 1;
  Game.Vitals.hitPointDivisor = 1;
  for (int a = 0; a < kAttributeCount; ++a) {
    Game.Attributes.base[a] = attribute;
    Game.Attributes.potential[a] = attribute;
  }
  Game.Misc.nutrition = 1000;
  Game.Misc.capacityBase = 1000;
  Game.PCBaseSpeedWord = 100;
  ComputeExperienceTable();
  Game.Vitals.hitPointBonus = 20 - GetPCMaxHitPoints();
  Game.Vitals.hitPoints = 20;
  SetGamePlaying(1);
}

// A lit room of floor, 3..29 x 2..8, walled, on dungeon level 1 of the
// level slot (`row`, 0) of `level_kind`, with the PC standing at (x, y).
inline void BuildLitRoom(int level_kind, int row, int x, int y) {
  Game.CurrentLevelRow = static_cast<int16_t>(row);
  Game.CurrentLevelColumn = 0;
  CurrentLevelInfo().Kind = level_kind;
  CurrentLevelInfo().DungeonLevel = 1;
  CurrentMap.building = 1;
  ClearLevel();
  for (int column = 2; column <= 30; ++column) {
    for (int line = 1; line <= 9; ++line) {
      const bool wall = column == 2 || column == 30 || line == 1 || line == 9;
      PlaceTile(column, line, wall ? kTileWall : kTileRoomFloor);
    }
  }
  LightArea(2, 1, 30, 9);
  CurrentMap.building = 0;
  RecomputeOpeningFlags();
  Game.Vitals.x = Game.Vitals.previousX = x;
  Game.Vitals.y = Game.Vitals.previousY = y;
  UpdateView();
}

}  // namespace varn::test

/*
 * Sets up test scenes by driving the game's own routines for monsters, levels, skills and tiles,
 * with a few direct writes to the records in between. Each command stands alone and acts at once
 * on the global Game state and the current level. GainLevelsCommand is the only one that asks the
 * player for anything.
 */
#include "commands/debug_commands.h"

#ifdef VARN_TEST_SEAMS

#include <algorithm>
#include <vector>

#include "character/experience.h"
#include "state/pc_record.h"
#include "character/skills.h"
#include "character/talents.h"
#include "character/weapon_skills.h"
#include "core/message_line.h"
#include "core/terminal.h"
#include "core/windows.h"
#include "monsters/monster.h"
#include "monsters/monster_creation.h"
#include "monsters/monster_death.h"
#include "monsters/monster_list.h"
#include "monsters/monster_names.h"
#include "monsters/monster_perception.h"
#include "state/game_state.h"
#include "world/calendar.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "state/tile_codes.h"
#include "world/tiles.h"
#include "world/view.h"

namespace varn::debug {

namespace {

constexpr int kHighestPCLevel = 50;
constexpr int kLearnedEverything = 1000;

// Levels gained as play gains them: the experience of the next threshold,
// then the level upkeep.
void GainLevels(int levels) {
  // Stops early when the PC has no hit points left or reaches level 50, whatever number was asked
  // for.
  for (int i = 0; i < levels && Game.Vitals.hitPoints > 0 && Game.Vitals.level < kHighestPCLevel; ++i) {
    // The threshold for leaving level L is entry L - 1: level 1 reads entry 0 and level 49 reads
    // entry 48. The clamp keeps a level below 1 on entry 0.
    const int next = std::clamp<int>(Game.Vitals.level, 1, kHighestPCLevel - 1) - 1;
    // Taking the larger value means experience already above the threshold is never lowered.
    Game.Vitals.experience = std::max<int64_t>(Game.Vitals.experience,
                                               Game.PCLevelThresholdTable[next]);
    UpdatePCLevel();
  }
}

}  // namespace

// Scans the columns from x - 1 to x + 1 and uses the first passable, unoccupied square. It also
// returns false when creating or placing the monster yields null, without trying another square.
bool SummonTamedMonster() {
  const int px = Game.Vitals.x;
  const int py = Game.Vitals.y;
  for (int x = px - 1; x <= px + 1; ++x) {
    for (int y = py - 1; y <= py + 1; ++y) {
      if ((x == px && y == py) || !IsOnMap(x, y) || !IsPassable(x, y) || IsMonsterAt(x, y)) {
        continue;
      }
      Monster* monster =
          CreateRandomMonster(std::max<int>(Game.Vitals.level, GetDungeonLevel()));
      if (monster == nullptr) return false;
      monster->attitude = kAttitudeCompanion;
      // Current and maximum hit points rise together, so the bonus leaves no gap between them.
      if (MonthOfDay(Game.Birthday) == 0) {
        monster->hit_points += 10;
        monster->max_hit_points += 10;
      }
      // The pointer is replaced by the one PlaceMonster returns, and only that one is used
      // afterwards.
      monster = PlaceMonster(x, y, monster);
      if (monster == nullptr) return false;
      if (CanPCSeeMonster(monster)) {
        PrintMessage("A tamed %s appears.", GetMonsterBaseName(monster, monster->type).c_str());
      }
      return true;
    }
  }
  return false;
}

void GainLevelsCommand() {
  for (int talent = 0; talent < kTalentCount; ++talent) GivePCTalent(talent);
  for (int skill = 0; skill < kSkillCount; ++skill) LearnPCSkill(skill, kLearnedEverything);
  if (Game.Vitals.level >= kHighestPCLevel - 1) return;
  // The upper bound is the distance to level 50, so a PC at level 10 may enter 0 to 40.
  const int64_t levels = AskNumber(0, kHighestPCLevel - Game.Vitals.level, "Gain levels",
                                   "%s", "How many levels do you want to gain?_");
  PrintMessage("Power!!!");
  GainLevels(static_cast<int>(levels));
}

void TrainAllWeaponSkills() {
  for (int skill = 0; skill < kWeaponSkillCount; ++skill) AddWeaponSkillLevels(skill, 15);
}

void ClearLevel() {
  // Each kill may end others' lives too, so the squares are read first and
  // looked at again one by one.
  std::vector<std::pair<int, int>> squares;
  // The walk starts behind the head node, whose own monster is not read.
  for (MonsterListNode* node = MonsterListHead()->next; node != nullptr; node = node->next) {
    squares.emplace_back(node->monster->x, node->monster->y);
  }
  for (const auto& [x, y] : squares) {
    if (IsMonsterAt(x, y)) KillMonsterAt(x, y);
  }
  for (int x = 0; x < MapWidth; ++x) {
    for (int y = 0; y < MapHeight; ++y) {
      const int tile = GetTile(x, y);
      // Broken doors are left out because PlaceTile would otherwise turn them into whole, open
      // ones.
      if (IsDoorTile(tile) && tile != kTileBrokenDoor) PlaceTile(x, y, kTileOpenDoor);
    }
  }
  // Cleared so that wandering monsters do not fill the emptied level again.
  CurrentLevelInfo().wandering_monsters_allowed = 0;
  UpdateView();
}

}  // namespace varn::debug

#endif  // VARN_TEST_SEAMS

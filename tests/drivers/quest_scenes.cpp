// Plays the quests of the village folk and the unicorns through the game's
// own turn loop: the driver sets the people of a quest down beside Tessaly,
// a dwarven Fighter with a long sword, and every key goes to the real
// command dispatcher, so that the talks, the kills, the level changes and
// the arrivals set the quest words as a player's game does.
//
//   varn_driver_quest_scenes scene=<name> [level=n]
//
//   outlaws  an ordinary lit level: the sheriff of Vezavoz east of the PC,
//            Hotzenplotz the crime lord west of it, both peaceful
//   druid    Vezavoz (kind 25): the village druid south-west of the PC and
//            Keethrax, the black druid, south-east of it, bound by a spell;
//            the area's edge lies north of the PC (box (55, 3), where the
//            way in from the wilderness puts it). The wilderness map is kept
//            as built; the walk from the village's square south-east to box
//            (72, 9), where the druid's cave shows once she has spoken of
//            it, is laid with grass, on which no encounter starts. The
//            cave's first level is kept without monsters, so that nothing
//            stops the way back up.
//   park     the wilderness map, the PC on the beautiful park's square (box
//            (34, 11)) with the park known; grass east of it. The park is
//            kept with the greater white unicorn beside the square where
//            the PC enters it.
//
// The people of a scene stand still (they hardly ever get a turn) and die
// of one wounding blow. The PC is of level n (default 12) with the
// experience of that level, Strength 40 and Dexterity 30. When the session
// ends, row 0 reads "Game over: end state <n>" and the driver waits for q.
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "character/experience.h"
#include "core/directions.h"
#include "core/failure.h"
#include "core/terminal.h"
#include "core/text.h"
#include "data/item_kinds.h"
#include "data/monster_kinds.h"
#include "items/equipment.h"
#include "items/item_creation.h"
#include "items/item_list.h"
#include "monsters/monster.h"
#include "monsters/monster_codes.h"
#include "monsters/monster_creation.h"
#include "monsters/monster_list.h"
#include "monsters/monster_orders.h"
#include "session/interaction_events.h"
#include "session/new_character.h"
#include "session/temporary_levels.h"
#include "session/turn_loop.h"
#include "state/game_modes.h"
#include "state/game_state.h"
#include "state/genders.h"
#include "state/item_record.h"
#include "state/tile_codes.h"
#include "tests/drivers/drivers.h"
#include "tests/drivers/game_start.h"
#include "world/calendar.h"
#include "world/level_builder.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "world/special_levels.h"
#include "world/tiles.h"
#include "world/view.h"
#include "world/world_layout.h"

namespace varn {
namespace {

// Slow enough never to get a turn while a test plays.
constexpr int kStandStill = 1;

void EnterSlot(int row, int column) {
  Game.CurrentLevelRow = static_cast<int16_t>(row);
  Game.CurrentLevelColumn = static_cast<int16_t>(column);
}

int BoxX(int x) { return BoxLeft() + x; }
int BoxY(int y) { return BoxTop() + y; }

// The experience of the level, found by halving.
int64_t ExperienceOfLevel(int level) {
  int64_t low = 0;
  int64_t high = 1;
  while (LevelForExperience(high) < level) high *= 2;
  while (high - low > 1) {
    const int64_t middle = (low + high) / 2;
    (LevelForExperience(middle) < level ? low : high) = middle;
  }
  return high;
}

void MakeCharacter(int level) {
  std::snprintf(Game.Identity.name, sizeof Game.Identity.name, "%s", "Tessaly");
  Game.Identity.race = kDwarf;
  Game.Identity.classIndex = kFighter;
  Game.Identity.gender = kFemale;
  Game.Vitals.hitPointDivisor = 1;
  for (int a = 0; a < kAttributeCount; ++a) {
    Game.Attributes.base[a] = 10;
    Game.Attributes.potential[a] = 10;
  }
  // Strong and quick enough that a blow which lands also wounds.
  Game.Attributes.base[kStrength] = Game.Attributes.potential[kStrength] = 40;
  Game.Attributes.base[kDexterity] = Game.Attributes.potential[kDexterity] = 30;
  Game.Misc.nutrition = 1000;
  Game.Misc.capacityBase = 1000;  // as a new character has: a bare record is crushed by a sword
  Game.Misc.tactic = 3;
  Game.PCBaseSpeedWord = 100;
  GameClock().ClockHours = 12;
  ComputeExperienceTable();
  Game.Vitals.experience = ExperienceOfLevel(level);
  Game.Vitals.level = static_cast<int16_t>(level);
  Game.Vitals.hitPointBonus = 60 - GetPCMaxHitPoints();
  Game.Vitals.hitPoints = 60;
  std::unique_ptr<Item> sword = CreateItem(kLongSword);
  sword->status = 1;
  sword->known = 1;
  sword->prefix = -1;
  sword->suffix = -1;
  sword->broken = 0;
  sword->rusty = 0;
  PutItemAtBodyPart(kRightHandPart, std::move(sword));
}

// What the level built before left in memory.
void ForgetLevel() {
  DeleteAllMonsters();
  ClearLevelItems();
  ClearLevelMessage();
  ClearLevel();
}

// Lit floor over the whole box, with the border round it.
void OpenLevel(int kind) {
  CurrentLevelInfo().Kind = kind;
  CurrentMap.building = 1;
  ForgetLevel();
  for (int x = BoxLeft() - 1; x <= BoxRight() + 1; ++x) {
    for (int y = BoxTop() - 1; y <= BoxBottom() + 1; ++y) {
      const bool inside = x >= BoxLeft() && x <= BoxRight() && y >= BoxTop() && y <= BoxBottom();
      if (IsOnMap(x, y)) PlaceTile(x, y, inside ? kTileRoomFloor : kTileBorder);
    }
  }
  LightArea(0, 0, MapWidth - 1, MapRows() - 1);
  CurrentMap.building = 0;
}

void KeepCurrentLevel() {
  Game.LevelKeptTable[Game.CurrentLevelRow][Game.CurrentLevelColumn] = 1;
  std::string error;
  if (!SaveTemporaryLevel(&error)) FatalError("%s", error.c_str());
}

void PutPC(int x, int y) {
  Game.Vitals.x = Game.Vitals.previousX = x;
  Game.Vitals.y = Game.Vitals.previousY = y;
}

// Someone of the scene: awake, standing still, felled by one blow.
Monster* SetDown(int kind, int x, int y, int attitude, const char* name = nullptr) {
  if (IsMonsterAt(x, y)) DeleteMonsterAt(x, y);
  Monster* monster = PlaceMonster(x, y, CreateMonster(kind));
  if (monster == nullptr) FatalError("No monster of kind %d could stand on (%d, %d).", kind, x, y);
  monster->sleep_timer = 0;
  monster->status_bits = 0;
  monster->flags &= ~kMonsterFreshArrival;
  monster->speed = kStandStill;
  monster->hit_points = monster->max_hit_points = 1;
  monster->attitude = attitude;
  if (attitude == kAttitudePeaceful) {
    SetMajorMonsterAction(monster, kMonsterActionIdle, kTargetNone, 0);
    SetMinorMonsterAction(monster, kMonsterActionWait, kTargetNone, 0);
  }
  if (name != nullptr) {
    SetMonsterFlags(monster, kMonsterOwnName);
    SetMonsterName(monster, name);
  }
  return monster;
}

// The wilderness map as a new game builds it, with grass on the squares
// (box coordinates) a walk of the scene crosses.
void BuildWilderness(std::initializer_list<std::pair<int, int>> grass) {
  EnterSlot(4, 1);
  CurrentLevelInfo().Kind = kLevelKindWilderness;
  CurrentMap.building = 1;
  ForgetLevel();
  BuildSpecialLevel();
  for (const auto& [x, y] : grass) PlaceTile(BoxX(x), BoxY(y), kTileGrass);
  CurrentMap.building = 0;
}

void SetOutlawsScene() {
  EnterSlot(1, 0);
  OpenLevel(kLevelKindOrdinary);
  PutPC(BoxX(38), BoxY(9));
  SetDown(kSheriff, BoxX(39), BoxY(9), kAttitudePeaceful);
  SetDown(kCrimeLord, BoxX(37), BoxY(9), kAttitudePeaceful, "Hotzenplotz");
}

void SetDruidScene() {
  BuildWilderness({{69, 4}, {70, 5}, {71, 6}, {72, 7}, {72, 8}});
  KeepCurrentLevel();
  EnterSlot(1, 2);
  BuildLevel();
  DeleteAllMonsters();
  KeepCurrentLevel();
  EnterSlot(5, 1);
  OpenLevel(kLevelKindVezavoz);
  for (int x = 54; x <= 56; ++x) PlaceTile(BoxX(x), BoxY(2), kTileBorder);
  PutPC(BoxX(55), BoxY(3));
  SetDown(kDruidMonster, BoxX(54), BoxY(4), kAttitudePeaceful);
  Monster* keethrax = SetDown(kBlackDruid, BoxX(56), BoxY(4), kAttitudeAggravated, "Keethrax");
  OrderMonsterToAttack(keethrax, kTargetPC);
  // The way back in finds the village as the PC left it.
  KeepCurrentLevel();
}

// The first square the way into the park puts the PC on: the first one,
// column by column, that is passable, off the border and free.
bool FindEntrySquare(int* x, int* y) {
  for (*x = 0; *x < MapWidth; ++*x) {
    for (*y = 0; *y < MapRows(); ++*y) {
      if (IsPassable(*x, *y) && !IsMonsterAt(*x, *y) && GetTile(*x, *y) != kTileBorder) return true;
    }
  }
  return false;
}

void SetParkScene() {
  EnterSlot(20, 1);
  BuildLevel();
  if (FindMonsterOfType(kGreaterWhiteUnicorn) == nullptr) {
    FatalError("The park has no greater white unicorn.");
  }
  // She alone is met there, beside the way in.
  DeleteAllMonsters();
  int entry_x = 0;
  int entry_y = 0;
  if (!FindEntrySquare(&entry_x, &entry_y)) FatalError("The park has no square to enter on.");
  bool placed = false;
  for (int direction = 0; direction < 8 && !placed; ++direction) {
    int x = 0;
    int y = 0;
    StepPosition(entry_x, entry_y, &x, &y, direction);
    if (!IsPassable(x, y) || GetTile(x, y) == kTileBorder || GetFeature(x, y) != 0) continue;
    SetDown(kGreaterWhiteUnicorn, x, y, kAttitudePeaceful);
    placed = true;
  }
  if (!placed) FatalError("No square beside the park's entry is free for the unicorn.");
  KeepCurrentLevel();
  Game.Quests.UnicornQuestState = 1;
  BuildWilderness({{35, 11}});
  PlaceTile(BoxX(34), BoxY(11), kTilePark);
  KeepCurrentLevel();
  PutPC(BoxX(34), BoxY(11));
}

void SetScene(const std::string& scene) {
  if (scene == "outlaws") {
    SetOutlawsScene();
  } else if (scene == "druid") {
    SetDruidScene();
  } else if (scene == "park") {
    SetParkScene();
  } else {
    FatalError("No scene is called \"%s\".", scene.c_str());
  }
}

void ShowGameOver() {
  ClearAndRefreshScreen();
  MoveCursor(0, 0);
  PrintAtCursor("%s", Format("Game over: end state %d", Game.GameEndState).c_str());
  RefreshScreen();
  while (WaitForKey() != 'q') {
  }
}

}  // namespace
}  // namespace varn

int varn::test::RunQuestScenesDriver(int argc, char** argv) {
  std::string scene;
  int level = 12;
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    if (argument.rfind("scene=", 0) == 0) scene = argument.substr(6);
    if (argument.rfind("level=", 0) == 0) level = std::atoi(argument.c_str() + 6);
  }
  varn::test::StartLikeTheGame();
  varn::MakeCharacter(level);
  varn::BuildNewGameWorld();
  varn::SetGamePlaying(1);
  varn::SetScene(scene);
  varn::UpdateView();
  varn::ForceNextRedraw();
  varn::RedrawGameScreen();
  varn::ScheduleStartEvents();
  while (varn::ProcessNextEvent() == 0) {
  }
  varn::ShowGameOver();
  varn::test::EndLikeTheGame();
  return 0;
}

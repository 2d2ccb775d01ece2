// Plays a small fixed level through the game's own turn loop and player's
// turn in a real terminal, for the end-to-end tests of walls, doors,
// darkness, renaming and the commands that answer at once, until the
// game's own first level has rooms and doors. Start-up runs the game's
// phases; then Tessaly, a dwarven Fighter of level 1 with every attribute
// 10, stands on this level (map columns and rows), and every key goes to
// the real command dispatcher:
//
//   room A, lit:   walls 2..30 x 1..9, floor 3..29 x 2..8, a pillar of
//                  permanent rock at (10, 4), a closed door at (30, 5)
//   room B, dark:  floor 31..49 x 2..8 behind that door, walls 50 and row 9
//   the niche:     lit floor at (20, 12), rock all round it
//   the strip:     lit floor 0..6 on row 14, reaching the map's west edge
//
//   varn_driver_player_turn [key=value ...]
//
//   at=x,y          the PC's square (default 5,5)
//   cond=a,b,...    blind confused stunned
//   str=n           Strength (default 10)
//   attr=a,n        attribute a (0 Strength .. 8 Perception) at n; its
//                   potential stays 10
//   food=n          nutrition (default 1000)
//   option=Key=val  a configuration option for this run
//   monster=k,x,y,a[,h] a monster of kind k on (x, y), awake: a aggravated
//                   (it hunts the PC), p peaceful, c companion, s standard;
//                   h its hit points and their maximum; a monster of a
//                   kind that is mostly male is male
//   wield=k         an item of kind k, uncursed and known, in the right hand
//   class=n         the profession (default 0, Fighter)
//   clevel=n        the character level (default 1), with the experience
//                   that reaching it takes
//   hp=n            hit points and their maximum (default 40)
//   maxhp=n         the maximum of hit points, when it differs from hp
//   pv=n            a permanent protection bonus (default 0)
//   exp=n           experience gained at the start (the level rises with
//                   the end of the first action); exp=next: just enough
//                   for level 2
//   kill=x,y        the monster on (x, y) carries a dagger and is killed,
//                   credited to the PC, before the first turn
//   blow=n          a blow of n damage before the first turn
//   skilled         the PC knows Alertness, Athletics and Dodge (20 each,
//                   with 40 in their pools), so a level gain shows the skill
//                   screen
//   skill=s,v       the PC knows skill s at value v (Literacy is 26)
//   item=k,x,y[,n]  n (default 1) uncursed, known items of kind k on (x, y)
//   corpse=t[,x,y]  the corpse of a monster of kind t on (x, y), or in the
//                   backpack (a corpse made as an item is of a kind drawn
//                   at random)
//   pack=k[,n]      the same in the backpack
//   level=k         the level's kind (default -1, an ordinary level)
//   ready=p,k[,n[,prefix[,suffix[,status]]]]
//                   n (default 1) known items of kind k at body part p (12
//                   the missile weapon, 13 the missiles), with the affixes
//                   (default none) and status (0 cursed, 1 uncursed, the
//                   default, 2 blessed)
//   mdv=x,y,n       the monster on (x, y) gets n more DV
//   named=x,y,Name  the monster on (x, y) has a name of its own
//   say=x,y         the monster on (x, y) booms "Stand and fight!" before
//                   the first turn
//   raging          the PC fights in a berserk rage
//   feature=f,x,y   the feature f on (x, y)
//   tile=t,x,y      the tile t on (x, y) (4 makes the door a locked one)
//   mode=n          the game mode (default 1, roguelike; 0 a tutorial game)
//   turns=n,m       the game's turn counter n and the turns spent on this
//                   level m at the start (default 0,0)
//
// The status lines show the moves counter ("M:"). When the session ends,
// row 0 reads "Game over: end state <n>", row 1 "alignment <a>, betrayals
// <b>, experience <e>", row 2 "ending: " and the high-score entry's sentence
// of the end, and the driver waits for q.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "character/experience.h"
#include "character/hit_points.h"
#include "character/skills.h"
#include "character/status_lines.h"
#include "core/configuration.h"
#include "core/message_line.h"
#include "core/terminal.h"
#include "core/text.h"
#include "data/item_kinds.h"
#include "data/monster_table.h"
#include "items/equipment.h"
#include "items/item_creation.h"
#include "items/item_definition.h"
#include "items/item_list.h"
#include "monsters/kill_credit.h"
#include "monsters/monster.h"
#include "monsters/monster_codes.h"
#include "monsters/monster_orders.h"
#include "monsters/monster_creation.h"
#include "monsters/monster_death.h"
#include "monsters/monster_definition.h"
#include "monsters/monster_inventory.h"
#include "monsters/monster_list.h"
#include "monsters/monster_names.h"
#include "monsters/monster_speech.h"
#include "session/game_end.h"
#include "state/game_modes.h"
#include "state/game_state.h"
#include "state/genders.h"
#include "session/interaction_events.h"
#include "session/main_menu.h"
#include "session/new_character.h"
#include "session/startup.h"
#include "session/turn_loop.h"
#include "state/genders.h"
#include "tests/drivers/drivers.h"
#include "tests/drivers/game_start.h"
#include "world/calendar.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "world/view.h"

namespace varn {
namespace {

constexpr uint64_t kFateRagingFlag = 0x40;  // the berserk rage

struct MonsterSetting {
  int kind = 0;
  int x = 0;
  int y = 0;
  char attitude = 's';
  int hit_points = 0;  // 0: as created
};

struct Settings {
  std::vector<MonsterSetting> monsters;
  int x = 5;
  int y = 5;
  int strength = 10;
  std::vector<std::pair<int, int>> attributes;
  int nutrition = 1000;
  int wielded = -1;
  int profession = kFighter;
  int character_level = 1;
  int hit_points = 40;
  int protection = 0;
  std::vector<std::string> conditions;
  std::vector<std::pair<std::string, std::string>> options;
  int max_hit_points = 0;  // 0: as hp
  int64_t experience = 0;
  int kill_x = -1;
  int kill_y = -1;
  int blow = 0;
  bool skilled = false;
  std::vector<std::pair<int, int>> skills;
  struct Stack {
    int kind = 0;
    int x = -1;  // -1: in the backpack
    int y = -1;
    int64_t pieces = 1;
    int corpse_of = -1;  // the monster kind of a corpse
  };
  std::vector<Stack> items;
  int level_kind = -1;
  struct Readied {
    int part = 0;
    int kind = 0;
    int64_t pieces = 1;
    int prefix = -1;
    int suffix = -1;
    int status = 1;
  };
  std::vector<Readied> readied;
  struct DVBonus {
    int x = 0;
    int y = 0;
    int bonus = 0;
  };
  std::vector<DVBonus> dv_bonuses;
  struct Name {
    int x = 0;
    int y = 0;
    std::string name;
  };
  std::vector<Name> names;
  int speaker_x = -1;
  int speaker_y = -1;
  bool raging = false;
  struct Feature {
    int feature = 0;
    int x = 0;
    int y = 0;
  };
  std::vector<Feature> features;
  std::vector<Feature> tiles;  // the tile in place of the feature
  int game_mode = kGameModeRoguelike;
  int turns = 0;
  int turns_on_level = 0;
};

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find(separator, start);
    if (end == std::string::npos) end = text.size();
    parts.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

Settings ReadSettings(int argc, char** argv) {
  Settings s;
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    const size_t equals = argument.find('=');
    const std::string key = argument.substr(0, equals);
    const std::string value = equals == std::string::npos ? "" : argument.substr(equals + 1);
    if (key == "at") {
      const std::vector<std::string> parts = Split(value, ',');
      s.x = std::atoi(parts[0].c_str());
      s.y = std::atoi(parts.at(1).c_str());
    }
    if (key == "cond") s.conditions = Split(value, ',');
    if (key == "str") s.strength = std::atoi(value.c_str());
    if (key == "food") s.nutrition = std::atoi(value.c_str());
    if (key == "attr") {
      const std::vector<std::string> parts = Split(value, ',');
      s.attributes.emplace_back(std::atoi(parts.at(0).c_str()), std::atoi(parts.at(1).c_str()));
    }
    if (key == "wield") s.wielded = std::atoi(value.c_str());
    if (key == "class") s.profession = std::atoi(value.c_str());
    if (key == "clevel") s.character_level = std::atoi(value.c_str());
    if (key == "hp") s.hit_points = std::atoi(value.c_str());
    if (key == "pv") s.protection = std::atoi(value.c_str());
    if (key == "monster") {
      const std::vector<std::string> parts = Split(value, ',');
      s.monsters.push_back({std::atoi(parts.at(0).c_str()), std::atoi(parts.at(1).c_str()),
                            std::atoi(parts.at(2).c_str()), parts.size() > 3 ? parts[3][0] : 's',
                            parts.size() > 4 ? std::atoi(parts[4].c_str()) : 0});
    }
    if (key == "maxhp") s.max_hit_points = std::atoi(value.c_str());
    if (key == "exp") s.experience = value == "next" ? -1 : std::atoll(value.c_str());
    if (key == "blow") s.blow = std::atoi(value.c_str());
    if (key == "skilled") s.skilled = true;
    if (key == "skill") {
      const std::vector<std::string> parts = Split(value, ',');
      s.skills.emplace_back(std::atoi(parts.at(0).c_str()), std::atoi(parts.at(1).c_str()));
    }
    if (key == "item" || key == "pack") {
      const std::vector<std::string> parts = Split(value, ',');
      Settings::Stack stack;
      stack.kind = std::atoi(parts.at(0).c_str());
      size_t next = 1;
      if (key == "item") {
        stack.x = std::atoi(parts.at(1).c_str());
        stack.y = std::atoi(parts.at(2).c_str());
        next = 3;
      }
      if (parts.size() > next) stack.pieces = std::atoll(parts[next].c_str());
      s.items.push_back(stack);
    }
    if (key == "corpse") {
      const std::vector<std::string> parts = Split(value, ',');
      Settings::Stack stack;
      stack.kind = kCorpse;
      stack.corpse_of = std::atoi(parts.at(0).c_str());
      if (parts.size() > 2) {
        stack.x = std::atoi(parts[1].c_str());
        stack.y = std::atoi(parts[2].c_str());
      }
      s.items.push_back(stack);
    }
    if (key == "level") s.level_kind = std::atoi(value.c_str());
    if (key == "ready") {
      const std::vector<std::string> parts = Split(value, ',');
      Settings::Readied item;
      item.part = std::atoi(parts.at(0).c_str());
      item.kind = std::atoi(parts.at(1).c_str());
      if (parts.size() > 2) item.pieces = std::atoll(parts[2].c_str());
      if (parts.size() > 3) item.prefix = std::atoi(parts[3].c_str());
      if (parts.size() > 4) item.suffix = std::atoi(parts[4].c_str());
      if (parts.size() > 5) item.status = std::atoi(parts[5].c_str());
      s.readied.push_back(item);
    }
    if (key == "mdv") {
      const std::vector<std::string> parts = Split(value, ',');
      s.dv_bonuses.push_back({std::atoi(parts.at(0).c_str()), std::atoi(parts.at(1).c_str()),
                              std::atoi(parts.at(2).c_str())});
    }
    if (key == "named") {
      const std::vector<std::string> parts = Split(value, ',');
      s.names.push_back({std::atoi(parts.at(0).c_str()), std::atoi(parts.at(1).c_str()), parts.at(2)});
    }
    if (key == "say") {
      const std::vector<std::string> parts = Split(value, ',');
      s.speaker_x = std::atoi(parts.at(0).c_str());
      s.speaker_y = std::atoi(parts.at(1).c_str());
    }
    if (key == "raging") s.raging = true;
    if (key == "feature") {
      const std::vector<std::string> parts = Split(value, ',');
      s.features.push_back({std::atoi(parts.at(0).c_str()), std::atoi(parts.at(1).c_str()),
                            std::atoi(parts.at(2).c_str())});
    }
    if (key == "tile") {
      const std::vector<std::string> parts = Split(value, ',');
      s.tiles.push_back({std::atoi(parts.at(0).c_str()), std::atoi(parts.at(1).c_str()),
                         std::atoi(parts.at(2).c_str())});
    }
    if (key == "mode") s.game_mode = std::atoi(value.c_str());
    if (key == "turns") {
      const std::vector<std::string> parts = Split(value, ',');
      s.turns = std::atoi(parts[0].c_str());
      s.turns_on_level = std::atoi(parts.at(1).c_str());
    }
    if (key == "kill") {
      const std::vector<std::string> parts = Split(value, ',');
      s.kill_x = std::atoi(parts[0].c_str());
      s.kill_y = std::atoi(parts.at(1).c_str());
    }
    if (key == "option") {
      const size_t inner = value.find('=');
      s.options.emplace_back(value.substr(0, inner), value.substr(inner + 1));
    }
  }
  return s;
}

void Walls(int x1, int y1, int x2, int y2) {
  for (int x = x1; x <= x2; ++x) {
    PlaceTile(x, y1, 5);
    PlaceTile(x, y2, 5);
  }
  for (int y = y1; y <= y2; ++y) {
    PlaceTile(x1, y, 5);
    PlaceTile(x2, y, 5);
  }
}

void FloorArea(int x1, int y1, int x2, int y2, int tile) {
  for (int x = x1; x <= x2; ++x) {
    for (int y = y1; y <= y2; ++y) PlaceTile(x, y, tile);
  }
}

void BuildLevel(int level_kind) {
  Game.CurrentLevelRow = 3;
  Game.CurrentLevelColumn = 0;
  CurrentLevelInfo().Kind = level_kind;
  CurrentLevelInfo().DungeonLevel = 1;
  CurrentMap.building = 1;
  ClearLevel();
  Walls(2, 1, 30, 9);
  FloorArea(3, 2, 29, 8, 10);
  PlaceTile(10, 4, 2);
  PlaceTile(30, 5, 9);
  Walls(30, 1, 50, 9);
  PlaceTile(30, 5, 9);
  FloorArea(31, 2, 49, 8, 10);
  DarkenArea(31, 2, 49, 8);
  PlaceTile(20, 12, 10);
  SetSquareLit(20, 12, 1);
  FloorArea(0, 14, 6, 14, 3);
  LightArea(0, 14, 6, 14);
  CurrentMap.building = 0;
  RecomputeOpeningFlags();
}

// An item a setting asks for is known and as its kind makes it: without
// affixes, whole and free of rust, and a wand holds at least one charge.
// What the creation draws for these changes with every kind added.
std::unique_ptr<Item> MakeItem(int kind, int status) {
  NoRandomAffixes = 1;
  std::unique_ptr<Item> item = CreateItemWithStatus(kind, 1, 1, status);
  NoRandomAffixes = 0;
  item->broken = 0;
  item->rusty = 0;
  if (CategoryOfType(kind) == kCategoryWands && GetItemDefinition(kind).charges > 0) {
    item->charges = std::max(item->charges, 1);
  }
  return item;
}

void MakeCharacter(const Settings& s) {
  std::snprintf(Game.Identity.name, sizeof Game.Identity.name, "%s", "Tessaly");
  Game.Identity.race = kDwarf;
  Game.Identity.classIndex = s.profession;
  Game.Identity.gender = kFemale;
  Game.Vitals.level = std::clamp(s.character_level, 1, kMaxPCLevel);
  Game.Vitals.hitPointDivisor = 1;
  for (int a = 0; a < kAttributeCount; ++a) {
    Game.Attributes.base[a] = 10;
    Game.Attributes.potential[a] = 10;
  }
  Game.Attributes.base[kStrength] = s.strength;
  for (const auto& [attribute, value] : s.attributes) {
    if (attribute >= 0 && attribute < kAttributeCount) Game.Attributes.base[attribute] = value;
  }
  Game.Misc.nutrition = s.nutrition;
  Game.Misc.capacityBase = 1000;  // as a new character has: a bare record is crushed by a sword
  Game.Misc.tactic = 3;
  Game.PCBaseSpeedWord = 100;
  GameClock().ClockHours = 12;
  ComputeExperienceTable();
  if (Game.Vitals.level > 1) Game.Vitals.experience = Game.PCLevelThresholdTable[Game.Vitals.level - 2];
  const int maximum = s.max_hit_points > 0 ? s.max_hit_points : s.hit_points;
  Game.Vitals.hitPointBonus = maximum - GetPCMaxHitPoints();
  Game.Vitals.hitPoints = s.hit_points;
  Game.PCPermanentPVBonus = static_cast<int16_t>(s.protection);
  if (s.skilled) {
    ClearPCSkills();
    for (int skill : {kSkillAlertness, kSkillAthletics, kSkillDodge}) {
      LearnPCSkill(skill, 20);
      AddPCSkillPool(skill, 40);
    }
  }
  if (!s.skills.empty() && !s.skilled) ClearPCSkills();
  for (const auto& [skill, value] : s.skills) LearnPCSkill(skill, value);
  if (s.wielded >= 0) {
    PutItemAtBodyPart(kRightHandPart, MakeItem(s.wielded, 1));
  }
  for (const Settings::Readied& readied : s.readied) {
    std::unique_ptr<Item> item = MakeItem(readied.kind, readied.status);
    item->pieces = readied.pieces;
    item->prefix = readied.prefix;
    item->suffix = readied.suffix;
    PutItemAtBodyPart(readied.part, std::move(item));
  }
  if (s.raging) Game.PCFateFlags[0] |= kFateRagingFlag;
  for (const std::string& name : s.conditions) {
    if (name == "blind") Game.StatusCounters.blindness = 50;
    if (name == "confused") Game.StatusCounters.confusion = 50;
    if (name == "stunned") Game.StatusCounters.stun = 50;
  }
}

void PlaceItems(const Settings& s) {
  for (const Settings::Stack& stack : s.items) {
    std::unique_ptr<Item> item = MakeItem(stack.kind, 1);
    item->pieces = stack.pieces;
    if (stack.corpse_of >= 0) item->special = stack.corpse_of;
    if (stack.x < 0) {
      AddItemToBackpack(std::move(item));
    } else {
      AddItemAt(stack.x, stack.y, std::move(item));
    }
  }
}

// The monsters of the run, awake, each with the plan of its attitude.
void PlaceMonsters(const Settings& s) {
  for (const MonsterSetting& setting : s.monsters) {
    Monster* monster = PlaceMonster(setting.x, setting.y, CreateMonster(setting.kind));
    if (monster == nullptr) continue;
    // One in five of a mostly male kind is drawn female; the tests name the
    // monster by its kind alone.
    if (GetMonsterDefinition(setting.kind).gender_rule == kMonsterGenderMostlyMale) {
      monster->gender = kMale;
    }
    monster->sleep_timer = 0;
    monster->status_bits = 0;
    monster->flags &= ~kMonsterFreshArrival;
    if (setting.hit_points > 0) monster->hit_points = monster->max_hit_points = setting.hit_points;
    for (const Settings::DVBonus& dv : s.dv_bonuses) {
      if (dv.x == setting.x && dv.y == setting.y) monster->dv_bonus = dv.bonus;
    }
    for (const Settings::Name& name : s.names) {
      if (name.x == setting.x && name.y == setting.y) SetMonsterName(monster, name.name);
    }
    switch (setting.attitude) {
      case 'a':
        monster->attitude = kAttitudeAggravated;
        OrderMonsterToAttack(monster, kTargetPC);
        break;
      case 'p':
        monster->attitude = kAttitudePeaceful;
        SetMajorMonsterAction(monster, kMonsterActionIdle, kTargetNone, 0);
        SetMinorMonsterAction(monster, kMonsterActionWait, kTargetNone, 0);
        break;
      case 'c':
        monster->attitude = kAttitudeCompanion;
        SetMajorMonsterAction(monster, kMonsterActionIdle, kTargetNone, 0);
        SetMinorMonsterAction(monster, kMonsterActionWait, kTargetNone, 0);
        break;
      default:
        monster->attitude = kAttitudeStandard;
        break;
    }
  }
}

// The run's start: a kill credited to the PC, experience, a blow.
void ApplyStartEvents(const Settings& s) {
  if (Monster* victim = s.kill_x >= 0 ? GetMonsterAt(s.kill_x, s.kill_y) : nullptr) {
    AddItemToMonsterStuff(victim, CreateItem(kDagger));
    PCKilledMonster(victim);
    KillMonsterAt(s.kill_x, s.kill_y);
  }
  if (s.experience != 0) {
    GainPCExperience(s.experience > 0 ? s.experience : Game.PCLevelThresholdTable[0]);
  }
  if (s.blow > 0) DamagePC(s.blow);
  if (const Monster* speaker = s.speaker_x >= 0 ? GetMonsterAt(s.speaker_x, s.speaker_y) : nullptr) {
    MonsterSays(speaker, "booms", "%s", "Stand and fight!");
  }
}

void ShowGameOver() {
  ClearAndRefreshScreen();
  MoveCursor(0, 0);
  PrintAtCursor("%s", Format("Game over: end state %d", Game.GameEndState).c_str());
  MoveCursor(0, 1);
  PrintAtCursor("%s", Format("alignment %d, betrayals %d, experience %lld", Game.Misc.alignment,
                             Game.CompanionBetrayalCount,
                             static_cast<long long>(Game.Vitals.experience))
                          .c_str());
  MoveCursor(0, 2);
  PrintAtCursor("ending: %s", HighscoreEndingSentence().c_str());
  RefreshScreen();
  while (WaitForKey() != 'q') {
  }
}

}  // namespace
}  // namespace varn

int varn::test::RunPlayerTurnDriver(int argc, char** argv) {
  const varn::Settings settings = varn::ReadSettings(argc, argv);
  varn::test::StartLikeTheGame();
  for (const auto& [key, value] : settings.options) varn::SetConfigValue(key, value, true);
  varn::MakeCharacter(settings);
  varn::Game.GameMode = settings.game_mode;
  varn::Game.Vitals.turnCounter = settings.turns;
  varn::Game.Vitals.turnCounterOnLevel = settings.turns_on_level;
  varn::SetGamePlaying(1);
  varn::BuildLevel(settings.level_kind);
  for (const varn::Settings::Feature& f : settings.features) varn::PlaceFeature(f.x, f.y, f.feature);
  for (const varn::Settings::Feature& t : settings.tiles) varn::PlaceTile(t.x, t.y, t.feature);
  varn::Game.Vitals.x = settings.x;
  varn::Game.Vitals.y = settings.y;
  varn::Game.Vitals.previousX = settings.x;
  varn::Game.Vitals.previousY = settings.y;
  varn::PlaceMonsters(settings);
  varn::PlaceItems(settings);
  varn::UpdateView();
  varn::ForceNextRedraw();
  varn::RedrawGameScreen();
  varn::ApplyStartEvents(settings);
  varn::ScheduleStartEvents();
  while (varn::ProcessNextEvent() == 0) {
  }
  varn::ShowGameOver();
  varn::test::EndLikeTheGame();
  return 0;
}

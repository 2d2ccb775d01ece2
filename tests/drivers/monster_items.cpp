// Lets monsters pick up, equip and drink in a real terminal for the
// end-to-end tests, with the items and monsters each rule needs set out on
// a lit room the PC sees (map columns 1..30, rows 1..8; the PC on (20, 5)).
// Start-up runs the game's phases; one scene runs:
//
//   varn_driver_monster_items pickup   a kobold on 300 gold pieces; a goblin
//                                      with 7 stuff entries on 12 valued
//                                      stacks; five monsters that never pick
//                                      up; three desires of gold pieces
//   varn_driver_monster_items equip    a better helmet over a cursed one; a
//                                      two-handed weapon over a dagger and a
//                                      shield, then over a cursed shield;
//                                      body armour and a helmet of PV 6
//   varn_driver_monster_items drink    extra healing at 20 and at 19 of 30
//                                      hit points; three potions of healing;
//                                      a zombie and a gray ooze; an unknown
//                                      potion of strength
//
// The screen shows the scene's findings as "name=value" pairs from row 0,
// then, after a blank row, what the PC was told, wrapped at blanks. The
// driver waits for q.
#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "core/message_line.h"
#include "core/terminal.h"
#include "core/text.h"
#include "data/item_kinds.h"
#include "data/monster_kinds.h"
#include "items/equipment.h"
#include "items/item_creation.h"
#include "items/item_definition.h"
#include "items/item_list.h"
#include "monsters/boss_monsters.h"
#include "monsters/monster.h"
#include "monsters/monster_creation.h"
#include "monsters/monster_definition.h"
#include "monsters/monster_inventory.h"
#include "monsters/monster_items.h"
#include "monsters/monster_list.h"
#include "state/game_state.h"
#include "state/genders.h"
#include "state/item_states.h"
#include "tests/drivers/drivers.h"
#include "tests/drivers/game_start.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "state/tile_codes.h"
#include "world/view.h"

namespace varn {
namespace {

int KindNamed(const std::string& name) {
  for (int type = 0; type < kMonsterKindCount; ++type) {
    if (GetMonsterTypeName(type) == name) return type;
  }
  return kGoblin;
}

int FirstItemKind(int category) {
  for (int kind = 0; kind < kItemKindCount; ++kind) {
    if (CategoryOfType(kind) == category && !IsArtifactType(kind)) return kind;
  }
  return kDagger;
}

void MakeLevel() {
  DisableBossSelection();
  Game.Identity.race = kHuman;
  Game.Identity.classIndex = kFighter;
  Game.Vitals.level = 1;
  Game.Vitals.hitPoints = 20;
  Game.CurrentLevelRow = 3;
  CurrentLevelInfo().Kind = -1;
  CurrentLevelInfo().DungeonLevel = 1;
  Game.Vitals.x = 20;
  Game.Vitals.y = 5;
  ClearLevel();
  for (int x = 1; x <= 30; ++x) {
    for (int y = 1; y <= 8; ++y) {
      PlaceTile(x, y, kTileRoomFloor);
      SetSquareLit(x, y, 1);
      CurrentMap.visibility[MapIndex(x, y)] = 1;  // the PC sees the whole room
    }
  }
}

std::unique_ptr<Item> Known(int kind, int64_t pieces = 1, int status = kUncursedStatus) {
  std::unique_ptr<Item> item = CreateItemWithStatus(kind, 1, 1, status);
  item->pieces = pieces;
  item->prefix = -1;
  item->suffix = -1;
  return item;
}

std::unique_ptr<Item> Helmet(int pv, int status = kUncursedStatus) {
  std::unique_ptr<Item> item = Known(kHornedHelmet, 1, status);
  item->pv_mod = pv;
  return item;
}

Monster* Awake(int type, int x, int y) {
  Monster* monster = PlaceMonster(x, y, CreateMonster(type));
  monster->sleep_timer = 0;
  monster->status_bits = 0;
  monster->blindness_timer = 0;
  monster->attitude = kAttitudeAggravated;
  monster->gender = kMale;
  return monster;
}

int StuffCount(Monster* monster) {
  return MonsterHasInventory(monster) ? GetMonsterInventory(monster)->stuff_count : 0;
}

std::string Pair(const char* name, int64_t value) {
  return Format("%s=%lld ", name, static_cast<long long>(value));
}

std::string RunPickUp() {
  std::string result;
  Monster* kobold = Awake(KindNamed("kobold"), 3, 2);
  AddItemAt(3, 2, Known(kGoldPiece, 300));
  const int64_t gold = kobold->gold;
  MonsterTryPickUp(kobold);
  result += Pair("kobold_gold", kobold->gold - gold) + Pair("kobold_stuff", StuffCount(kobold));

  // Twelve gem stacks of twelve different worths.
  Monster* goblin = Awake(kGoblin, 6, 2);
  const int gem = FirstItemKind(kCategoryGems);
  for (int n = 1; n <= 12; ++n) {
    std::unique_ptr<Item> item = Known(gem, n);
    item->pv_mod = n;
    AddItemAt(6, 2, std::move(item));
  }
  for (int n = 0; n < 7; ++n) AddItemToMonsterStuff(goblin, Helmet(-n));
  CollectPickUpCandidates(goblin, 6, 2);
  result += Pair("candidates", GetPickUpCandidates().count);
  const int before = CountItemStacksAt(6, 2);
  MonsterTryPickUp(goblin);
  result += Pair("taken", before - CountItemStacksAt(6, 2)) + Pair("stuff", StuffCount(goblin));

  struct Never {
    const char* name;
    int kind;
    int attitude;
    int blind;
  } nevers[] = {
      {"companion", kGoblin, kAttitudeCompanion, 0},
      {"mindless", KindNamed("skeleton"), kAttitudeAggravated, 0},
      {"blind", kGoblin, kAttitudeAggravated, 20},
      {"incorporeal", KindNamed("ghost"), kAttitudeAggravated, 0},
      {"animal", KindNamed("jackal"), kAttitudeAggravated, 0},
  };
  int x = 10;
  for (const Never& never : nevers) {
    Monster* monster = Awake(never.kind, x, 4);
    monster->attitude = never.attitude;
    monster->blindness_timer = never.blind;
    AddItemAt(x, 4, Known(kGoldPiece, 40));
    const bool took = MonsterTryPickUp(monster);
    result += Format("%s=%s ", never.name, took ? "took" : "left");
    x += 2;
  }

  struct Desire {
    const char* name;
    int64_t pieces;
    int status;
  } desires[] = {{"cursed101", 101, kCursedStatus}, {"blessed101", 101, kBlessedStatus}};
  for (const Desire& desire : desires) {
    std::unique_ptr<Item> item = Known(kGoldPiece, desire.pieces, desire.status);
    result += Pair(desire.name, MonsterItemDesire(goblin, item.get()));
  }
  return result;
}

std::string RunEquip() {
  std::string result;
  Monster* goblin = Awake(kGoblin, 3, 2);
  std::unique_ptr<Item> cursed = Helmet(0, kCursedStatus);
  cursed->status_known = 0;
  PutMonsterBodyPartItem(goblin, kHeadPart, std::move(cursed));
  AddItemToMonsterStuff(goblin, Helmet(8));
  result += Format("cursed_helmet_swapped=%s ", MonsterEquipItems(goblin) ? "yes" : "no");
  result += Pair("status_known", GetMonsterBodyPartItem(goblin, kHeadPart)->status_known);

  const int two_handed = FirstItemKind(kCategoryTwoHandedWeapons);
  int x = 6;
  for (int shield_status : {kUncursedStatus, kCursedStatus}) {
    Monster* orc = Awake(KindNamed("orc"), x, 2);
    PutMonsterBodyPartItem(orc, kRightHandPart, Known(kDagger));
    PutMonsterBodyPartItem(orc, kLeftHandPart, Known(kSmallShield, 1, shield_status));
    // Worth more than dagger and shield together: it guards as well.
    std::unique_ptr<Item> weapon = Known(two_handed);
    weapon->pv_mod = 20;
    weapon->dv_mod = 20;
    AddItemToMonsterStuff(orc, std::move(weapon));
    // The right hand's step alone: later steps may fill the left hand again.
    const bool wielded = MonsterEquipBodyPart(orc, GetMonsterInventory(orc), kRightHandPart);
    const Item* right = GetMonsterBodyPartItem(orc, kRightHandPart);
    const Item* left = GetMonsterBodyPartItem(orc, kLeftHandPart);
    const int hands = (right != nullptr ? 1 : 0) + (left != nullptr ? 1 : 0);
    result += Format("%s=%s/%d ", shield_status == kCursedStatus ? "two_handed_cursed" : "two_handed",
                     wielded ? "yes" : "no", hands);
    x += 3;
  }

  for (bool armour : {true, false}) {
    Monster* monster = Awake(kGoblin, x, 2);
    std::unique_ptr<Item> item = armour ? Known(kLeatherArmor) : Helmet(6);
    item->pv_mod = 6;
    item->dv_mod = 0;
    AddItemToMonsterStuff(monster, std::move(item));
    monster->energy = 1000;
    MonsterEquipItems(monster);
    result += Pair(armour ? "armour_energy" : "helmet_energy", 1000 - monster->energy);
    x += 3;
  }
  return result;
}

std::string RunDrink() {
  std::string result;
  Monster* goblin = Awake(kGoblin, 3, 2);
  goblin->max_hit_points = 30;
  for (int hit_points : {20, 19}) {
    goblin->hit_points = hit_points;
    AddItemToMonsterStuff(goblin, Known(kPotionOfExtraHealing));
    int drank_after = 0;
    for (int n = 1; n <= 200 && drank_after == 0; ++n) {
      if (MonsterTryUsePotions(goblin)) drank_after = n;
    }
    result += Format("at%d=%s ", hit_points, drank_after > 0 ? "drank" : "never");
    if (drank_after == 0) DeleteItemFromMonsterStuff(goblin, GetMonsterStuffItem(goblin, 0));
  }

  Monster* orc = Awake(KindNamed("orc"), 6, 2);
  orc->max_hit_points = 30;
  orc->hit_points = 3;
  AddItemToMonsterStuff(orc, Known(kPotionOfHealing, 3));
  for (int n = 0; n < 200 && !MonsterTryUsePotions(orc); ++n) {
  }
  result += Pair("stack_left", StuffCount(orc));

  int x = 9;
  for (const char* name : {"zombie", "gray ooze"}) {
    Monster* monster = Awake(KindNamed(name), x, 2);
    monster->max_hit_points = 30;
    monster->hit_points = 1;
    AddItemToMonsterStuff(monster, Known(kPotionOfHealing));
    bool drank = false;
    for (int n = 0; n < 200; ++n) drank = MonsterTryUsePotions(monster) || drank;
    result += Format("%s=%s ", name[0] == 'z' ? "zombie" : "ooze", drank ? "drank" : "never");
    x += 3;
  }

  SetItemTypeKnown(kPotionOfStrength, false);
  Monster* strong = Awake(kGoblin, x, 2);
  std::unique_ptr<Item> unknown = Known(kPotionOfStrength);
  unknown->known = 0;
  AddItemToMonsterStuff(strong, std::move(unknown));
  for (int n = 0; n < 20000 && StuffCount(strong) > 0; ++n) MonsterTryUsePotions(strong);
  result += Format("strength_known=%s ", IsItemTypeKnown(kPotionOfStrength) ? "yes" : "no");
  return result;
}

// Wraps the text at blanks from the row on; the next free row.
int PrintWrapped(const std::string& text, int row) {
  size_t start = 0;
  while (start < text.size() && row < MapHeight - 1) {
    size_t cut = std::min(text.size(), start + 79);
    if (cut < text.size()) {
      const size_t blank = text.rfind(' ', cut);
      if (blank != std::string::npos && blank > start) cut = blank;
    }
    MoveCursor(0, row++);
    PrintAtCursor("%s", text.substr(start, cut - start).c_str());
    start = cut < text.size() && text[cut] == ' ' ? cut + 1 : cut;
  }
  return row;
}

void Show(const std::string& result, const std::string& told) {
  ClearAndRefreshScreen();
  PrintWrapped(told, PrintWrapped(result, 0) + 1);
  RefreshScreen();
  while (WaitForKey() != 'q') {
  }
}

}  // namespace
}  // namespace varn

int varn::test::RunMonsterItemsDriver(int argc, char** argv) {
  const std::string scene = argc == 2 ? argv[1] : "";
  if (scene != "pickup" && scene != "equip" && scene != "drink") {
    std::fprintf(stderr, "usage: varn_driver_monster_items pickup|equip|drink\n");
    return 2;
  }
  varn::test::StartLikeTheGame();
  varn::MakeLevel();
  varn::SetMessageCapture(true);
  std::string result;
  if (scene == "pickup") result = varn::RunPickUp();
  if (scene == "equip") result = varn::RunEquip();
  if (scene == "drink") result = varn::RunDrink();
  const std::string told = varn::ApplyTildeRule(varn::GetCapturedMessages());
  varn::SetMessageCapture(false);
  varn::Show(result, told);
  varn::DeleteAllMonsters();
  varn::test::EndLikeTheGame();
  return 0;
}

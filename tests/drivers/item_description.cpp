// Shows the full description screen of one item in a real terminal, for
// the end-to-end tests, before the scroll and the spell that open it can be
// reached in play. Start-up runs the game's own phases; then a human Fighter
// stands on a small lit level and the scene's item is described:
//
//   varn_driver_item_description <scene>
//
//   damaged    a rusty, broken long sword of 2d6 and +3 damage, knowledge 85
//   unknown    a potion of healing whose kind and status are unknown,
//              knowledge 50
//   pair       mithril boots of order, knowledge above 100
//   recharge   a staff of corruption dissemination, knowledge above 100
//   title      a long sword named so that its name is 61 letters long,
//              knowledge 1
//
// Once the screen is closed, row 0 shows "was <the name before>", row 1
// "known <k> status known <s> kind known <yes|no>", and the driver waits
// for q.
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "character/player_character.h"
#include "core/message_line.h"
#include "core/terminal.h"
#include "core/text.h"
#include "data/item_kinds.h"
#include "items/item_creation.h"
#include "items/item_definition.h"
#include "items/item_naming.h"
#include "state/item_record.h"
#include "magic/item_description.h"
#include "state/game_modes.h"
#include "state/game_state.h"
#include "state/item_states.h"
#include "tests/drivers/drivers.h"
#include "tests/drivers/game_start.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "state/tile_codes.h"
#include "world/view.h"

namespace varn {
namespace {

constexpr int kSuffixOrder = 28;
constexpr int kTitleLength = 61;

void SetUpCharacterAndLevel() {
  std::snprintf(Game.Identity.name, sizeof Game.Identity.name, "%s", "Ormund");
  Game.Identity.race = kHuman;
  Game.Identity.classIndex = kFighter;
  Game.Vitals.level = 1;
  Game.Vitals.hitPointDivisor = 1;
  for (int a = 0; a < kAttributeCount; ++a) {
    Game.Attributes.base[a] = 12;
    Game.Attributes.potential[a] = 12;
  }
  Game.Misc.nutrition = 1000;
  Game.Vitals.hitPoints = 20;
  Game.CurrentLevelRow = 1;
  Game.CurrentLevelColumn = 0;
  CurrentLevelInfo().Kind = -1;
  CurrentLevelInfo().DungeonLevel = 1;
  for (int x = 1; x <= 30; ++x) {
    for (int y = 1; y <= 8; ++y) PlaceTile(x, y, kTileRoomFloor);
  }
  Game.Vitals.x = 10;
  Game.Vitals.y = 4;
  Game.Vitals.previousX = 10;
  Game.Vitals.previousY = 4;
  UpdateView();
  ForceNextRedraw();
  RedrawGameScreen();
}

// A known, uncursed piece of the kind without affixes.
std::unique_ptr<Item> Plain(int kind) {
  std::unique_ptr<Item> item = CreateItem(kind);
  item->pieces = 1;
  item->status = kUncursedStatus;
  item->known = 1;
  item->status_known = 1;
  item->prefix = -1;
  item->suffix = -1;
  item->rusty = 0;
  item->broken = 0;
  SetItemTypeKnown(kind, true);
  return item;
}

// The scene's item and knowledge; null for an unknown scene.
std::unique_ptr<Item> SceneItem(const std::string& scene, int& percent) {
  if (scene == "damaged") {
    std::unique_ptr<Item> sword = Plain(kLongSword);
    sword->memin_damage = 2;
    sword->memax_damage = 12;
    sword->me_damage_mod = 3;
    sword->rusty = 1;
    sword->broken = 1;
    percent = 85;
    return sword;
  }
  if (scene == "unknown") {
    std::unique_ptr<Item> potion = Plain(kPotionOfHealing);
    SetItemTypeKnown(kPotionOfHealing, false);
    potion->known = 0;
    potion->status_known = 0;
    percent = 50;
    return potion;
  }
  if (scene == "pair") {
    std::unique_ptr<Item> boots = Plain(kMithrilBoots);
    boots->suffix = kSuffixOrder;
    percent = 101;
    return boots;
  }
  if (scene == "recharge") {
    percent = 101;
    return Plain(kStaffOfCorruptionDissemination);
  }
  if (scene == "title") {
    std::unique_ptr<Item> sword = Plain(kLongSword);
    // The name adds a blank and two quotes around itself.
    const size_t bare = ItemName(sword.get()).size();
    const std::string own_name(kTitleLength - bare - 3, 'x');
    std::strncpy(sword->christened_name, own_name.c_str(), sizeof sword->christened_name - 1);
    percent = 1;
    return sword;
  }
  return nullptr;
}

void ShowResult(const std::string& before, const Item* item) {
  ClearScreen();
  MoveCursor(0, 0);
  PrintAtCursor("was %s", before.c_str());
  MoveCursor(0, 1);
  PrintAtCursor("known %d status known %d kind known %s", item->known, item->status_known,
                IsItemTypeKnown(item->id) ? "yes" : "no");
  MoveCursor(0, MapHeight - 1);
  PrintAtCursor("press q");
  RefreshScreen();
  while (WaitForKey() != 'q') {
  }
}

}  // namespace
}  // namespace varn

int varn::test::RunItemDescriptionDriver(int argc, char** argv) {
  const std::string scene = argc == 2 ? argv[1] : "";
  varn::test::StartLikeTheGame();
  varn::SetUpCharacterAndLevel();
  varn::SetGamePlaying(1);
  int percent = 0;
  std::unique_ptr<varn::Item> item = varn::SceneItem(scene, percent);
  if (item == nullptr) {
    varn::test::EndLikeTheGame();
    std::fprintf(stderr, "usage: varn_driver_item_description <scene>\n");
    return 2;
  }
  const std::string before = varn::ItemName(item.get());
  varn::IdentifyItemFully(item.get(), percent);
  varn::ShowResult(before, item.get());
  varn::test::EndLikeTheGame();
  return 0;
}

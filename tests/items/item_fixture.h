// A small game for the tests of items: an 80 x 25 screen, a fresh game
// state with a human Fighter of level 1 on the first dungeon level, the
// level map and the item module started, empty equipment, and a private
// home folder for the failure path of death tests.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "core/folders.h"
#include "core/message_line.h"
#include "core/random.h"
#include "core/terminal.h"
#include "items/equipment.h"
#include "items/item_creation.h"
#include "items/item_definition.h"
#include "items/item_list.h"
#include "magic/spells.h"
#include "state/game_state.h"
#include "session/startup.h"
#include "tests/support/temp_home.h"
#include "world/calendar.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "world/walk_tracking.h"

namespace varn::test {

class ItemTest : public testing::Test {
 protected:
  void SetUp() override {
    SetUpUserFolders();
    saved_width_ = MapWidth;
    saved_height_ = MapHeight;
    MapWidth = 80;
    MapHeight = 25;
    SeedRandom(20261214);
    ResetGameState();
    ResetLevelMap();
    InitMapper();
    Game.CurrentLevelRow = 1;
    Game.CurrentLevelColumn = 0;
    CurrentLevelInfo().Kind = -1;
    CurrentLevelInfo().DungeonLevel = 1;
    ClearLevel();
    Game.Identity.race = kHuman;
    Game.Identity.classIndex = kFighter;
    Game.Vitals.level = 1;
    Game.Vitals.hitPoints = 10;
    Game.Misc.merchantSpecialty = -1;
    for (int a = 0; a < kAttributeCount; ++a) {
      Game.Attributes.base[a] = 10;
      Game.Attributes.potential[a] = 10;
    }
    Game.Birthday = 100;
    GameClock().GameDay = 0;
    Game.Vitals.x = 40;
    Game.Vitals.y = 10;
    InitializeSpellSystem();
    InitializeEquipment();
    InitializeItems();
    SetMessageCapture(true);
    ClearCapturedMessages();
  }

  void TearDown() override {
    SetMessageCapture(false);
    ClearCapturedMessages();
    FreeEquipment();
    FreeItemMap();
    FreeLevelMap();
    ResetLevelMap();
    MapWidth = saved_width_;
    MapHeight = saved_height_;
  }

  static void SetLevelKind(int kind) { CurrentLevelInfo().Kind = kind; }

  static void Floor(int x1, int y1, int x2, int y2, int tile = 10) {
    for (int x = x1; x <= x2; ++x) {
      for (int y = y1; y <= y2; ++y) PlaceTile(x, y, tile);
    }
  }

 public:
  // A new item of the kind, as created but with the given quantity, known
  // and status known as a test needs it.
  static std::unique_ptr<Item> Known(int kind, int64_t pieces = 1, int status = 1) {
    std::unique_ptr<Item> item = CreateItem(kind);
    item->pieces = pieces;
    item->known = 1;
    item->status_known = 1;
    item->status = status;
    item->prefix = -1;
    item->suffix = -1;
    item->broken = 0;
    item->rusty = 0;
    const ItemDefinition& definition = GetItemDefinition(kind);
    item->pv_mod = definition.pv_mod;
    item->dv_mod = definition.dv_mod;
    item->me_attack_mod = definition.me_attack_mod;
    item->me_damage_mod = definition.me_damage_mod;
    item->memin_damage = definition.memin_damage;
    item->memax_damage = definition.memax_damage;
    item->mi_attack_mod = definition.mi_attack_mod;
    item->mi_damage_mod = definition.mi_damage_mod;
    item->mimin_damage = definition.mimin_damage;
    item->mimax_damage = definition.mimax_damage;
    return item;
  }

  static void SetNote(Item* item, const char* note) {
    std::memset(item->note, 0, sizeof item->note);
    std::strncpy(item->note, note, sizeof item->note - 1);
  }


 private:
  TempHome home_;
  int saved_width_ = 0;
  int saved_height_ = 0;
};

}  // namespace varn::test

// A small shop level for the tests of prices, payments, the casino and the
// fortunes: an 80 x 25 headless screen, a fresh game state with a human
// Fighter of level 1 on the first dungeon level, the item and monster
// modules, the messages captured, and scripted keys for the questions.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "character/chaos_powers.h"
#include "core/configuration.h"
#include "core/folders.h"
#include "core/keymap.h"
#include "core/message_line.h"
#include "core/random.h"
#include "core/terminal.h"
#include "core/text.h"
#include "core/windows.h"
#include "data/item_kinds.h"
#include "data/monster_kinds.h"
#include "items/equipment.h"
#include "items/item_creation.h"
#include "items/item_definition.h"
#include "items/item_list.h"
#include "state/genders.h"
#include "state/item_record.h"
#include "magic/spells.h"
#include "monsters/boss_monsters.h"
#include "monsters/monster.h"
#include "monsters/monster_codes.h"
#include "monsters/monster_creation.h"
#include "monsters/monster_list.h"
#include "session/game_options.h"
#include "state/game_state.h"
#include "session/interaction_events.h"
#include "session/startup.h"
#include "state/item_states.h"
#include "tests/support/temp_home.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "world/rooms.h"

namespace varn::test {

// Puts up a small complete game for each test and takes it down again, with input and output both
// in the test's hands. NextKey feeds one static queue of scripted keys to the key source and the
// replay hook alike, and the message capture holds what the game says until Messages hands it
// over. A test must queue its answers before the call that asks. A question without a key fails
// the test, and so does a key left unread.
class TownTest : public testing::Test {
 protected:
  void SetUp() override {
    SetUpUserFolders();
    // The map size is global, so it is kept here and put back in TearDown; otherwise a later test
    // in the same program would inherit 80 x 25.
    saved_width_ = MapWidth;
    saved_height_ = MapHeight;
    MapWidth = 80;
    MapHeight = 25;
    OpenHeadlessScreen(25, 80);
    FreeWindows();
    CreateWindows();
    SeedRandom(20261214);
    ResetGameState();
    Game.CurrentLevelRow = 1;
    Game.CurrentLevelColumn = 0;
    ResetLevelMap();
    InitMapper();
    ClearLevel();
    SetLevel(-1, 1);
    Game.Identity.race = kHuman;
    Game.Identity.classIndex = kFighter;
    Game.Identity.gender = kMale;
    Game.Vitals.level = 1;
    Game.Vitals.hitPoints = 20;
    Game.GameOptions[kGameOptionMonsterStrength] = 1;
    for (int a = 0; a < kAttributeCount; ++a) {
      Game.Attributes.base[a] = 10;
      Game.Attributes.potential[a] = 10;
    }
    InitializeInteractionEvents();
    ResetMonsterModule();
    InitMonsterModule();
    InitBossMonsterList();
    InitializeSpellSystem();
    InitializeEquipment();
    InitializeItems();
    InitChaosPowers();
    Game.Vitals.x = 40;
    Game.Vitals.y = 10;
    // Speech stays on the message line, where the tests read it.
    SetConfigValue("Hide_Speech_Bubbles", "true", true);
    keys_.clear();
    key_function_ = nullptr;
    SetKeySource({[] { return NextKey(); }, [] { return true; }, [] {}});
    // Typed numbers come through the replay hook, as keys do.
    KeyRecorderHooks replay;
    // Claiming a replay sends number input through replay_key. It draws on the same queue as
    // single keys, so letters and digits must be queued in the order they are asked for.
    replay.is_replaying = [] { return true; };
    replay.replay_key = [] { return NextKey(); };
    SetKeyRecorderHooks(replay);
    SetMessageCapture(true);
    ClearCapturedMessages();
  }

  void TearDown() override {
    EXPECT_TRUE(keys_.empty()) << "keys left unread";
    SetKeyRecorderHooks(KeyRecorderHooks());
    SetKeySource({});
    key_function_ = nullptr;
    SetMessageCapture(false);
    ClearCapturedMessages();
    SetConfigValue("Hide_Speech_Bubbles", "false", true);
    FreeEquipment();
    FreeMonsterModule();
    FreeBossMonsterList();
    FreeInteractionEvents();
    FreeItemMap();
    FreeLevelMap();
    ResetLevelMap();
    CloseScreen();
    MapWidth = saved_width_;
    MapHeight = saved_height_;
  }

 public:
  // The price fields are reset along with the kind and depth, so a test that wants other price
  // figures must set them after this call.
  static void SetLevel(int kind, int dungeon_level) {
    LevelInfo& info = CurrentLevelInfo();
    info.Kind = kind;
    info.DungeonLevel = static_cast<int16_t>(dungeon_level);
    info.price_level = 100;
    info.price_percentage = 100;
    info.surcharge_steps = 0;
  }

  static void Floor(int x1, int y1, int x2, int y2) {
    for (int x = x1; x <= x2; ++x) {
      for (int y = y1; y <= y2; ++y) PlaceTile(x, y, 10);
    }
  }

  // A shopkeeper of the race (RaceIndex order) on free floor at (x, y).
  static Monster* Keeper(int race, int x, int y) {
    Monster* keeper = CreateMonster(kShopkeeper);
    // Race 0 gives -2 and race 3 gives -5, so a race index from 0 up never yields -1.
    keeper->base_kind = -2 - race;
    keeper->attitude = kAttitudePeaceful;
    EXPECT_EQ(PlaceMonster(x, y, keeper), keeper);
    return keeper;
  }

  static std::unique_ptr<Item> Plain(int kind, int64_t pieces = 1) {
    std::unique_ptr<Item> item = CreateItem(kind);
    item->pieces = pieces;
    // Prefix and suffix go to -1 and the figures below come from the kind's definition, so the
    // item carries the table's values and an expected price can be worked out exactly.
    item->prefix = -1;
    item->suffix = -1;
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
    item->charges = definition.charges;
    item->status = kUncursedStatus;
    return item;
  }

  static void GiveGold(int64_t pieces) { AddItemToBackpack(Plain(kGoldPiece, pieces)); }

  static int64_t Gold() {
    const Item* gold = GetBackpackGold();
    return gold != nullptr ? gold->pieces : 0;
  }

  // The keys the questions of the next call read, in order.
  static void Type(const std::string& keys) {
    for (char key : keys) keys_.push_back(key == '\n' ? '\n' : key);
  }

  // Every question asks this function for its key instead.
  static void AnswerWith(std::function<int()> answer) { key_function_ = std::move(answer); }

  static std::string Messages() {
    // Reading empties the capture: a second call returns just what was said since, so keep the
    // result if several checks need it.
    std::string text = ApplyTildeRule(GetCapturedMessages());
    ClearCapturedMessages();
    return text;
  }

 private:
  static int NextKey() {
    if (key_function_) return key_function_();
    if (keys_.empty()) {
      ADD_FAILURE() << "a question came that the test did not answer";
      // Escape (27) lets the asking code go on after the failure, and returning here keeps front()
      // from running on an empty queue, which is undefined.
      return 27;
    }
    const int key = keys_.front();
    keys_.pop_front();
    return key;
  }

  // Static because the hooks are lambdas that capture nothing; the contents thus outlive a test
  // object, and SetUp has to clear them.
  static inline std::deque<int> keys_;
  static inline std::function<int()> key_function_;
  // As a member it is built before SetUp creates the user folders and destroyed after TearDown.
  TempHome home_;
  int saved_width_ = 0;
  int saved_height_ = 0;
};

}  // namespace varn::test

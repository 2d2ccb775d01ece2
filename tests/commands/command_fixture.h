// A character on a small level for the tests of the player's commands: a
// human Fighter of level 1 with every attribute at 10 and 20 hit points,
// fed, unhurt, wearing nothing, at (20, 5) in a lit room of floor 10..30 x
// 2..8 on an ordinary level, with the game's default options and keymap.
// Keys come from a script; messages are captured.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <deque>
#include <memory>
#include <string>

#include "character/chaos_powers.h"
#include "character/experience.h"
#include "character/skills.h"
#include "character/status_lines.h"
#include "character/weapon_skills.h"
#include "commands/player_turn.h"
#include "core/configuration.h"
#include "core/keymap.h"
#include "core/platform.h"
#include "core/terminal.h"
#include "core/windows.h"
#include "data/monster_kinds.h"
#include "items/equipment.h"
#include "items/item_definition.h"
#include "items/item_list.h"
#include "magic/spells.h"
#include "monsters/monster.h"
#include "monsters/monster_creation.h"
#include "monsters/monster_list.h"
#include "records/lessons.h"
#include "session/main_menu.h"
#include "session/new_character.h"
#include "state/genders.h"
#include "state/item_states.h"
#include "state/turn_flags.h"
#include "tests/world/world_fixture.h"
#include "world/calendar.h"
#include "world/rooms.h"
#include "world/view.h"
#include "world/walk_tracking.h"

namespace varn::test {

inline std::deque<int> command_keys;
inline bool command_keys_ran_out = false;

// Every key the game reads comes from the script, through the key
// recorder's replay (which typed lines read too).
inline int NextScriptedKey() {
  if (command_keys.empty()) {
    if (!command_keys_ran_out) ADD_FAILURE() << "the game asked for more keys than the test typed";
    command_keys_ran_out = true;
    // A prompt that Enter does not answer would ask for ever: stop the case
    // with its failure instead of hanging the shard.
    static int keys_after_the_end = 0;
    if (++keys_after_the_end > 10000) {
      std::fputs("The game kept asking for keys after the script ran out.\n", stderr);
      std::abort();
    }
    return '\n';
  }
  const int key = command_keys.front();
  command_keys.pop_front();
  return key;
}

// An uncursed stack of the kind.
inline std::unique_ptr<Item> Stack(int kind, int64_t pieces) {
  std::unique_ptr<Item> item = NewItem();
  item->id = kind;
  item->pieces = pieces;
  item->status = kUncursedStatus;
  return item;
}

// The pieces of the kind in the list (its head; null for none).
inline int64_t PiecesOfKind(ItemListNode* list, int kind) {
  int64_t pieces = 0;
  if (list == nullptr) return 0;
  for (ItemListNode* node = list->next; node != nullptr; node = node->next) {
    if (node->item->id == kind) pieces += node->item->pieces;
  }
  return pieces;
}

// The lines of the info box, each ended by a newline.
inline std::string InfoBoxText() {
  std::string text;
  for (const std::string& line : InfoBoxWindow->lines) text += line + "\n";
  return text;
}

class CommandTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    // The default options, whatever a test before this one set.
    FinishConfiguration();
    SetUseConfigurationFile(false);
    InitializeConfiguration();
    FreeKeymap();
    BindDefaultKeys();
    ResetTurnState();
    Game.Identity.race = kHuman;
    Game.Identity.classIndex = kFighter;
    Game.Identity.gender = kMale;
    std::snprintf(Game.Identity.name, sizeof Game.Identity.name, "%s", "Ferrin");
    Game.Vitals.level = 1;
    Game.Vitals.hitPointDivisor = 1;
    for (int a = 0; a < kAttributeCount; ++a) {
      Game.Attributes.base[a] = 10;
      Game.Attributes.potential[a] = 10;
    }
    Game.Misc.nutrition = 1000;
    Game.Misc.tactic = 3;
    Game.PCBaseSpeedWord = 100;
    GameClock().ClockHours = 12;
    InitChaosPowers();
    RecomputeCorruptionThresholds();
    ClearPCSkills();
    // No spell known, whatever a case before taught (without reshuffling the
    // books, which would draw random numbers).
    for (int spell = 0; spell < kSpellCount; ++spell) ChangeSpellKnowledge(spell, -SpellKnowledge(spell));
    InitWeaponSkills();
    InitializeItems();
    InitializeEquipment();
    ComputeExperienceTable();
    Game.Vitals.hitPointBonus = 20 - GetPCMaxHitPoints();
    Game.Vitals.hitPoints = 20;
    Floor(10, 2, 30, 8);
    PlacePC(20, 5);
    command_keys.clear();
    command_keys_ran_out = false;
    KeyRecorderHooks replay;
    replay.is_replaying = [] { return true; };
    replay.replay_key = NextScriptedKey;
    SetKeyRecorderHooks(replay);
    SetKeySource({[] { return GetKey(); }, [] { return !command_keys.empty(); }, [] {}});
    CreateWindows();
    StatusRedrawFlags = {};
    Turn.PCDisturbed = 0;
    ForgetLessonLedger();  // every case is a player who was never advised
  }

  void TearDown() override {
    EXPECT_TRUE(command_keys.empty()) << "keys left unread";
    SetKeySource({});
    SetKeyRecorderHooks({});
    SetFakedPlatformTime(0);
    FreeWindows();
    FreeEquipment();
    FinishConfiguration();
    SetUseConfigurationFile(true);
    WorldTest::TearDown();
  }

  // The keys one after the other; "\n" is Enter, "\x0c" Ctrl-L.
  static void Type(const std::string& keys) {
    for (char key : keys) command_keys.push_back(static_cast<unsigned char>(key));
  }

  static void PlacePC(int x, int y) {
    Game.Vitals.x = x;
    Game.Vitals.y = y;
    Game.Vitals.previousX = x;
    Game.Vitals.previousY = y;
    PCWalk().LastStepFromX = -1;
    PCWalk().LastStepFromY = -1;
    UpdateView();
  }

  static void SetLevelKind(int kind) { CurrentLevelInfo().Kind = kind; }

  static void GiveCorruption(CorruptionId corruption) {
    Game.Corruption.corruptionMask |= uint64_t{1} << corruption;
  }

  // Puts an item of the kind (of the status) at the body part and returns it.
  static Item* Wear(int body_part, int kind, int status = 1) {
    std::unique_ptr<Item> item = NewItem();
    item->id = kind;
    item->status = status;
    item->pieces = 1;
    PutItemAtBodyPart(body_part, std::move(item));
    return GetItemAtBodyPart(body_part);
  }

  static void PutItemsAt(int x, int y, int kind, int stacks) {
    for (int i = 0; i < stacks; ++i) {
      std::unique_ptr<Item> item = NewItem();
      item->id = kind;
      item->pieces = 1;
      item->special = i;  // keeps the stacks apart
      AddItemAt(x, y, std::move(item));
    }
  }

  // The local clock at a moment of a year (month 1..12).
  static void FakeLocalTime(int year, int month, int day, int hour, int minute, int second) {
    std::tm moment{};
    moment.tm_year = year - 1900;
    moment.tm_mon = month - 1;
    moment.tm_mday = day;
    moment.tm_hour = hour;
    moment.tm_min = minute;
    moment.tm_sec = second;
    moment.tm_isdst = -1;
    SetFakedPlatformTime(static_cast<int64_t>(std::mktime(&moment)));
  }
  // The same in this year.
  static void FakeLocalTime(int month, int day, int hour, int minute, int second) {
    FakeLocalTime(2026, month, day, hour, minute, second);
  }
  // The local clock at noon of a day.
  static void FakeDate(int year, int month, int day) { FakeLocalTime(year, month, day, 12, 0, 0); }

  // The room (10..30 x 2..8 unless given) becomes the level's shop, with a
  // peaceful keeper at (25, 5) unless given; null when he could not be placed.
  static Monster* OpenShop(int x1 = 10, int y1 = 2, int x2 = 30, int y2 = 8, int keeper_x = 25,
                           int keeper_y = 5) {
    CurrentLevelInfo().Flags |= kLevelFlagShop;
    CurrentLevelInfo().shop_closed = 0;
    SetRoomFlags(AddRoom(x1, y1, x2, y2), kRoomFlagShop);
    Monster* keeper = PlaceMonster(keeper_x, keeper_y, CreateMonster(kShopkeeper));
    if (keeper != nullptr) keeper->attitude = kAttitudePeaceful;
    return keeper;
  }

  // One turn of the player; returns whether it took time.
  static bool PlayTurn() {
    PCTurn();
    return Game.PCActionTookTime != 0;
  }
};

}  // namespace varn::test

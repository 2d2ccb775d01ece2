// The command fixture's Fighter, with the spell state of a new game, born
// under the Candle (no star-sign rule touches spells) on a day that is
// neither Darknight nor Silvernight, neutral, on dungeon level 1. Turns of
// long actions (reading) pass without monsters.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "character/skills.h"
#include "core/byte_stream.h"
#include "core/chunk_framing.h"
#include "data/item_kinds.h"
#include "items/equipment.h"
#include "items/item_list.h"
#include "state/item_record.h"
#include "magic/casting.h"
#include "magic/spells.h"
#include "state/game_state.h"
#include "session/interaction_events.h"
#include "session/turn_loop.h"
#include "state/item_states.h"
#include "state/skill_ids.h"
#include "tests/commands/command_fixture.h"
#include "world/level_grid.h"
#include "world/rooms.h"

namespace varn::test {

inline constexpr int kCandleBirthday = 9 * 30;
inline constexpr int kPlainDay = 5;

class SpellTest : public CommandTest {
 protected:
  void SetUp() override {
    CommandTest::SetUp();
    InitializeSpellSystem();
    Game.Birthday = kCandleBirthday;
    GameClock().GameDay = kPlainDay;
    CurrentLevelInfo().DungeonLevel = 1;
    SetPendingSpell(-1);
    TurnLoopActors actors;
    actors.pc_turn = [] {
      Game.PCActionTookTime = 1;
      if (MultiTurnState().MultiTurnActionTurnsLeft > 0) {
        --MultiTurnState().MultiTurnActionTurnsLeft;
      }
    };
    actors.pc_speed = [] { return 100; };
    actors.find_monster = [](int32_t) -> Monster* { return nullptr; };
    actors.monster_turn = [](Monster*) {};
    SetTurnLoopActors(actors);
    InitializeInteractionEvents();
    ScheduleStartEvents();
  }

  void TearDown() override {
    FreeInteractionEvents();
    SetTurnLoopActors(TurnLoopActors());
    FreeRooms();
    InitializeSpellSystem();
    CommandTest::TearDown();
  }

  // The saved-game fields of one spell, written into the GSPD chunk and
  // read back, as a loaded game has them.
  static void SetSpell(int spell, int32_t knowledge, int16_t effectivity = 0,
                       int16_t countdown = 3, int16_t digit = -1) {
    StringSink sink;
    ASSERT_TRUE(SaveSpellChunk(sink));
    std::string bytes = sink.bytes();
    const size_t at = 12 + 18 * static_cast<size_t>(spell) + 8;
    StringSink fields;
    WriteLittleEndian(fields, knowledge);
    WriteLittleEndian(fields, effectivity);
    WriteLittleEndian(fields, countdown);
    WriteLittleEndian(fields, digit);
    bytes.replace(at, fields.bytes().size(), fields.bytes());
    StringSource source(bytes);
    std::string error;
    ASSERT_TRUE(LoadSpellChunk(source, &error)) << error;
  }

  static void SetProfession(int profession, int level) {
    Game.Identity.classIndex = profession;
    Game.Vitals.level = static_cast<int16_t>(level);
  }

  static void SetAttribute(int attribute, int value) {
    Game.Attributes.base[attribute] = value;
    Game.Attributes.potential[attribute] = value;
  }

  static void SetPermanentRoomFeature(int feature) {
    AddRoom(10, 2, 30, 8)->permanent_feature = feature;
  }

  // A spellbook of the spell in the backpack (identified or not); the
  // backpack's entry is returned.
  static Item* PackSpellbook(int spell, int charges = 6, int kind = kSpellbook) {
    std::unique_ptr<Item> book = NewItem();
    book->id = kind;
    book->special = spell;
    book->charges = charges;
    book->status = kUncursedStatus;
    book->pieces = 1;
    book->prefix = -1;
    book->suffix = -1;
    AddItemToBackpack(std::move(book));
    return GetBackpackItem(0);
  }

  static void LearnLiteracy() { LearnPCSkill(kSkillLiteracy, 100); }
};

}  // namespace varn::test

// What the PC is told on arriving on every level kind, blind or not, deaf or
// not, in two states of the world, against the record
// tests/recorded/arrival_texts.txt (written from the game by `make records`).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/monster_kinds.h"
#include "state/pc_record.h"
#include "character/status.h"
#include "core/configuration.h"
#include "core/text.h"
#include "monsters/monster_creation.h"
#include "tests/commands/command_fixture.h"
#include "tests/support/recorded_lines.h"
#include "world/level_arrival.h"
#include "world/level_grid.h"

namespace varn {
namespace {

constexpr uint32_t kUnvisitedAreaFlag = 0x100;
constexpr int kLastLevelKind = 128;

class ArrivalTextsRecord : public test::CommandTest {
 protected:
  // The greeting of every kind in every sense, one line each.
  static void RecordKinds(const std::string& state, std::vector<std::string>& lines) {
    for (int kind = 0; kind <= kLastLevelKind; ++kind) {
      for (int senses = 0; senses < 4; ++senses) {
        Game.CurrentLevelRow = 3;
        Game.CurrentLevelColumn = 0;
        CurrentLevelInfo().Kind = kind;
        Game.StatusCounters.blindness = (senses & 1) != 0 ? 50 : 0;
        Game.StatusCounters.deafness = (senses & 2) != 0 ? 50 : 0;
        ClearForcedMore();
        Messages();
        Type("   ");  // for the lines that wait for a key before the next
        ShowLevelFeeling();
        test::command_keys.clear();
        lines.push_back(Format("%s %d %d: ", state.c_str(), kind, senses) + Messages());
      }
    }
    Game.StatusCounters.blindness = 0;
    Game.StatusCounters.deafness = 0;
  }
};

TEST_F(ArrivalTextsRecord, EveryKindGreetsAsRecorded) {
  std::vector<std::string> lines;
  SeedRandom(4242);
  RecordKinds("first", lines);
  // The other side of every condition the greetings ask.
  Game.Identity.race = kDwarf;
  Game.Identity.classIndex = kBarbarian;
  Game.Misc.ChaosIncursionStopped = 1;
  Game.Vitals.turnCounter = 5;
  CurrentLevelInfo().Flags |= kUnvisitedAreaFlag;
  AddPCIntrinsics(kColdResistance);
  SetMonsterTypeDeathCount(kAntediluvianDwarf, 1);
  Game.LevelKeptTable[3][0] = 1;
  SetConfigValue("Verbose_Level_Messages", "true", true);
  RecordKinds("other", lines);
  SetConfigValue("Verbose_Level_Messages", "", true);
  SetMonsterTypeDeathCount(kAntediluvianDwarf, 0);
  test::ExpectRecord("arrival_texts",
                     "The arrival texts of every level kind, state and senses (1 blind, 2 deaf),\n"
                     "as ArrivalTextsRecord.EveryKindGreetsAsRecorded makes them.",
                     lines);
}

}  // namespace
}  // namespace varn

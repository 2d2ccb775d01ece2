// What the PC is told about every map feature it looks at or steps on, seen
// or not, on the level kinds with texts of their own and in two states of the
// world, against the record tests/recorded/feature_texts.txt (written from the
// game by `make records`).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "state/pc_record.h"
#include "core/random.h"
#include "core/text.h"
#include "tests/support/recorded_lines.h"
#include "tests/world/world_fixture.h"
#include "town/quests.h"
#include "world/level_map.h"
#include "world/tiles.h"
#include "world/traps.h"

namespace varn {
namespace {

constexpr int kLightTrap = 5;

// Features whose rules live elsewhere and need a world of their own.
bool HasRulesOfItsOwn(int feature, bool stepping) {
  if (feature == 16 || feature == 38 || feature == 44) return true;
  return stepping && (feature == 8 || feature == 10 || feature == 11);
}

class FeatureTextsRecord : public test::WorldTest {
 protected:
  void RecordFeatures(const std::string& state, std::vector<std::string>& lines) {
    for (int stepping = 0; stepping < 2; ++stepping) {
      for (int kind : {-1, 3, 4, 29, 43, 44}) {
        for (int feature = 1; feature <= 44; ++feature) {
          if (HasRulesOfItsOwn(feature, stepping != 0)) continue;
          for (int seen = 0; seen < 2; ++seen) {
            CurrentLevelInfo().Kind = kind;
            LookingAtFeature = stepping != 0 ? 0 : 1;
            PlaceFeature(8, 8, feature);
            CurrentMap.visibility[MapIndex(8, 8)] = seen != 0 ? 1 : 0;
            Game.StatusFlags.PCInWeb = 0;
            Messages();
            DescribeFeatureAt(8, 8);
            lines.push_back(Format("%s %d %d %d %d: ", state.c_str(), stepping, kind, feature, seen) +
                            Messages());
          }
        }
      }
    }
    LookingAtFeature = 0;
  }
};

TEST_F(FeatureTextsRecord, EveryFeatureReadsAsRecorded) {
  PutPC(5, 5);
  // A light trap under the known trap, and draws that do not depend on the
  // tests that ran before.
  SetTrapTypeAt(8, 8, kLightTrap);
  SetRandomGeneratorState(RandomGeneratorState{});
  SeedRandom(777);
  std::vector<std::string> lines;
  RecordFeatures("first", lines);
  Game.StatusCounters.deafness = 50;
  Game.StatusFlags.PCInPit = 1;
  Game.Identity.race = kDwarf;
  Quests().DwarvenLeverPulled = 1;
  Game.CurrentLevelRow = 27;
  RecordFeatures("other", lines);
  Game.StatusCounters.deafness = 0;
  Game.StatusFlags.PCInPit = 0;
  test::ExpectRecord("feature_texts",
                     "The texts of every feature: state, stepping, level kind, feature, seen; as\n"
                     "FeatureTextsRecord.EveryFeatureReadsAsRecorded makes them.",
                     lines);
}

}  // namespace
}  // namespace varn

// The PC as a person in the character log: body measures in either system,
// the class lines of the history, the achievements' counts and plurals and
// the character line of a bad turn counter.
#include "character/background.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <functional>
#include <string>

#include "core/configuration.h"
#include "records/game_log.h"
#include "tests/character/pc_fixture.h"
#include "tests/support/text_checks.h"
#include "world/calendar.h"

namespace varn {
namespace {

using test::Contains;


// One row of the table: set_up changes the state, write produces the log text, and expected is a
// piece that must occur in it. The name also becomes part of the test's name.
struct LogCase {
  const char* name;
  std::function<void()> set_up;
  void (*write)();
  const char* expected;
};

// GoogleTest finds this overload by its argument's namespace and prints the case name on a failure
// instead of the raw bytes of the struct.
void PrintTo(const LogCase& c, std::ostream* out) { *out << c.name; }

// The mask has 64 bits, so the one is widened before the shift; a plain int could not be shifted
// to the upper half.
void Corrupt(int corruption) { Game.Corruption.corruptionMask |= uint64_t{1} << corruption; }

class CharacterLogTest : public test::NewCharacter {
 protected:
  // Sets known body values that the cases then override, and chooses feet and pounds so that a
  // case has to ask for metric itself.
  void SetUp() override {
    NewCharacter::SetUp();
    std::strcpy(Game.Identity.name, "Tester");
    Game.Misc.heightCm = 180;
    Game.Misc.weightKg = 70;
    Game.Misc.naturalAge = 20;
    SetConfigValue("Metric_Measuring", "false", true);
    InitGameLog();
  }

  // The measuring system is a setting outside the game state, so it is put back here; otherwise a
  // metric case would carry over into later tests.
  void TearDown() override {
    FreeGameLog();
    SetConfigValue("Metric_Measuring", "false", true);
    NewCharacter::TearDown();
  }
};

// Adds the parameter to the plain fixture, which stays usable by TEST_F for tests without a table
// row.
class CharacterLog : public CharacterLogTest, public testing::WithParamInterface<LogCase> {};

void Metric() { SetConfigValue("Metric_Measuring", "true", true); }

// The case's set_up runs after the fixture's SetUp, so its values win over the defaults. The whole
// log is printed on a failure, since only a part of it is compared.
TEST_P(CharacterLog, WritesTheLineOfThePCsState) {
  const LogCase& c = GetParam();
  c.set_up();
  c.write();
  const std::string log = GameLogAsText();
  EXPECT_TRUE(Contains(log, c.expected)) << log;
}

// Results are cut, not rounded: 180 cm is 5 feet and 27.6 cm, and 27.6 / 2.54 gives 10 inches; 183
// cm leaves no whole inch, so the inches are left out. 70 kilos times 2.2 make 154 pounds. Case
// names must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Background, CharacterLog,
    testing::Values(
        LogCase{"FeetAndInches", [] {}, WriteBackgroundLog, "Height: 5'10\""},
        LogCase{"WholeFeet", [] { Game.Misc.heightCm = 183; }, WriteBackgroundLog,
                "Height: 6'                Weight:"},
        LogCase{"Centimetres", Metric, WriteBackgroundLog, "Height: 180 cm"},
        LogCase{"Pounds", [] {}, WriteBackgroundLog, "Weight: 154 pounds"},
        LogCase{"ShrunkenInKilos",
                [] {
                  Metric();
                  Corrupt(kVeryLightCorruption);
                },
                WriteBackgroundLog, "Weight: 7 kilos"},
        LogCase{"ShrunkenInPounds", [] { Corrupt(kVeryLightCorruption); }, WriteBackgroundLog,
                "Weight: 15 pounds"},
        LogCase{"ThinAndShrunken",
                [] {
                  // Both corruptions reduce the weight together: 70 kilos become 3, where the very
                  // light body alone gives 7.
                  Metric();
                  Corrupt(kLeanBodyCorruption);
                  Corrupt(kVeryLightCorruption);
                },
                WriteBackgroundLog, "Weight: 3 kilos"},
        LogCase{"NeverBelowOne",
                [] {
                  Metric();
                  // A tenth of 5 kilos would be cut to 0, so the weight is held at 1, which also
                  // takes the singular "kilo".
                  Game.Misc.weightKg = 5;
                  Corrupt(kVeryLightCorruption);
                },
                WriteBackgroundLog, "Weight: 1 kilo\n"},
        LogCase{"MerchantOfNoKnownWares",
                [] {
                  Game.Identity.classIndex = kMerchant;
                  // Specialty 14 has no text, so the line ends right after "on"; 15 in the next
                  // case is the first to show one here.
                  Game.Misc.merchantSpecialty = 14;
                },
                WriteBackgroundLog, "During your apprenticeship you specialized on\n"},
        LogCase{"MerchantOfRings",
                [] {
                  Game.Identity.classIndex = kMerchant;
                  Game.Misc.merchantSpecialty = 15;
                },
                WriteBackgroundLog, "During your apprenticeship you specialized on enchanted"},
        LogCase{"ChaosKnightAtHisWholeAge",
                [] {
                  Game.Identity.classIndex = kChaosKnight;
                  // The story uses the full age, natural 20 plus magical 7, hence 27.
                  Game.Misc.magicalAge = 7;
                  Game.Vitals.chaosKnightStory = 1;
                },
                WriteBackgroundLog,
                "At the age of 27 you accepted your fate and became a Chaos Knight."},
        LogCase{"OneCompanionLost", [] { Game.PCCompanionLossCount = 1; }, WriteAchievementLines,
                "1 companion was killed during his adventures."},
        LogCase{"TwoCompanionsLost", [] { Game.PCCompanionLossCount = 2; }, WriteAchievementLines,
                "2 companions were killed during his adventures."},
        LogCase{"PluralsOfTheTime",
                [] {
                  // Mixes 0, 1 and 2 to show that only exactly 1 takes the singular: "0 years" and
                  // "0 seconds", but "1 day" and "1 turn".
                  GameClock().ClockYears = 0;
                  GameClock().GameDay = 1;
                  GameClock().ClockHours = 2;
                  GameClock().ClockMinutes = 1;
                  GameClock().ClockSeconds = 0;
                  Game.Vitals.turnCounter = 1;
                },
                WriteAchievementLines,
                "He survived for 0 years, 1 day, 2 hours, 1 minute and 0 seconds (1 turn)."},
        LogCase{"NegativeTurnCounter", [] { Game.Vitals.turnCounter = -5; }, WriteCharacterInfoLog,
                "M: 0"}),
    [](const testing::TestParamInfo<LogCase>& param) { return std::string(param.param.name); });

// Extreme saved values must neither overflow nor go below 1. For the height, 2147483647 cm is
// 70455500 feet of 30.48 cm with 7 cm left, and 7 / 2.54 is cut to 2 inches.
TEST_F(CharacterLogTest, MeasuresComputeWideFromTheSavedValues) {
  Game.Misc.weightKg = INT_MAX;
  EXPECT_EQ(GetPCWeight(0), INT_MAX);  // 4.7 times the kilograms, held at the largest int
  Game.Misc.weightKg = -40;
  EXPECT_EQ(GetPCWeight(1), 1);
  EXPECT_EQ(GetPCWeight(0), 1);
  Game.Misc.heightCm = INT_MAX;
  EXPECT_EQ(PCHeightText(false), "70455500'2\"");
}

}  // namespace
}  // namespace varn

// The game setups: each mode's defaults, the setup the wizard works on, the
// one-line description, and the setup file varn.gsu with its refusals.
#include "session/game_setups.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "core/folders.h"
#include "records/challenge_game.h"
#include "session/game_options.h"
#include "state/genders.h"
#include "tests/session/creation_fixture.h"
#include "tests/support/death_test.h"
#include "tests/support/memory_bytes.h"
#include "tests/support/temp_home.h"

namespace varn {
namespace {

namespace fs = std::filesystem;
using test::CreationTest;
using test::MemorySink;
using test::MemorySource;

// The four bytes of a number as the setup file stores it, low byte first: Word(2) is 02 00 00 00.
// The tests join such strings to build chunks by hand.
std::string Word(int32_t value) {
  MemorySink sink;
  WriteLittleEndian32(sink, value);
  return sink.bytes;
}

// The expected defaults of one mode, as plain arrays so that a whole group is compared at once.
// The order within methods and values must match the arrays gathered in the test.
struct ModeDefaults {
  int mode;
  int32_t options[kGameOptionCount];
  int32_t methods[5];  // race, profession, gender, star sign, attributes
  int32_t values[4];   // race, profession, gender, star sign
};

class GameSetupDefaults : public CreationTest {};

TEST_F(GameSetupDefaults, EveryModeHasItsOwn) {
  const ModeDefaults table[] = {
      {kGameModeTutorial, {1, 1, 0, 1, 1, 2, 1}, {3, 3, 0, 1, 1}, {kHuman, kFighter, -1, 13}},
      {kGameModeRoguelike, {2, 1, 0, 1, 1, 0, 2}, {0, 0, 0, 0, 0}, {-1, -1, -1, 13}},
      {kGameModeExploration, {2, 1, 0, 1, 1, 0, 2}, {0, 0, 0, 0, 0}, {-1, -1, -1, 13}},
      {kGameModeNetwork, {2, 1, 0, 1, 1, 0, 2}, {0, 0, 0, 0, 0}, {-1, -1, -1, 13}},
      {kGameModeCustomized, {2, 1, 0, 1, 1, 0, 2}, {0, 0, 0, 0, 0}, {-1, -1, -1, 13}},
      {kGameModeStandard, {1, 1, 0, 1, 1, 2, 1}, {0, 0, 0, 1, 1}, {-1, -1, -1, 13}},
  };
  for (const ModeDefaults& d : table) {
    SCOPED_TRACE(d.mode);
    // Each mode owns two setups, and both must start with the same defaults.
    for (int record = 0; record < 2; ++record) {
      const GameSetup& setup = GameSetupOfMode(d.mode, record);
      EXPECT_EQ(std::memcmp(setup.options, d.options, sizeof d.options), 0);
      // The setup keeps these as separate named fields, so they are gathered in the table's order
      // before the comparison.
      const int32_t methods[5] = {setup.raceMethod, setup.professionMethod, setup.genderMethod,
                                  setup.starSignMethod, setup.attributeMethod};
      EXPECT_EQ(std::memcmp(methods, d.methods, sizeof methods), 0);
      const int32_t values[4] = {setup.race, setup.profession, setup.gender, setup.starSign};
      EXPECT_EQ(std::memcmp(values, d.values, sizeof values), 0);
      for (int32_t value : setup.attributes) EXPECT_EQ(value, 10);
    }
  }
  // The challenge fixes the week's character.
  const GameSetup& challenge = GameSetupOfMode(kGameModeChallenge, 0);
  // The challenge is not in the table because its race and star sign come from GetChallengeSetup
  // and not from constants.
  EXPECT_EQ(challenge.raceMethod, kMethodFixed);
  EXPECT_EQ(challenge.starSignMethod, kMethodFixed);
  EXPECT_EQ(challenge.attributeMethod, kMethodFate);
  EXPECT_EQ(challenge.race, GetChallengeSetup().race);
  // Integer division turns the birthday into a star sign of thirty days each: days 90 to 119 all
  // give 3.
  EXPECT_EQ(challenge.starSign, GetChallengeSetup().birthday / 30);
  // Saved slots have no mode of their own and start as roguelike setups.
  for (const GameSetup& slot : SavedGameSetupTable) {
    EXPECT_FALSE(GameSetupsDiffer(slot, GameSetupOfMode(kGameModeRoguelike, 0)));
  }
}

// Damages a first record, a second record and a saved slot, so that a reset which skips one of
// these places is caught.
TEST_F(GameSetupDefaults, EveryResetForgetsWhatAGameOrFileLeft) {
  GameSetupOfMode(kGameModeTutorial, 0).race = kTroll;
  GameSetupOfMode(kGameModeRoguelike, 1).attributes[kStrength] = 17;
  SavedGameSetupTable[4].options[kGameOptionLuck] = 1;
  ResetAllGameSetups();
  // One variable serves for both comparisons, which works because each defaults function fills in
  // the whole setup, whatever it held before.
  GameSetup fresh;
  SetTutorialSetupDefaults(fresh);
  EXPECT_FALSE(GameSetupsDiffer(GameSetupOfMode(kGameModeTutorial, 0), fresh));
  SetRoguelikeSetupDefaults(fresh);
  EXPECT_FALSE(GameSetupsDiffer(GameSetupOfMode(kGameModeRoguelike, 1), fresh));
  EXPECT_FALSE(GameSetupsDiffer(SavedGameSetupTable[4], fresh));
}

TEST_F(GameSetupDefaults, DefaultOptionsGoIntoASetup) {
  // Starts zeroed, so that the options compared below must have been written by the call.
  GameSetup setup{};
  SetDefaultGameOptions(setup);
  EXPECT_EQ(std::memcmp(setup.options, kDefaultGameOptions, sizeof setup.options), 0);
  EXPECT_FALSE(GameOptionsDiffer(setup.options));
  // A single option off its default is enough for the setup to count as different.
  setup.options[kGameOptionTreasure] = 2;
  EXPECT_TRUE(GameOptionsDiffer(setup.options));
}

TEST_F(GameSetupDefaults, AnUnknownModeIsAnInternalFault) {
  GameSetup setup{};
  // The statement runs in a child process, which is expected to end with exit code 1. QuietFailure
  // stands before the comma so that it takes effect in that same process. Mode 7 is one past the
  // last of the seven modes.
  EXPECT_EXIT((test::QuietFailure(), SetGameSetupDefaults(7, setup)), testing::ExitedWithCode(1),
              "Unexpected game mode: 7\\.");
}

class CurrentGameSetupTest : public CreationTest {};

// For a roguelike game the wizard gets an adjusted setup: star sign and attributes are drawn by
// fate, although the mode's own record says spontaneous. The adjustment must not leak into that
// record, which the last check guards.
TEST_F(CurrentGameSetupTest, TheRoguelikeGameDrawsSignAndAttributesByFate) {
  CurrentSetup& current = GetCurrentGameSetup();
  EXPECT_EQ(current.useStoredValues, 1);
  EXPECT_EQ(current.setup.starSignMethod, kMethodFate);
  EXPECT_EQ(current.setup.attributeMethod, kMethodFate);
  EXPECT_EQ(current.setup.raceMethod, kMethodSpontaneous);

  // The option is read when the setup is asked for, so the function has to be called again to see
  // its effect.
  SetConfigValue("Questioned_Attributes", "true", true);
  EXPECT_EQ(GetCurrentGameSetup().setup.attributeMethod, kMethodSpontaneous);
  // The mode's own record keeps its defaults.
  EXPECT_EQ(GameSetupOfMode(kGameModeRoguelike, 0).starSignMethod, kMethodSpontaneous);
}

// A customized game works on the roguelike mode's first record, including the gnome put there, and
// reports useStoredValues as 0. The tutorial uses its own record, so the gnome does not show and
// the race is human.
TEST_F(CurrentGameSetupTest, OtherModesTakeTheRoguelikeSetupAsItStands) {
  GameSetupOfMode(kGameModeRoguelike, 0).raceMethod = kMethodFixed;
  GameSetupOfMode(kGameModeRoguelike, 0).race = kGnome;
  Game.GameMode = kGameModeCustomized;
  const CurrentSetup& current = GetCurrentGameSetup();
  EXPECT_EQ(current.useStoredValues, 0);
  EXPECT_EQ(current.setup.race, kGnome);
  Game.GameMode = kGameModeTutorial;
  EXPECT_EQ(GetCurrentGameSetup().setup.race, kHuman);
  EXPECT_EQ(GetCurrentGameSetup().useStoredValues, 1);
}

// A choice that is left open is described by its method and a settled one by its value. The
// options appear as a bracketed code for the tutorial, whose options differ from the roguelike
// ones, and are left out for the roguelike setup.
TEST_F(GameSetupDefaults, TheDescriptionNamesMethodsValuesAndOptions) {
  EXPECT_EQ(DescribeGameSetup(GameSetupOfMode(kGameModeRoguelike, 0)),
            "Spontaneous starsign, spontaneous gender, spontaneous race, spontaneous profession "
            "& spontaneous attributes");
  EXPECT_EQ(DescribeGameSetup(GameSetupOfMode(kGameModeTutorial, 0)),
            "Fate-based starsign, spontaneous gender, Human race, Fighter profession & Fate-based "
            "attributes [VARN geek code: C1 H= M= D+ $= R:( T= ]");
  // A copy, so the edits below leave the mode's own record alone.
  GameSetup fixed = GameSetupOfMode(kGameModeRoguelike, 0);
  // For the star sign and gender the value alone decides: their methods stay spontaneous, yet the
  // description names Cup and female. The attributes need their method changed as well before
  // their numbers are listed.
  fixed.starSign = kCupSign;
  fixed.gender = kFemale;
  fixed.attributeMethod = kMethodPointBased;
  // The order is that of the attribute indices, which the expected text spells out from St:9 to
  // Pe:8.
  const int32_t values[kAttributeCount] = {9, 14, 12, 11, 10, 13, 12, 15, 8};
  std::memcpy(fixed.attributes, values, sizeof values);
  EXPECT_EQ(DescribeGameSetup(fixed),
            "Cup starsign, female gender, spontaneous race, spontaneous profession & fixed "
            "attributes (St:9, Le:14, Wi:12, Dx:11, To:10, Ch:13, Ap:12, Ma:15, Pe:8).");
  EXPECT_EQ(ModifierText(0), " -");
  EXPECT_EQ(ModifierText(3), "+3");
  EXPECT_EQ(ModifierText(-2), "-2");
}

// ---- The setup file ----------------------------------------------------------------------------

class GameSetupFile : public CreationTest {
 protected:
  // Changes in every table, so that a read that misses one shows.
  static void ChangeEveryTable() {
    // Touches a second record, first records, an option, an attribute and the last saved slot.
    // Other tests check some of these exact values after a load, such as the 17 for mana, so they
    // must be changed together.
    GameSetupOfMode(kGameModeStandard, 1).race = kOrc;
    GameSetupOfMode(kGameModeRoguelike, 0).attributeMethod = kMethodPointBased;
    GameSetupOfMode(kGameModeRoguelike, 0).attributes[kMana] = 17;
    GameSetupOfMode(kGameModeExploration, 0).options[kGameOptionHunger] = 0;
    SavedGameSetupTable[9].starSign = kWolfSign;
    SavedGameSetupTable[9].gender = kMale;
  }

  // Saves the present tables to memory. A failed save is recorded without stopping the test, so
  // the bytes written so far are still returned.
  static std::string ChunkBytes() {
    MemorySink sink;
    EXPECT_TRUE(SaveGameSetupChunk(sink));
    return sink.bytes;
  }

  // The tables as they stand, to compare with later.
  struct SetupTables {
    GameSetup modes[kGameModeCount][2];
    GameSetup slots[kSavedGameSetupCount];
    // The snapshot is taken at the line where the object is declared, so its place among the calls
    // that change or reset the tables matters.
    SetupTables() {
      std::memcpy(modes, GameSetupTable, sizeof modes);
      std::memcpy(slots, SavedGameSetupTable, sizeof slots);
    }
    // Compares whole tables byte by byte, so one altered field in any mode or slot makes it false.
    bool Matches() const {
      return std::memcmp(modes, GameSetupTable, sizeof modes) == 0 &&
             std::memcmp(slots, SavedGameSetupTable, sizeof slots) == 0;
    }
  };
};

TEST_F(GameSetupFile, TheChunkHoldsEveryModeAndSlot) {
  ChangeEveryTable();
  const SetupTables changed;
  const std::string bytes = ChunkBytes();
  // Header, count, then 24 entries of 18 words and a GMCP chunk of 36 bytes.
  EXPECT_EQ(bytes.size(), 8u + 4u + 24u * (18u * 4u + 36u));
  // The tag is followed by format version 2 and the count of 7 modes. Seven modes with two setups
  // each and ten saved slots make the 24 entries, and the whole chunk comes to 12 + 24 * 108 =
  // 2604 bytes.
  EXPECT_EQ(bytes.substr(0, 12), "GSUD" + Word(2) + Word(7));
  // Without the reset the tables would still hold the changes, and a load that did nothing would
  // pass.
  ResetAllGameSetups();
  MemorySource source(bytes);
  ASSERT_TRUE(LoadGameSetupChunk(source));
  EXPECT_TRUE(changed.Matches());
}

TEST_F(GameSetupFile, OlderVersionsGiveTheDefaultsAndNewerOnesAfterANotice) {
  ResetAllGameSetups();
  const SetupTables defaults;
  ChangeEveryTable();
  // The text after the version is no valid body, which shows that an older version is accepted
  // without reading further.
  MemorySource old_version("GSUD" + Word(1) + "whatever follows");
  EXPECT_TRUE(LoadGameSetupChunk(old_version));
  EXPECT_TRUE(defaults.Matches());

  ChangeEveryTable();
  Type("z");  // closes the notice
  // The chunk ends right after the version, so a successful load means that a newer body is not
  // read either.
  MemorySource new_version("GSUD" + Word(3));
  EXPECT_TRUE(LoadGameSetupChunk(new_version));
  EXPECT_TRUE(defaults.Matches());
}

TEST_F(GameSetupFile, ABrokenChunkChangesNothing) {
  ChangeEveryTable();
  // The good bytes come from changed tables and the tables are then reset, so even a partial load
  // of a broken chunk would show as a difference from the defaults.
  const std::string good = ChunkBytes();
  ResetAllGameSetups();
  const SetupTables defaults;
  struct Broken {
    const char* what;
    std::string bytes;
    const char* error;
  };
  std::string bad_race = good;
  // The first entry starts at byte 12, after tag, version and count, and the race is its third
  // word, at byte 20. Four bytes replace four, so the chunk keeps its length and fails on the
  // value alone.
  bad_race.replace(12 + 8, 4, Word(12));  // the race of mode 0's first setup
  const Broken cases[] = {
      {"eight modes", "GSUD" + Word(2) + Word(8) + good.substr(12),
       "Illegal number of game modes stored: 8/7."},
      {"a negative count", "GSUD" + Word(2) + Word(-1),
       "Illegal number of game modes stored: -1/7."},
      {"cut short", good.substr(0, good.size() - 5), ""},
      {"no count", "GSUD" + Word(2), "The game setup data is cut short."},
      {"another tag", "GSUX" + good.substr(4), ""},
      {"a race of no race", bad_race,
       "The game setup data holds values that no game setup can have."},
  };
  for (const Broken& c : cases) {
    SCOPED_TRACE(c.what);
    MemorySource source(c.bytes);
    std::string error;
    EXPECT_FALSE(LoadGameSetupChunk(source, &error));
    // An empty text in the table means that the wording is left open; some error must still be
    // reported.
    if (c.error[0] != '\0') {
      EXPECT_EQ(error, c.error);
    }
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(defaults.Matches());
  }
  // Fewer modes than seven: those read are replaced, the others keep theirs.
  std::string three =
      "GSUD" + Word(2) + Word(3) + good.substr(12, 6 * 108) + good.substr(12 + 14 * 108);
  // The bytes keep the first 6 entries, which are three modes of two setups at 108 bytes each, and
  // then jump past all 14 mode entries to the saved slots.
  MemorySource source(three);
  ASSERT_TRUE(LoadGameSetupChunk(source));
  EXPECT_EQ(GameSetupOfMode(kGameModeRoguelike, 0).attributes[kMana], 17);
  // The orc was in the bytes that were cut out, so this mode still holds its default of no chosen
  // race.
  EXPECT_EQ(GameSetupOfMode(kGameModeStandard, 1).race, -1);
  EXPECT_EQ(SavedGameSetupTable[9].starSign, kWolfSign);
}

class GameSetupFileOnDisk : public GameSetupFile {
 protected:
  void SetUp() override {
    GameSetupFile::SetUp();
    // Points the data folder into this test's own temporary home, so the setup file of a real
    // player is never read or replaced. The folder must exist before a test writes there.
    SetPathSlot(DataFolder, home_.data());
    fs::create_directories(home_.data());
  }
  std::string path() const { return home_.data() + "/varn.gsu"; }
  test::TempHome home_;
};

TEST_F(GameSetupFileOnDisk, WrittenSetupsReadBack) {
  EXPECT_EQ(SerializeGameSetupFile(1), 1);  // no file: the defaults
  const SetupTables defaults;
  ChangeEveryTable();
  const SetupTables changed;
  // The argument selects the direction: 0 writes the file and 1 reads it.
  ASSERT_EQ(SerializeGameSetupFile(0), 1);
  EXPECT_EQ(test::ReadFileText(path()), ChunkBytes());
  // The file is written under a temporary name first, and a finished write must leave no such file
  // behind.
  EXPECT_FALSE(fs::exists(TemporaryFileNameFor(path())));
  ResetAllGameSetups();
  ASSERT_EQ(SerializeGameSetupFile(1), 1);
  EXPECT_TRUE(changed.Matches());
}

TEST_F(GameSetupFileOnDisk, ABadFileKeepsTheDefaultsWithANotice) {
  ResetAllGameSetups();
  const SetupTables defaults;
  for (const std::string& contents :
       {std::string("GSUD") + Word(2) + Word(9), std::string("junk")}) {
    test::WriteFileText(path(), contents);
    // Unlike LoadGameSetupChunk, which leaves the tables alone on a bad chunk, reading a bad file
    // must bring back the defaults. Changing the tables first makes that visible.
    ChangeEveryTable();
    Type("z");
    EXPECT_EQ(SerializeGameSetupFile(1), 0);
    EXPECT_TRUE(defaults.Matches());
    EXPECT_EQ(test::ReadFileText(path()), contents) << "the file is left as it was";
  }
  fs::remove(path());
  // A directory under the file's name makes both reading and replacing fail, without relying on
  // file permissions.
  fs::create_directory(path());
  Type("z");
  EXPECT_EQ(SerializeGameSetupFile(1), 0);
  // A setup file that cannot be replaced keeps what was there.
  Type("z");
  EXPECT_EQ(SerializeGameSetupFile(0), 0);
  EXPECT_TRUE(fs::is_directory(path()));
}

}  // namespace
}  // namespace varn

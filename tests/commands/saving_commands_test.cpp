// Saving from the game (also when the file cannot be written), renaming
// the PC with the checks that come before any file is touched, and naming
// monsters.
#include "commands/saving_commands.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include "commands/player_turn.h"
#include "core/folders.h"
#include "data/monster_kinds.h"
#include "monsters/monster.h"
#include "monsters/monster_creation.h"
#include "monsters/monster_list.h"
#include "state/game_state.h"
#include "session/main_menu.h"
#include "session/saved_games.h"
#include "tests/commands/command_fixture.h"
#include "tests/support/temp_home.h"

namespace varn {
namespace {

// Runs the save and naming commands by typed keys against real files in a temporary home, then
// checks the game state, the messages and which files exist. The home is a member, so it is there
// before SetUp creates the user folders in it and outlasts the test body. Tests make a save fail
// by putting a folder where the temporary file would go, and must lift that block again before a
// save can succeed.
class SavingTest : public test::CommandTest {
 protected:
  void SetUp() override {
    SetUpUserFolders();
    CommandTest::SetUp();
    LeaveProgramRequested = 0;
  }

  static std::string SavePath(const std::string& file) { return GetPathSlot(SaveFolder) + "/" + file; }
  static void MakeSaveFile(const std::string& file) { std::ofstream(SavePath(file)) << "x"; }
  // A folder in the place of the save's temporary file: nothing can be
  // written.
  static void BlockSaving(bool blocked) {
    // The name holds the process id and must match the one the save writes to, or the block has no
    // effect.
    const std::string path = SavePath(".Ferrin.svg." + std::to_string(getpid()) + ".tmp");
    if (blocked) {
      mkdir(path.c_str(), 0700);
    } else {
      // Without a folder there rmdir just fails, so unblocking is harmless in cases that never
      // blocked.
      rmdir(path.c_str());
    }
  }

  test::TempHome home_;
};

TEST_F(SavingTest, TheSaveCommandEndsTheGameOnlyWhenTheGameWasWritten) {
  struct Case {
    const char* keys;
    int end_state_before;
    bool blocked;
    int end_state_after;
    std::string said;
  };
  const std::string unwritten = "Couldn't open the save game '" + ShownFileName("Ferrin.svg") + "'! [SA]";
  // The successful save comes last: nothing deletes Ferrin.svg between cases, and the earlier ones
  // expect it to be absent.
  for (const Case& c : {Case{"Sn", 0, false, 0, ""}, Case{"Sy", 2, false, 2, ""},
                        Case{"Sy", 0, true, 0, unwritten}, Case{"Sy", 0, false, 4, ""}}) {
    SCOPED_TRACE(c.keys);
    Game.GameEndState = c.end_state_before;
    BlockSaving(c.blocked);
    Type(c.keys);
    EXPECT_FALSE(PlayTurn());
    BlockSaving(false);
    EXPECT_EQ(Game.GameEndState, c.end_state_after);
    // An empty text is found at position 0 of any string, so cases without a message accept
    // whatever was printed.
    EXPECT_EQ(Messages().find(c.said), 0u) << Messages();
    EXPECT_EQ(FileExists(SavePath("Ferrin.svg")), c.end_state_after == 4);
  }
}

TEST_F(SavingTest, ContinuingAfterAnUnwrittenSaveAsksNothingAndRestartsNothing) {
  Game.GameOptions[2] = 1;
  Game.Vitals.turnCounter = 77;
  BlockSaving(true);
  // No answer is queued after S, because the failed save must not lead to a question.
  Type("S");
  EXPECT_FALSE(PlayTurn());
  BlockSaving(false);
  EXPECT_EQ(Game.Vitals.turnCounter, 77);
  EXPECT_EQ(Game.GameEndState, 0);
  EXPECT_EQ(Messages().find("Couldn't open the save game '" + ShownFileName("Ferrin.svg") + "'! [SA]"), 0u)
      << Messages();
}

TEST_F(SavingTest, ARenameIsCheckedBeforeAnyFileMoves) {
  MakeSaveFile("Ferrin.bak");
  MakeSaveFile("Grimbold.au3");
  struct Case {
    const char* typed;
    const char* name_after;
    const char* said;
  };
  // Names clash regardless of case, and "Grimbold the Bold" clashes with Grimbold.au3 as well.
  // Tomas has to be last, since it renames the PC and each case expects the prompt to say
  // "Ferrin".
  for (const Case& c :
       {Case{"\n", "Ferrin", "That name is a bit too short."},
        Case{"grimbold\n", "Ferrin", "This name is already in use by another incarnation."},
        Case{"Grimbold the Bold\n", "Ferrin", "This name is already in use by another incarnation."},
        Case{"  ferrin\n", "Ferrin", "You are already named \"Ferrin\"!"},
        Case{"Tomas\n", "Tomas", "So be it."}}) {
    SCOPED_TRACE(c.typed);
    // SPACE picks the PC's own square, where the map cursor starts.
    Type(std::string("n y") + c.typed);
    EXPECT_FALSE(PlayTurn());
    EXPECT_EQ(Messages(), std::string("Move the cursor to the desired position and press [SPACE]. "
                                      "Press [Z] to abort. This ugly monster is already named "
                                      "\"Ferrin\". ") +
                              c.said);
    EXPECT_STREQ(Game.Identity.name, c.name_after);
    // The backup moves with the name: it is found under exactly one of the two names, and a
    // refused rename leaves it where it was.
    EXPECT_EQ(FileExists(SavePath("Ferrin.bak")), std::string(c.name_after) == "Ferrin");
    EXPECT_EQ(FileExists(SavePath("Tomas.bak")), std::string(c.name_after) == "Tomas");
    EXPECT_TRUE(FileExists(SavePath("Grimbold.au3")));
  }
}

TEST_F(SavingTest, AMonstersNameIsTakenAsTypedUpToFiftyNineCharacters) {
  Monster* goblin = PlaceMonster(21, 5, CreateMonster(kGoblin));
  ASSERT_NE(goblin, nullptr);
  UpdateView();
  // The percent signs would show if the name were used as a format. The text has 6 + 70 = 76
  // characters, of which 59 are kept: the first 6 and 53 times k.
  const std::string typed = "Gr%s%n" + std::string(70, 'k');
  // The 6 moves the cursor one square east, from the PC at (20, 5) to the goblin.
  Type("n6 " + typed + "\n");
  EXPECT_FALSE(PlayTurn());
  EXPECT_EQ(std::string(GetMonsterAt(21, 5)->name), typed.substr(0, 59));
  Messages();
}

}  // namespace
}  // namespace varn

// Saving from the game while games cannot be written yet, renaming the PC
// with the checks that come before any file is touched, and naming monsters.
#include "commands/saving_commands.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "commands/player_turn.h"
#include "core/folders.h"
#include "monsters/monster.h"
#include "monsters/monster_creation.h"
#include "monsters/monster_list.h"
#include "session/game_state.h"
#include "session/main_menu.h"
#include "tests/commands/command_fixture.h"
#include "tests/support/temp_home.h"

namespace varn {
namespace {

class SavingTest : public test::CommandTest {
 protected:
  void SetUp() override {
    SetUpUserFolders();
    CommandTest::SetUp();
    LeaveProgramRequested = 0;
  }

  static std::string SavePath(const std::string& file) { return GetPathSlot(SaveFolder) + "/" + file; }
  static void MakeSaveFile(const std::string& file) { std::ofstream(SavePath(file)) << "x"; }

  test::TempHome home_;
};

TEST_F(SavingTest, TheSaveCommandEndsTheGameOnlyWhenTheGameWasWritten) {
  struct Case {
    const char* keys;
    int end_state_before;
    const char* said;
  };
  for (const Case& c : {Case{"Sn", 0, ""}, Case{"Sy", 0, "Saving games is not available in this version yet."},
                        Case{"Sy", 2, ""}}) {
    Game.GameEndState = c.end_state_before;
    Type(c.keys);
    EXPECT_FALSE(PlayTurn()) << c.keys;
    EXPECT_EQ(Game.GameEndState, c.end_state_before);
    EXPECT_EQ(Messages(), c.said);
  }
}

TEST_F(SavingTest, ContinuingAfterAnUnwrittenSaveAsksNothingAndRestartsNothing) {
  Game.GameOptions[2] = 1;
  Game.Vitals.turnCounter = 77;
  Type("S");
  EXPECT_FALSE(PlayTurn());
  EXPECT_EQ(Game.Vitals.turnCounter, 77);
  EXPECT_EQ(Messages(), "Saving games is not available in this version yet.");
}

TEST_F(SavingTest, ARenameIsCheckedBeforeAnyFileMoves) {
  MakeSaveFile("Ferrin.bak");
  MakeSaveFile("Grimbold.au3");
  struct Case {
    const char* typed;
    const char* name_after;
    const char* said;
  };
  for (const Case& c :
       {Case{"\n", "Ferrin", "That name is a bit too short."},
        Case{"grimbold\n", "Ferrin", "This name is already in use by another incarnation."},
        Case{"Grimbold the Bold\n", "Ferrin", "This name is already in use by another incarnation."},
        Case{"  ferrin\n", "Ferrin", "You are already named \"Ferrin\"!"},
        Case{"Tomas\n", "Tomas", "So be it."}}) {
    SCOPED_TRACE(c.typed);
    Type(std::string("n.y") + c.typed);
    EXPECT_FALSE(PlayTurn());
    EXPECT_EQ(Messages(), std::string("This ugly monster is already named \"Ferrin\". ") + c.said);
    EXPECT_STREQ(Game.Identity.name, c.name_after);
    EXPECT_EQ(FileExists(SavePath("Ferrin.bak")), std::string(c.name_after) == "Ferrin");
    EXPECT_EQ(FileExists(SavePath("Tomas.bak")), std::string(c.name_after) == "Tomas");
    EXPECT_TRUE(FileExists(SavePath("Grimbold.au3")));
  }
}

TEST_F(SavingTest, AMonstersNameIsTakenAsTypedUpToFiftyNineCharacters) {
  Monster* goblin = PlaceMonster(21, 5, CreateMonster(0));
  ASSERT_NE(goblin, nullptr);
  UpdateView();
  const std::string typed = "Gr%s%n" + std::string(70, 'k');
  Type("n6" + typed + "\n");
  EXPECT_FALSE(PlayTurn());
  EXPECT_EQ(std::string(GetMonsterAt(21, 5)->name), typed.substr(0, 59));
  Messages();
}

}  // namespace
}  // namespace varn

// A roguelike game of the command fixture on an 80 x 25 headless screen,
// its data folder in a private home (where varn.qhd goes), with the hints
// set up: for the tests of the quick-hint box and its situational lines.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/folders.h"
#include "core/terminal.h"
#include "records/hints.h"
#include "records/quick_hints.h"
#include "state/game_modes.h"
#include "tests/commands/command_fixture.h"
#include "tests/support/temp_home.h"

namespace varn::test {

class QuickHintTest : public CommandTest {
 protected:
  void SetUp() override {
    CommandTest::SetUp();
    SetPathSlot(DataFolder, home_.data());
    std::filesystem::create_directories(home_.data());
    OpenHeadlessScreen(25, 80);
    Game.GameMode = kGameModeRoguelike;
    InitHints();
  }
  void TearDown() override {
    FreeHints();
    CloseScreen();
    CommandTest::TearDown();
  }

  // The lines in the box, each ended by '|'.
  static std::string BoxText() {
    std::string text;
    for (const std::string& line : QuickHintLines()) text += line + "|";
    return text;
  }

  TempHome home_;
};

}  // namespace varn::test

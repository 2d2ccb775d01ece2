// Drives the level-up skill screen in a real terminal for the end-to-end
// tests, until level gains open it in the game. Start-up runs the game's
// own phases; then
// a dwarven Fighter with Learning 10 (three picks) and twenty learned skills
// meets the screen:
//
//   varn_driver_skill_list
//
// Every skill starts at value 10 + its number, with 40 in its pool and no
// marks, except Alchemy (4 marks), Bridge building (no pool: it cannot
// advance) and Dodge (-5 marks, 9 in the pool). After the screen the driver
// clears it and writes one line per skill, "<name>: marks <before> <after>
// pool <before> <after> value <before> <after>", then "press q".
#include <cstdio>
#include <string>
#include <vector>

#include "character/skill_advancement.h"
#include "character/skills.h"
#include "core/colors.h"
#include "core/configuration.h"
#include "core/folders.h"
#include "core/keymap.h"
#include "core/log.h"
#include "core/message_line.h"
#include "core/random.h"
#include "core/terminal.h"
#include "core/text.h"
#include "core/windows.h"
#include "state/game_state.h"
#include "session/startup.h"
#include "tests/drivers/drivers.h"
#include "tests/drivers/game_start.h"

namespace varn {
namespace {

constexpr int kSkillsShown = 20;

void MakeCharacter() {
  ResetGameState();
  Game.Identity.race = kDwarf;
  Game.Identity.classIndex = kFighter;
  Game.Vitals.level = 2;
  for (int a = 0; a < kAttributeCount; ++a) Game.Attributes.base[a] = 10;
  Game.Misc.nutrition = 1000;
  Game.Birthday = kCandleSign * 30;
  SetConfigValue("Sorted_Skills", "true", true);
  ClearPCSkills();
  for (int skill = 0; skill < kSkillsShown; ++skill) {
    LearnPCSkill(skill, 10 + skill);
    if (skill != kSkillBridgeBuilding) AddPCSkillPool(skill, 40);
  }
  AddPCSkillMarks(kSkillAlchemy, 4);
  AddPCSkillMarks(kSkillDodge, -5);
  AddPCSkillPool(kSkillDodge, 9 - 40);
}

void ShowLine(int row, const std::string& text) {
  SetTextColor(7);
  MoveCursor(0, row);
  ClearToEndOfLine();
  PrintAtCursor("%s", text.c_str());
}

}  // namespace

void RunSkillList() {
  MakeCharacter();
  std::vector<PCSkill> before(std::begin(PCSkillList), std::end(PCSkillList));
  ShowSkillList();
  ClearScreen();
  for (int slot = 0; slot < kSkillsShown; ++slot) {
    const PCSkill& was = before[slot];
    const PCSkill& is = PCSkillList[slot];
    ShowLine(slot, Format("%s: marks %d %d pool %d %d value %d %d", SkillName(is.skill).c_str(),
                          was.trainingMarks, is.trainingMarks, was.advancementPool,
                          is.advancementPool, was.value, is.value));
  }
  ShowLine(MapHeight - 1, "press q");
  RefreshScreen();
  while (WaitForKey() != 'q') {
  }
}

}  // namespace varn

int varn::test::RunSkillListDriver(int, char**) {
  varn::test::StartLikeTheGame();
  varn::RunSkillList();
  varn::test::EndLikeTheGame();
  return 0;
}

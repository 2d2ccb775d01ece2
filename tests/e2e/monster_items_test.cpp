// Monsters picking up, equipping and drinking, in a real terminal through
// their driver (tests/drivers/monster_items.cpp): what each monster took,
// wore or drank, and what the PC was told of it.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/support/temp_home.h"
#include "tests/support/terminal_harness.h"
#include "tests/support/text_checks.h"

namespace varn::test {
namespace {

struct ItemScene {
  const char* scene;
  std::vector<std::string> shown;
  std::vector<std::string> gone{};
};

void PrintTo(const ItemScene& c, std::ostream* out) { *out << c.scene; }

class MonsterItems : public testing::TestWithParam<ItemScene> {};

TEST_P(MonsterItems, TellsWhatTheMonstersDid) {
  const ItemScene& c = GetParam();
  TempHome home;
  Terminal term(home, {.program = DriverProgram("monster_items"), .arguments = {c.scene}});
  ASSERT_TRUE(term.WaitFor(
      [&] {
        const std::string words = Squeezed(term.GetScreenText());
        for (const std::string& text : c.shown) {
          if (!Contains(words, text)) return false;
        }
        return true;
      },
      "the scene's findings"))
      << term.DescribeScreen();
  const std::string words = Squeezed(term.GetScreenText());
  for (const std::string& text : c.gone) EXPECT_FALSE(Contains(words, text)) << words;
  term.SendText("q");
  EXPECT_EQ(term.WaitForExit(), ExitedWith(0));
}

INSTANTIATE_TEST_SUITE_P(
    Driver, MonsterItems,
    testing::Values(
        // 300 gold pieces go to the kobold's purse, none to its stuff; ten of
        // twelve stacks are candidates and three fill seven entries up; the
        // five that never pick up leave their gold; desires of known gold.
        ItemScene{"pickup",
                  {"kobold_gold=300 kobold_stuff=0", "candidates=10 taken=3 stuff=10",
                   "companion=left mindless=left blind=left incorporeal=left animal=left",
                   "cursed101=50 blessed101=111", "The kobold picks up the 300 gold pieces.",
                   "The goblin picks up the"},
                  {"=took"}},
        // The cursed helmet stays on and becomes known; the two-handed weapon
        // takes both hands unless the shield is cursed; armour of PV 6 costs
        // 3,600 energy, a helmet none.
        ItemScene{"equip",
                  {"cursed_helmet_swapped=no status_known=1", "two_handed=yes/1",
                   "two_handed_cursed=no/2", "armour_energy=3600 helmet_energy=0",
                   "The goblin tries to equip the", "he currently wears won't get off.",
                   "The orc wields the", "The orc removes the", "The goblin equips the"}},
        // Extra healing waits for 19 of 30 hit points; a stack of three goes
        // whole; the undead and the ooze never drink; the unknown potion of
        // strength is known once the PC saw it drunk.
        ItemScene{"drink",
                  {"at20=never at19=drank", "stack_left=0", "zombie=never ooze=never",
                   "strength_known=yes", "seems to be healed quite a bit.",
                   "suddenly seems to be much stronger!"}}));

}  // namespace
}  // namespace varn::test

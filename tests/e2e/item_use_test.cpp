// The equipment screen, the use commands and the backpack menu's view mode
// in a real terminal, through the item-use driver (tests/drivers/item_use.cpp):
// what each refuses or does, whether it took time, and where the items end.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/support/temp_home.h"
#include "tests/support/terminal_harness.h"
#include "tests/support/text_checks.h"

namespace varn::test {
namespace {

constexpr const char* kEquipPrompt = "Equip or remove item";

struct Step {
  std::string shown;   // waited for, read across the rows a box wraps
  std::string absent;  // and this gone at the same time (empty: no check)
  std::string keys;    // then typed
};

struct ItemUseCase {
  const char* name;
  const char* scene;
  std::vector<Step> steps;
  const char* result;
};

void PrintTo(const ItemUseCase& c, std::ostream* out) { *out << c.name; }

class ItemUse : public ::testing::TestWithParam<ItemUseCase> {};

TEST_P(ItemUse, EndsAsThePlayerExpects) {
  const ItemUseCase& c = GetParam();
  TempHome home;
  TerminalOptions options;
  options.program = DriverProgram("item_use");
  options.arguments = {c.scene};
  Terminal term(home, options);
  for (const Step& step : c.steps) {
    ASSERT_TRUE(term.WaitFor(
        [&] {
          const std::string screen = BoxWords(term.GetScreenText());
          return Contains(screen, step.shown) && (step.absent.empty() || !Contains(screen, step.absent));
        },
        "\"" + step.shown + "\" without \"" + step.absent + "\""));
    term.SendText(step.keys);
  }
  ASSERT_TRUE(term.WaitForText(c.result));
  ASSERT_TRUE(term.WaitForText("press q"));
  term.SendText("q");
  EXPECT_EQ(term.WaitForExit(), ExitedWith(0));
}

INSTANTIATE_TEST_SUITE_P(
    EquipmentScreen, ItemUse,
    ::testing::Values(
        // The empty left hand beside a two-handed weapon is refused before
        // the backpack menu would open.
        ItemUseCase{"HandBesideTwoHandedWeapon",
                    "two-handed",
                    {{"- (used up by wielding a two-handed weapon)", "", "g"},
                     {"Both of your hands are already full.", "Select an item to wield", " "},
                     {kEquipPrompt, "Both of your hands", "z"}},
                    "took 0 hand 1 missiles 0 armor 0 pack 1/1"},
        ItemUseCase{"CursedRingUnderGauntlets",
                    "cursed-ring",
                    {{kEquipPrompt, "", "h"},
                     {"You first need to take off the gauntlets to get rid of the", "", " "},
                     {kEquipPrompt, "You first need", "z"}},
                    "took 1 hand 0 missiles 0 armor 0 pack 0/0"},
        ItemUseCase{"OneArrowIntoAHand",
                    "arrows",
                    {{kEquipPrompt, "", "f"},
                     {"Select an item to wield", "", "a"},
                     {kEquipPrompt, "Select an item", "z"}},
                    "took 1 hand 1 missiles 0 armor 0 pack 1/19"},
        ItemUseCase{"EveryArrowIntoTheMissilesSlot",
                    "arrows",
                    {{kEquipPrompt, "", "n"},
                     {"Select an item to use", "", "a"},
                     {kEquipPrompt, "Select an item", "z"}},
                    "took 1 hand 0 missiles 20 armor 0 pack 0/0"},
        // A bow for the free hand beside a sword may go to the missile
        // weapon slot instead.
        ItemUseCase{"BowForAHandGoesToTheMissileWeaponSlot",
                    "bow",
                    {{kEquipPrompt, "", "g"},
                     {"Select an item to wield", "", "a"},
                     {"[e]quip it as a missile weapon or [a]bort?", "", "e"},
                     {kEquipPrompt, "[a]bort?", "z"}},
                    "took 1 hand 1 missiles 0 armor 0 pack 0/0 launcher 1"},
        ItemUseCase{"ArmorRemovalInterruptedInADungeon",
                    "armor-dungeon",
                    {{kEquipPrompt, "", "c"},
                     {"Do you want to continue to remove the leather armor", "", "n"},
                     {kEquipPrompt, "Do you want to continue", "z"}},
                    "took 0 hand 0 missiles 0 armor 1 pack 0/0"},
        // Each yes lets a turn pass: the next blow asks with one turn
        // fewer, and the armour comes off when its turns are spent.
        ItemUseCase{"ArmorRemovalGoesOnAfterEachYesInADungeon",
                    "armor-dungeon",
                    {{kEquipPrompt, "", "c"},
                     {"remove the leather armor [+0, +3] (2 more turns)?", "", "y"},
                     {"remove the leather armor [+0, +3] (1 more turn)?", "(2 more turns)", "y"},
                     {"You have taken off the leather armor [+0, +3]. (more)", "(1 more turn)", " "},
                     {kEquipPrompt, "You have taken off", "z"}},
                    "took 0 hand 0 missiles 0 armor 0 pack 1/1"},
        ItemUseCase{"ArmorOffAtOnceOnTheWildernessMap",
                    "armor-wilderness",
                    {{"leather armor", "", "c"}, {kEquipPrompt, "leather armor", "z"}},
                    "took 1 hand 0 missiles 0 armor 0 pack 1/1"},
        // Armour that is gone when its turns are over is neither put into
        // the backpack nor onto the body.
        ItemUseCase{"WornArmorGoneWhileTakingItOff",
                    "worn-armor-vanishes",
                    {{kEquipPrompt, "", "c"}, {kEquipPrompt, "leather armor", "z"}},
                    "took 0 hand 0 missiles 0 armor 0 pack 0/0"},
        ItemUseCase{"PackedArmorGoneWhilePuttingItOn",
                    "packed-armor-vanishes",
                    {{kEquipPrompt, "", "c"},
                     {"Select an armor to wear", "", "a"},
                     {kEquipPrompt, "Select an armor", "z"}},
                    "took 0 hand 0 missiles 0 armor 0 pack 0/0"}),
    [](const ::testing::TestParamInfo<ItemUseCase>& param_info) { return param_info.param.name; });

INSTANTIATE_TEST_SUITE_P(
    UseCommands, ItemUse,
    ::testing::Values(
        ItemUseCase{"NothingToUse",
                    "use-empty",
                    {{"You don't carry anything usable in your stuff.", "", ""}},
                    "took 0 hand 0 missiles 0 armor 0 pack 0/0"},
        ItemUseCase{"ThievesPicksOnlyHintButTakeTheTurn",
                    "use-picks",
                    {{"Select an item to use", "", "a"},
                     {"Just apply the skill you think you might need.", "", ""}},
                    "took 1 hand 0 missiles 0 armor 0 pack 1/1"},
        ItemUseCase{"PouredWaterIsGone",
                    "use-water",
                    {{"Select an item to use", "", "a"}, {"You pour some water on the ground.", "", ""}},
                    "took 1 hand 0 missiles 0 armor 0 pack 1/4"},
        ItemUseCase{"PouredWaterIsGoneWhenNothingHappens",
                    "use-water-wild",
                    {{"Select an item to use", "", "a"}, {"Nothing happens.", "", ""}},
                    "took 1 hand 0 missiles 0 armor 0 pack 1/4"},
        // The unhurt Fighter drinks the potion of healing: nothing heals.
        ItemUseCase{"PotionGoesOnToDrinking",
                    "use-potion",
                    {{"Select an item to use", "", "a"}, {"This liquid tastes very good.", "", ""}},
                    "took 1 hand 0 missiles 0 armor 0 pack 0/0"},
        // An aborted direction still spends the turn; the pick axe stays.
        ItemUseCase{"PickAxeStays",
                    "use-pick-axe",
                    {{"Select an item to use", "", "a"}, {"Use pick axe", "", "z"}},
                    "took 1 hand 0 missiles 0 armor 0 pack 1/1"},
        ItemUseCase{"PreselectedSwordFromTheBackpack",
                    "use-sword",
                    {{"Try to wield the long sword", "", ""}},
                    "took 1 hand 0 missiles 0 armor 0 pack 1/1"},
        ItemUseCase{"PreselectedSwordInHand",
                    "use-wielded",
                    {{"You are already wielding the long sword", "", ""}},
                    "took 1 hand 1 missiles 0 armor 0 pack 0/0"}),
    [](const ::testing::TestParamInfo<ItemUseCase>& param_info) { return param_info.param.name; });

// In view mode a sword, for which no action applies on the wilderness map,
// keeps only its note letter; the usable potion gets both.
INSTANTIATE_TEST_SUITE_P(
    BackpackView, ItemUse,
    ::testing::Values(ItemUseCase{"ItemWithoutActionHasNoChoiceLetter",
                                  "view",
                                  {{"[b] Manipulate item -- [AB] Edit item note", "", "z"}},
                                  "pack 2/2"}),
    [](const ::testing::TestParamInfo<ItemUseCase>& param_info) { return param_info.param.name; });

}  // namespace
}  // namespace varn::test

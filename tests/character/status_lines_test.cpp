// The status lines' rules: the condition words and when they shorten, the
// letters of the compact line, the low-hit-point warning, the points lowered
// to their maxima, the dynamic field's value and which flags a redraw clears.
// Where the fields stand and their colours are proved in a real terminal
// (tests/e2e/level_view_test.cpp).
#include "character/status_lines.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "character/burden_hunger_speed.h"
#include "character/experience.h"
#include "core/message_line.h"
#include "core/platform.h"
#include "core/text.h"
#include "state/game_modes.h"
#include "tests/character/pc_fixture.h"

namespace varn {
namespace {

using test::NewCharacter;

// Sets the game state by hand, composes or draws the status fields, then compares the text, the
// state and the redraw flags left behind. Hooks catch game events and beeps in two variables at
// namespace scope, since the hook lambdas capture nothing. Both outlast a single test, so the
// fixture empties them before each one. The condition words run as a table of cases, while the
// warning is tested by a series of draws whose order matters, because each draw depends on what
// the earlier ones sounded.
std::vector<int> events;
int beeps = 0;

class StatusLines : public NewCharacter {
 protected:
  void SetUp() override {
    NewCharacter::SetUp();
    events.clear();
    beeps = 0;
    SetGameEventHook([](int id) { events.push_back(id); });
    SetBeepHook([] { ++beeps; });
    ResetMessageLineState();
    StoreMessageBufferMode(0);
    // Set again before every test, because one of them switches the warning off and TearDown does
    // not restore it.
    SetConfigValue("Low_Hitpoint_Warning", "true", true);
  }
  void TearDown() override {
    SetGameEventHook(nullptr);
    SetBeepHook(nullptr);
    // A test may leave the compact layout, mode 2, behind; mode 0 is put back so that later tests
    // do not inherit it.
    StoreMessageBufferMode(0);
    NewCharacter::TearDown();
  }
};

// One state of the PC and its two renderings. The set_up member is a plain function pointer, so
// the lambdas in the table must not capture anything. The flags string has 18 characters, with a
// fixed column for each condition and a dash where nothing is shown.
struct ConditionCase {
  const char* name;
  void (*set_up)();
  const char* text;
  const char* flags;
};

// GoogleTest finds this through the parameter's namespace and prints the case by name instead of
// dumping its bytes.
void PrintTo(const ConditionCase& c, std::ostream* out) { *out << c.name; }

class ConditionWordsCase : public StatusLines, public testing::WithParamInterface<ConditionCase> {};

// The fixture's SetUp has already run when set_up changes the state, so each case starts from a
// new character and sets only what it needs. Both renderings are checked from the same state, so a
// condition hidden in the words must be missing from the letters too.
TEST_P(ConditionWordsCase, ShowWhatHoldsAndHideWhatAnotherStateCovers) {
  GetParam().set_up();
  EXPECT_EQ(ConditionText(), GetParam().text);
  EXPECT_EQ(ConditionFlags(), GetParam().flags);
}

INSTANTIATE_TEST_SUITE_P(
    States, ConditionWordsCase,
    testing::Values(ConditionCase{"Nothing", [] {}, "", "-----------------0"},
                    ConditionCase{"BlindAndInvisible",
                                  [] {
                                    // Blindness covers invisibility: the "i" that the next case
                                    // shows in column 6, counted from 0, stays a dash here.
                                    Game.StatusCounters.blindness = 3;
                                    Game.StatusCounters.invisibility = 3;
                                  },
                                  "Blind", "B----------------0"},
                    ConditionCase{"Invisible", [] { Game.StatusCounters.invisibility = 3; },
                                  "Invisible", "------i----------0"},
                    ConditionCase{"ParalyzedAndAsleep",
                                  [] {
                                    // Paralysis and sleep together leave both renderings empty,
                                    // and stun and muteness stay hidden as well. Either state
                                    // without the other does show, as the next two cases prove.
                                    Game.StatusCounters.paralysis = 2;
                                    Game.StatusCounters.sleep = 2;
                                    Game.StatusCounters.stun = 2;
                                    Game.StatusCounters.muteness = 2;
                                  },
                                  "", "-----------------0"},
                    ConditionCase{"ParalyzedAndStunned",
                                  [] {
                                    // Paralysis alone shows its word and hides both stun and
                                    // slowness.
                                    Game.StatusCounters.paralysis = 2;
                                    Game.StatusCounters.stun = 2;
                                    Game.StatusCounters.slowness = 2;
                                  },
                                  "Paralyzed", "----------P------0"},
                    ConditionCase{"SleepingAndConfused",
                                  [] {
                                    Game.StatusCounters.sleep = 2;
                                    Game.StatusCounters.confusion = 2;
                                  },
                                  "Sleeping", "-----------A-----0"},
                    ConditionCase{"SickAndPoisoned",
                                  [] {
                                    Game.StatusCounters.sickness = 4;
                                    Game.Misc.poisonInterval = 3;
                                    Game.Misc.poisonDamage = 2;
                                  },
                                  "\x03\xc2Sick\x03\xc7 Poisoned", "-------Ip--------0"},
                    ConditionCase{"VeryHungryAndBleeding",
                                  [] {
                                    // Together with the next case this brackets two steps:
                                    // nutrition of -100 gives "Hungry!" and -350 "Starving", while
                                    // bleeding of 3 gives the plain word and 5 the one with an
                                    // exclamation mark.
                                    Game.Misc.nutrition = -100;
                                    Game.Misc.bleeding = 3;
                                  },
                                  "\x03\xceHungry!\x03\xc7_Bleeding", "--------------V*-0"},
                    ConditionCase{"StarvingAndBleedingHard",
                                  [] {
                                    Game.Misc.nutrition = -350;
                                    Game.Misc.bleeding = 5;
                                    Game.Misc.tactic = 0;
                                  },
                                  "\x03\xc4Starving\x03\xc7_Bleeding! Berserk",
                                  "--------------S!%0"},
                    ConditionCase{"SatedCoward",
                                  [] {
                                    // Column 14 holds "S" for satiated as it does for starving, so
                                    // only the words tell the two apart. Tactic 6 adds "?" in
                                    // column 16, where tactic 0 puts "%".
                                    Game.Misc.nutrition = 2000;
                                    Game.Misc.tactic = 6;
                                  },
                                  "Satiated Coward", "--------------S-?0"},
                    ConditionCase{"DrunkBlessedDeafMute",
                                  [] {
                                    Game.Misc.alcohol = 1000;
                                    Game.StatusCounters.blessing = 5;
                                    Game.StatusCounters.deafness = 5;
                                    Game.StatusCounters.muteness = 5;
                                  },
                                  "Drunk Blessed Deaf Mute", "---Db----d--m----0"},
                    ConditionCase{"NetworkGame",
                                  [] {
                                    // The counters appear in the words only; the flags string
                                    // stays the same as for a PC without any condition.
                                    Game.GameMode = kGameModeNetwork;
                                    Game.NetworkGame.friendsPlaying = 2;
                                    Game.NetworkGame.friends = 7;
                                  },
                                  "[C:2/7]", "-----------------0"}),
    [](const testing::TestParamInfo<ConditionCase>& param_info) {
      // GoogleTest appends this to the test's name, so each case name must be unique and made of
      // letters, digits or underscores.
      return std::string(param_info.param.name);
    });

// Words of 70 characters with their separators, and the network counters
// to reach 77 or 78 printable characters.
void SetSeventyCharactersOfWords() {
  // With the separator after each word the lengths are 6 for Blind, 9 Confused, 8 Blessed, 5 Sick,
  // 9 Poisoned, 5 Deaf, 5 Mute, 7 Hungry, 9 Bleeding and 7 Coward, which makes 70.
  Game.StatusCounters.blindness = 1;
  Game.StatusCounters.confusion = 1;
  Game.StatusCounters.blessing = 1;
  Game.StatusCounters.sickness = 1;
  Game.Misc.poisonInterval = 1;
  Game.Misc.poisonDamage = 1;
  Game.StatusCounters.deafness = 1;
  Game.StatusCounters.muteness = 1;
  Game.Misc.nutrition = 100;
  Game.Misc.bleeding = 1;
  Game.Misc.tactic = 6;
  Game.GameMode = kGameModeNetwork;
  Game.NetworkGame.friendsPlaying = 1;
}

TEST_F(StatusLines, SeventyEightCharactersSwitchToTheShortWords) {
  SetSeventyCharactersOfWords();
  Game.NetworkGame.friends = 1;
  // "[C:1/1]" adds 7 to the 70, and the long words still stand. The \x03 pairs around a word do
  // not count towards the printable length.
  EXPECT_EQ(PrintableLength(ConditionText()), 77);
  EXPECT_EQ(ConditionText().substr(0, 14), "Blind Confused");
  // The second digit makes the counters 8 characters long, which brings the line to 78 and over
  // the limit.
  Game.NetworkGame.friends = 10;
  // ConditionWords(false) returns the long words even when they no longer fit, with a separator at
  // the end that is subtracted here.
  EXPECT_EQ(PrintableLength(ConditionWords(false)) - 1, 78);
  EXPECT_EQ(ConditionText(),
            "Blnd Conf Blsd_\x03\xc2Sick\x03\xc7 Psnd Deaf Mute Hngr_Bleed Cwrd [C:1/10]");
}

TEST_F(StatusLines, TheLowHitPointWarningSoundsOnceUntilThePointsRecover) {
  Game.Vitals.hitPointBonus = 25;
  // The steps below hold only for a maximum of 40, where 8 points are still quiet and 7 sound the
  // warning, so a different maximum ends the test at once.
  ASSERT_EQ(GetPCMaxHitPoints(), 40);
  auto draw_at = [](int hit_points) {
    Game.Vitals.hitPoints = hit_points;
    DrawHitPointStatus();
  };
  draw_at(9);
  draw_at(8);
  EXPECT_EQ(beeps, 0);
  draw_at(7);
  EXPECT_EQ(beeps, 1);
  EXPECT_EQ(events, (std::vector<int>{303}));
  // Further draws below the limit stay silent, whether the points fall or rise, because the
  // warning has already sounded.
  draw_at(6);
  draw_at(7);
  EXPECT_EQ(beeps, 1);
  // Reaching 8 again sends event 304 without a beep and rearms the warning, so the next drop to 7
  // sounds it a second time.
  draw_at(8);
  EXPECT_EQ(events, (std::vector<int>{303, 304}));
  draw_at(7);
  EXPECT_EQ(beeps, 2);
  // The 9 rearms the warning, so the silence that follows comes from the points being zero or
  // negative, not from an earlier beep.
  draw_at(9);
  draw_at(0);
  draw_at(-3);
  EXPECT_EQ(beeps, 2);
  // Switched off: no sound and no events.
  SetConfigValue("Low_Hitpoint_Warning", "false", true);
  // Emptied so that the last check sees only the draws made with the warning off; beeps keeps its
  // count and must stay at 2.
  events.clear();
  draw_at(9);
  draw_at(2);
  draw_at(9);
  EXPECT_EQ(beeps, 2);
  EXPECT_TRUE(events.empty());
}

TEST_F(StatusLines, AHighMaximumCapsTheWarningAtFifteen) {
  Game.Vitals.hitPointBonus = 485;
  ASSERT_EQ(GetPCMaxHitPoints(), 500);
  // At a maximum of 500 the limit is 15, not a share of the maximum as large as the 8 of 40: 15 is
  // quiet and 14 sounds.
  Game.Vitals.hitPoints = 15;
  DrawHitPointStatus();
  EXPECT_EQ(beeps, 0);
  Game.Vitals.hitPoints = 14;
  DrawHitPointStatus();
  EXPECT_EQ(beeps, 1);
}

TEST_F(StatusLines, DrawingThePointsLowersThemToTheirMaxima) {
  Game.Vitals.hitPoints = 99;
  Game.PowerPoints.powerPoints = 99;
  StatusRedrawFlags.hit_points = 1;
  // Drawing is not read-only: it writes the lowered points back into the game state, so 99 is gone
  // for whatever reads them next.
  DrawStatusLines();
  EXPECT_EQ(Game.Vitals.hitPoints, GetPCMaxHitPoints());
  EXPECT_EQ(Game.PowerPoints.powerPoints, GetPCMaxPowerPoints());
  EXPECT_EQ(StatusRedrawFlags.hit_points, 0);
}

TEST_F(StatusLines, AFullRedrawClearsTheFlagsOfTheFieldsItDraws) {
  StatusRedrawFlagSet raised;
  raised.condition = raised.name = raised.defence = raised.power = raised.alignment = 1;
  raised.hit_points = raised.all = raised.dynamic = raised.experience = 1;
  for (int& flag : raised.attribute) flag = 1;
  StatusRedrawFlags = raised;
  DrawStatusLines();
  // The flags are raised to 1 and cleared to 0, so a sum of zero shows that each one was cleared.
  EXPECT_EQ(StatusRedrawFlags.all + StatusRedrawFlags.name + StatusRedrawFlags.experience +
                StatusRedrawFlags.dynamic + StatusRedrawFlags.attribute[8],
            0);
  // The compact line has no attributes, experience or dynamic field.
  StoreMessageBufferMode(2);
  // The first draw cleared the flags, so they are raised again from the untouched copy before the
  // compact layout is drawn.
  StatusRedrawFlags = raised;
  DrawStatusLines();
  EXPECT_EQ(StatusRedrawFlags.all + StatusRedrawFlags.name + StatusRedrawFlags.condition, 0);
  // Flags of fields this layout lacks stay raised, so the request to redraw them is not lost.
  EXPECT_EQ(StatusRedrawFlags.experience, 1);
  EXPECT_EQ(StatusRedrawFlags.attribute[0], 1);
}

TEST_F(StatusLines, TheDynamicFieldShowsTheChosenValue) {
  // A negative turn counter shows as 0, while a positive one passes through unchanged.
  Game.Vitals.turnCounter = -5;
  EXPECT_EQ(DynamicDisplayValue(), 0);
  Game.Vitals.turnCounter = 321;
  EXPECT_EQ(DynamicDisplayValue(), 321);
  Game.DynamicDisplayOption = 1;
  EXPECT_EQ(DynamicDisplayValue(), GetPCSpeed());
  Game.DynamicDisplayOption = 2;
  Game.LastActionCost = 1250;
  EXPECT_EQ(DynamicDisplayValue(), 1250);
  Game.DynamicDisplayOption = 3;
  EXPECT_EQ(DynamicDisplayValue(), 0);  // no gold
  // An option without a value yields -1, which differs from the 0 of a PC who carries no gold.
  Game.DynamicDisplayOption = 5;
  EXPECT_EQ(DynamicDisplayValue(), -1);
  EXPECT_EQ(DynamicDisplayOptionText(3), "The number of gold pieces carried by the PC.");
  EXPECT_EQ(DynamicDisplayOptionText(-1), "(Undefined dynamic display option)");
}

}  // namespace
}  // namespace varn

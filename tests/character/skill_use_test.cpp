// "Apply skill" ('a'): which skills are offered where, the quick-mark
// question, the answers of the skills that act on their own or only say how
// they work, and the handicap of active uses. The skills whose actions come
// from the crafting, skill-action and nature rules are only reached here,
// never judged by what those rules answer.
#include "character/skill_use.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "character/skills.h"
#include "core/message_line.h"
#include "core/windows.h"
#include "data/item_kinds.h"
#include "data/monster_kinds.h"
#include "items/equipment.h"
#include "items/identification.h"
#include "items/item_list.h"
#include "items/use_item.h"
#include "monsters/monster.h"
#include "monsters/monster_creation.h"
#include "monsters/monster_list.h"
#include "state/game_state.h"
#include "state/item_states.h"
#include "tests/commands/command_fixture.h"
#include "tests/support/text_checks.h"
#include "world/level_map.h"
#include "state/tile_codes.h"
#include "world/view.h"

namespace varn {
namespace {

using test::CommandTest;
using test::Contains;
using test::InfoBoxText;
using test::Squeezed;
using test::Stack;

// The sign that the Detect traps search ran. Several tests look for it, or for its absence, to
// tell which skill was used.
constexpr const char* kSearchMessage = "You check your surroundings.";
// Shown in a box when the PC knows skills but none of them can be used where the PC stands.
constexpr const char* kNothingUsable = "No skill seems to be actively applicable right now.";

// The tests reach the skills in three ways: by asking for the list of a square, by playing a turn
// with the key a and its answers, or by preselecting a skill and running the command directly.
class SkillUse : public CommandTest {
 protected:
  // Starts from an ordinary level, because the level kind decides about several skills; tests of
  // the wilderness switch it themselves.
  void SetUp() override {
    CommandTest::SetUp();
    SetLevelKind(kLevelKindOrdinary);
  }

  static void Know(std::initializer_list<int> skills, int value = 50) {
    for (int skill : skills) LearnPCSkill(skill, value);
  }

  // An awake goblin east of the PC, seen.
  static Monster* GoblinNextToPC() {
    // Placing can fail with a null pointer, for example on a square that is taken. The expectation
    // reports that, but doesn't stop the helper before the next line uses the pointer.
    Monster* monster = PlaceMonster(Game.Vitals.x + 1, Game.Vitals.y, CreateMonster(kGoblin));
    EXPECT_NE(monster, nullptr);
    monster->sleep_timer = 0;
    // Has to follow the placing: the skills on people need a monster the PC sees, and the view is
    // worked out here.
    UpdateView();
    return monster;
  }

  // Copies the skill numbers in list order. A null list, the answer when nothing is usable,
  // becomes an empty vector.
  static std::vector<int> Listed(int x, int y) {
    std::vector<int> skills;
    if (const UsableSkillList* list = ListUsableSkillsAt(x, y)) {
      for (int i = 0; i < list->count; ++i) skills.push_back(list->entries[i].skill);
    }
    return skills;
  }

  // Asks at the PC's own square. That list also takes in what the neighbouring squares offer, such
  // as a trapped door.
  static bool IsListed(int skill) {
    for (int listed : Listed(Game.Vitals.x, Game.Vitals.y)) {
      if (listed == skill) return true;
    }
    return false;
  }

  // The preselected skill used as the dispatcher runs a command.
  static void UsePreselected(int skill) {
    SelectSkillToUse(skill);
    // The command is expected to clear this when no time passes, so it must be set before the call
    // and after any earlier use.
    Game.PCActionTookTime = 1;
    UseSkillCommand();
  }
};

// All three skills are known but work by themselves. The key a runs the command, z leaves the box,
// and PlayTurn answers false because no time passed.
TEST_F(SkillUse, WithNothingUsableOnlyTheBoxShowsAndNoTimePasses) {
  Know({kSkillAlertness, kSkillSwimming, kSkillStealth});
  Type("az");
  EXPECT_FALSE(PlayTurn());
  EXPECT_EQ(InfoBoxWindow->title, "Use Skill");
  EXPECT_TRUE(Contains(InfoBoxText(), kNothingUsable)) << InfoBoxText();
}

struct QuestionCase {
  // What is typed after the a that runs the command.
  const char* keys;
  bool searched;  // the skill marked 7 (Detect traps) ran
  bool took_time;
};

class QuickMarkQuestion : public SkillUse, public testing::WithParamInterface<QuestionCase> {};

// Detect traps (marked 7) searches at once; Metallurgy (marked 3) is usable
// while the PC carries anything.
TEST_P(QuickMarkQuestion, AcceptsTheMarksTheStarAndTheWayOut) {
  // Two marked skills are usable at once, so the question really has a choice. The search message
  // tells whether Detect traps was the one taken.
  const QuestionCase& c = GetParam();
  Know({kSkillDetectTraps, kSkillMetallurgy});
  QuickMarkPCSkill(kSkillDetectTraps, 7);
  QuickMarkPCSkill(kSkillMetallurgy, 3);
  // Without something carried Metallurgy would not be usable, and the mark 3 would have nothing to
  // lead to.
  AddItemToBackpack(Stack(kLongSword, 1));
  Type(std::string("a") + c.keys);
  EXPECT_EQ(PlayTurn(), c.took_time);
  const std::string& messages = GetCapturedMessages();
  EXPECT_EQ(Contains(messages, kSearchMessage), c.searched) << messages;
  EXPECT_FALSE(Contains(messages, "don't know how to use")) << messages;
  // Leaving the question is not the same as having nothing to choose from, so that box must stay
  // away in all the cases.
  EXPECT_FALSE(Contains(InfoBoxText(), kNothingUsable));
}

INSTANTIATE_TEST_SUITE_P(
    Keys, QuickMarkQuestion,
    testing::Values(QuestionCase{"57", true, true},  // 5 is no answer and is read past
                    QuestionCase{"Z", false, false}, QuestionCase{" ", false, false},
                    // the full menu, left without a choice
                    QuestionCase{"*z", false, false},
                    // the full menu lists Detect traps first, in skill order
                    QuestionCase{"*a", true, true}),
    [](const testing::TestParamInfo<QuestionCase>& param) {
      // The names come from the index, because the keys hold characters such as * and a space that
      // GoogleTest doesn't accept in a test name.
      return std::to_string(param.index);
    });

// With the same two marks as above, 3 has to lead to Metallurgy. The missing search message shows
// that Detect traps was left alone.
TEST_F(SkillUse, TheMarkOfAnotherSkillLeadsThere) {
  Know({kSkillDetectTraps, kSkillMetallurgy});
  QuickMarkPCSkill(kSkillDetectTraps, 7);
  QuickMarkPCSkill(kSkillMetallurgy, 3);
  AddItemToBackpack(Stack(kLongSword, 1));
  // With no skill preselected the command has to ask, and the 3 typed below answers that question.
  SelectSkillToUse(NoSkill);
  Type("3Z");  // Z leaves the examination's item menu
  Game.PCActionTookTime = 1;
  UseSkillCommand();
  const std::string& messages = GetCapturedMessages();
  EXPECT_FALSE(Contains(messages, kSearchMessage)) << messages;
  EXPECT_FALSE(Contains(messages, "don't know how to use")) << messages;
}

// Knowing the skill is checked when it is used and not just when it is offered, so a skill
// selected by other means can't slip through after it is lost.
TEST_F(SkillUse, APreselectedSkillSinceLostIsRefusedAtNoCost) {
  Know({kSkillDetectTraps});
  RevokePCSkill(kSkillDetectTraps);
  UsePreselected(kSkillDetectTraps);
  EXPECT_EQ(Game.PCActionTookTime, 0);
  EXPECT_TRUE(Contains(GetCapturedMessages(), "You don't know how to use this skill."))
      << GetCapturedMessages();
}

TEST_F(SkillUse, ATrappedDoorNextToThePCOffersDisarming) {
  Know({kSkillDisarmTraps});
  EXPECT_FALSE(IsListed(kSkillDisarmTraps));
  PlaceTile(Game.Vitals.x, Game.Vitals.y - 1, kTileFoundTrapDoor);
  EXPECT_TRUE(IsListed(kSkillDisarmTraps));
  // SkillUsableAt judges a single square: 1 for the door itself, 0 for the PC's own square. The
  // list at the PC's square still offers the skill, so it must look at the neighbours too.
  EXPECT_EQ(SkillUsableAt(kSkillDisarmTraps, Game.Vitals.x, Game.Vitals.y - 1), 1);
  EXPECT_EQ(SkillUsableAt(kSkillDisarmTraps, Game.Vitals.x, Game.Vitals.y), 0);
  // Two squares away is out of reach.
  PlaceTile(Game.Vitals.x, Game.Vitals.y - 1, kTileRoomFloor);
  // The nearer door was turned back into floor first, so this one is the only trap that could
  // bring the skill into the list.
  PlaceTile(Game.Vitals.x, Game.Vitals.y - 2, kTileFoundTrapDoor);
  EXPECT_FALSE(IsListed(kSkillDisarmTraps));
}

// The first three flags set up the situation; the last three say which of the skills should then
// be listed.
struct PeopleCase {
  const char* name;
  bool mute;
  bool deaf;
  bool wilderness;
  bool pockets;
  bool haggling;
  bool ventriloquism;
};

class SkillsOnPeople : public SkillUse, public testing::WithParamInterface<PeopleCase> {};

// The goblin stands next to the PC in each case, so the listing changes through the PC's state or
// the level kind alone.
TEST_P(SkillsOnPeople, NeedAVisibleMonsterAndAVoice) {
  const PeopleCase& c = GetParam();
  Know({kSkillPickPockets, kSkillHaggling, kSkillVentriloquism});
  GoblinNextToPC();
  if (c.mute) Game.StatusCounters.muteness = 5;
  if (c.deaf) Game.StatusCounters.deafness = 5;
  if (c.wilderness) SetLevelKind(kLevelKindWilderness);
  EXPECT_EQ(IsListed(kSkillPickPockets), c.pockets);
  EXPECT_EQ(IsListed(kSkillHaggling), c.haggling);
  EXPECT_EQ(IsListed(kSkillVentriloquism), c.ventriloquism);
}

// Haggling needs speech and hearing, Ventriloquism speech alone, and Pick pockets neither. The
// wilderness rules out all three.
INSTANTIATE_TEST_SUITE_P(
    States, SkillsOnPeople,
    testing::Values(PeopleCase{"Able", false, false, false, true, true, true},
                    PeopleCase{"Mute", true, false, false, true, false, false},
                    PeopleCase{"Deaf", false, true, false, true, false, true},
                    PeopleCase{"InTheWilderness", false, false, true, false, false, false}),
    [](const testing::TestParamInfo<PeopleCase>& param) { return param.param.name; });

// The seed stays in the backpack throughout, so the level kind alone moves the two skills in and
// out of the list.
TEST_F(SkillUse, SurvivalBelongsToTheWildernessAndGardeningToEverywhereElse) {
  Know({kSkillSurvival, kSkillGardening});
  AddItemToBackpack(Stack(kHerbSeed, 1));  // a herb seed
  EXPECT_FALSE(IsListed(kSkillSurvival));
  EXPECT_TRUE(IsListed(kSkillGardening));
  SetLevelKind(kLevelKindWilderness);
  EXPECT_TRUE(IsListed(kSkillSurvival));
  EXPECT_FALSE(IsListed(kSkillGardening));
}

TEST_F(SkillUse, TheListCarriesTheMarksInOrderOfTheDigits) {
  Know({kSkillDetectTraps, kSkillSurvival, kSkillMetallurgy, kSkillAlertness});
  SetLevelKind(kLevelKindWilderness);
  AddItemToBackpack(Stack(kLongSword, 1));
  QuickMarkPCSkill(kSkillSurvival, 2);
  QuickMarkPCSkill(kSkillMetallurgy, 9);
  QuickMarkPCSkill(kSkillAlertness, 0);  // never usable, so not listed
  const UsableSkillList* list = ListUsableSkillsAt(Game.Vitals.x, Game.Vitals.y);
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->count, 2);  // Detect traps is refused in the wilderness
  // The entries follow the order of the skills and not of the marks: Metallurgy with mark 9 stands
  // before Survival with mark 2.
  EXPECT_EQ(list->entries[0].skill, kSkillMetallurgy);
  EXPECT_EQ(list->entries[0].quickMark, 9);
  EXPECT_EQ(list->entries[1].skill, kSkillSurvival);
  // The digits are sorted on their own, so 2 comes before 9 although the entries run the other
  // way.
  EXPECT_EQ(std::string(list->digits), "29");
  EXPECT_EQ(list->digitCount, 2);
  EXPECT_EQ(list->longestName, 10);  // "Metallurgy"
  const UsableSkillList* all = ListAllPCSkills();
  ASSERT_NE(all, nullptr);
  // The full list leaves out the test of usability: Alertness and Detect traps are back, and with
  // Alertness its mark 0.
  EXPECT_EQ(all->count, 4);
  EXPECT_EQ(std::string(all->digits), "029");
}

// Blindness and darkness share one penalty of 20, so having both still gives 20. Confusion adds 10
// and stunning 5: blind, confused and stunned together make 20 + 10 + 5 = 35.
TEST_F(SkillUse, TheHandicapAddsUpBlindnessOrDarknessConfusionAndStunning) {
  struct Case {
    bool blind;
    bool dark;
    bool confused;
    bool stunned;
    int handicap;
  };
  for (const Case& c : {Case{false, false, false, false, 0}, Case{true, false, false, false, 20},
                        Case{false, true, false, false, 20}, Case{true, true, false, false, 20},
                        Case{false, false, true, false, 10}, Case{false, false, false, true, 5},
                        Case{true, false, true, true, 35}}) {
    // All three counters and the light are set in each round, to zero where the case lacks them,
    // so nothing carries over from the case before.
    Game.StatusCounters.blindness = c.blind ? 5 : 0;
    Game.StatusCounters.confusion = c.confused ? 5 : 0;
    Game.StatusCounters.stun = c.stunned ? 5 : 0;
    SetSquareLit(Game.Vitals.x, Game.Vitals.y, c.dark ? 0 : 1);
    EXPECT_EQ(GetSkillHandicap(), c.handicap)
        << c.blind << c.dark << c.confused << c.stunned;
  }
}

// A skill used with one status at most, and where its answer should appear: in a box, on the
// message line, or neither.
struct AnswerCase {
  const char* name;
  int skill;
  int status;  // 0 none, 1 stunned, 2 deaf
  const char* box;      // the last box's text, or ""
  const char* message;  // on the message line, or ""
  bool took_time;
};

class SkillAnswers : public SkillUse, public testing::WithParamInterface<AnswerCase> {};

TEST_P(SkillAnswers, SayWhatTheSkillDoes) {
  const AnswerCase& c = GetParam();
  Know({c.skill});
  // The constants are those of item states; here they just match the numbers 1 and 2 of the case's
  // status field.
  if (c.status == kUncursedStatus) Game.StatusCounters.stun = 5;
  if (c.status == kBlessedStatus) Game.StatusCounters.deafness = 5;
  // A key is queued only for a box to take. A case without a box would leave it unread.
  if (c.box[0] != '\0') Type("z");
  UsePreselected(c.skill);
  EXPECT_EQ(Game.PCActionTookTime != 0, c.took_time);
  if (c.box[0] != '\0') {
    EXPECT_TRUE(Contains(InfoBoxText(), c.box)) << InfoBoxText();
  }
  if (c.message[0] != '\0') {
    EXPECT_TRUE(Contains(GetCapturedMessages(), c.message)) << GetCapturedMessages();
  }
}

// Of these answers, Concentration with a clear head is the one that costs a turn; the same skill
// used while stunned is refused for free.
INSTANTIATE_TEST_SUITE_P(
    Skills, SkillAnswers,
    testing::Values(
        AnswerCase{"Alertness", kSkillAlertness, 0, "You are always alert.", "", false},
        AnswerCase{"Concentration", kSkillConcentration, 0, "", "You concentrate very hard.", true},
        AnswerCase{"ConcentrationStunned", kSkillConcentration, 1, "",
                   "You find it very difficult to concentrate...", false},
        AnswerCase{"ListeningDeaf", kSkillListening, 2, "", "You don't hear anything at all.",
                   false},
        AnswerCase{"Listening", kSkillListening, 0, "", "For a short moment everything is silent.",
                   false},
        AnswerCase{"MiningWithoutAPick", kSkillMining, 0, "Try to find and then use a pick axe.",
                   "", false},
        AnswerCase{"SwimmingIsAutomatic", kSkillSwimming, 0,
                   "Simply find a suitable body of water and enter it.", "", false},
        AnswerCase{"SurvivalOutsideTheWilderness", kSkillSurvival, 0,
                   "This skill should be used in the wilderness to gather food.", "", false}),
    [](const testing::TestParamInfo<AnswerCase>& param) { return param.param.name; });

TEST_F(SkillUse, TheBoxOfAnAnswerNamesTheSkill) {
  Know({kSkillWoodcraft});
  Type("z");
  UsePreselected(kSkillWoodcraft);
  EXPECT_EQ(InfoBoxWindow->title, "Using 'Woodcraft'...");
}

TEST_F(SkillUse, TacticsAdvisesTheTacticKeyAndThenRunsIt) {
  Know({kSkillTactics});
  // Starts away from the coward's tactic, so that a menu that never ran would show in the final
  // value.
  Game.Misc.tactic = 3;
  // The z closes the advice box and the 7 then answers the tactic menu that follows.
  Type("z7");
  UsePreselected(kSkillTactics);
  EXPECT_EQ(InfoBoxWindow->title, "Advice");
  EXPECT_TRUE(Contains(Squeezed(InfoBoxText()),
                       "This is an inherent knowledge you don't need to use explicitly. Adjust "
                       "your current tactics with 'T'."))
      << InfoBoxText();
  // Then the tactic menu: 7 chose the coward's tactic.
  EXPECT_EQ(Game.Misc.tactic, 6);
  EXPECT_TRUE(Contains(GetCapturedMessages(), "Current tactic: Coward (")) << GetCapturedMessages();
}

TEST_F(SkillUse, DetectTrapsSearchesUnlessTheGuardRefuses) {
  Know({kSkillDetectTraps});
  UsePreselected(kSkillDetectTraps);
  EXPECT_EQ(Game.PCActionTookTime, 1);
  EXPECT_TRUE(Contains(GetCapturedMessages(), kSearchMessage)) << GetCapturedMessages();
  // Without this the search message of the first half would still be there and spoil the check
  // that the blind PC did not search.
  ClearCapturedMessages();
  Game.StatusCounters.blindness = 5;
  // Closes the box of the guard, which stops a blind PC before the search begins.
  Type("z");
  UsePreselected(kSkillDetectTraps);
  EXPECT_EQ(Game.PCActionTookTime, 0);
  EXPECT_EQ(InfoBoxWindow->title, "Stop!");
  EXPECT_FALSE(Contains(GetCapturedMessages(), kSearchMessage));
}

// Ingots on a forge hand over to the Smithing skill, which the dispatch of
// 'a' now reaches instead of calling the command unavailable.
TEST_F(SkillUse, AnIngotAtAForgeAppliesSmithing) {
  Know({kSkillSmithing});
  PlaceFeature(Game.Vitals.x, Game.Vitals.y, kFeatureForge);
  AddItemToBackpack(Stack(kIronIngot, 1));  // an iron ingot
  // The ingot is chosen beforehand, so the command works on it without asking for an item.
  SetPreselectedItem(GetBackpackItem(0), kBackpackSource);
  Game.PCActionTookTime = 1;
  UseItemCommand(1, -1, 49);
  const std::string& messages = GetCapturedMessages();
  // The hand-over is recognised by what is missing: none of the refusals may appear, and Smithing
  // must be left as the selected skill.
  EXPECT_FALSE(Contains(messages, "Apply skill")) << messages;
  EXPECT_FALSE(Contains(messages, "can only use this when working in a smithy.")) << messages;
  EXPECT_FALSE(Contains(messages, "don't know how to use")) << messages;
  EXPECT_EQ(GetSkillToUse(), kSkillSmithing);
}

// The cooking and fletchery sets hand over to their crafts; only a cook may
// use the cooking set.
TEST_F(SkillUse, TheCraftingSetsHandOverToTheirCrafts) {
  UseItemResult result;
  // The temporary stack lives until the end of this statement, long enough for the call.
  // Afterwards the test reads nothing but plain values and messages.
  ApplyItem(&result, Stack(kCookingSet, 1).get(), kBackpackSource);
  EXPECT_TRUE(Contains(GetCapturedMessages(), "You don't know how to cook."))
      << GetCapturedMessages();
  Know({kSkillCooking, kSkillFletchery});
  for (int kind : {kCookingSet, kFletcherySet}) {
    // Clears the earlier refusal, which holds the very words that must be missing from here on.
    ClearCapturedMessages();
    ApplyItem(&result, Stack(kind, 1).get(), kBackpackSource);
    const std::string& messages = GetCapturedMessages();
    EXPECT_FALSE(Contains(messages, "don't know how to cook")) << messages;
    // Not the line of an item whose use comes later.
    EXPECT_FALSE(Contains(messages, " set.")) << messages;
    // The craft is dealt with inside the call, so no command may be left for the caller to run
    // afterwards.
    EXPECT_EQ(result.follow_up_command, kNoCommand);
  }
}

}  // namespace
}  // namespace varn

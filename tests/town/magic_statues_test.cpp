/*
 * Puts statues of chosen kinds on the map and checks their whole life: placing, triggering,
 * spending, recharging and crumbling. A level keeps the kind of its statue in its level info,
 * while a separate table remembers which kinds were used during the game, so removing a statue
 * does not free its kind. Triggers depend on where the PC stands and on whether the statue is
 * spent. Spending starts a counter that the ticks run down, and a finished countdown makes the
 * statue ready again. Reading the messages empties them, so a later comparison sees just the new
 * text.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/item_kinds.h"
#include "data/monster_kinds.h"
#include "state/genders.h"
#include "state/item_states.h"
#include "state/pc_record.h"
#include "tests/support/text_checks.h"
#include "tests/town/statue_fixture.h"
#include "state/tile_codes.h"
#include "world/tiles.h"

namespace varn::test {
namespace {

constexpr int kKickKind = 1;   // answers a kick
constexpr int kWaitKind = 33;  // answers a wait
constexpr int kPortraitKind = 149;

TEST_F(StatueTest, KindIsPlacedOnceAGameEvenAfterItIsGone) {
  EXPECT_EQ(PlaceMagicStatue(12, 3, kWaitKind), 1);
  EXPECT_EQ(GetFeature(12, 3), kFeatureMagicStatue);
  EXPECT_NE(HasLevelFlag(kLevelFlagMagicStatue), 0u);
  EXPECT_EQ(CurrentStatueKind(), kWaitKind);

  // Removal clears the feature, the level flag, the kind and the position together; a leftover in
  // one of them would leave half a statue behind.
  RemoveMagicStatue();
  EXPECT_EQ(GetFeature(12, 3), kFeatureNone);
  EXPECT_EQ(HasLevelFlag(kLevelFlagMagicStatue), 0u);
  EXPECT_EQ(CurrentStatueKind(), -1);
  EXPECT_EQ(StatueX(), -1);

  // The random placement draws a used kind: no statue, no second draw.
  EXPECT_EQ(PlaceMagicStatue(14, 4, kWaitKind), 0);
  EXPECT_EQ(GetFeature(14, 4), kFeatureNone);
  EXPECT_EQ(CurrentStatueKind(), -1);
  // Zero marks a kind as used, so with the table cleared no draw can find a free one.
  std::fill(std::begin(StatueAvailabilityTable), std::end(StatueAvailabilityTable), 0);
  EXPECT_EQ(PlaceRandomMagicStatue(14, 4), 0);
  EXPECT_EQ(GetFeature(14, 4), kFeatureNone);
}

TEST_F(StatueTest, KindOutsideTheTableCountsAsNoStatue) {
  StatueUnderPC(kWaitKind);
  // One value below the table and two beyond it; they fit in 16 bits, so the cast keeps them as
  // they are.
  for (int damaged : {-5, 269, 30000}) {
    SCOPED_TRACE(damaged);
    CurrentLevelInfo().statue_kind = static_cast<int16_t>(damaged);
    EXPECT_EQ(CurrentStatueKind(), -1);
    EXPECT_FALSE(IsStatueTriggered(kStatueTriggerWait));
    // The statue's feature is still under the PC, so these calls really meet the damaged kind.
    // They have to stay silent and must not mark anything as spent.
    DescribeMagicStatue();
    TickStatueRecharge();
    SpendStatue();
    EXPECT_EQ(Messages(), "");
    EXPECT_EQ(StatueSpent(), 0);
  }
}

TEST_F(StatueTest, KickReachesFromNeighboursOnlyOtherActionsFromTheSquare) {
  ASSERT_EQ(PlaceMagicStatue(20, 5, kKickKind), 1);
  struct Case {
    int x, y;
    bool kick;
  };
  // The diagonal squares (21, 6) and (19, 4) count as neighbours; two columns or two rows away is
  // too far.
  for (const Case& c : {Case{20, 5, true}, Case{21, 6, true}, Case{19, 4, true},
                        Case{22, 5, false}, Case{20, 7, false}}) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    PlacePC(c.x, c.y);
    EXPECT_EQ(IsStatueTriggered(kStatueTriggerKick), c.kick);
    EXPECT_FALSE(IsStatueTriggered(kStatueTriggerWait));
  }
  // While it recharges, the statue does not answer even from its own square.
  SpendStatueFor(5);
  PlacePC(20, 5);
  EXPECT_FALSE(IsStatueTriggered(kStatueTriggerKick));

  RemoveMagicStatue();
  ASSERT_EQ(PlaceMagicStatue(20, 5, kWaitKind), 1);
  PlacePC(21, 5);
  EXPECT_FALSE(IsStatueTriggered(kStatueTriggerWait));
  PlacePC(20, 5);
  EXPECT_TRUE(IsStatueTriggered(kStatueTriggerWait));
}

TEST_F(StatueTest, LookTextNeedsLightAndTheInscriptionLiteracy) {
  // The test needs a kind that has an inscription, which is checked first so that a change in the
  // table shows up here.
  const MagicStatueDefinition& statue = MagicStatueTable[12];
  ASSERT_FALSE(statue.inscription.empty());
  StatueUnderPC(12);
  DescribeFeatureAt(Game.Vitals.x, Game.Vitals.y);
  std::string text = Messages();
  EXPECT_TRUE(Contains(text, "You stumble upon a statue.")) << text;
  EXPECT_TRUE(Contains(text, std::string(statue.description))) << text;
  EXPECT_FALSE(Contains(text, "An inscription")) << text;

  LearnPCSkill(kSkillLiteracy, 10);
  DescribeMagicStatue();
  text = Messages();
  EXPECT_TRUE(Contains(text, "An inscription at the bottom reads: \"" +
                                 std::string(statue.inscription) + "\".")) << text;

  // Without light neither description nor inscription may appear, although the PC can read by now.
  // The view is updated after the flag is gone.
  RevokeMapFlag(Game.Vitals.x, Game.Vitals.y, kMapFlagLit);
  UpdateView();
  DescribeMagicStatue();
  EXPECT_EQ(Messages(), "You stumble against some kind of stone block.");
}

TEST_F(StatueTest, PlaceholdersAreTextReplacedOnceEach) {
  Game.Identity.race = kDrakeling;
  Game.Identity.classIndex = kWizard;
  Game.Identity.gender = kFemale;
  // The name contains format marks on purpose. They must come out unchanged, which shows that it
  // is inserted as text and not used as a format.
  std::snprintf(Game.Identity.name, sizeof Game.Identity.name, "%s", "50%s%n");
  // Each mark is replaced at its first place alone, so the second %pcn% and %pcr% stay as they
  // are.
  EXPECT_EQ(ExpandStatueText("A %pcr% %pcc%, %mm%: %pcn% and %pcn%, %pcr%."),
            "A Drakeling Wizard, Milady: 50%s%n and %pcn%, %pcr%.");
  Game.Identity.gender = kMale;
  EXPECT_EQ(ExpandStatueText("You rang, %mm%?"), "You rang, Milord?");
  EXPECT_EQ(ReplacePlaceholder("no mark here", "%pcn%", "x"), "no mark here");

  LearnPCSkill(kSkillLiteracy, 10);
  StatueUnderPC(kPortraitKind);
  DescribeMagicStatue();
  const std::string text = Messages();
  EXPECT_TRUE(Contains(text, "It depicts a Drakeling Wizard.")) << text;
  EXPECT_TRUE(Contains(text, "An inscription at the bottom reads: \"50%s%n\".")) << text;
}

TEST_F(StatueTest, RechargeRunsOnlyOnTheStatuesLevel) {
  for (int race : {kDrakeling, kHuman}) {
    SCOPED_TRACE(race);
    Game.Identity.race = race;
    // The second race needs the same kind again, and a used kind could not be placed.
    InitializeMagicStatues();
    CurrentLevelInfo().statue_kind = -1;
    StatueUnderPC(kWaitKind);
    SpendStatueFor(2);
    EXPECT_FALSE(IsStatueTriggered(kStatueTriggerWait));

    // Elsewhere the counter waits.
    const int row = Game.CurrentLevelRow;
    // The other level has no statue, so two ticks there leave the counter at 2.
    Game.CurrentLevelRow = row + 1;
    CurrentLevelInfo().statue_kind = -1;
    TickStatueRecharge();
    TickStatueRecharge();
    Game.CurrentLevelRow = row;
    EXPECT_EQ(StatueRecharge(), 2);

    // The counter goes from 2 to 1 in silence, then to 0 with the message. A tick after that must
    // not announce it again.
    TickStatueRecharge();
    EXPECT_EQ(Messages(), "");
    TickStatueRecharge();
    EXPECT_EQ(Messages(), race == kDrakeling ? "The scales on your back rise for a moment..."
                                             : "The hairs on your back rise for a moment...");
    EXPECT_TRUE(IsStatueTriggered(kStatueTriggerWait));
    TickStatueRecharge();
    EXPECT_EQ(Messages(), "");
  }
}

TEST_F(StatueTest, SpendingWaitsForAStatueThatIsStillThere) {
  StatueUnderPC(kWaitKind);
  // Two dice of four give at least 2, and the same lower bound holds for the counter.
  EXPECT_GE(RechargeStatueAfter("2d4"), 2);
  EXPECT_EQ(StatueSpent(), 1);
  EXPECT_GE(StatueRecharge(), 2);
  SpendStatue();
  EXPECT_TRUE(IsSpentForGood());

  CrumbleMagicStatue();
  EXPECT_EQ(Messages(), "The statue crumbles to dust!");
  // With the statue gone, spending must change nothing: counter and kind both stay at -1.
  SpendStatue();
  EXPECT_EQ(StatueRecharge(), -1);
  EXPECT_EQ(CurrentStatueKind(), -1);
  EXPECT_EQ(GetFeature(Game.Vitals.x, Game.Vitals.y), kFeatureNone);
}

TEST_F(StatueTest, ItemsAndMonstersAppearNextToThePC) {
  StatueUnderPC(kWaitKind);
  DropNewItemAtPC(kRock, kBlessedStatus);
  EXPECT_EQ(Messages(), "Suddenly an item is lying on the ground.");
  EXPECT_EQ(CountItemStacksAt(Game.Vitals.x, Game.Vitals.y), 1);
  EXPECT_EQ(GetItemListAt(Game.Vitals.x, Game.Vitals.y)->next->item->status, 2);

  SummonMonstersOfType(kJackal, 1);
  EXPECT_EQ(Messages(), "Suddenly a jackal appears.");
  // The text depends on the number: one jackal is named singly, three as a group.
  SummonMonstersOfType(kJackal, 3);
  EXPECT_EQ(Messages(), "Suddenly some jackals appear.");

  // Walls all round: nobody can come.
  ClearLevel();
  // A floor of one square, taken up by the PC, leaves no place for a newcomer. The single summons
  // returns null, and the other prints nothing.
  Floor(20, 5, 20, 5);
  PlacePC(20, 5);
  EXPECT_EQ(SummonMonsterNextToPC(kJackal, kAttitudeCompanion), nullptr);
  SummonMonstersOfType(kJackal, 2);
  EXPECT_EQ(Messages(), "");
}

}  // namespace
}  // namespace varn::test

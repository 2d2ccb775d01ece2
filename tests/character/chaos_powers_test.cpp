// Chaos corruption: the gain order, the scaling of points, levels gained and
// lost, the corruption of the surroundings, thorns and the tentacled mouth.
#include "character/chaos_powers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <tuple>
#include <type_traits>

#include "character/attributes.h"
#include "character/experience.h"
#include "character/status.h"
#include "data/corruption_table.h"
#include "data/item_table.h"
#include "items/equipment.h"
#include "items/item_creation.h"
#include "items/item_definition.h"
#include "items/item_list.h"
#include "state/item_record.h"
#include "state/ending_description.h"
#include "state/game_option_words.h"
#include "tests/character/pc_fixture.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "state/tile_codes.h"

namespace varn::test {
namespace {

// The rules take a corruption by its name: a bare number does not compile.
static_assert(!std::is_invocable_v<decltype(&HasCorruption), int>);
static_assert(!std::is_invocable_v<decltype(&GainCorruption), int>);
static_assert(!std::is_invocable_v<decltype(&LoseCorruption), int>);

// Each case starts from a new character with the item and equipment tables built. Game is global,
// so a case that sets a field outside this setup puts it back itself or relies on the base
// fixture.
class Corruption : public NewCharacter {
 protected:
  void SetUp() override {
    NewCharacter::SetUp();
    // Gaining thorns costs 3 to 9 hit points, so a case that gains whatever the shuffled order
    // puts first still has a living PC at 30.
    Game.Vitals.hitPoints = 30;
    // The cases that add points queue no keys, so nothing in them could answer a prompt.
    SetConfigValue("Show_Corruption_Prompt", "false", true);
    InitializeItems();
    InitializeEquipment();
    // A case of another fixture may have left its keys bound.
    FreeKeymap();
    BindDefaultKeys();
  }
  void TearDown() override {
    FreeKeymap();
    FreeEquipment();
    NewCharacter::TearDown();
  }
  // Position k then holds corruption k, which lets a case know in advance which corruptions the
  // first levels bring.
  static void PlainOrder() { std::iota(std::begin(CorruptionOrder), std::end(CorruptionOrder), 0); }
  // Points are stored in thousandths: AddCorruptionPoints(1000) raises this field by 1'000'000
  // when nothing scales the gain.
  static int64_t Points() { return Game.Corruption.corruptionPoints; }
  // The bit is the corruption's own number, not its place in the order. If the order begins 4, 0,
  // 7, a count of 3 sets bits 4, 0 and 7, which is 145. A count of 0 gives an empty mask.
  static uint64_t MaskOfFirst(int count) {
    uint64_t mask = 0;
    for (int k = 0; k < count; ++k) mask |= uint64_t{1} << CorruptionOrder[k];
    return mask;
  }
  // Every text of the corruption that is shown after "You ".
  static std::string Said(const char* text) {
    const std::string words = text;
    // A text that begins in lower case is the tail of a sentence and gets its subject here; one
    // that begins with a capital stands alone. The cast matters because islower is undefined for a
    // negative char.
    return std::islower(static_cast<unsigned char>(words[0])) ? "You " + words : words;
  }
};

// ---- The gain order --------------------------------------------------------------------------

TEST_F(Corruption, TheShuffleKeepsTheLastCorruptionsLastAndSomeEarly) {
  // The order is random, so one good shuffle proves little; the start number is printed to tell
  // which of the thousand broke the rule.
  for (int start = 0; start < 1000; ++start) {
    InitChaosPowers();
    ASSERT_EQ(CorruptionOrder[17], 17) << start;
    ASSERT_EQ(CorruptionOrder[18], 18) << start;
    ASSERT_EQ(CorruptionOrder[19], 19) << start;
    for (int early : {2, 13, 15}) {
      const int* at = std::find(std::begin(CorruptionOrder), std::end(CorruptionOrder), early);
      // The difference is the place in the order. A number missing from the order makes find
      // return the end, which is past 17 and fails as well.
      ASSERT_LT(at - std::begin(CorruptionOrder), 17) << start << " " << early;
    }
  }
}

TEST_F(Corruption, AReshuffleNearTheEndMovesNothingGainedAndStaysInRange) {
  for (int level : {17, 18, 19, 20}) {
    // The level follows from the points, so standing exactly on a threshold gives that level
    // without gaining anything. The higher the level, the fewer entries are left behind the gained
    // ones to shuffle.
    Game.Corruption.corruptionPoints = CorruptionThresholdTable[level];
    for (int n = 0; n < 200; ++n) {
      int before[kCorruptionCount];
      std::copy(std::begin(CorruptionOrder), std::end(CorruptionOrder), before);
      ReshuffleCorruptionOrder();
      EXPECT_TRUE(std::equal(before, before + level, CorruptionOrder)) << level;
      // The same numbers must all still be there: a swap that reached outside the array would
      // bring in a foreign value or lose one.
      EXPECT_TRUE(std::is_permutation(before, before + kCorruptionCount, CorruptionOrder));
    }
  }
}

// ---- Levels ----------------------------------------------------------------------------------

TEST_F(Corruption, AThousandPointsMakeTheFirstLevelAndTakingThemBackCleanses) {
  ASSERT_EQ(GetPCAttribute(kAppearance), 10);
  AddCorruptionPoints(1000);
  EXPECT_EQ(Points(), 1'000'000);
  EXPECT_EQ(CorruptionLevel(), 1);
  // Kept in a local because losing the level reshuffles the entries past the ones still held, and
  // after that place 0 may name another corruption.
  const int first = CorruptionOrder[0];
  EXPECT_TRUE(HasCorruption(static_cast<CorruptionId>(first)));
  const std::string gained = GetCapturedMessages();
  const size_t corrupted = gained.find("You feel corrupted.");
  const size_t review = gained.find("[Press '\\' to review your state of corruption.]");
  const size_t message = gained.find(Said(CorruptionTextTable[first].gain));
  EXPECT_NE(corrupted, std::string::npos) << gained;
  EXPECT_LT(corrupted, review) << gained;
  EXPECT_LT(review, message) << gained;
  ClearCapturedMessages();
  // Twice the gained amount is taken away, so the total must stop at zero and not go negative.
  AddCorruptionPoints(-2000);
  EXPECT_EQ(Points(), 0);
  EXPECT_FALSE(HasCorruption(static_cast<CorruptionId>(first)));
  const std::string lost = GetCapturedMessages();
  EXPECT_NE(lost.find("You feel cleansed."), std::string::npos) << lost;
  EXPECT_NE(lost.find(Said(CorruptionTextTable[first].loss)), std::string::npos) << lost;
}

TEST_F(Corruption, LosingTwoLevelsTakesTheLastTwoBackInReverseAndShufflesOnlyTheRest) {
  RecomputeCorruptionThresholds();
  Game.Corruption.corruptionPoints = CorruptionThresholdTable[5];
  // Points and mask are separate fields. Setting them directly skips the messages and effects of
  // gaining, but the two have to be kept in step by hand: five levels, five bits.
  Game.Corruption.corruptionMask = MaskOfFirst(5);
  int before[kCorruptionCount];
  std::copy(std::begin(CorruptionOrder), std::end(CorruptionOrder), before);
  AddCorruptionPoints(-2000);
  EXPECT_EQ(CorruptionLevel(), 3);
  EXPECT_EQ(Game.Corruption.corruptionMask, MaskOfFirst(3));
  const std::string lost = GetCapturedMessages();
  // The saved order is used, since the live one has been shuffled from place 3 on by now. Place 4
  // was gained last and so is lost first.
  const size_t fifth = lost.find(Said(CorruptionTextTable[before[4]].loss));
  const size_t fourth = lost.find(Said(CorruptionTextTable[before[3]].loss));
  ASSERT_NE(fifth, std::string::npos) << lost;
  EXPECT_LT(fifth, fourth) << lost;
  EXPECT_TRUE(std::equal(before, before + 3, CorruptionOrder));
  EXPECT_TRUE(std::is_permutation(before + 3, before + kCorruptionCount, CorruptionOrder + 3));
}

TEST_F(Corruption, GainsScaleByAlignmentButNotDuringCreation) {
  struct ScaleCase {
    int alignment;
    int creating;
    int64_t internal;
  };
  // 100 points are 100'000 internally. Alignment 5000 leaves 70 percent of that and -5000 makes it
  // 130 percent, while during creation the full amount counts even at 5000.
  const ScaleCase cases[] = {
      {0, 0, 100'000}, {5000, 0, 70'000}, {-5000, 0, 130'000}, {5000, 1, 100'000}};
  for (const ScaleCase& c : cases) {
    // The points would otherwise add up from row to row and could no longer be compared with a
    // single gain.
    Game.Corruption.corruptionPoints = 0;
    Game.Misc.alignment = c.alignment;
    Game.CharacterCreationActive = c.creating;
    AddCorruptionPoints(100);
    EXPECT_EQ(Points(), c.internal) << c.alignment << " " << c.creating;
  }
  Game.CharacterCreationActive = 0;
}

TEST_F(Corruption, ANewChaosKnightStartsAtTheThirdLevel) {
  PlainOrder();  // corruptions 0, 1 and 2 leave the looks alone
  Game.Identity.classIndex = kChaosKnight;
  Game.Misc.alignment = -2000;  // a chaotic knight's looks are its own
  Game.CharacterCreationActive = 1;
  // Class, alignment, the creation flag and this score must all be in place before the call below.
  // The score is read back as the potential, which the starting corruptions must leave at 14.
  Game.Attributes.base[kStrength] = 14;
  GiveChaosKnightStartingCorruption();
  Game.CharacterCreationActive = 0;
  EXPECT_EQ(CorruptionLevel(), 3);
  EXPECT_EQ(Game.Corruption.corruptionMask, 0b111u);
  // The table holds internal points, so dividing by 1000 gives the unit GetCorruptionPoints
  // returns. The knight starts 500 points past the third threshold, not right on it.
  EXPECT_EQ(GetCorruptionPoints(), CorruptionThresholdTable[3] / 1000 + 500);
  EXPECT_EQ(GetPCAttributePotential(kStrength), 14);
  EXPECT_EQ(GetCapturedMessages(), "");
}

TEST_F(Corruption, ThornsHurtAndNameTheirVictim) {
  const int healthy = GetPCMaxHitPoints();
  // Nine is the most one gain may take, so the PC survives every pass with at least one hit point.
  ASSERT_GT(healthy, 9);
  for (int n = 0; n < 20; ++n) {
    // Emptied each time so that every pass is a first gain at full health; the damage is random,
    // hence the repetition.
    Game.Corruption.corruptionMask = 0;
    Game.Vitals.hitPoints = healthy;
    GainCorruption(kThornsCorruption);
    EXPECT_GE(Game.Vitals.hitPoints, healthy - 9);
    EXPECT_LE(Game.Vitals.hitPoints, healthy - 3);
  }
  // The cause is noted when the thorns hurt, although none of the gains above was deadly.
  EXPECT_EQ(GetEndingDescription(), "was killed by thorns growing from his hands");
}

TEST_F(Corruption, TheBlackEyeSpeaksOfOneEyeAfterTheEyesMerged) {
  // Only the bit is set, so no message of the merging eyes gets into the capture. It stays set
  // through the gain and the loss, and both texts must use the singular.
  Game.Corruption.corruptionMask = uint64_t{1} << kOneEyeCorruption;
  GainCorruption(kBlackEyesCorruption);
  EXPECT_NE(GetCapturedMessages().find("Your eye turns black!"), std::string::npos);
  ClearCapturedMessages();
  LoseCorruption(kBlackEyesCorruption);
  EXPECT_NE(GetCapturedMessages().find("Your eye returns to normal."), std::string::npos);
}

// ---- The surroundings ------------------------------------------------------------------------

class SurroundingCorruption : public Corruption {
 protected:
  void SetUp() override {
    Corruption::SetUp();
    SetDepth(40);
  }
  static void SetDepth(int depth) { CurrentLevelInfo().DungeonLevel = depth; }
  // The internal points one turn brings.
  static int64_t OneTurn(int turn) {
    // Starting from zero makes the result this turn's share alone. The turn counter is set by hand
    // because the interval is judged from it.
    Game.Corruption.corruptionPoints = 0;
    Game.Vitals.turnCounter = turn;
    CorruptionFromEnvironment();
    return Game.Corruption.corruptionPoints;
  }
  // An item that keeps corruption off, worn where it fits.
  static void WearPurity(int status) {
    // The first flagged kind that fits some body part is worn. An item that fits nowhere is freed
    // at the end of its pass, and the search goes on with the next kind.
    for (int kind = 0; kind < kItemKindCount; ++kind) {
      if ((GetItemDefinition(kind).kind_flags & kKindFlagPurity) == 0) continue;
      std::unique_ptr<Item> item = CreateItemWithStatus(kind, 1, 1, status);
      for (int part = 0; part < kBodyPartCount; ++part) {
        if (!ItemFitsBodyPart(item.get(), part)) continue;
        PutItemAtBodyPart(part, std::move(item));
        // The item has been moved away, so another pass of the inner loop would test a null
        // pointer.
        return;
      }
    }
    FAIL() << "no item keeps corruption off";
  }
};

TEST_F(SurroundingCorruption, TheShiftingCaveCorruptsEveryTurn) {
  SetLevelKind(kLevelKindRuzazPalace);
  for (int turn = 1; turn <= 50; ++turn) {
    const int64_t points = OneTurn(turn);
    EXPECT_GE(points, 1 * 1000) << turn;
    EXPECT_LE(points, 100 * 1000) << turn;
  }
}

TEST_F(SurroundingCorruption, DeepLevelsCorruptOnTheirIntervalAndADoomedPCEarlier) {
  SetDepth(9);
  EXPECT_EQ(OneTurn(90), 0);
  SetDepth(40);
  // 3000 internal points are 3 points. Turn 90 lies on the interval, its neighbours 89 and 91 do
  // not.
  EXPECT_EQ(OneTurn(90), 3000);  // the main dungeon above level 44
  EXPECT_EQ(OneTurn(89), 0);
  EXPECT_EQ(OneTurn(91), 0);
  AddPCIntrinsics(kDoomed);
  EXPECT_EQ(OneTurn(89), 3000);
  // Taken off again so that the zero below comes from the switched-off option alone; turn 90 at
  // this depth has just been shown to corrupt.
  RemovePCIntrinsics(kDoomed);
  Game.GameOptions[kGameOptionCorruption] = 0;
  EXPECT_EQ(OneTurn(90), 0);
}

TEST_F(SurroundingCorruption, ABlessedPureItemKeepsTwoThirdsOff) {
  WearPurity(2);
  // Turn 90 at depth 40 brings 3000 without the item, so 2000 are kept off and 1000 get through.
  EXPECT_EQ(OneTurn(90), 1000);
}

// ---- The gate, the mechanism and the senses -------------------------------------------------

// The gate's level with one lever square out of sight; the gate is closed.
class ClosedGate : public Corruption {
 protected:
  void SetUp() override {
    Corruption::SetUp();
    SetLevelKind(kLevelKindMainDungeonBottom);
    Game.Misc.ChaosIncursionStopped = 1;
    // Far enough from the entrance for the gate to reopen; at 19 it stays closed, as a case below
    // shows.
    Game.Vitals.x = 25;
    PlaceFeature(60, 15, kFeatureMagicLever);
  }
};

TEST_F(ClosedGate, ReopensOnceNoLeverIsLeftPulled) {
  // The keys are queued before the call, which reads them while it shows its messages.
  Type({'x', '@', '@'});  // a key other than '@' does not go on
  ReopenChaosGate();
  EXPECT_EQ(GetFeature(60, 15), kFeatureLever);
  EXPECT_EQ(Game.Misc.ChaosIncursionStopped, 0);
  const std::string said = GetCapturedMessages();
  EXPECT_NE(said.find("You suddenly feel a surge of corruption washing over the level..."),
            std::string::npos) << said;
  EXPECT_NE(said.find("...as if someone or something had reopened the gate!"), std::string::npos)
      << said;
}

TEST_F(ClosedGate, StaysClosedWhileALeverStandsOrThePCIsNearTheEntrance) {
  PlaceFeature(61, 15, kFeatureLever);
  ReopenChaosGate();
  EXPECT_EQ(GetFeature(60, 15), kFeatureMagicLever);
  // With the standing lever gone, only the PC's position can hold the gate back in the second
  // call.
  PlaceFeature(61, 15, kFeatureNone);
  Game.Vitals.x = 19;
  ReopenChaosGate();
  EXPECT_EQ(GetFeature(60, 15), kFeatureMagicLever);
  EXPECT_EQ(Game.Misc.ChaosIncursionStopped, 1);
  EXPECT_EQ(GetCapturedMessages(), "");
}

TEST_F(Corruption, TheFifthUseOfTheMechanismOpensTheWayDownOnce) {
  PlaceFeature(30, 8, kFeatureStairsUp);
  for (int use = 1; use <= 4; ++use) AdvanceHiddenMechanism();
  EXPECT_EQ(GetFeature(30, 8), kFeatureStairsUp);
  EXPECT_EQ(GetCapturedMessages(), "");
  AdvanceHiddenMechanism();
  EXPECT_EQ(GetFeature(30, 8), kFeatureStairsDown);
  EXPECT_NE(GetCapturedMessages().find("You hear a grating sound in the distance."),
            std::string::npos);
  // Putting the old stairs back shows that the sixth use leaves the square alone; without this, a
  // repeated change would go unnoticed.
  PlaceFeature(30, 8, kFeatureStairsUp);
  AdvanceHiddenMechanism();
  EXPECT_EQ(GetFeature(30, 8), kFeatureStairsUp);
}

TEST_F(Corruption, AnUnseenVortexIsHeardAfterAStep) {
  Game.HeardVortex = 1;
  SensesWhileWalking();
  EXPECT_NE(GetCapturedMessages().find("You hear a distant wind."), std::string::npos);
}

// ---- The tentacled mouth ---------------------------------------------------------------------

TEST_F(Corruption, ASpellcastersTentacledMouthBabblesOneTimeInNine) {
  Game.Corruption.corruptionMask = uint64_t{1} << kTentacledMouthCorruption;
  // At level 0 the Willpower test always passes.
  ASSERT_EQ(CorruptionLevel(), 0);
  for (const auto& [profession, least, most] :
       {std::tuple{kWizard, 900, 1350}, std::tuple{kFighter, 0, 0}}) {
    Game.Identity.classIndex = profession;
    int babbled = 0;
    // One in nine of 9000 casts is about 1000, and the bounds leave room for chance. The fighter's
    // bounds are both 0, so a single failure breaks the case.
    for (int n = 0; n < 9000; ++n) babbled += FailsToCastThroughTentacles() ? 1 : 0;
    EXPECT_GE(babbled, least) << profession;
    EXPECT_LE(babbled, most) << profession;
    EXPECT_FALSE(FailsToSpeakThroughTentacles());
  }
  ClearCapturedMessages();
}

}  // namespace
}  // namespace varn::test

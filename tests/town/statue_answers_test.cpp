// Statues that answer a kick, a zapped wand or a cast spell: the question
// before a kick, the state each kind leaves its statue in, and the edge
// cases of the gifts, curses and summons.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "character/chaos_powers.h"
#include "data/item_kinds.h"
#include "state/pc_record.h"
#include "character/status.h"
#include "data/magic_statue_table.h"
#include "items/item_creation.h"
#include "items/item_list.h"
#include "state/item_record.h"
#include "magic/spells.h"
#include "monsters/monster.h"
#include "monsters/monster_list.h"
#include "state/game_state.h"
#include "tests/items/headless_command_fixture.h"
#include "town/statue_kicking.h"
#include "town/statue_magic.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "state/tile_codes.h"
#include "tests/support/text_checks.h"

namespace varn {
namespace {

using test::Contains;

constexpr uint32_t kLevelFlagMagicStatue = 0x2000;
constexpr int kStatueX = 21;
constexpr int kStatueY = 5;
constexpr int kFireBolt = 2;

class KickedStatueTest : public test::HeadlessCommandTest {
 protected:
  // The base SetUp runs first so that nothing it sets can overwrite the spell system and the depth
  // prepared here.
  void SetUp() override {
    HeadlessCommandTest::SetUp();
    InitializeSpellSystem();
    CurrentLevelInfo().DungeonLevel = 5;
  }

  // Puts a ready statue of the given kind on the level by writing its record, its map feature and
  // its level flag together. The level has one such record, so another call replaces the statue
  // and wipes its spent and recharge state, which the loops below use to start afresh. A feature
  // left on a different square is not cleared.
  static void PlaceStatue(int kind, int x = kStatueX, int y = kStatueY) {
    LevelInfo& level = CurrentLevelInfo();
    level.statue_kind = static_cast<int16_t>(kind);
    level.statue_word_a = 0;
    level.statue_word_b = x;
    level.statue_word_c = y;
    level.statue_word_d = 0;
    PlaceFeature(x, y, kFeatureMagicStatue);
    SetLevelFlag(kLevelFlagMagicStatue);
  }

  // The PC kicks the statue from its square's western neighbour and says yes.
  static int Kick() {
    Type("y");
    return KickStatue(kStatueX, kStatueY);
  }

  // These three read the statue's whole state. A kind of -1 means it is gone. Otherwise a spent
  // word of 0 means ready, and 1 means used, with a recharge above 0 while it recovers or of -1
  // when it is spent for good.
  static int Kind() { return CurrentLevelInfo().statue_kind; }
  static int Spent() { return CurrentLevelInfo().statue_word_a; }
  static int Recharge() { return CurrentLevelInfo().statue_word_d; }
};

TEST_F(KickedStatueTest, ADeclinedKickIsNoKickAtAll) {
  PlaceStatue(56);
  Type("n");
  // A return of 0 says that no kick took place, while kicks that achieve nothing still return 1 in
  // the tests below.
  EXPECT_EQ(KickStatue(kStatueX, kStatueY), 0);
  // Checked first because back() on an empty container is undefined.
  ASSERT_FALSE(test::screens_at_keys.empty());
  EXPECT_TRUE(Contains(test::screens_at_keys.back(), "Really kick the statue? [y/N]"));
  // Kind 56 vanishes when it is really kicked, as the table further down shows, so an unchanged
  // kind proves that the refusal came in time.
  EXPECT_EQ(Kind(), 56);
  EXPECT_EQ(Spent(), 0);
  EXPECT_EQ(GetFeature(kStatueX, kStatueY), kFeatureMagicStatue);
  EXPECT_EQ(Messages(), "");
}

TEST_F(KickedStatueTest, AStatueThatDoesNotAnswerAKickLetsItPass) {
  PlaceStatue(9);  // answers waiting
  EXPECT_EQ(Kick(), 1);
  EXPECT_TRUE(Contains(Messages(), "You kick the statue but nothing happens."));
  PlaceStatue(97);
  // Sets up by hand a statue that was used before and still has 30 to go. The kick must neither
  // bring its effect on strength nor touch the remaining time.
  CurrentLevelInfo().statue_word_a = 1;  // recharging
  CurrentLevelInfo().statue_word_d = 30;
  const int strength = Game.Attributes.base[kStrength];
  EXPECT_EQ(Kick(), 1);
  EXPECT_TRUE(Contains(Messages(), "You kick the statue but nothing happens."));
  EXPECT_EQ(Game.Attributes.base[kStrength], strength);
  EXPECT_EQ(Recharge(), 30);
}

TEST_F(KickedStatueTest, SilentStatuesTakeEveryKickWithoutASign) {
  for (int kind : {40, 163, 165, 267, 268}) {
    PlaceStatue(kind);
    // The statue is not placed anew between the three kicks, so a state that changed on the first
    // would show up on the next.
    for (int kick = 0; kick < 3; ++kick) {
      EXPECT_EQ(Kick(), 1);
      EXPECT_EQ(Messages(), "") << kind;
      EXPECT_EQ(Kind(), kind);
      EXPECT_EQ(Spent(), 0) << kind;
    }
  }
}

// What each kind leaves of its statue: ready, spent for good, recharging or gone.
TEST_F(KickedStatueTest, EachKindLeavesItsStatueInItsState) {
  enum After { kReady, kSpent, kRecharging, kGone };
  struct Row {
    int kind;
    After after;
    const char* text;
  };
  const Row rows[] = {
      {29, kReady, "Your neck skin itches!"},
      {239, kReady, "A booming voice shouts: \"Ow!\""},
      {97, kSpent, ""},
      {141, kSpent, "Oops."},
      {70, kRecharging, "mumbles: \"Myrrh...\""},
      {228, kRecharging, "A murky liquid spills from the cask making you drunk."},
      {56, kGone, ""},
      {43, kGone, ""},
  };
  for (const Row& row : rows) {
    // Placing the next kind also restores the feature, which the last two rows remove. The PC is
    // not reset, so what the statues do to it adds up over the rows.
    PlaceStatue(row.kind);
    EXPECT_EQ(Kick(), 1);
    EXPECT_TRUE(Contains(Messages(), row.text)) << row.kind;
    switch (row.after) {
      case kReady: EXPECT_EQ(Spent(), 0) << row.kind; break;
      case kSpent:
        EXPECT_EQ(Spent(), 1) << row.kind;
        EXPECT_EQ(Recharge(), -1) << row.kind;
        break;
      case kRecharging:
        EXPECT_EQ(Spent(), 1) << row.kind;
        EXPECT_GT(Recharge(), 0) << row.kind;
        break;
      case kGone:
        EXPECT_EQ(Kind(), -1) << row.kind;
        EXPECT_NE(GetFeature(kStatueX, kStatueY), kFeatureMagicStatue) << row.kind;
        break;
    }
  }
  EXPECT_EQ(Game.Attributes.base[kStrength], 11);                 // kind 97
  EXPECT_GE(test::PiecesOfKind(GetItemListAt(20, 5), kRock), 3);  // kind 43: 2 + 1d4, blessed
}

TEST_F(KickedStatueTest, TheJackalStatueBreaksOnlyOnceInAWhile) {
  PlaceStatue(223);
  int kicks = 0;
  // The break is left to chance, so the loop is capped at 500 kicks. A statue that never broke
  // would leave the loop with its kind still 223 and fail the check after it. The checks inside
  // run before a kick and so judge the one before; the message of the final kick is left unread
  // for the last line.
  while (Kind() == 223 && kicks < 500) {
    ASSERT_EQ(Spent(), 0);
    ASSERT_EQ(Messages(), "") << kicks;
    Kick();
    ++kicks;
  }
  EXPECT_EQ(Kind(), -1);
  EXPECT_GT(kicks, 1);
  EXPECT_TRUE(Contains(Messages(), "The statue breaks apart!"));
}

TEST_F(KickedStatueTest, GoldStatueTurnsTheItemsAroundItIntoTheirWeightInGold) {
  PlaceStatue(156);
  EXPECT_EQ(Kick(), 1);
  EXPECT_TRUE(Contains(Messages(), "Suddenly all items transform into gold."));

  PlaceStatue(156);
  // The square (22, 6) touches the statue at (21, 5) diagonally, so its items count as lying
  // around it.
  PutItemsAt(22, 6, kWandOfDigging, 2);
  int64_t weight = 0;
  // The list starts with a head node that holds no item, hence the step to next. The weight has to
  // be summed before the kick, which turns these items into gold at one piece for one unit of
  // weight.
  for (ItemListNode* node = GetItemListAt(22, 6)->next; node != nullptr; node = node->next) {
    weight += ItemWeight(node->item);
  }
  Kick();
  EXPECT_EQ(test::PiecesOfKind(GetItemListAt(22, 6), kWandOfDigging), 0);
  EXPECT_EQ(test::PiecesOfKind(GetItemListAt(22, 6), kGoldPiece), weight);
}

TEST_F(KickedStatueTest, SummoningStatuesWithoutRoomStillSpendOrVanish) {
  // Walls all around the PC: no free square for a monster.
  for (int x = 19; x <= 21; ++x) {
    for (int y = 4; y <= 6; ++y) {
      // Walls go on the eight squares around (20, 5) and leave the PC's own square open.
      if (x != 20 || y != 5) PlaceTile(x, y, kTileWall);
    }
  }
  PlaceStatue(181, 21, 6);
  Kick();
  EXPECT_EQ(GetLiveMonsterCount(), 0);
  // A summons that finds no room still uses up the statue: kind 181 is spent and kind 175
  // disappears, just as if their monsters had come.
  EXPECT_EQ(Spent(), 1);
  PlaceStatue(175, 21, 6);
  Kick();
  EXPECT_EQ(GetLiveMonsterCount(), 0);
  EXPECT_EQ(Kind(), -1);
}

TEST_F(KickedStatueTest, TheMolochComesWithItsName) {
  PlaceStatue(181);
  Kick();
  ASSERT_EQ(GetLiveMonsterCount(), 1);
  // The head of the monster list holds no monster, so the first one hangs on next. The count
  // asserted above makes sure that it exists.
  const Monster* moloch = MonsterListHead()->next->monster;
  // Both sides become strings so that the letters are compared and not the addresses.
  EXPECT_EQ(std::string(moloch->name), std::string(kStatueMolochName));
  EXPECT_EQ(moloch->attitude, kAttitudeAggravated);
}

TEST_F(KickedStatueTest, TheScreamingStatueCorruptsAnUncorruptedPCTwice) {
  PlaceStatue(208);
  // Kick() types just the "y", so this test queues its own keys and calls KickStatue directly.
  Type("y  ");  // and SPACE at the two "(more)"s
  KickStatue(kStatueX, kStatueY);
  EXPECT_EQ(CorruptionLevel(), 2);
  EXPECT_EQ(Kind(), -1);
}

// Builds on the kick tests for PlaceStatue and the state readers. Most tests here put the statue
// on (20, 5), under the PC, since zapped wands and cast spells are answered there and not from the
// square beside it.
class StatueMagicTest : public KickedStatueTest {
 protected:
  // The test keeps ownership of the wand and passes a bare pointer to the zap, so the wand can be
  // examined afterwards.
  static std::unique_ptr<Item> Wand(int kind, int charges) {
    std::unique_ptr<Item> wand = CreateItem(kind);
    wand->charges = charges;
    return wand;
  }
};

TEST_F(StatueMagicTest, TheHummingStatueRechargesAnEmptyWandOnce) {
  // The new charge is rolled between 1 and 4, so several trials cover more of the range. In each
  // trial the second zap meets a spent statue and must leave the charges as they are.
  for (int trial = 0; trial < 12; ++trial) {
    PlaceStatue(109, 20, 5);
    std::unique_ptr<Item> wand = Wand(kWandOfDigging, 0);
    ZapWandAtStatue(wand.get());
    EXPECT_TRUE(Contains(Messages(), "hums for a brief moment!"));
    EXPECT_GE(wand->charges, 1);
    EXPECT_LE(wand->charges, 4);
    EXPECT_EQ(Spent(), 1);
    const int charges = wand->charges;
    ZapWandAtStatue(wand.get());
    EXPECT_EQ(wand->charges, charges);
  }
}

TEST_F(StatueMagicTest, TheFrostStatueTurnsAnyWandIntoAWandOfCold) {
  for (int kind : {kWandOfDigging, 364, 101}) {
    PlaceStatue(182, 20, 5);
    std::unique_ptr<Item> wand = Wand(kind, 3);
    ZapWandAtStatue(wand.get());
    EXPECT_EQ(wand->id, kWandOfCold);
    // The wand changes its kind but keeps its charges: 3 before and 3 after.
    EXPECT_EQ(wand->charges, 3);
    EXPECT_TRUE(Contains(Messages(), "suddenly is covered with frost!"));
  }
  // Zapped from beside the statue, the wand stays as it is.
  PlaceStatue(182);
  std::unique_ptr<Item> wand = Wand(kWandOfDigging, 3);
  ZapWandAtStatue(wand.get());
  EXPECT_EQ(wand->id, kWandOfDigging);
  EXPECT_EQ(Spent(), 0);
}

TEST_F(StatueMagicTest, TheMemoryStatueMovesTheSpellsKnowledgeEitherWay) {
  bool sharpened = false;
  bool weakened = false;
  // The direction is random, so the trials go on until both have been seen, at most 30 times. If
  // one is still missing by then, the checks after the loop fail.
  for (int trial = 0; trial < 30 && !(sharpened && weakened); ++trial) {
    // Brings the knowledge to exactly 200 whatever the last trial left: from 245 it adds 200 - 245
    // = -45. The change measured below can then be taken against 200.
    ChangeSpellKnowledge(kFireBolt, 200 - SpellKnowledge(kFireBolt));
    PlaceStatue(246, 20, 5);
    CastSpellAtStatue(kFireBolt);
    const std::string text = Messages();
    const int change = SpellKnowledge(kFireBolt) - 200;
    if (Contains(text, "Your memory sharpens...")) {
      sharpened = true;
      EXPECT_GE(change, 20);
      EXPECT_LE(change, 77);
    } else {
      ASSERT_TRUE(Contains(text, "Your memory weakens...")) << text;
      weakened = true;
      EXPECT_LE(change, -20);
      EXPECT_GE(change, -77);
    }
    EXPECT_EQ(Spent(), 1);
  }
  EXPECT_TRUE(sharpened);
  EXPECT_TRUE(weakened);
}

TEST_F(StatueMagicTest, PractiseOfAnUnknownSpellSpendsTheStatueForNothing) {
  PlaceStatue(251, 20, 5);
  CastSpellAtStatue(kFireBolt);
  EXPECT_EQ(SpellEffectivity(kFireBolt), 0);
  // The spell stays at zero effect, yet the statue is used up all the same.
  EXPECT_EQ(Spent(), 1);
  EXPECT_EQ(Messages(), "");
}

TEST_F(KickedStatueTest, TheStatueWordsOfTheLevelSurviveItsFile) {
  PlaceStatue(69);
  Kick();
  const LevelInfo before = CurrentLevelInfo();
  // The copy read back starts out zeroed, so a recharge of 0 would match even if it were never
  // read. Demanding more than 0 makes the comparison below mean something.
  ASSERT_GT(before.statue_word_d, 0);
  StringSink sink;
  ASSERT_TRUE(WriteLevelInfoChunk(sink, before));
  LevelInfo after{};
  StringSource source(sink.bytes());
  ASSERT_TRUE(ReadLevelInfoChunk(source, after));
  EXPECT_EQ(after.statue_kind, before.statue_kind);
  EXPECT_EQ(after.statue_word_a, before.statue_word_a);
  EXPECT_EQ(after.statue_word_b, before.statue_word_b);
  EXPECT_EQ(after.statue_word_c, before.statue_word_c);
  EXPECT_EQ(after.statue_word_d, before.statue_word_d);
}

}  // namespace
}  // namespace varn

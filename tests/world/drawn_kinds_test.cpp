// The test build's limit of the kinds random draws may yield (the seam the
// records of random draws use): a kind from the limit on is drawn by no
// draw of monsters, corpses or items, and takes part again once lifted.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "data/drawn_kinds.h"
#include "state/item_record.h"
#include "items/item_creation.h"
#include "items/item_definition.h"
#include "monsters/monster_arrivals.h"
#include "monsters/monster_definition.h"
#include "monsters/monster_generation.h"
#include "tests/support/recorded_draws.h"
#include "tests/world/level_fixture.h"

namespace varn {
namespace {

// The later half of each table holds kinds of every depth and many
// categories, so that a draw that ignores the limit is caught.
constexpr int kMonsterLimit = kMonsterKindCount / 2;
constexpr int kItemLimit = kItemKindCount / 2;
constexpr int kDrawDepth = 30;

struct Drawn {
  int highest_monster = -1;
  int highest_corpse = -1;
  int highest_item = -1;
  std::vector<std::string> names;
};

Drawn DrawMany() {
  Drawn drawn;
  for (int n = 0; n < 2000; ++n) {
    drawn.highest_monster = std::max({drawn.highest_monster, RandomMonsterType(kDrawDepth - 1),
                                      RandomSupportType(kDrawDepth - 1)});
    drawn.highest_corpse = std::max(drawn.highest_corpse, RandomCorpseType());
  }
  for (int n = 0; n < 500; ++n) {
    std::unique_ptr<Item> item = CreateRandomItemForLevel(kDrawDepth);
    if (item != nullptr) drawn.highest_item = std::max(drawn.highest_item, item->id);
  }
  for (int category = 0; category < kItemCategoryCount; ++category) {
    for (int n = 0; n < 20; ++n) {
      drawn.highest_item = std::max(drawn.highest_item, RandomIdOfTypeForLevel(category));
    }
  }
  for (int n = 0; n < 200; ++n) drawn.names.push_back(RandomChaoticMonsterName());
  return drawn;
}

// Whether the name (or plural) is that of a kind below the limit.
bool NamesADrawnKind(const std::string& name) {
  for (int type = 0; type < kMonsterLimit; ++type) {
    if (GetMonsterTypeName(type) == name || GetMonsterTypePlural(type) == name) return true;
  }
  return false;
}

class DrawnKinds : public test::LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    Game.Vitals.level = kDrawDepth;
    CurrentLevelInfo().DungeonLevel = kDrawDepth;
  }
  void TearDown() override {
    test::DrawFromEveryKindAgain();
    LevelTest::TearDown();
  }
};

TEST_F(DrawnKinds, KindsFromTheLimitOnAreNeverDrawn) {
  ComputeMonsterGenerationWeights();
  const Drawn every_kind = DrawMany();
  ASSERT_GE(every_kind.highest_monster, kMonsterLimit) << "the check below could not fail";
  ASSERT_GE(every_kind.highest_corpse, kMonsterLimit);
  ASSERT_GE(every_kind.highest_item, kItemLimit);

  LimitDrawnKinds(kMonsterLimit, kItemLimit);
  ComputeMonsterGenerationWeights();
  InitializeItemDefinitions();
  const Drawn limited = DrawMany();
  EXPECT_LT(limited.highest_monster, kMonsterLimit);
  EXPECT_LT(limited.highest_corpse, kMonsterLimit);
  EXPECT_LT(limited.highest_item, kItemLimit);
  for (const std::string& name : limited.names) EXPECT_TRUE(NamesADrawnKind(name)) << name;
  // The held-back kinds take no part in the shuffle of appearances either.
  for (int kind = kItemLimit; kind < kItemKindCount; ++kind) {
    EXPECT_EQ(AppearanceOfType(kind), kind) << kind;
    EXPECT_EQ(FrequencyOfType(kind), 0) << kind;
  }

  test::DrawFromEveryKindAgain();
  const Drawn again = DrawMany();
  EXPECT_GE(again.highest_monster, kMonsterLimit);
  EXPECT_GE(again.highest_item, kItemLimit);
}

}  // namespace
}  // namespace varn

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>

#include "data/magic_statue_table.h"
#include "data/statue_kinds.h"

namespace varn {
namespace {

// The statue texts are copied into 1000-byte buffers before the
// placeholders are filled in, so every text must stay below that.
constexpr size_t kStatueTextLimit = 1000;

TEST(MagicStatueTable, EachTriggerHasItsNumberOfKinds) {
  std::array<int, 6> counts{};
  for (const MagicStatueDefinition& statue : MagicStatueTable) {
    ASSERT_GE(statue.trigger, kStatueTriggerWait);
    ASSERT_LE(statue.trigger, kStatueTriggerPrayGoesOn);
    ++counts[statue.trigger];
  }
  EXPECT_EQ(counts, (std::array<int, 6>{89, 99, 9, 17, 49, 6}));
}

TEST(MagicStatueTable, KindsAnswerTheirOwnAction) {
  struct Case {
    int kind;
    int trigger;
  };
  // The first and last kind of each trigger, and a few from the middle.
  const Case cases[] = {
      {5, kStatueTriggerWait},          {263, kStatueTriggerWait},
      {13, kStatueTriggerWait},         {1, kStatueTriggerKick},
      {268, kStatueTriggerKick},        {181, kStatueTriggerKick},
      {10, kStatueTriggerZap},          {259, kStatueTriggerZap},
      {8, kStatueTriggerCast},          {265, kStatueTriggerCast},
      {0, kStatueTriggerPrayAnswers},   {266, kStatueTriggerPrayAnswers},
      {133, kStatueTriggerPrayAnswers}, {32, kStatueTriggerPrayGoesOn},
      {185, kStatueTriggerPrayGoesOn},
  };
  for (const Case& c : cases) EXPECT_EQ(MagicStatueTable[c.kind].trigger, c.trigger) << "kind " << c.kind;
}

TEST(MagicStatueTable, FixedRowsReadAsGiven) {
  struct Row {
    int kind;
    std::string_view description;
    std::string_view inscription;
  };
  const Row rows[] = {
      {9, "A solitary siren sits atop a pile of bones.", ""},
      {12, "It looks like a mad wizard ripping pages out of a spellbook.",
       "Knowledge is a finite resource: the more you learn, the more you forget"},
      {22,
       "It is shaped like a perfect hemisphere, made from some unknown metal. Though its surface is "
       "tarnished, you can still see your distorted reflection.",
       ""},
      {53,
       "It looks like a man wearing immaculate clothes. You feel as if he disapproves of your beggar look. "
       "It seems to look right into your soul. You feel as if it knows all your deepest secrets and "
       "desires. Better than you do.",
       "You rang, %mm%?"},
      {77, "It looks like an evil clown juggling human skulls.", "Gravity sucks"},
      {149, "It depicts a %pcr% %pcc%.", "%pcn%"},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(MagicStatueTable[row.kind].description, row.description) << "kind " << row.kind;
    EXPECT_EQ(MagicStatueTable[row.kind].inscription, row.inscription) << "kind " << row.kind;
  }
}

TEST(MagicStatueTable, TextsAreCompleteAndFitTheirBuffers) {
  int without_inscription = 0;
  for (int kind = 0; kind < kMagicStatueTableSize; ++kind) {
    const MagicStatueDefinition& statue = MagicStatueTable[kind];
    EXPECT_FALSE(statue.description.empty()) << "kind " << kind;
    EXPECT_LT(statue.description.size(), kStatueTextLimit) << "kind " << kind;
    EXPECT_LT(statue.inscription.size(), kStatueTextLimit) << "kind " << kind;
    if (statue.inscription.empty()) {
      ++without_inscription;
    } else {
      // A leading '!' would print the inscription without its frame.
      EXPECT_NE(statue.inscription.front(), '!') << "kind " << kind;
    }
    // Only the two kinds that show the PC use placeholders; a stray '%'
    // anywhere else would be printed as it stands or mistaken for one.
    if (kind != kImmaculateManStatue && kind != kLikenessOfThePCStatue) {
      EXPECT_EQ(statue.description.find('%'), std::string_view::npos) << "kind " << kind;
      EXPECT_EQ(statue.inscription.find('%'), std::string_view::npos) << "kind " << kind;
    }
  }
  EXPECT_EQ(without_inscription, 39);
}

}  // namespace
}  // namespace varn

#include "data/hint_texts.h"

#include <gtest/gtest.h>

#include <string>

#include "core/keymap.h"

namespace varn {
namespace {

class HintTexts : public ::testing::Test {
 protected:
  void SetUp() override {
    FreeKeymap();
    BindDefaultKeys();
    SetKeyTextSeparators(true);
  }
  void TearDown() override {
    SetKeyTextSeparators(false);
    FreeKeymap();
  }
};

// How many texts of its own the caller hands to each wording.
int CallerTexts(int hint, bool other) {
  if (other) return hint == 16 ? 1 : 0;
  if (hint == 1) return 2;
  return hint == 17 || hint == 66 ? 1 : 0;
}

std::string Fill(const HintWording& wording, int texts) {
  if (texts == 2) return FillHintWording(wording, {"<first>", "<second>"});
  if (texts == 1) return FillHintWording(wording, {"<first>"});
  return FillHintWording(wording);
}

// Every wording takes exactly its caller's texts and its keys (a mismatch
// is fatal in play), and nothing of the format is left in the result.
TEST_F(HintTexts, EveryWordingFillsWithItsTextsAndKeys) {
  for (int hint = 0; hint < kHintTextCount; ++hint) {
    const HintText& row = HintTextTable[static_cast<size_t>(hint)];
    const bool never_shown = hint >= 56 && hint <= 62;
    EXPECT_EQ(row.wording.text == nullptr, never_shown) << "hint " << hint;
    for (bool other : {false, true}) {
      const HintWording& wording = other ? row.other : row.wording;
      if (wording.text == nullptr) continue;
      const std::string text = Fill(wording, CallerTexts(hint, other));
      EXPECT_EQ(text.find('%'), std::string::npos) << "hint " << hint << ": " << text;
      EXPECT_EQ(text.find("(no key)"), std::string::npos) << "hint " << hint;
      if (CallerTexts(hint, other) > 0) {
        EXPECT_NE(text.find("<first>"), std::string::npos) << "hint " << hint;
      }
    }
  }
}

TEST_F(HintTexts, KeysAppearAsTheirKeyTexts) {
  EXPECT_EQ(HintTextOf(33).rfind("You have found a stairway leading upwards. Press '<' ", 0), 0u);
  // A two-key binding is quoted key by key; the caller's texts come first.
  const std::string searching = HintTextOf(15);
  EXPECT_NE(searching.find("'w'-'s'"), std::string::npos) << searching;
  const std::string entrance = HintTextOf(1, {"east", "6"});
  EXPECT_EQ(entrance.rfind("To the east lies the entrance to a small dungeon.", 0), 0u);
  EXPECT_NE(entrance.find("'6'"), std::string::npos);
  EXPECT_EQ(FillHintWording({"100%% sure, '%s'", {kNoHintKey, kNoHintKey, kNoHintKey, kNoHintKey,
                                                   kNoHintKey}},
                            {"x"}),
            "100% sure, 'x'");
}

}  // namespace
}  // namespace varn

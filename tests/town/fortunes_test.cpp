// The fortunes: the two that only cookies hold, and what a cookie shows a
// blind, a benighted, an unlettered and a dull PC.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "character/skills.h"
#include "data/fortune_table.h"
#include "data/skill_table.h"
#include "tests/support/text_checks.h"
#include "tests/town/town_fixture.h"
#include "town/fortunes.h"
#include "world/level_map.h"

namespace varn::test {
namespace {

// Guards the table against empty, overlong, broken and repeated entries. The insert reports false
// for a text already seen, which catches duplicates.
TEST(FortuneTable, EveryFortuneIsOneShortLine) {
  std::set<std::string> seen;
  for (int row = 0; row < kFortuneCount; ++row) {
    const std::string text = FortuneTable[row];
    EXPECT_FALSE(text.empty()) << row;
    EXPECT_LE(text.size(), 125u) << row;
    EXPECT_EQ(text.find('\n'), std::string::npos) << row;
    EXPECT_TRUE(seen.insert(text).second) << row;
  }
}

class Fortunes : public TownTest {
 protected:
  static void LightPCSquare() { SetMapFlag(Game.Vitals.x, Game.Vitals.y, kMapFlagLit); }
};

TEST_F(Fortunes, OnlyCookiesTellTheTwoCookieFortunes) {
  // The two cookie fortunes are known by their row alone, so moving rows in the table means
  // changing these numbers.
  const std::string cookie_only[] = {FortuneTable[142], FortuneTable[143]};
  int cookie_draws = 0;
  for (int k = 0; k < 10000; ++k) {
    const std::string told = RandomFortune(0);
    EXPECT_NE(told, cookie_only[0]);
    EXPECT_NE(told, cookie_only[1]);
    const std::string eaten = RandomFortune(1);
    if (eaten == cookie_only[0] || eaten == cookie_only[1]) ++cookie_draws;
  }
  // Drawing is random, so the cookie side only has to hit one of the two rows at least once in
  // 10000 draws, while the other side must miss both every time.
  EXPECT_GT(cookie_draws, 0);
}

TEST_F(Fortunes, WhatTheCookieShows) {
  struct Case {
    const char* name;
    int learning;
    bool literate;
    bool blind;
    bool lit;
    const char* shown;
  };
  const Case cases[] = {
      {"blind and literate", 10, true, true, true, "You wish you could see anything."},
      {"in the dark", 10, true, false, false, "It's too dark to see anything."},
      {"unlettered", 10, false, false, true, "You can't decipher the runes on the paper."},
      {"literate in the light", 10, true, false, true, "It reads: \""},
  };
  // Each failing case lacks just one thing, so the message shows which check stopped the PC.
  // Skills, blindness and light are all set anew, since they would otherwise carry over from the
  // case before.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Game.Attributes.base[kLearning] = c.learning;
    ClearPCSkills();
    if (c.literate) LearnPCSkill(kSkillLiteracy, 50);
    Game.StatusCounters.blindness = c.blind ? 100 : 0;
    if (c.lit) {
      LightPCSquare();
    } else {
      RevokeMapFlag(Game.Vitals.x, Game.Vitals.y, kMapFlagLit);
    }
    EatFortuneCookie(nullptr);
    const std::string said = Messages();
    EXPECT_TRUE(Contains(said, "The cookie contains a scrap of paper.")) << said;
    EXPECT_TRUE(Contains(said, c.shown)) << said;
    if (std::string(c.shown) != "It reads: \"") {
      EXPECT_FALSE(Contains(said, "It reads")) << said;
    }
  }
}

TEST_F(Fortunes, ADullPCEatsThePaper) {
  // Base and potential are both lowered to 4. Literacy and light are provided, so only the low
  // learning can keep this PC from the paper.
  Game.Attributes.base[kLearning] = 4;
  Game.Attributes.potential[kLearning] = 4;
  ClearPCSkills();
  LearnPCSkill(kSkillLiteracy, 50);
  LightPCSquare();
  bool crunchy = false;
  bool inky = false;
  // The two remarks vary from cookie to cookie, so the flags gather them over forty cookies and
  // both must have appeared by the end.
  for (int k = 0; k < 40; ++k) {
    EatFortuneCookie(nullptr);
    const std::string said = Messages();
    EXPECT_TRUE(Contains(said, "You eat the cookie.")) << said;
    EXPECT_FALSE(Contains(said, "paper")) << said;
    crunchy = crunchy || Contains(said, "Crunchy on the outside, but sort of tough within.");
    inky = inky || Contains(said, "You spit it out. It tastes like ink!");
  }
  EXPECT_TRUE(crunchy);
  EXPECT_TRUE(inky);
}

}  // namespace
}  // namespace varn::test

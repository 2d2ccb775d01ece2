/*
 * Picks random lines from FortuneTable and plays out the eating of a cookie. EatFortuneCookie
 * tests what could keep the PC from the text, the first obstacle deciding the message, and only a
 * PC who passes all the tests makes RandomFortune draw.
 */
#include "town/fortunes.h"

#include "character/attributes.h"
#include "state/pc_record.h"
#include "character/skills.h"
#include "character/status.h"
#include "core/message_line.h"
#include "core/random.h"
#include "data/fortune_table.h"
#include "data/skill_table.h"
#include "state/game_state.h"
#include "world/view.h"

namespace varn {

namespace {

// Below this Learning the PC does not notice the paper and eats it.
constexpr int kLeastLearningToNoticePaper = 5;

// Both ends belong to the range.
bool IsCookieOnly(int row) { return row >= kFirstCookieOnlyFortune && row <= kLastCookieOnlyFortune; }

}  // namespace

std::string RandomFortune(int allow_cookie_only) {
  // Draws again while a cookie-only row comes up, so the remaining rows stay equally likely.
  int row = Random(kFortuneCount);
  while (allow_cookie_only == 0 && IsCookieOnly(row)) row = Random(kFortuneCount);
  return FortuneTable[row];
}

void EatFortuneCookie(Item*) {
  if (GetPCAttribute(kLearning) < kLeastLearningToNoticePaper) {
    PrintYouMessage("eat the cookie.");
    if (Random(2) != 0) {
      PrintMessage("Crunchy on the outside, but sort of tough within.");
    } else {
      PrintYouMessage("spit it out. It tastes like ink!");
    }
    return;
  }
  PrintMessage("The cookie contains a scrap of paper.");
  if (IsPCBlind()) {
    PrintYouMessage("wish you could see anything.");
  } else if (!IsIlluminated(Game.Vitals.x, Game.Vitals.y)) {
    PrintMessage("It's too dark to see anything.");
  } else if (GetPCSkill(kSkillLiteracy) <= 0) {
    PrintMessage("You can't decipher the runes on the paper.");
  } else {
    EndMessageLine();
    // Passes 1: inside a cookie the cookie-only rows may come up too.
    PrintMessage("It reads: \"%s\"", RandomFortune(1).c_str());
  }
}

}  // namespace varn

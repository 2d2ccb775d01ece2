// A caster in a real terminal: a kobold shaman stands three squares east of
// a Fighter in the lit room of the player's-turn driver, hunting him, and the
// Fighter waits. The shaman announces its spell and the shock bolt either
// misses, tingles or hurts; a hurting bolt takes from the hit points on the
// status line exactly the damage it reports (with any blows of the same
// turn, less at most one point regained). A new character meets no caster
// on the first levels (the weakest comes from the third level down), so the
// scene is set up by the driver.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "data/monster_kinds.h"
#include "tests/support/fight_screens.h"
#include "tests/support/new_game.h"
#include "tests/support/temp_home.h"
#include "tests/support/terminal_harness.h"
#include "tests/support/text_checks.h"

namespace varn::test {
namespace {

constexpr std::chrono::seconds kLongestWait{90};

constexpr const char *kSpellWords[] = {
    "mumbles arcane formulae!", "mumbles cryptic words!",
    "screams words of magic!", "invokes an incantation!"};
constexpr const char *kShockText = "Shock waves rip through your body for ";

int ShownHitPoints(const Terminal &term) { return StatusValue(term, "H:"); }

bool ShowsSpell(const std::string &messages) {
  for (const char *words : kSpellWords) {
    if (Contains(messages, std::string("kobold shaman ") + words))
      return true;
  }
  return false;
}

// The damage of the shock bolt in the text; 0 when none hurt.
int ShockDamage(const std::string &messages) {
  const size_t at = messages.find(kShockText);
  if (at == std::string::npos)
    return 0;
  return std::atoi(messages.c_str() + at + std::string(kShockText).size());
}

TEST(MonsterMagic, AKoboldShamansShockBoltTakesTheDamageItShows) {
  TempHome home;
  Terminal term(
      home,
      {.program = DriverProgram("player_turn"),
       // Enough hit points to outlast a long fight, the bleeding of its
       // wounds included, until a bolt hurts.
       .arguments = {"at=5,5", "maxhp=1000", "hp=1000",
                     "monster=" + std::to_string(kKoboldShaman) + ",8,5,a"}});
  ASSERT_TRUE(term.WaitFor(
      [&] { return ShownMoves(term) >= 0 && WaitsForACommand(term); },
      "the first command"));

  const auto deadline = std::chrono::steady_clock::now() + kLongestWait;
  std::string all;
  bool spell_seen = false;
  bool bolt_hurt = false;
  while (!bolt_hurt) {
    ASSERT_LT(std::chrono::steady_clock::now(), deadline) << all;
    const int moves = ShownMoves(term);
    const int hit_points = ShownHitPoints(term);
    std::string messages;
    ASSERT_TRUE(PlayTurn(term, ".", moves, "Game over", &messages));
    all += messages + "\n";
    ASSERT_FALSE(Contains(messages, "You die...")) << all;
    if (ShowsSpell(messages))
      spell_seen = true;
    const int damage = ShockDamage(messages);
    if (damage == 0)
      continue;
    bolt_hurt = true;
    ASSERT_TRUE(ShowsSpell(messages)) << messages;
    const int lost = hit_points - ShownHitPoints(term);
    const int total = damage + ReportedDamage(messages);
    EXPECT_TRUE(lost == total || lost == total - 1)
        << "lost " << lost << " for " << total << ": " << messages;
  }
  EXPECT_TRUE(spell_seen);
}

} // namespace
} // namespace varn::test

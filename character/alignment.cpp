/*
 * Keeps the PC's alignment points and the favour of the three gods in Game.Misc, and turns the
 * chosen tactic into combat modifiers. A change enters at ChangePCAlignment, where star sign,
 * level, amulet and depth scale it in turn before the sum is clamped and stored. If the stored
 * points then lie in another group, ChangeOfGroup settles the gods' favour and may punish a
 * crowned PC, even fatally. The tactic modifiers take the table row, strengthen it by the Tactics
 * skill and add a flat part and star sign terms.
 */
#include "character/alignment.h"

#include <algorithm>

#include "character/background.h"
#include "character/hit_points.h"
#include "character/skills.h"
#include "character/status.h"
#include "character/status_lines.h"
#include "character/talents.h"
#include "core/failure.h"
#include "core/message_line.h"
#include "core/random.h"
#include "core/terminal.h"
#include "core/text.h"
#include "core/windows.h"
#include "data/item_kinds.h"
#include "data/monster_kinds.h"
#include "items/equipment.h"
#include "monsters/melee_values.h"
#include "monsters/monster_speech.h"
#include "monsters/pc_defence.h"
#include "monsters/special_effects.h"
#include "records/ghosts.h"
#include "state/ending_description.h"
#include "state/game_state.h"
#include "world/calendar.h"
#include "world/level_grid.h"

namespace varn {

// Rows are indexed by the tactic number, and the factors are percentages. DV has no flat column:
// TacticDVModifier derives its flat part from the row number, so moving a row changes DV as well.
const TacticRow TacticTable[kTacticCount] = {
    {"Berserker", 150, 4, 130, 3, 60},  {"Very aggressive", 125, 4, 115, 2, 80},
    {"Aggressive", 110, 2, 105, 1, 90}, {"Normal", 100, 0, 100, 0, 100},
    {"Defensive", 85, -2, 90, -1, 115}, {"Very defensive", 70, -4, 80, -2, 130},
    {"Coward", 55, -4, 70, -3, 150},
};

int32_t LawFeelingFlag = 0;

namespace {

constexpr int kMinAlignment = -10000;
constexpr int kMaxAlignment = 6000;
constexpr int64_t kMaxFavor = 1'000'000;
constexpr int kBerserkerTactic = 0;

struct AlignmentBand {
  int above;  // the band holds points greater than this
  const char* sentence;
  const char* code;
};

// From the top down; the first band whose floor lies below the points.
constexpr AlignmentBand kAlignmentBands[] = {
    {4999, "You are strictly lawful.", "L+"},
    {1250, "You are aligned to law.", "L"},
    {999, "You are aligned to law with neutral tendencies.", "LN"},
    {749, "You are neutrally aligned with lawful tendencies.", "NL"},
    {125, "You are neutrally aligned with slight lawful tendencies.", "N+"},
    {-126, "You are truly aligned to Neutrality.", "N="},
    {-750, "You are neutrally aligned with slight chaotic tendencies.", "N-"},
    {-1000, "You are neutrally aligned with chaotic tendencies.", "NC"},
    {-1251, "You are chaotically aligned with neutral tendencies.", "CN"},
    {-5000, "You are chaotically aligned.", "C"},
    {INT32_MIN, "You are utterly chaotic.", "C-"},
};

// The band edges agree with GroupOf: 1000 lies above 999 and reads LN, already lawful, while -1000
// is not above -1000 and falls through to CN, already chaotic. Floors here and limits there must
// move together.
const AlignmentBand& BandOf(int alignment) {
  for (const AlignmentBand& band : kAlignmentBands) {
    if (alignment > band.above) return band;
  }
  return kAlignmentBands[std::size(kAlignmentBands) - 1];
}

int GroupOf(int64_t alignment) {
  if (alignment <= -1000) return kChaoticGroup;
  if (alignment >= 1000) return kLawfulGroup;
  return kNeutralGroup;
}

int64_t Magnitude(int64_t value) {
  return value == INT64_MIN ? INT64_MAX : (value < 0 ? -value : value);
}

int64_t ScaleByStarSign(int64_t n, int group) {
  switch (PCStarSign()) {
    case kUnicornSign:
      // n / 5 has the sign of n, so subtracting it shrinks a loss: -50 becomes -40.
      if (group == kLawfulGroup && n < 0) n -= n / 5;
      break;
    case kTreeSign:
      // Nine tenths in both directions, rounded down but at least 1. Tens and units are scaled
      // apart so that the product cannot overflow: 15 gives 9 + 4 = 13.
      n = Sign(n) * std::max<int64_t>(1, Magnitude(n) / 10 * 9 + Magnitude(n) % 10 * 9 / 10);
      break;
    case kBookSign:
    case kWandSign:
      if (n < 0) n -= n / 10;
      break;
    default:
      break;
  }
  return n;
}

// Deep inside a group the alignment resists change.
int64_t LimitByDepth(int64_t n, int alignment) {
  // A change passes whole up to a depth of 1000; beyond that its size is held to a fifth of the
  // depth. A chaotic PC at -3500 has depth 2500, so one change moves it by at most 500, or 250
  // when crowned. At -7000 the limit is 1200, which the deep rule cuts to 960.
  int64_t depth = 0;
  bool deep = false;
  switch (GroupOf(alignment)) {
    case kLawfulGroup:
      depth = alignment - 1000;
      deep = alignment - 1000 > 4999;
      break;
    case kChaoticGroup:
      depth = -static_cast<int64_t>(alignment) - 1000;
      deep = alignment < -4999;
      break;
    default:
      depth = 2000 - 2 * static_cast<int64_t>(alignment);
      deep = alignment > -126 && alignment < 126;
      break;
  }
  if (depth <= 1000) return n;
  int64_t limit = std::min<int64_t>(depth, 10000) / 5;
  if (Game.PCIsCrowned != 0) limit /= 2;
  if (deep) limit = 4 * limit / 5;
  return Sign(n) * std::max<int64_t>(1, std::min(Magnitude(n), limit));
}

// Gives a PC with the Law skill a hint about a change. The difficulty falls as the change grows:
// 30 points either way give 120, and 50 or more give the floor of 100. The skill is checked before
// the size test, so small changes still use a check but print nothing and leave the flag clear.
void FeelTheLaw(int64_t n) {
  if (LawFeelingFlag != 0 || n == 0) return;
  const bool loss = n < 0;
  const int64_t difficulty =
      loss ? std::max<int64_t>(100, n + 150) : std::max<int64_t>(100, 150 - n);
  if (GetPCSkillSlot(kSkillLaw) < 0) return;
  if (PCSkillCheck(kSkillLaw, static_cast<int>(std::min<int64_t>(difficulty, INT32_MAX))) == 0) {
    return;
  }
  if (Magnitude(n) <= 10 || !AreAlignmentMessagesEnabled()) return;
  PrintYouMessage(loss ? "feel as if transgressing some law."
                       : "feel as if behaving in proper form.");
  LawFeelingFlag = 1;
}

// A champion who leaves the crowning god's side pays for it.
void PunishFallenChampion() {
  DivineVoiceSays("Suddenly a thundering voice intrudes into your mind",
                  "MORTAL, YE DAREST TO SWITCH THY ALIGNMENT AFTER *I* HAVE CROWNED YE TO BE MY "
                  "CHAMPION?!?\n\nDIE FOR THIS SACRILEGE!!!");
  AddPCIntrinsics(kDoomed);
  AddPCIntrinsics(kCursed);
  // Cleared here so that ChangeOfGroup does not punish the next change of side again.
  Game.PCIsCrowned = 0;
  Game.PCFallenChampionFlag = 1;
  PrintMessage("A bolt of black energy hits you!");
  EndMessageLine();
  int extra = 0;
  if (PCHasIntrinsic(kDeathRayResistance)) {
    PrintYouMessage("seem to be immune to that bolt.");
    EndMessageLine();
    DivineVoiceSays("You hear a voice in your mind",
                    "*DAMN, YOU'LL PAY FOR THIS HUMILIATION, TOO*");
    EndMessageLine();
    extra = 30;
  } else {
    DamagePCUnchecked(RollDice("%dd8", std::max(15, GetDungeonLevel())));
    SetEndingDescription("was blasted into oblivion by an angry deity");
    AddGhostCreationBonus(-10000);
    if (Game.Vitals.hitPoints < 0) return;
  }
  SummonMonsterGroup(Game.Vitals.x, Game.Vitals.y, RollDice("18d5") + extra, kSpectre, 1, 0);
}

void ChangeOfGroup(int old_group, int new_group) {
  int64_t& old_favor = Game.Misc.GodFavor[old_group];
  // Takes the harsher of halving and losing 10000; the two meet at 20000. A favour of 30000 drops
  // to 15000, one of 5000 to -5000.
  old_favor = std::min(old_favor / 2, old_favor - 10000);
  const bool chaos_knight = Game.Identity.classIndex == kChaosKnight;
  if (chaos_knight && new_group == kLawfulGroup) AddGodFavor(kChaoticGroup, -25000);
  if (chaos_knight && new_group == kNeutralGroup) AddGodFavor(kChaoticGroup, -10000);
  int64_t& new_favor = Game.Misc.GodFavor[new_group];
  // The new god starts from at least -850. The Chaos Knight's 1000 comes after this floor, so a
  // convert to law ends with at least 150 there.
  new_favor = std::max<int64_t>(new_favor, -850);
  if (chaos_knight && new_group == kLawfulGroup) AddGodFavor(kLawfulGroup, 1000);
  if (Game.PCIsCrowned != 0) PunishFallenChampion();
}

const TacticRow& CurrentTactic() {
  const int tactic = Game.Misc.tactic;
  if (tactic < 0 || tactic >= kTacticCount) FatalError("Unknown tactic in use (%d)", tactic);
  return TacticTable[tactic];
}

// The part of a tactic's factor: the Tactics skill strengthens it, up to a
// cap that keeps weakening factors weakening.
int64_t FactorModifier(int factor, int divisor, int64_t x) {
  // Skill can soften a weakening factor to 95 % but not turn it into a bonus, and Normal stays at
  // 100 and adds nothing. Factor 150 with skill 25 and divisor 5 gives 155: x = 20 yields 31 - 20
  // = 11. A negative x is divided instead, so -20 becomes -12 and the result is +8: a strong
  // factor eases a penalty rather than deepening it.
  const int64_t cap = factor < 100 ? 95 : (factor == 100 ? 100 : 10000);
  const int64_t scaled = std::min<int64_t>(factor + GetPCSkill(kSkillTactics) / divisor, cap);
  return x >= 0 ? x * scaled / 100 - x : 100 * x / scaled - x;
}

int64_t StarSignTerms(int64_t r) {
  if (PCStarSign() == kDragonSign) r += r / 10;
  if (PCStarSign() == kSwordSign && r > 0) r += r / 10;
  return r;
}

int64_t BeastfighterTerm(int64_t r) {
  if (Game.Identity.classIndex == kBeastfighter && !HandsAreEmpty() && r > 0) return r / 4;
  return r;
}

int ToInt(int64_t value) {
  return static_cast<int>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

}  // namespace

int GetPCAlignmentGroup() { return GroupOf(Game.Misc.alignment); }

std::string DescribePCAlignment() { return BandOf(Game.Misc.alignment).sentence; }

std::string PCAlignmentCode() { return BandOf(Game.Misc.alignment).code; }

void ChangePCAlignment(int64_t amount) {
  amount = std::clamp<int64_t>(amount, -1'000'000'000, 1'000'000'000);
  const int before = Game.Misc.alignment;
  const int old_group = GroupOf(before);
  int64_t n = ScaleByStarSign(amount, old_group);
  // Gains shrink with level: whole at level 1, half at level 26, a fiftieth from level 50 on. The
  // division rounds down, so a gain of 1 is lost from level 2.
  if (n >= 1) n = n * std::max(1, 51 - static_cast<int>(Game.Vitals.level)) / 50;
  if (old_group == kNeutralGroup && ItemTypeAtBodyPart(kNeckPart) == kAmuletOfBalance) {
    const int status = StatusAtBodyPart(kNeckPart);
    n /= status == 2 ? 8 : (status == 1 ? 4 : 2);
  }
  n = LimitByDepth(n, before);
  FeelTheLaw(n);
  int64_t alignment = before;
  if (n > 0) {
    alignment += Game.Identity.classIndex == kChaosKnight ? n / 10 : n;
  } else if (n < 0) {
    alignment += std::max<int64_t>(n, -1'000'000);
    Game.PCHasTransgressedFlag = 1;
  }
  // Nobody crosses from chaos to law, or back, in one step.
  if (alignment >= 1000 && old_group == kChaoticGroup) alignment = 749;
  // A lawful PC at 1200 with n = -2500 would reach -1300 and is put at -749 instead, so
  // ChangeOfGroup sees a move to neutrality.
  if (alignment <= -1000 && old_group == kLawfulGroup) alignment = -749;
  Game.Misc.alignment =
      static_cast<int>(std::clamp<int64_t>(alignment, kMinAlignment, kMaxAlignment));
  StatusRedrawFlags.all = 1;
  DrawStatusLines();
  const int new_group = GroupOf(Game.Misc.alignment);
  if (new_group != old_group) ChangeOfGroup(old_group, new_group);
}

// The amount is cut to the distance from 0: 100 asked at 40 points passes on -40, which the usual
// scaling may shrink further. Both tests use the value read at the start, so one call cannot move
// the PC down and then up again.
void NeutralizePCAlignment(int64_t amount) {
  const int alignment = Game.Misc.alignment;
  if (alignment > 0) ChangePCAlignment(-std::min<int64_t>(amount, alignment));
  if (alignment < 0) ChangePCAlignment(std::min<int64_t>(amount, -static_cast<int64_t>(alignment)));
}

int64_t GetGodFavor(int group) { return Game.Misc.GodFavor[group]; }

int64_t GetPCGodFavor() { return GetGodFavor(GetPCAlignmentGroup()); }

int64_t AddGodFavor(int group, int64_t amount) {
  int64_t& favor = Game.Misc.GodFavor[group];
  const int64_t bounded = std::clamp<int64_t>(amount, -2 * kMaxFavor, 2 * kMaxFavor);
  favor = std::clamp<int64_t>(favor + bounded, -kMaxFavor, kMaxFavor);
  return favor;
}

void AddPCGodFavor(int64_t amount) {
  const int own = GetPCAlignmentGroup();
  AddGodFavor(own, amount);
  // The sign flips, so a gain of 300 costs the others 10 each and a loss of 300 gives them 10.
  // Amounts under 30 leave them alone.
  const int64_t share = amount / -30;
  for (int group = kLawfulGroup; group >= kChaoticGroup; --group) {
    if (group != own) AddGodFavor(group, share);
  }
  if (amount > 0) Game.FavorGainMark = 300;
}

int GetPCTactic() { return Game.Misc.tactic; }

std::string GetPCTacticName() { return CurrentTactic().name; }

void SetPCTactic(int tactic, int show_box) {
  // Stored first, because the name and the modifiers below read the current tactic from here. The
  // range is not checked at this point: a bad number reaches the FatalError in CurrentTactic.
  Game.Misc.tactic = tactic;
  StatusRedrawFlags.all = 1;
  const int x = GetCursorX();
  const int y = GetCursorY();
  DrawStatusLinesAndRefresh();
  MoveCursor(x, y);
  const std::string name = GetPCTacticName();
  const int to_hit = TacticToHitModifier(GetPCMeleeToHit());
  const int damage = TacticDamageModifier(GetPCMeleeDamageBonus());
  const int dv = TacticDVModifier(GetPCBaseDV());
  if (show_box != 0) {
    ShowInfoBox("Current tactic", "%s (%+d to hit, %+d to damage, %+d DV)\n", name.c_str(), to_hit,
                damage, dv);
  } else {
    PrintMessage("Current tactic: %s (%+d to hit, %+d to damage, %+d DV)\n", name.c_str(), to_hit,
                 damage, dv);
  }
}

void ChangePCTactic(int delta, int show_box) {
  const int64_t tactic = static_cast<int64_t>(Game.Misc.tactic) + delta;
  if (tactic >= 0 && tactic < kTacticCount) SetPCTactic(static_cast<int>(tactic), show_box);
}

int TacticToHitModifier(int x) {
  const TacticRow& row = CurrentTactic();
  int64_t r = FactorModifier(row.toHitFactor, 5, x) + row.toHitFlat;
  // Added before the star sign terms, so they raise it too, unlike in TacticDamageModifier.
  // Berserker with x = 20 and skill 0 gives 30 - 20 + 4 = 14, 16 with the talent and 17 under the
  // Dragon.
  if (Game.Misc.tactic == kBerserkerTactic && PCHasTalent(kNaturalBerserkerTalent)) r += 2;
  r = StarSignTerms(r);
  return ToInt(BeastfighterTerm(r));
}

int TacticDamageModifier(int x) {
  const TacticRow& row = CurrentTactic();
  int64_t r = FactorModifier(row.damageFactor, 7, x) + row.damageFlat;
  r = StarSignTerms(r);
  if (Game.Misc.tactic == kBerserkerTactic && PCHasTalent(kNaturalBerserkerTalent)) r += 2;
  return ToInt(BeastfighterTerm(r));
}

int TacticDVModifier(int x) {
  const TacticRow& row = CurrentTactic();
  const int tactic = Game.Misc.tactic;
  // The flat part runs from -3 for Berserker to +3 for Coward. Coward with x = 10 and skill 0
  // gives 15 - 10 + 3 = 8.
  int64_t r = FactorModifier(row.dvFactor, 10, x) + (tactic - 3);
  if (tactic > 4 && PCHasTalent(kVeryCarefulTalent)) r += 3;
  return ToInt(StarSignTerms(r));
}

}  // namespace varn

// Casting a spell: the checks, the cost in power points, the payment and the
// cast command with its quick-cast question.
#include "magic/casting.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "character/action_guard.h"
#include "character/alignment.h"
#include "character/attributes.h"
#include "character/chaos_powers.h"
#include "character/experience.h"
#include "character/burden_hunger_speed.h"
#include "character/hit_points.h"
#include "character/player_character.h"
#include "character/skills.h"
#include "character/status.h"
#include "character/status_lines.h"
#include "character/talents.h"
#include "core/message_line.h"
#include "core/random.h"
#include "core/terminal.h"
#include "core/text.h"
#include "core/windows.h"
#include "data/monster_kinds.h"
#include "items/equipment.h"
#include "magic/spell_effects.h"
#include "magic/spell_menu.h"
#include "magic/spells.h"
#include "monsters/monster.h"
#include "monsters/monster_arrivals.h"
#include "monsters/monster_codes.h"
#include "monsters/monster_list.h"
#include "monsters/monster_speech.h"
#include "state/ghost_bonus.h"
#include "state/ending_description.h"
#include "state/game_state.h"
#include "state/skill_ids.h"
#include "state/turn_flags.h"
#include "town/magic_statues.h"
#include "town/statue_magic.h"
#include "town/religion.h"
#include "world/calendar.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "world/rooms.h"
#include "state/tile_codes.h"

namespace varn {

namespace {

// PaySpellPower tests this talent before the good book caster talent, so a PC with both pays the
// smaller surcharge.
constexpr int kGreatBookCasterTalent = 44;
constexpr int kChaoticGroup = 0;
constexpr int kNeutralGroup = 1;
constexpr int kLawfulGroup = 2;
// Permanent room features that change a spell's price.
constexpr int kRoomFeatureTinglingAir = 8;
// Triples the price after all discounts have been taken off, so no talent or star sign softens it
// beforehand.
constexpr int kRoomFeatureStaleAir = 9;
// Moves a fifth of the price from power points to Mana training; see PaySpellPower.
constexpr int kRoomFeatureChargedAir = 25;
constexpr int kExhaustionGhostBonus = 20;

// Negative means no spell is waiting. ChooseSpellToCast takes the value and clears it; a cast
// command stopped by an earlier check leaves it waiting.
int pending_spell = -1;

// Where a spell can be aimed, as seen from the PC.
enum class Aim { kLineNotSelf, kAdjacent, kAdjacentNotSelf, kLine, kAnywhere, kSelf };

// Indexed by spell number, so the rows must stay in the order of the spell ids. If kSpellCount
// grows without a new row here, the missing entries silently become kLineNotSelf, the enumerator
// with value 0.
constexpr Aim kSpellAim[kSpellCount] = {
    Aim::kLineNotSelf,     // Magic Missile
    Aim::kLineNotSelf,     // Lightning Bolt
    Aim::kSelf,            // Identify
    Aim::kSelf,            // Light
    Aim::kSelf,            // Darkness
    Aim::kAdjacent,        // Cure Light Wounds
    Aim::kLineNotSelf,     // Knock
    Aim::kLineNotSelf,     // Disarm Trap
    Aim::kSelf,            // Fireball
    Aim::kAdjacent,        // Bless
    Aim::kAdjacent,        // Slow Monster
    Aim::kAdjacent,        // Calm Monster
    Aim::kAdjacent,        // Cure Serious Wounds
    Aim::kAdjacent,        // Cure Critical Wounds
    Aim::kAdjacent,        // Heal
    Aim::kSelf,            // Cure Disease
    Aim::kSelf,            // Neutralize Poison
    Aim::kAdjacent,        // Invisibility
    Aim::kAdjacent,        // Destroy Undead
    Aim::kSelf,            // Slow Poison
    Aim::kAdjacent,        // Teleportation
    Aim::kSelf,            // Remove Curse
    Aim::kSelf,            // Greater Identify
    Aim::kSelf,            // Earthquake
    Aim::kSelf,            // Revelation
    Aim::kAdjacentNotSelf, // Know Alignment
    Aim::kSelf,            // Create Item
    Aim::kSelf,            // Summon Monsters
    Aim::kAdjacentNotSelf, // Petrification
    Aim::kLineNotSelf,     // Frost Bolt
    Aim::kLineNotSelf,     // Acid Bolt
    Aim::kLineNotSelf,     // Fire Bolt
    Aim::kSelf,            // Strength of Atlas
    Aim::kLineNotSelf,     // Magic Lock
    Aim::kAnywhere,        // Improved Fireball
    Aim::kSelf,            // Farsight
    Aim::kLineNotSelf,     // Web
    Aim::kLineNotSelf,     // Stun Ray
    Aim::kLineNotSelf,     // Death Ray
    Aim::kSelf,            // Magic Map
    Aim::kLine,            // Mystic Shovel
    Aim::kLineNotSelf,     // Burning Hands
    Aim::kSelf,            // Wish
    Aim::kLine,            // Scare Monster
    Aim::kSelf,            // Ice Ball
    Aim::kSelf,            // Lightning Ball
    Aim::kSelf,            // Acid Ball
};

// dx and dy are the target's offset from the PC. An offset of (2, -2) lies on a diagonal and fits
// the line aims; (2, 1) fits kAnywhere alone.
bool Fits(Aim aim, int dx, int dy) {
  const bool self = dx == 0 && dy == 0;
  // The PC's own square (0, 0) also counts as a line and as adjacent, which is why the two NotSelf
  // aims test self separately.
  const bool line = dx == 0 || dy == 0 || std::abs(dx) == std::abs(dy);
  const bool adjacent = std::abs(dx) <= 1 && std::abs(dy) <= 1;
  switch (aim) {
    case Aim::kLineNotSelf: return line && !self;
    case Aim::kAdjacent: return adjacent;
    case Aim::kAdjacentNotSelf: return adjacent && !self;
    case Aim::kLine: return line;
    case Aim::kAnywhere: return true;
    case Aim::kSelf: return self;
  }
  return false;
}

// Takes off at least one point, so small prices fall too: 12 becomes 10 and 3 becomes 2. A price
// of 1 becomes 0; the lower bound at the end of SpellPowerCost lifts it again.
int LessAFifth(int p) { return p - std::max(1, p / 5); }
int LessATenth(int p) { return p - std::max(1, p / 10); }
// The discount is rounded down, so unlike the two helpers above it can vanish: 10 percent of 7
// takes off nothing, of 30 it takes 3.
int LessPercent(int p, int percent) { return p - p * percent / 100; }

// An Elementalist's own spells cost their plain base.
bool IsElementalistSpell(int spell) {
  switch (spell) {
    case kSpellBurningHands:
    case kSpellFrostBolt:
    case kSpellFireball:
    case kSpellImprovedFireball:
    case kSpellEarthquake:
    case kSpellFireBolt: return true;
    default: return false;
  }
}

// Gives a percentage for LessPercent. Wish is excluded before the class is looked at, and a priest
// gets the level discount only while the god's favour level is above 1.
int ProfessionReduction(int spell) {
  if (spell == kSpellWish) return 0;
  switch (Game.Identity.classIndex) {
    case kWizard: return WizardSpellCostReduction();
    case kPriest: return GodFavorLevel() > 1 ? PriestSpellCostReduction() : 0;
    default: return 0;
  }
}

int StarSignCost(int spell, int p) {
  // Thirty consecutive birthday values share a sign. At most one of the branches below applies,
  // and a sign whose extra condition fails leaves the price as it was.
  const int sign = Game.Birthday / 30;
  if (sign == kWandSign && GetPCAlignmentGroup() == kNeutralGroup) return LessATenth(p);
  if (sign == kSalamanderSign && IsFireSpell(spell)) return LessAFifth(p);
  if (sign == kDragonSign && IsAttackSpell(spell)) return LessATenth(p);
  return p;
}

// Lawful and chaotic casters get opposite effects on the two special days; neutral ones pay the
// same on any day. Halving rounds down, so 1 becomes 0 until SpellPowerCost applies its minimum.
int DayOfMonthCost(int p) {
  const int group = GetPCAlignmentGroup();
  if (IsSilvernight()) {
    if (group == kLawfulGroup) return p / 2;
    if (group == kChaoticGroup) return 2 * p;
  } else if (IsDarknight()) {
    if (group == kLawfulGroup) return 2 * p;
    if (group == kChaoticGroup) return p / 2;
  }
  return p;
}

// Casting beyond the PC's power: life energy and training pay the deficit.
void ExhaustPC(int deficit, int charged_marks) {
  AddPCAttributeExercise(kMana, -charged_marks);
  SetPCPowerPoints(0);
  PrintMessage("Part of your life energy is drained while casting the spell!");
  // The ending text and the ghost bonus are set before DamagePC, because that damage can kill the
  // PC.
  SetEndingDescription(
      Format("exhausted %sself by casting too many spells", PCObjectPronoun().c_str()).c_str());
  AddGhostCreationBonus(kExhaustionGhostBonus);
  // Half the deficit, at least 1, plus a twentieth of the maximum hit points: a deficit of 10 with
  // 80 hit points at most costs 5 + 4 = 9.
  DamagePC(std::max(1, deficit / 2) + GetPCMaxHitPoints() / 20);
  bool drained = false;
  // Each missing power point rolls for training losses of its own, so a deep deficit can hit the
  // same attribute several times.
  for (int step = 0; step < deficit; ++step) {
    if (Random(100) == 0 || Game.SaveTamperedFlag != 0) {
      AddPCAttributeExercise(kMana, -(500 + Random(500)));
    }
    if (Random(6) == 0) {
      AddPCAttributeExercise(kToughness, -(500 + Random(2000)));
      drained = true;
    } else if (!drained && Random(6) == 0) {
      // Willpower is at risk only until the first Toughness loss; once drained is set, the
      // remaining steps spare it.
      AddPCAttributeExercise(kWillpower, -(500 + Random(1000)));
    }
  }
  AddPCNutrition(-3 * deficit);
}

// Casting in the chaos god's own dimension feeds him.
void StrengthenChaosGod(int paid) {
  // Does nothing off that level or when the god is not on it. A fifth of the price, rounded down,
  // is added: 12 points give 2, and fewer than 5 give nothing although the voice still speaks.
  if (CurrentLevelKind() != kLevelKindRuzazPalace) return;
  Monster* god = FindMonsterOfType(kElderChaosGod);
  if (god == nullptr) return;
  VoiceSays("A hateful voice in your mind hisses...", "*FoOl, YoU aRe StReNgThEnInG mE!*");
  // The god's record has no other use for the word of a trader's stock.
  god->trader_stock += paid / 5;
}

// The quick-cast question; the chosen spell, -2 for the spell menu, -1 for
// none.
int AskQuickCastSpell() {
  const std::string digits = QuickCastDigits();
  // The longest name sets the column width, so that the figures after the names line up.
  size_t width = 0;
  for (char digit : digits) width = std::max(width, SpellName(SpellForQuickCastDigit(digit - '0')).size());
  std::string text = Format("Which spell do you want to cast?\n(current power: %d)\n\n",
                            GetPCPowerPoints());
  for (char digit : digits) {
    const int spell = SpellForQuickCastDigit(digit - '0');
    text += Format("    [%c] %-*s (%d, %dpp, %s)\n", digit, static_cast<int>(width),
                   SpellName(spell).c_str(), SpellKnowledge(spell), SpellPowerCost(spell),
                   StripControlCharacters(QuickCastLabel(spell)).c_str());
  }
  text += Format("\n    [*] Choose specific spell\n\nYour choice [%s*, Z to abort]?", digits.c_str());
  // The finished text goes in through "%s", so a percent sign in a spell name or label is not read
  // as a format. Z is the default answer.
  const char answer = AskQuestion(digits + "*Z ", 'Z', "Cast spell", "%s", text.c_str());
  if (answer == 'Z' || answer == ' ') return -1;
  if (answer == '*') return -2;
  const int spell = SpellForQuickCastDigit(answer - '0');
  // A digit that no longer leads to a spell opens the menu instead of ending the command.
  return spell == -1 ? -2 : spell;
}

// Tries the pending spell, then the quick-cast question, then the menu. With no quick-cast digits
// set the question is skipped. A negative result means nothing was chosen.
int ChooseSpellToCast() {
  if (pending_spell >= 0) {
    const int spell = pending_spell;
    // Cleared before it is returned, so one SetPendingSpell serves one cast.
    pending_spell = -1;
    return spell;
  }
  int spell = QuickCastDigits().empty() ? -2 : AskQuickCastSpell();
  if (spell == -2) {
    spell = SpellMenu(nullptr, true);
    RedrawGameScreen();
  }
  return spell;
}

}  // namespace

bool CanCastSpells() {
  if (CurrentLevelKind() == kLevelKindWilderness || IsPCMute() ||
      Game.StatusFlags.PCInWeb != 0) {
    return false;
  }
  // One shield leaves a hand free to gesture; both hand slots must hold shields to prevent
  // casting.
  return !(WeaponSkillAtBodyPart(kRightHandPart) == kShieldsSkill &&
           WeaponSkillAtBodyPart(kLeftHandPart) == kShieldsSkill);
}

// Looks at knowledge and aim, not at the price, so it can be true when the PC lacks the power
// points. A PC who knows only self-aimed spells gets true for the own square alone.
bool CanCastSpellAt(int x, int y) {
  if (!CanCastSpells() || !IsOnMap(x, y)) return false;
  const int dx = x - Game.Vitals.x;
  const int dy = y - Game.Vitals.y;
  for (int spell = 0; spell < kSpellCount; ++spell) {
    if (SpellKnowledge(spell) > 0 && Fits(kSpellAim[spell], dx, dy)) return true;
  }
  return false;
}

// Each kind of aim accepts at least one of these nine squares, so no farther square needs a look.
bool CanCastSpellNearby() {
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      if (CanCastSpellAt(Game.Vitals.x + dx, Game.Vitals.y + dy)) return true;
    }
  }
  return false;
}

// The order of the steps matters: each discount works on what the earlier ones left, and the
// bounds come last.
int SpellPowerCost(int spell) {
  const int base = SpellDefinitionTable[spell].base_cost;
  const bool teleportation = spell == kSpellTeleportation;
  const int depth = GetDungeonLevel();
  const int corruption = CorruptionLevel();
  // Knowledge from 0 to 100 brings the price from twice the base down to the base, and more
  // knowledge changes nothing here. With base 20 and knowledge 40 it is 20 * 160 / 100 = 32.
  int p = base * (200 - std::min(SpellKnowledge(spell), 100)) / 100;
  if (Game.Identity.classIndex == kElementalist && IsElementalistSpell(spell)) p = base;
  // At depth 10 with corruption level 3 this adds 6 + 10 + 5 = 21. It comes before the discounts,
  // which therefore reduce it as well.
  if (teleportation) p += 2 * corruption + depth + depth / 2;
  p = DayOfMonthCost(p);
  if (HasCorruption(kManaBatteryCorruption)) p = LessAFifth(p);
  p = StarSignCost(spell, p);
  p = LessPercent(p, ProfessionReduction(spell));
  if (SpellKnowledge(spell) > 0) p -= SpellEffectivity(spell) / 5;
  const int feature = GetPCRoomFeature();
  if (feature == kRoomFeatureTinglingAir) p -= p / 5;
  if (feature == kRoomFeatureStaleAir) p *= 3;
  // No discount goes below half the base, and for teleportation depth and corruption level are
  // added to that bound. The 1 in the final maximum covers spells whose half base rounds to 0.
  const int floor = base / 2 + (teleportation ? depth + corruption : 0);
  return std::max({1, p, floor});
}

// The levels are tested from the highest down, so the first match is the best one. The result is a
// percentage: at level 12 a price of 30 becomes 24.
int WizardSpellCostReduction() {
  const int level = Game.Vitals.level;
  if (level >= 18) return 40;
  if (level >= 12) return 20;
  if (level >= 6) return 10;
  return 0;
}

int PriestSpellCostReduction() {
  const int level = Game.Vitals.level;
  if (level >= 25) return 50;
  if (level >= 18) return 25;
  if (level >= 12) return 10;
  return 0;
}

// False means only that the player declined. A PC who dies of the exhaustion still gives true,
// with nothing cast.
bool PaySpellPower(int spell, bool from_book, bool ask) {
  int p = SpellPowerCost(spell);
  if (from_book) {
    // A price of 10 becomes 15 with the great talent, 20 with the good one and 30 with neither.
    if (PCHasTalent(kGreatBookCasterTalent)) {
      p += p / 2;
    } else if (PCHasTalent(kGoodBookCasterTalent)) {
      p *= 2;
    } else {
      p *= 3;
    }
  }
  int charged_marks = 0;
  if (GetPCRoomFeature() == kRoomFeatureChargedAir) {
    // A price of 20 splits into 4 marks of Mana training and 16 power points. A price of 1 costs
    // one mark and still one point.
    charged_marks = std::max(1, p / 5);
    p = std::max(1, p - charged_marks);
  }
  const int power = GetPCPowerPoints();
  // Without ask a price above the PC's power neither asks nor exhausts: the branch below just
  // empties the power points.
  if (p > power && ask) {
    if (!AskDoYouWant("exhaust yourself casting this spell", 0)) {
      PrintYouMessage("abort your attempt.");
      Game.PCActionTookTime = 0;
      return false;
    }
    // From here on p is the deficit alone: with a price of 30 and 12 power points it is 18. The
    // calls below work with this figure.
    p -= power;
    ExhaustPC(p, charged_marks);
  } else {
    SetPCPowerPoints(std::max(0, power - p));
    PrintYouMessage("focus your magical energies to release the spell.");
    AddPCAttributeExercise(kMana, -charged_marks);
  }
  StatusRedrawFlags.power = 1;
  if (!from_book) {
    // Casting from memory wears the knowledge down by at least 1 and at most this limit: a price
    // of 40 allows up to 10, a price below 28 up to 6.
    const int most = std::max(6, SpellPowerCost(spell) / 4);
    ChangeSpellKnowledge(spell, -std::max(1, Random(most + 1)));
  }
  AddPCAttributeExercise(kMana, p);
  // The exhaustion may have killed the PC; the spell must then not take effect.
  if (Game.Vitals.hitPoints <= 0) return true;
  StrengthenChaosGod(p);
  CastSpellEffect(spell, p, ask);
  AwakenStatueGuardians();
  CastSpellAtStatue(spell);
  return true;
}

void SetPendingSpell(int spell) { pending_spell = spell; }
int PendingSpell() { return pending_spell; }

// The refusals that set PCActionTookTime to 0 are free. Failing to focus and being hindered by
// tentacles return without that.
void CastSpellCommand() {
  if (CheckActionPossible(0, 0, 1, 1, 1, 1, 1, 1) == 0) {
    Game.PCActionTookTime = 0;
    return;
  }
  if (IsPCMute()) {
    ShowInfoBox("Casting a spell...", "You currently are mute and thus can't utter anything!");
    Game.PCActionTookTime = 0;
    return;
  }
  if (Game.StatusFlags.PCInWeb != 0) {
    PrintMessage("Not while you are stuck in the %s!", IsPCBlind() ? "sticky mess" : "webs");
    Game.PCActionTookTime = 0;
    return;
  }
  if (!CanCastSpells()) {
    PrintMessage(
        "You need some room for gesturing. Wielding two shields does not leave that much room.");
    Game.PCActionTookTime = 0;
    return;
  }
  if (IsPCConfused() || IsPCStunned()) {
    // The attempt fails only if both the Willpower roll and the Concentration check fail; the
    // check is made only after a failed roll.
    if (Random(100) > GetPCAttribute(kWillpower) &&
        PCSkillCheck(kSkillConcentration, 500) == 0) {
      ShowInfoBox("Casting a spell...", "You can't focus your thoughts enough to cast a spell.");
      return;
    }
    AddPCAttributeExercise(kWillpower, 1);
  }
  const int spell = ChooseSpellToCast();
  if (spell < 0) {
    Game.PCActionTookTime = 0;
    return;
  }
  if (FailsToCastThroughTentacles()) return;
  PaySpellPower(spell, false, true);
}

}  // namespace varn

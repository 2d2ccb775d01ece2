// Spellbooks and learning: the spell of a new book, reading (learning,
// casting from the book, mishaps), the learning chance and gain, and the
// knowledge the professions' level gains grant.
#include "magic/spellbooks.h"

#include <algorithm>
#include <numeric>
#include <string>

#include "character/attributes.h"
#include "character/burden_hunger_speed.h"
#include "character/chaos_powers.h"
#include "character/experience.h"
#include "character/hit_points.h"
#include "data/item_kinds.h"
#include "state/elements.h"
#include "state/game_accessors.h"
#include "state/item_states.h"
#include "state/pc_record.h"
#include "character/player_character.h"
#include "character/skills.h"
#include "character/status.h"
#include "character/status_lines.h"
#include "character/talents.h"
#include "character/teleportation.h"
#include "core/configuration.h"
#include "core/message_line.h"
#include "core/random.h"
#include "core/text.h"
#include "core/windows.h"
#include "items/equipment.h"
#include "items/item_definition.h"
#include "items/item_naming.h"
#include "state/item_record.h"
#include "magic/casting.h"
#include "magic/reading.h"
#include "magic/spells.h"
#include "monsters/action_time.h"
#include "state/ending_description.h"
#include "state/flow_hooks.h"
#include "state/game_state.h"
#include "state/skill_ids.h"
#include "state/turn_flags.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "world/rooms.h"
#include "state/tile_codes.h"
#include "world/tiles.h"
#include "world/view.h"

namespace varn {

namespace {

constexpr int kGoodBookLearnerTalent = 39;
constexpr int kGreatBookLearnerTalent = 45;
// The walls of such a room are shelves of books: reading goes faster.
constexpr int kRoomFeatureBookShelves = 23;
// Random draws from 0 to 10; SpellbookMishap names 0 to 9, and 10 reaches its default case, the
// pit.
constexpr int kMishapCases = 11;
constexpr int kMostTomeCorruption = 6666;
constexpr int kLeastTomeCorruption = 200;

// Base, multiplier, divisor and mishap window of the learning chance.
struct LearningRow {
  int base;
  int multiplier;
  int divisor;
  // How far above the chance a roll may lie and still do no harm. A negative window, as in the
  // Mindcrafter's row, leaves no such rolls, so every roll above the chance is a mishap.
  int mishap_window;
};

// Indexed by the profession's number, so the rows must keep that order. A missing row would be
// filled with zeros, and its divisor of 0 would break the division in SpellLearningChance.
constexpr LearningRow kLearningTable[kPCClassCount] = {
    {-20, 1, 1, 15},  // Fighter
    {-5, 3, 2, 25},   // Paladin
    {-15, 3, 2, 25},  // Ranger
    {0, 2, 1, 20},    // Thief
    {-15, 3, 2, 20},  // Assassin
    {30, 3, 1, 50},   // Wizard
    {30, 5, 2, 40},   // Priest
    {5, 2, 1, 30},    // Bard
    {-10, 3, 2, 20},  // Monk
    {10, 7, 3, 35},   // Healer
    {-10, 3, 2, 20},  // Weaponsmith
    {-20, 1, 1, 15},  // Archer
    {-20, 2, 2, 20},  // Merchant
    {-10, 1, 1, 10},  // Farmer
    {-40, 1, 4, -10}, // Mindcrafter
    {-30, 1, 8, -20}, // Barbarian
    {20, 2, 1, 30},   // Druid
    {20, 3, 1, 40},   // Necromancer
    {20, 3, 1, 50},   // Elementalist
    {10, 1, 1, 20},   // Beastfighter
    {0, 1, 1, 25},    // Chaos Knight
    {-15, 1, 1, 20},  // Duelist
};

// The Wizard's first spellbook, one of these alike.
constexpr int kWizardFirstSpells[] = {kSpellMagicMissile, kSpellAcidBolt, kSpellFireBolt,
                                      kSpellFrostBolt, kSpellLightningBolt};

// Does not check the number; callers must have made sure that it names a spell, as ReadSpellbook
// does before it asks for the cost.
int BaseCost(int spell) { return SpellDefinitionTable[spell].base_cost; }

// The profession's first spellbook while the starting kit is made; -1 for
// a profession that draws as anyone does.
int FirstSpellbookSpell() {
  switch (Profession()) {
    case kWizard:
      // Dividing the birthday by 30 gives the number of the star sign. A Wizard of this sign gets
      // a fixed book; the others draw one of the five bolts with equal chances.
      if (Game.Birthday / 30 == kSalamanderSign) return kSpellFireBolt;
      return kWizardFirstSpells[Random(static_cast<int>(std::size(kWizardFirstSpells)))];
    case kNecromancer: return kSpellFrostBolt;
    case kDruid: return kSpellLightningBolt;
    default: return -1;
  }
}

// How often a spell turns up depends on who is playing: Priests and Druids use the divine
// frequency and all others the arcane one.
uint32_t BookWeight(int spell) {
  const SpellDefinition& row = SpellDefinitionTable[spell];
  return Profession() == kPriest || Profession() == kDruid ? row.divine_frequency
                                                           : row.arcane_frequency;
}

// In mode 0 a spell is dealt once before it can come again, like a card from a deck. In other
// modes repeats are allowed and the dealt marks are ignored.
bool IsDrawable(int spell) { return SpellDealMode != 0 || !IsSpellDealt(spell); }

int DrawWeightedSpell() {
  int64_t total = 0;
  for (int spell = 0; spell < kSpellCount; ++spell) {
    if (IsDrawable(spell)) total += BookWeight(spell);
  }
  // No drawable spell with any weight is left, so the marks are cleared and the total is taken
  // over the whole table. Without this the draw would have an empty range.
  if (total == 0) {
    ClearDealtSpells();
    for (int spell = 0; spell < kSpellCount; ++spell) total += BookWeight(spell);
  }
  int64_t n = Random(static_cast<int>(total));
  int last = 0;
  for (int spell = 0; spell < kSpellCount; ++spell) {
    if (!IsDrawable(spell)) continue;
    last = spell;
    if (n <= BookWeight(spell)) return spell;
    n -= BookWeight(spell);
  }
  return last;
}

// The question a known spell's book asks: 'C' cast, 'L' learn, 'Z' close.
char AskCastOrLearn(int spell) {
  FlushMessageLine();
  return AskQuestion("CLZ", 'Z', "Read spellbook",
                     "Do you want to\n\n    [c] cast or\n    [l] learn more about the %s "
                     "spell?\n\nYour choice [CL, Z to abort]?",
                     SpellName(spell).c_str());
}

// Casting straight from the book; the book stays.
void CastFromBook(int spell) {
  if (IsPCMute()) {
    PrintYouMessage("currently can't utter anything!");
    // Being mute costs no time. A failure to concentrate further down leaves this flag alone.
    Game.PCActionTookTime = 0;
    return;
  }
  if (IsPCConfused() || IsPCStunned()) {
    // Willpower 30 lets rolls of 0 to 30 through and fails on 31 to 99. Only a PC who gets past
    // this roll while confused or stunned exercises Willpower.
    if (Random(100) > GetPCAttribute(kWillpower)) {
      PrintYouMessage("can't focus your thoughts enough to cast a spell.");
      return;
    }
    AddPCAttributeExercise(kWillpower, 1);
  }
  if (FailsToCastThroughTentacles()) return;
  // Set only after the checks that return early, and cleared again below, so the flag cannot stay
  // on after a failed attempt. An early return added between the two would break that.
  Game.BookCastingFlag = 1;
  if (PaySpellPower(spell, true, true)) AdjustPCActionTime(3000);
  IdentifySpellbook(spell);
  Game.BookCastingFlag = 0;
  UpdateCarriedSpellbookKnowledge();
}

bool WasReadingInterrupted() {
  return MultiTurnState().MultiTurnActionStopped != 0 ||
         MultiTurnState().MultiTurnActionAborted != 0;
}

// The reading's turns for a spell of this base cost.
int ReadingTurns(int base_cost) {
  // A base cost of 20 takes 23 turns, or 11 among book shelves. Costs of 2 or less all take 5
  // turns.
  const int turns = std::max(5, base_cost + 3);
  return GetPCRoomFeature() == kRoomFeatureBookShelves ? std::max(1, turns / 2) : turns;
}

// A book whose number names no spell: the time is spent, nothing is learnt.
void ReadUnknownSpellbook(Item* book) {
  const std::string name = ItemName(book);
  PrintYouMessage("start to page through the %s.", name.c_str());
  RunMultiTurnAction(ReadingTurns(0), Format("continue to read the %s", name.c_str()));
  if (WasReadingInterrupted()) return;
  PrintYouMessage("do not understand the contents of this spellbook.");
  StatusRedrawFlags.all = 1;
}

bool IsBookKindKnown(const Item* book) { return KnownStateOfItem(book) != 0; }

// A successful reading; true when the book vanished with its last charge.
bool LearnFromBook(Item* book, int spell, int margin, const std::string& name) {
  // Taken before the gain, because afterwards the spell is known either way and the message could
  // not tell learning from improving.
  const int before = SpellKnowledge(spell);
  GainSpellKnowledgeFromBook(spell, margin);
  if (!IsBookKindKnown(book)) PrintYouMessage("decipher the runes in this spellbook.");
  PrintYouMessage("%s the '%s' spell.", before <= 0 ? "learn" : "improve your knowledge about",
                  SpellName(spell).c_str());
  bool used_up = false;
  // Only ordinary spellbooks use up charges, so the black tome always comes out of here intact.
  // The last charge is only reported through the return value; the book itself is not removed
  // here.
  if (book->id == kSpellbook) {
    --book->charges;
    if (book->charges <= 0) {
      PrintMessage("The %s suddenly disappears.", name.c_str());
      used_up = true;
    }
  }
  // Has to come after the test for an unknown book above, or the message about deciphering the
  // runes would never appear.
  IdentifySpellbook(spell);
  UpdateCarriedSpellbookKnowledge();
  return used_up;
}

// On anything but plain floor the ground only rumbles. Otherwise the pit is placed even under a
// levitating PC, who hovers and takes no damage.
void DigPitUnderPC() {
  const int x = Game.Vitals.x;
  const int y = Game.Vitals.y;
  if (!IsPlainFloorAt(x, y)) {
    PrintMessage("The ground suddenly rumbles!");
    return;
  }
  PrintMessage("Suddenly a pit opens beneath your feet.");
  const int feature = GetFeature(x, y);
  if (feature == kFeatureGrave || feature == kFeatureSplendidGrave ||
      feature == kFeatureGraniteGrave) {
    // Deals with the grave while it is still there; PlaceFeature then puts the pit in its place.
    DigGrave(x, y);
  }
  PlaceFeature(x, y, kFeaturePit);
  if (IsPCLevitating()) {
    PrintYouMessage("hover above it safely!");
    return;
  }
  PrintYouMessage("fall in!");
  // Set before the damage, since the fall can kill the PC and the ending needs its cause by then.
  SetEndingDescription(
      Format("broke %s neck in a magically created pit", PCPossessivePronoun().c_str()).c_str());
  HitPC(RollDice("3d6"));
  Game.StatusFlags.PCInPit = 1;
  UpdateView();
}

}  // namespace

int RandomSpellbookSpell() {
  // The first book is given once: the flag is cleared only when the profession has such a spell,
  // and otherwise stays set while a normal draw is made. The spell given here is not marked as
  // dealt, so it can still be drawn later.
  if (FirstSpellbookPending != 0) {
    const int first = FirstSpellbookSpell();
    if (first >= 0) {
      FirstSpellbookPending = 0;
      return first;
    }
  }
  const int spell = DrawWeightedSpell();
  if (SpellDealMode == 0) MarkSpellDealt(spell);
  return spell;
}

void SetSpellbookDealMode(int mode) {
  ClearDealtSpells();
  SpellDealMode = mode;
}

std::string SpellbookAppearance(int spell) {
  if (!IsSpellNumber(spell)) return "spellbook of an unknown spell";
  return Format("%s tome", SpellDefinitionTable[SpellbookAppearanceRow(spell)].book_adjective);
}

std::string SpellbookSpellName(int spell) {
  return IsSpellNumber(spell) ? SpellName(spell) : "an unknown spell";
}

bool ReadSpellbook(Item* book) {
  // Drawn before anything else and compared with the chance only after the reading is over.
  const int r = Random(100);
  const bool tome = book->id == kBlackTomeOfZozirevazi;
  // The black tome deals with a random spell at each reading, while an ordinary book carries its
  // spell's number in special, which may be out of range and is checked next.
  const int spell = tome ? Random(kSpellCount) : book->special;
  if (!IsSpellNumber(spell)) {
    ReadUnknownSpellbook(book);
    return false;
  }
  const int turns = ReadingTurns(BaseCost(spell));
  // Worked out before any turns pass, so the book's status and the PC's condition count as they
  // are when the reading starts.
  const int chance = SpellLearningChance(book, spell);
  // The choice to cast needs a known spell and an identified book. The tome never offers it, and
  // the option can turn it off; reading then goes straight to learning.
  if (SpellKnowledge(spell) > 0 && !ConfigIsTrue("No_Book_Spellcasting") && !tome &&
      IsBookKindKnown(book)) {
    switch (AskCastOrLearn(spell)) {
      case 'C': CastFromBook(spell); return false;
      case 'L': break;
      default:
        PrintYouMessage("close the spellbook.");
        Game.PCActionTookTime = 0;
        return false;
    }
  }
  const std::string name = ItemName(book);
  if (tome) {
    PrintYouMessage("start to read the ancient scribblings in this disturbing tome.");
  } else {
    PrintYouMessage("start to page through the %s.", name.c_str());
  }
  RunMultiTurnAction(turns, Format("continue to read the %s", name.c_str()));
  // An interrupted reading ends before the roll: no charge is used, nothing is learnt, no mishap
  // happens and the tome adds no corruption.
  if (WasReadingInterrupted()) return false;
  if (tome) {
    // A reading of 23 turns adds 460 points, while one of 5 turns would give 100 and is raised to
    // 200.
    AddCorruptionPoints(std::clamp(20 * turns, kLeastTomeCorruption, kMostTomeCorruption));
  }
  bool used_up = false;
  // A failed Literacy check ends the matter without harm to book or reader. Otherwise the roll of
  // 1 to 100 decides: a Paladin with chance 60 and window 25 learns on 1 to 60, gains nothing on
  // 61 to 84 and has a mishap from 85.
  if (PCSkillCheckDefault(kSkillLiteracy) == 0) {
    PrintYouMessage("don't manage to decipher the contents of the %s.", name.c_str());
  } else if (const int roll = r + 1; roll <= chance) {
    // The margin is how far the roll stayed below the chance, at least 0. It sets the size of the
    // gain, so a roll of 40 against 60 passes on 20.
    used_up = LearnFromBook(book, spell, chance - roll, name);
  } else if (roll < chance + kLearningTable[Profession()].mishap_window) {
    if (SpellKnowledge(spell) > 0 && IsBookKindKnown(book)) {
      PrintYouMessage("do not gain any new insights by perusing this tome.");
    } else {
      PrintYouMessage("do not understand the contents of this spellbook.");
    }
  } else {
    used_up = SpellbookMishap(book, spell);
  }
  StatusRedrawFlags.all = 1;
  return used_up && !tome;
}

// Makes no roll and changes nothing. The book may be null, which leaves out the effect of blessing
// and curse. The result is not limited to 0 to 100: a higher value means certain success and a
// larger margin.
int SpellLearningChance(const Item* book, int spell) {
  const LearningRow& row = kLearningTable[Profession()];
  const SpellDefinition& definition = SpellDefinitionTable[spell];
  const int learning = GetPCAttribute(kLearning);
  const int level = Game.Vitals.level;
  // The multiplication comes first, so the fraction is rounded only once: a Ranger with Learning
  // 15 gets 45 / 2 = 22, minus 15, so 7 before the spell's own difficulty is added.
  int chance = row.base + learning * row.multiplier / row.divisor + definition.learning_difficulty;
  switch (Profession()) {
    case kPriest:
    // A spell that is rarer on the profession's own side costs 15. Equal frequencies count as its
    // own and give 5.
    case kDruid: chance += definition.divine_frequency < definition.arcane_frequency ? -15 : 5; break;
    case kWizard:
    case kNecromancer:
      chance += definition.arcane_frequency < definition.divine_frequency ? -15 : 5;
      break;
    default: break;
  }
  // Only alcohol above the PC's threshold counts; the lower limit of 0 keeps a sober PC from
  // gaining a bonus here.
  chance -= std::max(0, Game.Misc.alcohol - GetPCDrunkThreshold());
  if (book != nullptr && book->status == kCursedStatus) chance -= 20;
  if (book != nullptr && book->status == kBlessedStatus) chance += 20;
  switch (Profession()) {
    case kWizard:
    case kPriest:
    case kDruid:
    case kNecromancer:
    // Counts each level twice and reaches its limit of 75 at level 38. In the cases below a
    // Mindcrafter gets nothing for levels, a Troll neither, and everyone else one point a level.
    case kElementalist: chance += std::min(75, 2 * level); break;
    case kMindcrafter: break;
    default:
      if (Game.Identity.race != kTroll) chance += level;
      break;
  }
  chance += GetPCSkill(kSkillConcentration) / 5 + GetPCSkill(kSkillLiteracy) / 10;
  // The same two pairs as in FirstSpellbookSpell, so the first book of a Necromancer or Druid is
  // much easier to learn.
  if ((Profession() == kNecromancer && spell == kSpellFrostBolt) ||
      (Profession() == kDruid && spell == kSpellLightningBolt)) {
    chance += 40;
  }
  if (Game.Birthday / 30 == kBookSign) chance += 20;
  return chance;
}

void GainSpellKnowledgeFromBook(int spell, int margin) {
  const int known = SpellKnowledge(spell);
  const int learning = GetPCAttribute(kLearning);
  int gain = 0;
  // Up to 30 points of knowledge the gain is larger but capped. Learning 20, margin 40 and no
  // knowledge give 40 * 5 = 200, under the cap of 280.
  if (known <= 30) {
    gain = std::min(4 * learning + 200,
                    std::max(20, std::max(5, margin - known) * std::max(1, learning / 4)));
  } else {
    // Above 30 a point of margin is worth about half as much, and knowledge is no longer
    // subtracted from it: Learning 20 and margin 40 give 80.
    gain = std::max(5, margin * std::max(1, learning / 8));
  }
  // Gains shrink as knowledge and level rise: knowledge 500 and level 12 leave 100 - 30 - 12 = 58
  // percent, which turns 80 into 46. The factor never falls below 25, and the gain never below 1.
  const int factor = std::clamp(100 - 3 * (known / 50) - 3 * (Game.Vitals.level / 3), 25, 100);
  gain = std::max(1, gain * factor / 100);
  // The bonuses build on each other, each rounded down: with all three, 100 becomes 120, then 132,
  // then 145.
  if (Game.Birthday / 30 == kCupSign) gain += gain / 5;
  if (PCHasTalent(kGoodBookLearnerTalent)) gain += gain / 10;
  if (PCHasTalent(kGreatBookLearnerTalent)) gain += gain / 10;
  // Learning a spell for the first time trains Learning about four times as much as improving it:
  // base cost 10 gives 20 the first time and 5 later.
  AddPCAttributeExercise(kLearning, known == 0 ? 2 * BaseCost(spell) : BaseCost(spell) / 2);
  ChangeSpellKnowledge(spell, gain);
}

// Returns true when the book is destroyed. The effects on the PC are applied here, but removing
// the book is left to whoever gets the result.
bool SpellbookMishap(Item* book, int spell) {
  const bool tome = book->id == kBlackTomeOfZozirevazi;
  const int base = BaseCost(spell);
  // For the tome 0, 5 and 9 become 1, 6 and 10, none of which returns true. New cases that destroy
  // the book have to join that test.
  int mishap = Random(kMishapCases);
  // The black tome cannot be destroyed: those cases fall through.
  if (tome && (mishap == 0 || mishap == 5 || mishap == 9)) ++mishap;
  switch (mishap) {
    case 0: PrintMessage("The spellbook bursts into flames and is destroyed!"); return true;
    case 1:
      if (GetPCPowerPoints() > 0) {
        PrintMessage("You feel your power draining away!");
        // Takes twice the spell's base cost but stops at 0, so power 15 and base cost 10 leave
        // none.
        SetPCPowerPoints(std::max(0, GetPCPowerPoints() - 2 * base));
        StatusRedrawFlags.power = 1;
      } else {
        PrintYouMessage("feel hollow.");
      }
      return false;
    case 2:
      PrintYouMessage("suddenly feel very confused.");
      AddPCConfusion(RollDice("5d%d", base));
      return false;
    case 3:
      PrintYouMessage("are stunned by the power of the runes!");
      AddPCStun(RollDice("4d%d", base / 2));
      return false;
    case 4:
      // The cause of death is stored before the damage of 1 up to the base cost, which may kill.
      PrintMessage("The power of the spell partially drains your life force!");
      SetEndingDescription(Format("was drained of %s life force by strong magic",
                                  PCPossessivePronoun().c_str())
                               .c_str());
      DamagePC(Random(base) + 1);
      return false;
    case 5:
      // In this castle the book vanishes in smoke without fire or damage, yet still counts as
      // destroyed.
      if (IsIceQueenCastleLevel()) {
        PrintMessage("The spellbooks transforms into black smoke!");
        return true;
      }
      PrintMessage("The spellbook explodes into a ball of fire!");
      SetEndingDescription("was ripped apart by an exploding spellbook");
      // The dice have at least four sides: base cost 10 gives 4d4, and 40 gives 4d10.
      ElementalHitPC(RollDice("4d%d", std::max(4, base / 4)), kElementFire);
      PendingElementDamageKind = kElementFire;
      return true;
    case 6:
      PrintMessage("Your eyes refuse to further concentrate on this spellbook!");
      AddPCBlindness(RollDice("2d%d", base));
      return false;
    case 7:
      // Where teleporting is barred, confusion takes its place, so this case still has an effect.
      if (HasLevelFlag(kLevelFlagNoTeleport) != 0) {
        PrintYouMessage("feel dizzy.");
        AddPCConfusion(RollDice("5d5"));
      } else {
        TeleportPC(1);
      }
      return false;
    case 8:
      PrintMessage("The magical energies drain your health!");
      ChangePCAttribute(kToughness, -1);
      return false;
    case 9: PrintMessage("The spellbook is suddenly gone!"); return true;
    default: DigPitUnderPC(); return false;
  }
}

// The spell comes from RandomSpellbookSpell, so in mode 0 it also counts as dealt for later books.
// The message must come before the change, which would make every spell look known already.
void LearnRandomSpell(int dice) {
  const int spell = RandomSpellbookSpell();
  PrintYouMessage(SpellKnowledge(spell) <= 0 ? "learn the '%s' spell."
                                             : "improve your knowledge about the '%s' spell.",
                  SpellName(spell).c_str());
  ChangeSpellKnowledge(spell, RollDice("%dd3", dice));
}

// Adds to knowledge already gained, so calls at successive levels pile up. The bands are not
// continuous: for Burning Hands level 4 gives 70, level 5 gives 55 and level 15 gives 70 again.
void GrantElementalistSpells() {
  const int level = Game.Vitals.level;
  int burning = 3 * level + 25;
  if (level <= 4) burning = 5 * level + 50;
  else if (level <= 14) burning = 4 * level + 35;
  ChangeSpellKnowledge(kSpellBurningHands, burning);
  if (level >= 5) ChangeSpellKnowledge(kSpellFireBolt, 5 * level + (level <= 14 ? 15 : 25));
  ChangeSpellKnowledge(kSpellFrostBolt, level <= 4 ? 2 * level + 15 : 4 * level + 50);
  // Starts at 1 point on level 5 and reaches its limit of 10 at level 30.
  if (level >= 5) ChangeSpellKnowledge(kSpellFireball, std::min(10, level / 3));
  if (level >= 10) ChangeSpellKnowledge(kSpellEarthquake, std::min(5, level / 2));
  // Gives 3 points at level 15, 4 from level 16 and 5 from level 20.
  if (level >= 15) ChangeSpellKnowledge(kSpellImprovedFireball, std::min(5, level / 4));
  if (level >= 20) ChangeSpellKnowledge(kSpellLightningBall, std::min(5, level / 4));
  if (level >= 25) ChangeSpellKnowledge(kSpellIceBall, std::min(5, level / 4));
}

void GrantWizardLevelSpell() {
  // Below level 25 nothing happens. From there the level is the number of three-sided dice, so
  // level 25 gives 25 to 75 points in one spell.
  if (Game.Vitals.level >= 25) LearnRandomSpell(Game.Vitals.level);
}

void GrantWizardAllSpellKnowledge() {
  for (int spell = 0; spell < kSpellCount; ++spell) {
    // Each spell gets its own roll, whether known before or not: Learning 20 gives 20 to 80
    // points. Only the wish spell is left out.
    if (spell != kSpellWish) ChangeSpellKnowledge(spell, RollDice("%dd4", GetPCAttribute(kLearning)));
  }
}

}  // namespace varn

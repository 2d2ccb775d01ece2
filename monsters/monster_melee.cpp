/*
 * Plays out a monster's melee bout against the PC, an aura's strike at the PC or a monster, and a
 * monster's turning to stone. MonsterAttacksPC first goes through what can prevent or replace the
 * bout, then calls OneAttack up to the attack count; an attack becomes a spell, a breath, a
 * missile or a blow that ends in Hit or Miss. Bout carries the attacker's square and what earlier
 * attacks did from one attack to the next. Spells, wails and splashes can move or remove the
 * attacker, so its pointer must be looked up again by square or serial after such steps. Endings
 * are mostly described before the loss that may kill, and credit and memory are noted before a
 * monster is deleted.
 */
#include "monsters/monster_melee.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

#include "character/age_clock.h"
#include "character/alignment.h"
#include "character/attributes.h"
#include "character/chaos_powers.h"
#include "character/experience.h"
#include "character/hit_points.h"
#include "character/player_character.h"
#include "character/skills.h"
#include "character/squares_light.h"
#include "character/status.h"
#include "character/status_lines.h"
#include "character/weapon_skills.h"
#include "core/directions.h"
#include "core/failure.h"
#include "core/message_line.h"
#include "core/random.h"
#include "core/terminal.h"
#include "core/text.h"
#include "data/item_kinds.h"
#include "data/monster_kinds.h"
#include "items/equipment.h"
#include "items/item_damage.h"
#include "items/item_definition.h"
#include "items/item_handling.h"
#include "items/item_list.h"
#include "items/item_naming.h"
#include "monsters/attack_range.h"
#include "monsters/breath_kinds.h"
#include "monsters/combat_events.h"
#include "monsters/kill_credit.h"
#include "monsters/melee_values.h"
#include "monsters/monster.h"
#include "monsters/monster_arrivals.h"
#include "monsters/monster_calls.h"
#include "monsters/monster_codes.h"
#include "monsters/monster_creation.h"
#include "monsters/monster_damage.h"
#include "monsters/monster_death.h"
#include "monsters/monster_definition.h"
#include "monsters/monster_experience.h"
#include "monsters/monster_inventory.h"
#include "monsters/monster_list.h"
#include "monsters/monster_magic.h"
#include "monsters/monster_memory.h"
#include "monsters/monster_names.h"
#include "monsters/monster_orders.h"
#include "monsters/monster_perception.h"
#include "state/elements.h"
#include "state/game_accessors.h"
#include "state/ghost_bonus.h"
#include "monsters/monster_ranged.h"
#include "monsters/monster_values.h"
#include "monsters/pc_defence.h"
#include "monsters/pc_melee.h"
#include "monsters/special_effects.h"
#include "monsters/touch_effects.h"
#include "records/hints.h"
#include "state/ending_description.h"
#include "state/game_option_words.h"
#include "state/game_state.h"
#include "state/item_states.h"
#include "town/religion.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "world/rooms.h"
#include "state/tile_codes.h"
#include "world/tiles.h"
#include "world/view.h"
#include "world/walk_tracking.h"

namespace varn {

// At 0 WearArmor leaves the armor whole; the damage to the PC and the rusting and annihilating of
// items do not look at it.
int ArmorDamageAllowed = 1;

namespace {

// Item kinds.
constexpr int kPrefixSoft = 60;

// Set once a bout gets past stealth, smoke, exploding and the call for help.
constexpr uint32_t kExtraAttackedPC = 0x4000000;
// Marks that this monster has had its big reduction under the luck option, so its later hits get
// the small one.
constexpr uint32_t kExtraSoftenedHit = 0x1000000;
constexpr uint32_t kUndeadOrDemon = 0x102;
constexpr int kQuickHintTactics = 36;
constexpr int kRoomFeatureTainted = 4;
constexpr int kRoomFeatureDeadlySilence = 10;
constexpr int kRoomFeatureVibratesWithLife = 11;
constexpr int kWalkInterruptedByAttack = 3;

void HintTactics() { OfferQuickHint(kQuickHintTactics, "change your tactics"); }

// A chance of one in n that fails for a bound of 0 or less.
bool OneIn(int n) { return n > 0 && Random(n) == 0; }
// "1d<n>" for a bound that may come from data: 0 for n below 1.
int RollUpTo(int n) { return n > 0 ? RollDice("1d%d", n) : 0; }

bool IsUnique(const Monster* monster) {
  return MonsterSpecialDefense(monster, kMonsterDefenseUnique) != 0;
}
// Looks just at the monster's invisibility and the PC's intrinsic, not at light or blindness, so
// it is no substitute for CanPCSeeMonster.
bool IsUnseenInvisible(const Monster* monster) {
  return IsMonsterInvisibleToPC(monster) && !PCHasIntrinsic(kSeeInvisible);
}

// Two worn items give Draw(12). With none the bound is held at 1, so that Draw is not handed a 0.
int ConfusionResistanceRoll() {
  return Draw(std::max(1, 6 * CountWornItemsGrantingIntrinsic(kConfusionResistance)));
}

// A Paladin of high standing shrugs off undead and demons now and then.
bool IsProtectedPaladin(const Monster* monster) {
  // At level 40 Random(60) gives 0 to 40 in 41 cases of 60; from level 59 on the roll cannot fail.
  // Each call rolls anew.
  return MonsterHasFlag(monster, kUndeadOrDemon) != 0 && Profession() == kPaladin && PCLevel() > 39 &&
         GodFavorLevel() > 1 && Random(60) <= PCLevel();
}

// The PC learns an ability from its effect only while it sees the monster that has it.
void Record(const Monster* monster, uint32_t ability) {
  if (CanPCSeeMonster(monster)) RecordMonsterAbility(monster, ability);
}

// The state of one bout.
struct Bout {
  // The attacker's square. OneAttack finds the monster through it each time instead of keeping a
  // pointer that an earlier attack may have made stale.
  int x = 0;
  int y = 0;
  // Set when gold was taken; the next attack of a monster that teleports then becomes its escape.
  bool stole = false;
  // Set by Hit when no further blow may follow, because the PC was drained to death or the
  // attacker died.
  bool stop = false;
  // Limits the bout to one breath, however many attacks remain.
  bool breath_used = false;
};

// ---- Before the bout -----------------------------------------------------------------------

bool BeesFleeSmoke(Monster* monster) {
  // A range test on type codes: a kind numbered between the queen and the worker counts as a bee.
  if (monster->type < kGiantBeeQueen || monster->type > kGiantBeeWorker) return false;
  int smoke = 0;
  int torches = 0;
  for (int hand : {kRightHandPart, kLeftHandPart}) {
    const Item* item = GetItemAtBodyPart(hand);
    if (item == nullptr) continue;
    if (item->id == kEverburningTorch || (item->id == kTorch && item->lit != 0)) {
      // Two uncursed burning torches make 100. Against a bee of level 10 that leaves 80, so the
      // bee is confused in 80 cases of 100.
      smoke += item->status == kCursedStatus ? 25 : (item->status == kUncursedStatus ? 50 : 75);
      ++torches;
    }
  }
  // Without a burning torch smoke is 0, and the roll is at least 0, so this returns for every bee
  // whose level is not negative.
  if (Random(100) >= smoke - 2 * monster->level ||
      MonsterSpecialDefense(monster, kMonsterDefenseConfusionImmune) != 0) {
    return false;
  }
  if (PCCanSeeSquare(monster->x, monster->y)) {
    PrintMessage("%s seems to be irritated by the smoke of your torch%s.",
                 C(GetMonsterSubjectName(monster)), torches == 2 ? "es" : "");
  }
  // The confusion does not depend on the PC seeing the bee; only the message does. The true
  // returned here costs the bee its whole bout.
  ConfuseMonster(monster, RollDice("3d3"));
  return true;
}

// The monster itself is not changed: the imitation is a message, a memory note and perhaps
// confusion for the PC.
void TakeThePCsShape(Monster* monster) {
  if (!MonsterHasAbility(monster, kMonsterAbilityImitates)) return;
  if (NecromancerResistsUndeadTouch(monster) != 0 || monster->gender != Game.Identity.gender) return;
  const int power = GetMonsterAbilityPower(monster, kMonsterAbilityImitates);
  // The roll must beat mana plus the confusion resistance; a tie goes to the PC.
  if (RollOpenEnded(power, 120) <= GetPCAttribute(kMana) + ConfusionResistanceRoll()) return;
  if (!CanPCSeeMonster(monster) || !MonsterCanSeePC(monster)) return;
  PrintMessage("%s suddenly looks like you!", C(GetMonsterSubjectName(monster)));
  RecordMonsterAbility(monster, kMonsterAbilityImitates);
  // The whole number of 30-day spans in the birthday is compared with the sign. A PC born under it
  // sees through the trick three times in four.
  if (Game.Birthday / 30 == kRavenSign && Random(4) != 0) {
    PrintYouMessage("look through the ruse.");
  } else {
    PrintYouMessage("are confused...");
    AddPCConfusion(RollDice("1d2"));
  }
}

// ---- Hits --------------------------------------------------------------------------------

// True when the theft attempt replaced the blow.
bool TryTheft(Monster* monster, Bout& bout) {
  // Even an able thief tries only half the time; otherwise Hit goes on with an ordinary blow.
  if (!MonsterHasAbility(monster, kMonsterAbilityThief) || IsMonsterConfused(monster) ||
      IsMonsterStunned(monster) || Random(2) == 0) {
    return false;
  }
  // Hit has already printed the monster's name, so both messages start with the verb and finish
  // that sentence.
  if (PCCanSeeSquare(PCX(), PCY()) && !IsUnseenInvisible(monster)) {
    PrintMessage("fingers your pockets.");
    RecordMonsterAbility(monster, kMonsterAbilityThief);
  } else {
    PrintMessage("rummages through your pockets.");
  }
  // From here on each way out returns true: a foiled or fruitless attempt still uses up the blow,
  // and no damage is rolled.
  if (MoneyBeltStopsTheft()) {
    PrintMessage("%s seems to have some problems with your %s.", C(GetMonsterSubjectName(monster)),
                 C(ItemName(GetItemAtBodyPart(kGirdlePart))));
    return true;
  }
  // The thief's draw must be above the PC's perception; an equal draw fails.
  if (Draw(GetMonsterAbilityValue(monster, kMonsterAbilityThief)) <=
      GetPCAttribute(kPerception)) {
    return true;
  }
  Item* gold = GetBackpackGold();
  if (gold == nullptr || gold->pieces <= 0) {
    if (CanPCSeeMonster(monster)) {
      PrintMessage("%s %s with disappointment.", C(GetMonsterSubjectName(monster)),
                   C(GetMonsterSoundVerb(monster)));
    } else if (!IsPCDeaf()) {
      PrintMessage("You hear a disappointed %s.", C(GetMonsterSoundNoun(monster)));
    }
    return true;
  }
  const int64_t a = Random(4);
  // The share is 1/2, 2/3, 3/4 or 4/5. Of 100 pieces with a = 1 the thief takes 100 * 2 / 3 = 66.
  // A single piece would round down to 0, hence the minimum of 1.
  const int64_t taken = std::max<int64_t>(1, gold->pieces * (a + 1) / (a + 2));
  PrintMessage("Your purse feels lighter.");
  gold->pieces -= taken;
  // An emptied purse leaves the backpack at once; gold must not be used after this.
  if (gold->pieces <= 0) DeleteItemFromBackpack(gold);
  int64_t kept = taken;
  // One time in five the thief keeps just 30 to 89 percent: of 66 pieces at 50 percent it gets 33,
  // and the other 33 are gone from the game.
  if (Random(5) == 0) {
    kept = taken * (30 + Random(60)) / 100;
    if (!IsPCDeaf()) {
      PrintMessage("%s chuckles with hateful glee as the god of thieves immediately takes his "
                   "share!",
                   C(GetMonsterSubjectName(monster)));
    } else if (!IsPCBlind()) {
      PrintMessage("Some spiteful divine force seems to whisk away a part of the stolen booty!");
    }
  }
  monster->gold += kept;
  bout.stole = true;
  StatusRedrawFlags.all = 1;
  return true;
}

// The chance is counted in thousandths. Type level 10, level 10, 5 gained levels and dungeon level
// 20 give 10 + 10 + 2 + 4 = 26, so rolls of 1 to 25 are critical. Good luck lowers the threshold
// and bad luck raises it.
bool RollMonsterCritical(const Monster* monster) {
  const int gained = monster->gained_levels;
  const int threshold = GetMonsterTypeLevel(monster->type) + monster->level + gained * gained / 10 +
                        GetDungeonLevel() / 5 - RollLuck() + RollBadLuck();
  bool critical = RollDice("1d1000") < threshold;
  // With the luck option on, a monster lands no ordinary critical until MonsterAttacksPC has
  // marked a finished bout. After that a critical is still cancelled one time in five at setting
  // 1, one in three at other settings.
  const int softening = Game.GameOptions[kGameOptionLuck];
  if (softening != 0 && critical) {
    if ((monster->extra_flags & kMonsterExtraMeleeBoutDone) == 0) {
      critical = false;
    } else if (Random(softening == 1 ? 5 : 3) == 0) {
      critical = false;
    }
  }
  // Comes after the softening, so an undead in a tainted room can still get a critical that the
  // luck option has just taken away.
  if (!critical && GetPCRoomFeature() == kRoomFeatureTainted && IsUndead(monster) &&
      Random(10) == 0) {
    critical = true;
  }
  return critical;
}

// Step 17: the special touches. False when the bout ends (the PC drained to death).
bool SpecialTouches(Monster* monster) {
  // A resisting necromancer escapes all the touches together. True lets Hit go on with bleeding
  // and armor wear.
  if (NecromancerResistsUndeadTouch(monster) != 0) return true;
  // Luck is rolled once and shared by the touches below, so a lucky roll helps against each touch
  // that weighs it.
  const int luck = RollLuck();
  const int bad = RollBadLuck();
  auto power = [monster](uint32_t mask) { return GetMonsterAbilityPower(monster, mask); };
  auto value = [monster](uint32_t mask) { return GetMonsterAbilityValue(monster, mask); };
  const int ma = GetPCAttribute(kMana);
  const int wi = GetPCAttribute(kWillpower);
  // The first roll succeeds once in power plus luck, at best one time in two, so a larger power
  // makes the sickness rarer. Then Random(30), at most 29, must reach toughness, luck and the
  // resistance draw together.
  if (MonsterHasAbility(monster, kMonsterAbilitySickness) && !PCHasIntrinsic(kDiseaseImmunity) &&
      Random(std::max(2, power(kMonsterAbilitySickness) + luck - bad)) == 0 &&
      Random(30) >= GetPCAttribute(kToughness) + luck - bad +
                        Draw(std::max(1, 6 * CountWornItemsGrantingIntrinsic(kDiseaseResistance))) &&
      !IsProtectedPaladin(monster)) {
    PrintYouMessage("feel sick.");
    AddPCSickness(RollDice("10d10"));
    Record(monster, kMonsterAbilitySickness);
    HintTactics();
  }
  // An open-ended roll on the power must exceed willpower, luck and resistance; the length then
  // comes from the ability's value, not its power.
  if (MonsterHasAbility(monster, kMonsterAbilityConfusingTouch) &&
      RollOpenEnded(power(kMonsterAbilityConfusingTouch), 120) >
          wi + luck - bad + ConfusionResistanceRoll()) {
    PrintYouMessage("are confused.");
    AddPCConfusion(1 + Draw(value(kMonsterAbilityConfusingTouch)));
    Record(monster, kMonsterAbilityConfusingTouch);
    HintTactics();
  }
  if (MonsterHasAbility(monster, kMonsterAbilitySleepTouch) &&
      Draw(power(kMonsterAbilitySleepTouch)) > ma + luck - bad && !PCHasIntrinsic(kSleepResistance)) {
    // A sleeping PC gets no message and learns nothing, but the new sleep is still added.
    if (!IsPCAsleep()) {
      PrintYouMessage("suddenly fall asleep!");
      Record(monster, kMonsterAbilitySleepTouch);
    }
    AddPCSleep(RollUpTo(value(kMonsterAbilitySleepTouch)));
  }
  // There is no roll against poison here: only an Assassin of level 40 or more is spared.
  if (MonsterHasAbility(monster, kMonsterAbilityPoison) &&
      !(Profession() == kAssassin && PCLevel() > 39)) {
    PrintYouMessage("feel poisoned!");
    AddPCPoison(GetMonsterPoisonStep(monster), GetMonsterPoisonStrength(monster));
    Record(monster, kMonsterAbilityPoison);
    HintTactics();
  }
  if (MonsterHasAbility(monster, kMonsterAbilityParalysingTouch) &&
      !PCHasIntrinsic(kParalysisResistance) &&
      Draw(GetMonsterParalysisPower(monster)) > wi + luck - bad && !IsProtectedPaladin(monster)) {
    // The amulet stops the paralysis but not the lesson: the ability is recorded either way.
    if (ItemTypeAtBodyPart(kNeckPart) == kAmuletOfFreeAction) {
      PrintMessage("For a second you can't move!");
    } else {
      if (!IsPCParalyzed()) PrintYouMessage("suddenly can't move!");
      AddPCParalysis(1 + Draw(value(kMonsterAbilityParalysingTouch)));
    }
    Record(monster, kMonsterAbilityParalysingTouch);
  }
  // One row for each attribute that can be drained, so both go through the same loop. The bound is
  // the ability's power for strength but its value for toughness.
  struct Drain {
    uint32_t ability;
    int bound;
    int attribute;
    const char* feel;
    const char* ending;
    const char* floating;
  };
  const Drain drains[] = {
      {kMonsterAbilityStrengthDrain, power(kMonsterAbilityStrengthDrain), kStrength, "feel weak!",
       "was drained of all substance by %s", "Drained: -1 Strength."},
      {kMonsterAbilityHealthDrain, value(kMonsterAbilityHealthDrain), kToughness,
       "feel exhausted!", "was drained of all coherence by %s", "Drained: -1 Toughness."}};
  for (const Drain& drain : drains) {
    // The draw must exceed mana and luck for the drain to work. A failed row skips to the next, so
    // one blow can drain both attributes.
    if (!MonsterHasAbility(monster, drain.ability) || Draw(drain.bound) <= ma + luck - bad ||
        IsProtectedPaladin(monster)) {
      continue;
    }
    Record(monster, drain.ability);
    PrintYouMessage("%s", drain.feel);
    // The ending is described before the attribute falls, so that it is in place if this drain
    // kills.
    if (IsUnique(monster)) {
      SetEndingDescription(FormatContinued(drain.ending, C(GetMonsterIndefiniteName(monster))).c_str());
      AddGhostCreationBonus(60);
      SetGhostKillerKind(monster->type);
    } else {
      SetTransformedEndingDescription(monster);
    }
    ShowFloatingTextAtMonster(monster, 0xff0000, drain.floating);
    HintTactics();
    // An attribute of 2 drops to 1 and the PC lives; at 1 there is nothing left to take and the PC
    // dies. The false makes Hit stop before bleeding, wear and acid.
    if (GetPCAttribute(drain.attribute) <= 1) {
      SetPCHitPoints(0, kHitPointsByDamage);
      return false;
    }
    ChangePCAttribute(drain.attribute, -1);
    StatusRedrawFlags.all = 1;
    ForceMoreNow();
  }
  if (MonsterHasAbility(monster, kMonsterAbilityAgeingTouch)) {
    PrintYouMessage("suddenly age!");
    // Set ahead of AgePC, since the added years can be what kills the PC. Nothing is rolled to
    // resist the ageing.
    SetEndingDescription(
        FormatContinued("was aged to death by %s", C(GetMonsterIndefiniteName(monster))).c_str());
    AddGhostCreationBonus(25);
    AgePC(RollUpTo(power(kMonsterAbilityAgeingTouch)));
    Record(monster, kMonsterAbilityAgeingTouch);
    HintTactics();
  }
  // RollUpTo gives 0 for a power below 1, so such a monster slows the PC only when bad luck
  // outweighs mana and good luck.
  if (MonsterHasAbility(monster, kMonsterAbilitySlowingTouch) &&
      RollUpTo(power(kMonsterAbilitySlowingTouch)) > ma + luck - bad) {
    if (!IsPCSlowed()) PrintYouMessage("suddenly slow down!");
    AddPCSlowness(RollUpTo(value(kMonsterAbilitySlowingTouch)));
    Record(monster, kMonsterAbilitySlowingTouch);
    HintTactics();
  }
  // Corruption is not resisted by any attribute; each hit adds at least one point unless the
  // necromancer's resistance skipped the touches.
  if (MonsterHasAbility(monster, kMonsterAbilityCorruptingTouch)) {
    PrintYouMessage("feel corrupted!");
    AddCorruptionPoints(1 + Draw(power(kMonsterAbilityCorruptingTouch)));
    Record(monster, kMonsterAbilityCorruptingTouch);
    HintTactics();
  }
  return true;
}

// Takes the wear Hit has gathered, picks one place and lowers that piece's PV. A place below 0
// means no armor was struck.
void WearArmor(const Monster* monster, int wear) {
  const int part = RandomArmorHitLocation();
  // Soft body armor can wear even from a blow that brought no wear of its own, which is why the
  // test for 0 comes after this line.
  if (part == kBodyArmorPart && PrefixAtBodyPart(kBodyArmorPart) == kPrefixSoft) wear += Random(4);
  if (wear <= 0 || part < 0) return;
  // The piece suffers one time in the bound. With even luck, a resistance of 4 and dungeon level
  // 10 that is one in 8 + 4 + 5 = 17; the bound does not go below 8.
  const int bound = std::max(8, RollLuck() + 8 - RollBadLuck() + GetArmorMaterialResistance(part) +
                                    GetDungeonLevel() / 2);
  // Monsters of size 1 or less do not damage armor, whatever the roll.
  if (Random(bound) != 0 || ArmorDamageAllowed == 0 || GetMonsterSize(monster) <= 1) return;
  Item* armor = GetItemAtBodyPart(part);
  const std::string name = ItemName(armor);
  const char* verb = ItemNameIsPlural(armor) ? "are" : "is";
  // A modifier of 0 still holds: from 1, a wear of 1 leaves the piece damaged at 0, and a wear of
  // 2 takes it to -1 and destroys it.
  armor->pv_mod -= wear;
  if (armor->pv_mod < 0) {
    PrintMessage("Your %s %s destroyed!", C(name), verb);
    DeleteItemAtBodyPart(part);
  } else {
    PrintMessage("Your %s %s damaged.", C(name), verb);
  }
  StatusRedrawFlags.all = 1;
}

// Step 22: false when the splash killed the attacker.
bool SplashAcidBlood(Monster* monster, int x, int y, bool corruption, bool cloak) {
  if (CanPCSeeMonster(monster)) {
    PrintMessage(corruption ? "%s is splattered with your acidic blood!"
                            : "%s is splattered with your acidic fluids spouting from your mantle!",
                 C(GetMonsterSubjectName(monster)));
  }
  const int level = CorruptionLevel();
  // The cloak gives 1 to 8 and the corruption 1 to 3 plus its level; with both they add up.
  // Corruption of level 4 alone does 5 to 7.
  const int acid = (cloak ? 1 + Random(8) : 0) + (corruption ? 1 + Random(3) + level : 0);
  // The acid can remove the monster, so the death message and the credit for the kill work from
  // this copy.
  Monster copy = *monster;
  if (ElementalDamageMonsterAt(x, y, kElementAcid, acid) != 0) {
    if (CanPCSeeMonster(&copy)) PrintMessage("%s is dissolved!", C(GetMonsterSubjectName(&copy)));
    PCKilledMonster(&copy);
    WakeAmbushersAround(x, y);
    return false;
  }
  // The strike may have changed what stands on the square, so the old pointer is dropped. An empty
  // square counts as an attacker lost.
  monster = GetMonsterAt(x, y);
  if (monster == nullptr) return false;
  // At corruption level 0 the roll reaches 19 at most, so a saving throw of 20 or more prevents
  // blindness; each level raises that limit by one.
  if (Random(level + 20) >= MonsterSavingThrow(monster) && IsLiving(monster) &&
      monster->type != kElderChaosGod) {
    if (CanPCSeeMonster(monster)) PrintMessage("%s is blinded!", C(GetMonsterSubjectName(monster)));
    BlindMonsterAt(x, y, 1 + Random(3) + level);
  }
  return true;
}

// The trailing space is needed: the words are put straight before "by" in the ending, and the
// empty text must leave no gap.
std::string ArenaWords(const Monster* monster) {
  if (CurrentLevelKind() == kLevelKindArenaDungeon && PCX() >= MapWidth / 2 &&
      IsRoomAt(monster->x, monster->y)) {
    return "in the arena ";
  }
  return "";
}

// A front end shows each blow from the monster's square towards the PC's;
// monsters strike with the weapon in their right hand.
void SendMonsterBlowEvent(const Monster* monster, bool hit, bool critical) {
  const Item* weapon = GetMonsterBodyPartItem(monster, kRightHandPart);
  if (weapon != nullptr) {
    SendWeaponAttackEvent(monster->x, monster->y, PCX(), PCY(), WeaponEventTypeOfType(weapon->id),
                          weapon->id, hit, critical);
  } else {
    SendUnarmedAttackEvent(monster->x, monster->y, PCX(), PCY(), hit, critical);
  }
}

// One blow that hit. Sets bout.stop when the bout ends.
void Hit(Monster* monster, Bout& bout) {
  const int x = bout.x;
  const int y = bout.y;
  monster->Facing = MonsterAttackDirection(monster, PCX(), PCY());
  const bool critical = RollMonsterCritical(monster);
  const bool rusts = MonsterHasAbility(monster, kMonsterAbilityRusts);
  // An ability value of 3 gives one chance in four, and 0 makes it certain.
  const bool annihilates =
      MonsterHasAbility(monster, kMonsterAbilityAnnihilates) &&
      OneIn(GetMonsterAbilityValue(monster, kMonsterAbilityAnnihilates) + 1);
  // Opens a sentence that the code below finishes piece by piece, such as the name, then "punches
  // through your armor and ", then "hits you for 8 damage."
  PrintMessage("%s", C(GetMonsterSubjectName(monster)));
  if (TryTheft(monster, bout)) return;
  const int u = RollMonsterDamageAt(x, y);
  int v = u;
  // On levels 1 to 6 a critical doubles or triples the roll; deeper down it can also quadruple it.
  // A roll of 5 becomes 10 or 15, and below level 6 up to 20.
  if (critical) {
    v = GetDungeonLevel() <= 6 ? u * (2 + Random(2)) : u * (2 + Random(2) + Random(2));
  }
  const int feature = GetPCRoomFeature();
  // The room works on the damage after the critical, so the two multiply. The division drops the
  // rest: in a room that vibrates with life a 7 becomes 0.
  if (feature == kRoomFeatureTainted && IsUndead(monster)) v *= 2;
  if (feature == kRoomFeatureDeadlySilence) v *= 10;
  if (feature == kRoomFeatureVibratesWithLife) v /= 10;
  const int softening = Game.GameOptions[kGameOptionLuck];
  // The first hit of a monster is cut to a half or a third, later ones to 90 or 80 percent. For 25
  // that is 12 or 8 at first, then 22 or 20. The minimum of 1 also lifts a 0 left by the room.
  if (softening != 0) {
    if ((monster->extra_flags & kExtraSoftenedHit) == 0) {
      v /= softening == 1 ? 2 : 3;
      monster->extra_flags |= kExtraSoftenedHit;
    } else {
      v = v * (softening == 1 ? 90 : 80) / 100;
    }
    v = std::max(1, v);
  }
  int wear = 0;
  const int pv = GetPCPV();
  // With PV 10 and even luck one blow in 30 goes through; good luck makes it rarer. The bound
  // stays at 2 or more, so a heavy run of bad luck cannot make it certain.
  const bool pierced = Random(std::max(2, pv + 20 + 4 * RollLuck() - 4 * RollBadLuck())) == 0 ||
                       MonsterHasAbility(monster, kMonsterAbilityIgnoresPV);
  if (pierced && NecromancerResistsUndeadTouch(monster) == 0 && pv > 0) {
    PrintMessage(WearsLightArmorWithoutShield() ? "targets a vital spot and "
                                                : "punches through your armor and ");
    // Adding PV cancels its later subtraction: 8 against PV 5 becomes 13, and 13 - 5 leaves the
    // full 8.
    v += pv;
    wear = GetDungeonLevel() <= 10 ? 1 : 1 + Random(2);
    HintTactics();
  }
  // Must follow every change to v, because it compares the final damage with the PC's hit points.
  v = SpareFromCritical(u, v, pv, Game.Vitals.hitPoints, critical, PCHasIntrinsic(kDoomed));
  if (critical) {
    ++wear;
    HintTactics();
  }
  bool hurt = false;
  bool splash_corruption = false;
  bool splash_cloak = false;
  // Damage equal to PV does nothing: with PV 5 a 5 stops here and a 6 costs one point. The armor
  // can still wear, and items can still rust or be annihilated, further down.
  if (v <= pv) {
    if (!IsUnseenInvisible(monster)) SendMonsterBlowEvent(monster, false, false);
    PrintMessage(IsUnseenInvisible(monster) ? "strikes at you from nowhere!" : "fails to hurt you.");
  } else {
    hurt = true;
    SendMonsterBlowEvent(monster, true, critical);
    RecordMonsterDamage(monster, v);
    const int damage = v - pv;
    PrintMessage("%shits you for %d damage.", critical ? "critically " : "", damage);
    // A Mist Elf loses half, rounded down but at least 1: 7 costs 3. The message above has already
    // named the full damage.
    const int loss = Game.Identity.race == kMistElf ? std::max(1, damage / 2) : damage;
    ChangePCHitPoints(-loss, kHitPointsByDamage);
    if (critical && IsPCAlive() && Game.Vitals.hitPoints <= 3 &&
        Game.Vitals.hitPoints < GetPCMaxHitPoints() / 10) {
      ForceMoreNow();
    }
    SetEndingDescription(FormatContinued("was killed %sby %s", C(ArenaWords(monster)),
                                C(GetMonsterIndefiniteName(monster)))
                             .c_str());
    AddGhostCreationBonus(5);
    // Comes on top of the point added for the critical earlier: v of 30 adds Draw(3) + 1, while 11
    // or less adds just 1.
    if (critical) wear += (v > 11 || v < -11 ? Draw(v / 12 + 1) : 0) + 1;
    splash_corruption = HasCorruption(kAcidBloodCorruption);
    splash_cloak = ItemTypeAtBodyPart(kCloakPart) == kGlowingGreenCloak;
    // One hit in three splashes. It is only decided here; the acid waits until the blow's other
    // effects are done, as it may kill the attacker.
    if ((splash_corruption || splash_cloak) && Random(3) != 0) {
      splash_corruption = false;
      splash_cloak = false;
    }
    const int now = Game.Vitals.hitPoints;
    // The damage is weighed against what is left after the loss: with 12 hit points remaining it
    // must exceed 8. Small blows of v up to 7 do not stun.
    if (now > 0 && v - pv > 2 * now / 3 && !PCHasIntrinsic(kStunResistance) && v > 7) {
      const int to = GetPCAttribute(kToughness);
      // With toughness 10 and even luck Random(16) must reach 10, six cases in 16. An advantage in
      // luck of 6 or more rules the stun out.
      if (Random(to + 6) >= to + RollLuck() - RollBadLuck()) {
        PrintYouMessage("are stunned by the force of the attack!");
        // The dice can come to 0 or less, so the stun is held to at least 1.
        AddPCStun(std::max(1, RollDice("1d4-2")));
        HintTactics();
      }
    }
    if (!SpecialTouches(monster)) {
      bout.stop = true;
      return;
    }
    // One hit in 20 opens a wound. Above level 5 it may worsen at once: by 3d6 one time in six for
    // sharks, by 1d6 one time in 30 for others.
    if (Random(20) == 0) {
      if (IsPCBleeding()) {
        PrintMessage("Your blood loss increases!");
      } else {
        PrintYouMessage("lose blood!");
      }
      AddPCBleeding(1);
      const bool shark = monster->type == kShark || monster->type == kGiantShark;
      if ((shark ? Random(6) == 0 : Random(30) == 0) && PCLevel() > 5) {
        AddPCBleeding(RollDice(shark ? "3d6" : "1d6"));
      }
      HintTactics();
    }
    if (MonsterHasAbility(monster, kMonsterAbilityDiesWhenHitting)) {
      if (CanPCSeeMonster(monster)) {
        PrintMessage("%s suddenly drops dead!", C(GetMonsterSubjectName(monster)));
        RecordMonsterAbility(monster, kMonsterAbilityDiesWhenHitting);
      } else if (!IsPCDeaf()) {
        PrintYouMessage("hear a thudding sound.");
      }
      // Credit and memory need the monster, so they come before it is killed. The attacks are
      // recorded here because MonsterAttacksPC will find the square empty afterwards.
      PCKilledMonster(monster);
      RecordMonsterAttacks(monster, GetMonsterAttackCountAt(x, y));
      KillMonsterAt(x, y);
      bout.stop = true;
      return;
    }
  }
  // The wear comes after the damage, so the PV used for this blow is the one from before it.
  WearArmor(monster, wear);
  if (rusts) MonsterRustsPCItem(monster);
  if (annihilates) MonsterAnnihilatesPCItem(monster);
  // Rusting and annihilating ran in between, so the attacker must still be the one on its square
  // before acid is thrown at it.
  if (hurt && (splash_corruption || splash_cloak) && GetMonsterAt(x, y) == monster &&
      !SplashAcidBlood(monster, x, y, splash_corruption, splash_cloak)) {
    bout.stop = true;
  }
  ShowDeferredMessages();
}

// ---- Misses -------------------------------------------------------------------------------

void DropDisarmedWeapon(int hand) {
  int x = 0;
  int y = 0;
  int direction = -1;
  // With no free neighbour the weapon falls at the PC's own feet, and direction -1 selects the
  // matching message.
  if (!RandomPassableNeighbourOfPC(&x, &y, &direction)) {
    x = PCX();
    y = PCY();
    direction = -1;
  }
  if (PCCanSeeSquare(PCX(), PCY())) {
    if (direction < 0) {
      PrintMessage("It drops to the ground.");
    } else {
      PrintMessage("It flies to the %s.", C(DirectionName(direction)));
    }
  } else if (!IsPCDeaf()) {
    PrintYouMessage("hear a clattering sound.");
  }
  AddItemAt(x, y, RemoveItemFromBodyPart(hand));
  if (PCCanSeeSquare(x, y)) DrawSquare(x, y);
}

void TryDisarm(Monster* monster) {
  // A multi-turn action in progress also protects the weapon.
  if (!MonsterHasAbility(monster, kMonsterAbilityDisarms) ||
      MultiTurnState().MultiTurnActionRunning != 0)
    return;
  auto is_melee = [](int hand) {
    const int category = CategoryAtBodyPartOrNone(hand);
    return category == kCategoryOneHandedWeapons || category == kCategoryTwoHandedWeapons;
  };
  int hand = -1;
  // The left hand is looked at first, so a PC with a melee weapon in each hand risks the left one.
  if (is_melee(kLeftHandPart)) {
    hand = kLeftHandPart;
  } else if (is_melee(kRightHandPart)) {
    hand = kRightHandPart;
  }
  if (hand < 0) return;
  const int power = GetMonsterAbilityPower(monster, kMonsterAbilityDisarms);
  const int dx = GetPCAttribute(kDexterity);
  // Two separate draws must both exceed dexterity, which makes disarming much rarer than a single
  // draw would.
  if (Draw(power) <= dx || Draw(power) <= dx) return;
  const int skill = WeaponSkillAtBodyPart(hand);
  const std::string weapon = ItemName(GetItemAtBodyPart(hand));
  // Mastery holds the weapon in 99 cases of 100. When it does not, a third draw must still reach
  // the skill's hit bonus for the weapon to fall.
  const bool mastered = IsWeaponSkillMastered(skill) && Random(100) != 0;
  if (mastered || Draw(power) < WeaponSkillToHitBonus(skill)) {
    PrintMessage("%s tries to disarm you but you foil %s plan due to your %s with your %s.",
                 C(GetMonsterSubjectName(monster)), C(GetMonsterPossessive(monster)),
                 mastered ? "mastery" : "skill", C(weapon));
    Record(monster, kMonsterAbilityDisarms);
    return;
  }
  PrintMessage("%s disarms you.", C(GetMonsterSubjectName(monster)));
  PrintYouMessage("drop your %s.", C(weapon));
  Record(monster, kMonsterAbilityDisarms);
  ShowFloatingTextAtMonster(monster, 0xffff, "Disarmed");
  DropDisarmedWeapon(hand);
  StatusRedrawFlags.all = 1;
  ForceMoreNow();
}

void Miss(Monster* monster) {
  if (CanPCSeeMonster(monster)) {
    SendMonsterBlowEvent(monster, false, false);
    if (ShieldBlockedAttack != 0) {
      if (Random(2) == 0) {
        PrintYouMessage("block %s.", C(GetMonsterDefiniteName(monster)));
      } else {
        PrintYouMessage("deflect the attack of %s.", C(GetMonsterDefiniteName(monster)));
      }
      ExerciseWeaponSkill(monster, kShieldsSkill);
      const int power = GetMonsterPowerLevel(monster);
      // Blocking a stronger monster teaches more: power 20 against level 8 gives 12 / 5 + 1 = 3
      // marks, while an equal or weaker one gives no extra marks.
      if (power > PCLevel()) AddWeaponSkillMarks(monster, kShieldsSkill, (power - PCLevel()) / 5 + 1);
    } else {
      PrintMessage("%s misses you.", C(GetMonsterSubjectName(monster)));
    }
  } else {
    PrintYouMessage("feel something passing very closely besides your head!");
  }
  // A disarm is tried only on a miss, seen or unseen; blows that hit do not lead to it.
  TryDisarm(monster);
  ShowDeferredMessages();
}

// ---- The attack loop -------------------------------------------------------------------------

bool IsNextToPC(const Monster* monster) {
  // Diagonal neighbours count, as each distance is compared by itself.
  return std::abs(monster->x - PCX()) <= 1 && std::abs(monster->y - PCY()) <= 1;
}

// One attack; false when the loop ends.
bool OneAttack(Bout& bout) {
  // An earlier attack may have moved or killed the monster; an empty square ends the bout.
  Monster* monster = GetMonsterAt(bout.x, bout.y);
  if (monster == nullptr) return false;
  if (bout.stole && MonsterHasAbility(monster, kMonsterAbilityTeleports)) {
    // A unique monster ignores the level's ban on teleporting but not that of the room. A thief
    // held back by either fights on.
    const bool forbidden =
        ((CurrentLevelInfo().Flags & kLevelFlagNoTeleport) != 0 && !IsUnique(monster)) ||
        IsInTeleportProofRoom(bout.x, bout.y);
    if (!forbidden) {
      TeleportMonsterAt(bout.x, bout.y, -1, 0);
      return false;
    }
  }
  // A spell takes the place of this attack. It may also have moved the attacker or the PC, so the
  // bout goes on only while the monster is on its square and next to the PC.
  if (MonsterTryMagic(monster) || MonsterCastsAtClose(monster, PCX(), PCY())) {
    monster = GetMonsterAt(bout.x, bout.y);
    return monster != nullptr && IsNextToPC(monster);
  }
  const int px = PCX();
  const int py = PCY();
  // The breath itself is the last condition, so it happens only when chance, range and path allow
  // it. If it returns false the attack falls through to missiles and blows.
  if (!bout.breath_used && MonsterHasAbility(monster, kMonsterAbilityBreath) &&
      OneIn(GetMonsterAbilityPower(monster, kMonsterAbilityBreath)) &&
      IsInMonsterAttackRange(monster, px, py) && IsOnMonsterAttackLine(monster, px, py) &&
      IsStraightPathOpen(monster->x, monster->y, px, py) &&
      MonsterBreathAttack(monster, MonsterAttackDirection(monster, px, py))) {
    bout.breath_used = true;
    ShowDeferredMessages();
    return true;
  }
  // The chance is one in the power plus one: power 0 fires whenever range and line allow, power 3
  // one time in four.
  if (MonsterHasAbility(monster, kMonsterAbilityMissiles) &&
      (monster->flags & kMonsterMissileUsedUp) == 0 &&
      OneIn(GetMonsterAbilityPower(monster, kMonsterAbilityMissiles) + 1) &&
      IsInMonsterAttackRange(monster, px, py) && HasMonsterLineOfFire(monster, px, py) &&
      MonsterMissileAttack(monster)) {
    ShowDeferredMessages();
    return true;
  }
  if (MonsterHitsPC(monster) != 0) {
    Hit(monster, bout);
  } else {
    Miss(monster);
  }
  return !bout.stop;
}

// ---- The aura --------------------------------------------------------------------------------

struct AuraTexts {
  // The salamander's text lacks the subject that PrintYouMessage puts in front, while the ice
  // queen's is a whole sentence. AuraStrikesPC chooses the printer by the same type, so the two
  // must be changed together.
  const char* pc;
  // This text and the next take the victim's name first and the owner of the aura second.
  const char* monster;
  const char* death;
  const char* ending;
};

// Every kind but the frost salamander gets the ice queen's words; MonsterAuraAttack lets no third
// kind through.
AuraTexts AuraTextsOf(const Monster* monster) {
  if (monster->type == kFrostSalamander) {
    return {"are engulfed by the deadly frost aura of %s!", "%s is engulfed by the deadly frost aura of %s!",
            "%s is frozen to death by the deadly frost aura of %s!",
            " was frozen to death by the aura of a frost salamander"};
  }
  return {"Your skin is attacked by countless icy needles emanating from the aura of %s!",
          "%s is shred by countless icy needles emanating from the aura of %s!",
          "%s is shred to pieces by countless icy needles emanating from the aura of %s!",
          " was shred to pieces by the icy aura of the ice queen"};
}

// The minor order wins over the major one. A negative target is no monster's serial, and with none
// to strike the result is null.
Monster* AuraMonsterTarget(const Monster* monster) {
  if (monster->minor_action == kMonsterActionAttackTarget && monster->minor_target >= 0) {
    return FindMonsterBySerial(monster->minor_target);
  }
  if (monster->major_action == kMonsterActionAttack && monster->major_target >= 0) {
    return FindMonsterBySerial(monster->major_target);
  }
  return nullptr;
}

// Unlike a blow, the aura needs no roll to hit and PV is not subtracted here.
void AuraStrikesPC(Monster* monster, const AuraTexts& texts, int multiplier) {
  const std::string name = GetMonsterDefiniteName(monster);
  if (monster->type == kFrostSalamander) {
    PrintYouMessage(texts.pc, C(name));
  } else {
    PrintMessage(texts.pc, C(name));
  }
  InterruptWalking(kWalkInterruptedByAttack);
  DisturbPC(0);
  Record(monster, kMonsterAbilityDeadlyAura);
  if (PCCanSeeSquare(PCX(), PCY())) FlashGlyph(PCX(), PCY(), 15, '*');
  int damage = RollMonsterDamageAt(monster->x, monster->y) * multiplier;
  // The amulet changes the damage in place, so it must come before the loss, the record and the
  // harm to carried items, which all use the same number.
  AmuletModifiesDamage(monster, &damage);
  SetEndingDescription(texts.ending);
  ElementalHitPC(damage, kElementCold);
  RecordMonsterDamage(monster, damage);
  if (Random(10) == 0) DamageCarriedItemsByElement(kElementCold, damage);
  CompanionsJoinAttack(monster->x, monster->y);
}

void AuraStrikesMonster(Monster* monster, Monster* target, const AuraTexts& texts,
                        int multiplier) {
  // Kept apart from the target, which may be gone once the damage is done.
  const int tx = target->x;
  const int ty = target->y;
  const bool seen = CanPCSeeMonster(monster) || CanPCSeeMonster(target);
  if (seen) {
    PrintMessage(texts.monster, C(GetMonsterSubjectName(target)), C(GetMonsterDefiniteName(monster)));
  } else if (monster->type == kFrostSalamander) {
    PrintYouMessage("feel a deadly chill in your vicinity!");
  } else if (!IsPCDeaf()) {
    PrintYouMessage("hear the angry sound of an icy blizzard raging in your vicinity!");
  }
  if (PCCanSeeSquare(tx, ty)) FlashGlyph(tx, ty, 15, '*');
  // Names the striker for the time of the strike. It must be 0 again at the end, so a return added
  // in between would have to clear it too.
  Game.CurrentAttackerSerial = monster->serial;
  if (MonsterHitsMonster(monster->x, monster->y, tx, ty)) {
    const int damage = RollMonsterDamageAt(monster->x, monster->y) * multiplier;
    // The copy serves the death messages, and the attitude is read now because the strike may
    // change it or remove the target.
    Monster copy = *target;
    const bool was_companion = target->attitude == kAttitudeCompanion;
    if (ElementalDamageMonsterAt(tx, ty, kElementCold, damage) != 0) {
      if (CanPCSeeMonster(&copy)) {
        PrintMessage(texts.death, C(GetMonsterSubjectName(&copy)), C(GetMonsterDefiniteName(monster)));
      } else if (!IsPCDeaf()) {
        PrintYouMessage("hear a somewhat surprised distant %s.", C(GetMonsterSoundNoun(&copy)));
      }
    } else if (Monster* survivor = GetMonsterAt(tx, ty); survivor != nullptr) {
      // One survivor in five turns on the owner of the aura; the last argument is 40 to 139.
      if (Random(5) == 0) {
        PrintMessage("%s seems to be annoyed!", C(GetMonsterSubjectName(survivor)));
        SetMinorMonsterAction(survivor, kMonsterActionAttackTarget, monster->serial,
                              40 + Random(100));
      }
      if (was_companion) CompanionsJoinAttack(monster->x, monster->y);
    }
  }
  Game.CurrentAttackerSerial = 0;
}

}  // namespace

// Does nothing for a null monster. It sets the ending's words, the ghost bonus and the killer's
// kind together, so a caller should do so before the PC dies.
void SetTransformedEndingDescription(const Monster* monster) {
  if (monster == nullptr) return;
  if (monster->type == kVileSpirit) {
    SetEndingDescription(FormatContinued("was slaughtered by the avenging spirit of %s",
                                GetMonsterDefiniteName(monster).c_str())
                             .c_str());
  } else {
    SetEndingDescription(
        FormatContinued("was transformed into %s", GetMonsterIndefiniteName(monster).c_str()).c_str());
  }
  AddGhostCreationBonus(30);
  SetGhostKillerKind(monster->type);
}

// Rolls anew at each call, so within one blow the check on piercing and the one on touches can
// differ. Level 6 resists 46 times in 100, and level 60 or more every time.
int NecromancerResistsUndeadTouch(const Monster* monster) {
  if (!IsUndead(monster) || Profession() != kNecromancer || PCLevel() < 6) return 0;
  return Random(100) < PCLevel() + 40 ? 1 : 0;
}

// Keeps a critical from killing a PC whom the plain roll would have spared. With plain 12, damage
// 50, PV 5 and 30 hit points it returns 30 - 1 + 5 = 34, and taking off PV leaves a loss of 29 and
// one hit point. The doomed and those with 15 or fewer get no such mercy.
int SpareFromCritical(int plain, int damage, int pv, int hit_points, bool critical, bool doomed) {
  if (critical && damage - pv > 25 && damage - pv >= hit_points && plain - pv < hit_points &&
      hit_points > 15 && !doomed) {
    return hit_points - 1 + pv;
  }
  return damage;
}

// The same percentage as in NecromancerResistsUndeadTouch, without the roll; the level limit and
// the 40 must match there.
int GetNecromancerUndeadResistance() {
  return Profession() == kNecromancer && PCLevel() >= 6 ? PCLevel() + 40 : 0;
}

void MonsterAttacksPC(int x, int y) {
  Monster* monster = GetMonsterAt(x, y);
  if (monster == nullptr) FatalError("You seem to be attacked by a program bug at (%d, %d)", x, y);
  // Read before anything can remove the monster; the loop and the memory note both use this
  // number.
  const int attacks = GetMonsterAttackCountAt(x, y);
  // A monster that is not aggravated can be slipped past with stealth. This and the next two
  // checks return before the PC is interrupted.
  if (monster->attitude != kAttitudeAggravated && monster->attitude != kAttitudeSlightlyAggravated &&
      PCSkillCheck(kSkillStealth, 400) != 0) {
    return;
  }
  if (monster->type == kAnimatedTree && monster->attitude != kAttitudePeaceful &&
      PCSkillCheck(kSkillWoodcraft, 300) != 0) {
    return;
  }
  if (BeesFleeSmoke(monster)) return;
  InterruptPCUnlessParalyzed(0);
  // A vortex that explodes has spent itself, so the pointer is not used after this.
  if (ExplodeVortex(monster) != 0) return;
  // A value of 3 rolls 1d6 and calls on a 1. A value of 0 gives a roll of 0, which is not 1, so no
  // call is made.
  if (CanMonsterSummonHelp(monster) &&
      RollUpTo(2 * GetMonsterAbilityValue(monster, kMonsterAbilitySummonsHelp)) == 1) {
    MonsterSummonsHelp(monster, x, y);
    return;
  }
  CountFrighteningAttack();
  monster->extra_flags |= kExtraAttackedPC;
  CompanionsJoinAttack(x, y);
  TakeThePCsShape(monster);
  if (MonsterHasAbility(monster, kMonsterAbilityDeadlyWail)) {
    MonsterDeathWail(monster, x, y);
    // The wail can cost the monster its place, so it is looked up again. If it is still there, its
    // ordinary attacks follow.
    monster = GetMonsterAt(x, y);
    if (monster == nullptr) return;
  }
  // The song replaces the whole bout, one time in the ability's power.
  if (MonsterHasAbility(monster, kMonsterAbilityAlluringSong) &&
      RollUpTo(GetMonsterAbilityPower(monster, kMonsterAbilityAlluringSong)) == 1) {
    MonsterSings(monster);
    return;
  }
  if (attacks <= 0 || !IsPCAlive()) return;
  Bout bout;
  bout.x = x;
  bout.y = y;
  // The PC's life is checked before each attack, so the blows stop at its death even when
  // OneAttack did not ask for an end.
  for (int k = 0; k < attacks && IsPCAlive(); ++k) {
    if (!OneAttack(bout)) break;
  }
  // A thief that teleported or an attacker that died is no longer on the square and gets no note.
  // The flag set here is what lets RollMonsterCritical allow criticals under the luck option.
  monster = GetMonsterAt(x, y);
  if (monster != nullptr) {
    RecordMonsterAttacks(monster, attacks);
    monster->extra_flags |= kMonsterExtraMeleeBoutDone;
  }
}

void MonsterAuraAttack(Monster* monster) {
  if (monster->type != kFrostSalamander && monster->type != kIceQueen) {
    FatalError("No aura damage type defined for %s.", C(GetMonsterDefiniteName(monster)));
  }
  // Range, multiplier and texts are read before the first strike, because the second one may come
  // after the monster has changed.
  const int range = GetMonsterAttackRange(monster);
  const int multiplier = GetMonsterBreathMultiplier(monster);
  const AuraTexts texts = AuraTextsOf(monster);
  const int serial = monster->serial;
  Monster* target = AuraMonsterTarget(monster);
  if (target != nullptr && target != monster &&
      IsWithinRange(monster->x, monster->y, target->x, target->y, range)) {
    AuraStrikesMonster(monster, target, texts, multiplier);
  }
  // Striking another monster may have removed this one, and the serial finds it wherever it now
  // stands.
  monster = FindMonsterBySerial(serial);
  if (monster == nullptr) return;
  // One call can strike twice: a minor order against a monster and a major order against the PC
  // both count.
  const bool at_pc =
      (monster->major_action == kMonsterActionAttack && monster->major_target == kTargetPC) ||
      (monster->minor_action == kMonsterActionAttackTarget && monster->minor_target == kTargetPC);
  if (at_pc && IsPCAlive() && IsWithinRange(monster->x, monster->y, PCX(), PCY(), range)) {
    AuraStrikesPC(monster, texts, multiplier);
  }
}

// The caller's pointer is replaced by the statue's. On an unfit tile nothing happens and the
// pointer stays as it was, so callers must read it again rather than keep a copy.
void PetrifyMonster(Monster** monster) {
  Monster* old = *monster;
  const int x = old->x;
  const int y = old->y;
  const int tile = GetTile(x, y);
  if (!IsPassable(x, y) || tile == kTileWater || tile == kTileMagma || tile == kTileBorder) return;
  const bool companion = old->attitude == kAttitudeCompanion;
  if (CanPCSeeMonster(old)) {
    PrintMessage("%s is petrified and turned into a living statue!", C(GetMonsterSubjectName(old)));
  }
  if (companion) PrintYouMessage("%sfeel a horrible loss!", PCCanSeeSquare(x, y) ? "suddenly " : "");
  // The copy must be made before the old monster is deleted, and the deletion must come before the
  // statue is placed on the same square.
  Monster* statue = CopyMonster(old);
  statue->type = kStoneStatue;
  // The copy carries over the old attitude and name; a petrified companion must not stay a
  // companion, and the statue loses its own name.
  TurnHostile(statue);
  statue->name[0] = '\0';
  DeleteMonsterAt(x, y);
  PlaceMonster(x, y, statue);
  DrawSquare(x, y);
  *monster = statue;
}

}  // namespace varn

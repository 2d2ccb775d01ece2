/*
 * Decides whether the PC can shoot or throw the readied missiles, how far they go, and how well
 * they hit and hurt. CanPCFireMissiles takes the launcher and the stack from their body slots, and
 * IsThrowing then picks one of two paths: ThrowingRange, or the CanShoot refusals followed by
 * ShootingRange. Both paths end in AdjustedRange. The to-hit and damage functions make the same
 * choice between throwing and shooting, but they take the items as arguments and do not repeat the
 * refusals. Nearly all values are computed afresh from the PC's attributes, skills, talents,
 * equipment and status, so the order of the steps inside each function decides the result.
 */
#include "monsters/missile_values.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "character/alignment.h"
#include "character/attributes.h"
#include "character/burden_hunger_speed.h"
#include "character/chaos_powers.h"
#include "character/player_character.h"
#include "character/skills.h"
#include "character/status.h"
#include "character/talents.h"
#include "character/weapon_skills.h"
#include "core/failure.h"
#include "core/message_line.h"
#include "core/random.h"
#include "data/item_kinds.h"
#include "items/equipment.h"
#include "items/item_affixes.h"
#include "items/item_definition.h"
#include "state/game_accessors.h"
#include "state/hunger_states.h"
#include "state/item_flags.h"
#include "items/item_list.h"
#include "items/item_naming.h"
#include "state/item_record.h"
#include "monsters/melee_values.h"
#include "monsters/monster.h"
#include "monsters/monster_definition.h"
#include "monsters/monster_list.h"
#include "monsters/monster_memory.h"
#include "monsters/monster_values.h"
#include "state/game_state.h"
#include "state/skill_ids.h"
#include "world/rooms.h"
#include "world/view.h"

namespace varn {

namespace {

// Talents.
constexpr int kAffinityBoomerangs = 1;
constexpr int kAffinityBows = 2;
constexpr int kAffinityCrossbows = 4;
constexpr int kAffinityThrownDaggers = 6;
constexpr int kAffinitySlings = 9;
constexpr int kAffinityThrownAxes = 12;
constexpr int kAffinityRocks = 13;
constexpr int kAffinityThrownSpears = 14;
constexpr int kEagleEye = 31;
constexpr int kFarShot = 35;
constexpr int kKeenShot = 52;
constexpr int kMissileWeaponMaster = 63;
constexpr int kStrongThrower = 89;

// Weapon skills of the launchers and thrown missiles.

// Item kinds.
constexpr int kSlingBullets[] = {274, 275, 276, 277, 278, 288, 730, 731,
                                 732, 733, 734, 735, 736, 805};

// Missile prefixes.
constexpr int kPrefixGriffonFeathered = 32;
constexpr int kPrefixUnerring = 35;
constexpr int kPrefixWinged = 37;
constexpr int kPrefixWeighted = 38;

// A bit of Game.PCFateFlags[0]; LevelToHitPart adds 1 to the to-hit value when it is set.
constexpr uint64_t kFateCombatBonus = 0x8;
constexpr int kRoomFeatureSpoilsAim = 27;

// The launchers and their base ranges: a fixed part, plus Strength divided
// by the divisor when it is not 0.
struct LauncherRange {
  int kind;
  int base;
  int strength_divisor;
};
// Each launcher kind that can be fired needs a row here: ShootingRange ends in FatalError for a
// kind that has none.
constexpr LauncherRange kLauncherRanges[] = {
    {33, 3, 0},   {50, 2, 8},   {52, 3, 16},  {67, 6, 0},   {76, 5, 8},   {77, 9, 0},
    {261, 7, 8},  {310, 18, 0}, {619, 6, 8},  {620, 9, 8},  {621, 9, 0},  {622, 12, 0},
    {623, 5, 16}, {624, 10, 16}, {626, 10, 16}, {647, 6, 8}};

// Ties a weapon skill to the talent that improves it, with the flat to-hit and damage bonuses the
// talent gives. The same table serves launchers and thrown missiles, since both are looked up by
// skill.
struct Affinity {
  int skill;
  int talent;
  int to_hit;
  int damage;
};
constexpr Affinity kAffinities[] = {
    {kBoomerangsSkill, kAffinityBoomerangs, 4, 2},   {kBowsSkill, kAffinityBows, 2, 1},
    {kCrossbowsSkill, kAffinityCrossbows, 2, 2},     {kThrownDaggersSkill, kAffinityThrownDaggers, 3, 3},
    {kSlingsSkill, kAffinitySlings, 2, 2},           {kThrownAxesSkill, kAffinityThrownAxes, 3, 3},
    {kThrownRocksAndClubsSkill, kAffinityRocks, 3, 3}, {kThrownSpearsSkill, kAffinityThrownSpears, 3, 3}};

int St() { return GetPCAttribute(kStrength); }

// Accepts a null item and answers false, so callers can test an empty slot without a check of
// their own.
bool HasKindFlag(const Item* item, uint32_t flag) {
  return item != nullptr && ItemHasKindFlag(item, flag) != 0;
}
bool IsPotion(const Item* item) {
  return item != nullptr && CategoryOfType(item->id) == kCategoryPotions;
}
bool IsReturning(const Item* item) {
  return item != nullptr && ItemHasProperty(item, kPropertyReturning) != 0;
}
bool IsMerchantGold(const Item* missile) {
  return Profession() == kMerchant && missile != nullptr && missile->id == kGoldPiece;
}

// What a sling can be loaded with.
bool IsSlingAmmunition(const Item* item) {
  if (item == nullptr) return false;
  const int kind = item->id;
  const int category = CategoryOfType(kind);
  // Any one of the flag, the category or the listed kinds is enough. Potions count here, yet a
  // readied potion is thrown and not slung, because IsThrowing tests for potions before the
  // launcher matters.
  return HasKindFlag(item, kKindFlagSlingAmmunition) || kind == kRock ||
         category == kCategoryGems || category == kCategoryPotions || kind == kLumpOfClay ||
         kind == kGoldenBall ||
         std::find(std::begin(kSlingBullets), std::end(kSlingBullets), kind) != std::end(kSlingBullets);
}

// Returns 0 when the PC lacks the talent or the skill has no row. With the bows talent, the bows
// skill gives 2 to hit and 1 damage.
int AffinityBonus(int skill, bool damage) {
  for (const Affinity& affinity : kAffinities) {
    if (affinity.skill == skill && PCHasTalent(affinity.talent)) {
      return damage ? affinity.damage : affinity.to_hit;
    }
  }
  return 0;
}

// The callers here ask only when there is a launcher, so the -1 for none is a guard and not a
// value they rely on.
int LauncherSkill(const Item* launcher) {
  return launcher == nullptr ? -1 : WeaponSkillOfType(launcher->id);
}

// Knowing either this very item or its whole type is enough.
bool IsKnown(const Item* item) { return item->known != 0 || IsItemTypeKnown(item->id); }

// Prints the refusal unless quiet; a refused shot costs no time.
bool Refuse(int firing, int quiet, const char* text) {
  if (quiet == 0) PrintMessage("%s", text);
  if (firing != 0) Game.PCActionTookTime = 0;
  return false;
}
// Differs from Refuse in the message call only: the texts passed here begin with the verb, while
// those for Refuse are whole sentences.
bool RefuseYou(int firing, int quiet, const char* text) {
  if (quiet == 0) PrintYouMessage("%s", text);
  if (firing != 0) Game.PCActionTookTime = 0;
  return false;
}

int ThrowingRange(const Item* missile) {
  if (missile == nullptr) return 0;
  const int st = St();
  const int64_t strength_part =
      std::min(2, 3 + std::min(0, (st - 9) >> 2) + std::max(0, (st - 12) >> 2));
  // The stack's weight is divided by 50 first and by the number of pieces second, both rounding
  // down. The pieces must be at least 1, which ReadiedMissiles ensures for the stack that
  // CanPCFireMissiles passes.
  const int64_t weight_part = (ItemWeight(missile) / 50) / missile->pieces;
  // However heavy the missile, it flies at least one square: a single piece of weight 300 has a
  // weight part of 6, more than any strength part, and still gets 1.
  int range = static_cast<int>(std::max<int64_t>(1, strength_part - weight_part));
  // The bonus for a returning missile needs Dexterity 16 or more and waits until the item or its
  // type is known.
  if (IsReturning(missile) && IsKnown(missile) && GetPCAttribute(kDexterity) > 15) range += 2;
  if (missile->id == kRock && range > 3) range = std::max(3, range / 3);
  return range;
}

// Integer arithmetic throughout: an assassin of level 18 turns 9 into 12, and a merchant of level
// 25 throws gold 2 squares farther. AdjustedRange calls this twice, so a change here counts twice.
int ClassRangeAdjustment(int range, const Item* missile) {
  const int level = PCLevel();
  switch (Profession()) {
    case kAssassin: return level > 17 ? range + range / 3 : range;
    case kArcher: return level > 11 ? range * 2 : range;
    case kRanger: return level > 17 ? range + 4 : range;
    case kMerchant: return IsMerchantGold(missile) ? range + level / 10 : range;
    default: return range;
  }
}

// The order matters because multiplications and additions are mixed. For an archer of level 12
// with a winged arrow, a base of 5 and a skill bonus of 2: the class makes it 10, the prefix 30,
// the skill 32, the class again 64, Far Shot 76 and the master talent 82.
int AdjustedRange(int range, const Item* launcher, const Item* missile) {
  range = ClassRangeAdjustment(range, missile);
  if (missile != nullptr) {
    if (missile->prefix == kPrefixGriffonFeathered) {
      range += 4;
    } else if (missile->prefix == kPrefixWinged) {
      range *= 3;
    } else if (missile->prefix == kPrefixWeighted) {
      range >>= 1;
    }
  }
  if (launcher != nullptr) {
    range += WeaponSkillRangeBonus(LauncherSkill(launcher));
  } else if (missile != nullptr) {
    const int skill = ThrownWeaponSkillOfItem(missile);
    range += WeaponSkillRangeBonus(skill);
    // Treats the skills from thrown axes to boomerangs as one unbroken run of ids, as
    // IsMissileForLauncher does too. Reordering the skill ids would change which missiles count as
    // thrown weapons.
    if (PCHasTalent(kStrongThrower) && skill >= kThrownAxesSkill && skill <= kBoomerangsSkill) {
      range += 2;
    }
  }
  range = ClassRangeAdjustment(range, missile);
  if (PCHasTalent(kFarShot)) range += range / 5;
  if (PCHasTalent(kMissileWeaponMaster)) range += 6;
  return range;
}

// The refusals of a shot from the launcher; true when it may go.
bool CanShoot(int firing, int quiet, const Item* launcher, const Item* missile) {
  // An item of another category in the launcher slot comes only from a
  // damaged save: it is refused like a broken launcher.
  if (launcher->broken != 0 || CategoryOfType(launcher->id) != kCategoryMissileWeapons) {
    return Refuse(firing, quiet, "Try to fix your equipment.");
  }
  // Must come before the tests below, which read the missile. A broken launcher is reported ahead
  // of missing ammunition.
  if (missile == nullptr) return RefuseYou(firing, quiet, "need some sort of ammunition!");
  if (missile->broken != 0) return Refuse(firing, quiet, "Try to find undamaged ammunition.");
  const bool bow = HasKindFlag(launcher, kKindFlagBow);
  const bool crossbow = HasKindFlag(launcher, kKindFlagCrossbow);
  const bool hand_crossbow = HasKindFlag(launcher, kKindFlagHandCrossbow);
  const bool sling = HasKindFlag(launcher, kKindFlagSling);
  const bool arrows = HasKindFlag(missile, kKindFlagArrow);
  const bool quarrels = HasKindFlag(missile, kKindFlagQuarrel);
  const bool small_quarrels = HasKindFlag(missile, kKindFlagSmallQuarrel);
  // The missile is checked against the launcher first, so that the message can name the launcher
  // it needs. The launcher is checked against the missile further down, which catches a bow,
  // crossbow or hand crossbow loaded with something that carries none of the ammunition flags.
  if (quarrels && !crossbow) {
    return Refuse(firing, quiet, "Try to use a crossbow of proper size for these missiles.");
  }
  if (arrows && !bow) return Refuse(firing, quiet, "Try to use a bow for these missiles.");
  if (small_quarrels && !hand_crossbow) {
    return Refuse(firing, quiet, "Try to use a hand crossbow for these quarrels.");
  }
  // Only arrows on a bow and quarrels on a crossbow may be returning missiles; a sling or a hand
  // crossbow is refused with them.
  if (IsReturning(missile) && !(arrows && bow) && !(quarrels && crossbow)) {
    return Refuse(firing, quiet, "That's hardly appropriate ammunition.");
  }
  if (sling && !IsSlingAmmunition(missile)) {
    return Refuse(firing, quiet, "A sling is only useful when loaded with potions, stones or bullets.");
  }
  if (bow && !arrows) return Refuse(firing, quiet, "A bow only works in connection with arrows.");
  if (crossbow && !quarrels) {
    return Refuse(firing, quiet, "A crossbow only works in connection with quarrels.");
  }
  if (hand_crossbow && !small_quarrels) {
    return Refuse(firing, quiet, "A hand crossbow needs small quarrels to work properly.");
  }
  return true;
}

// Both items must exist, which CanShoot has established by the time this is called.
int ShootingRange(const Item* launcher, const Item* missile) {
  const int base = LauncherBaseRange(launcher->id, St());
  if (base < 0) FatalError("Shooting with an unknown missile weapon (%d).", launcher->id);
  int range = base;
  // These two kinds get a flat 5 in place of the bonus for their material, not on top of it.
  if (missile->id == kSilveryArrow || missile->id == kObsidianQuarrel) {
    range += 5;
  } else {
    switch (MaterialOfType(missile->id)) {
      case kMaterialMithril: range += 1; break;
      case kMaterialAdamantium: range += 2; break;
      case kMaterialEternium: range += 3; break;
      default: break;
    }
  }
  return range;
}

// Any status other than 2 or 1 gets the cursed value.
int StatusValue(int part, int blessed, int uncursed, int cursed) {
  switch (StatusAtBodyPart(part)) {
    case 2: return blessed;
    case 1: return uncursed;
    default: return cursed;
  }
}

// The class's own share of the level. At level 10 without the fate bonus an archer gets 10, a
// ranger 20 / 3 = 6, a fighter 5 + 2 = 7, a paladin 5 and a class not listed 2. GetPCMissileToHit
// adds a second share through ClassLevelDivisor.
int LevelToHitPart() {
  const int level = PCLevel();
  const int f = (Game.PCFateFlags[0] & kFateCombatBonus) != 0 ? 1 : 0;
  switch (Profession()) {
    case kArcher: return f + level;
    case kBard:
    case kAssassin:
    case kRanger: return f + 2 * level / 3;
    case kFighter: return f + (level >> 1) + (level >> 2);
    case kPaladin:
    case kThief:
    case kBarbarian: return f + (level >> 1);
    default: return f + (level >> 2);
  }
}

bool HandsHoldShields() {
  return WeaponSkillAtBodyPart(kRightHandPart) == kShieldsSkill &&
         WeaponSkillAtBodyPart(kLeftHandPart) == kShieldsSkill;
}

}  // namespace

// Returns whatever lies in the slot without judging it; CanShoot checks that it is a whole
// launcher.
Item* ReadiedLauncher() { return GetItemAtBodyPart(kMissileWeaponPart); }

Item* ReadiedMissiles() {
  Item* missiles = GetItemAtBodyPart(kMissilesPart);
  // A stack of no pieces comes only from a damaged save; it is no missile.
  return missiles != nullptr && missiles->pieces >= 1 ? missiles : nullptr;
}

// A potion is thrown even with a launcher readied, so CanPCFireMissiles then skips CanShoot,
// including its test for a broken launcher.
bool IsThrowing(const Item* launcher, const Item* missile) {
  return launcher == nullptr || IsPotion(missile);
}

// Strength is divided before it is added, so it helps only in whole steps: the row {50, 2, 8}
// gives 2 + 20 / 8 = 4 at Strength 20 and 5 at Strength 24.
int LauncherBaseRange(int kind, int strength) {
  for (const LauncherRange& row : kLauncherRanges) {
    if (row.kind != kind) continue;
    return row.base + (row.strength_divisor != 0 ? strength / row.strength_divisor : 0);
  }
  return -1;
}

bool CanPCFireMissiles(int firing, int* range, int quiet) {
  const Item* launcher = ReadiedLauncher();
  const Item* missile = ReadiedMissiles();
  if (launcher == nullptr && missile == nullptr) {
    return RefuseYou(firing, quiet, "should find some missile weapon first.");
  }
  // Only a check that may print messages insists on identified items. A real shot or a quiet check
  // goes on with unidentified ones.
  if (firing == 0 && quiet == 0) {
    for (const Item* item : {launcher, missile}) {
      if (item != nullptr && item->known == 0) {
        PrintMessage("Try to identify the %s first.", ItemName(item).c_str());
        return false;
      }
    }
  }
  // Confusion, stunning and a pit stop a real shot only, so a check can still report a range in
  // these states.
  if (firing != 0) {
    if (IsPCConfused()) {
      return Refuse(firing, quiet, "In your state of confusion you would probably shoot yourself.");
    }
    if (IsPCStunned()) return RefuseYou(firing, quiet, "do not manage to get your aim straight!");
    if (Game.StatusFlags.PCInPit != 0) {
      return RefuseYou(firing, quiet, "do not have enough room to use any missile weapons.");
    }
  }
  // The reach before class, prefix, skill and talents. The caller's range is written only after
  // all refusals are passed, so it keeps its old value when the result is false.
  int reach = 0;
  if (IsThrowing(launcher, missile)) {
    if (missile == nullptr) return Refuse(firing, quiet, "Try to find a missile weapon.");
    if (HasKindFlag(missile, kKindFlagArrow)) return Refuse(firing, quiet, "Try using some sort of bow!");
    if (HasKindFlag(missile, kKindFlagQuarrel)) {
      return Refuse(firing, quiet, "Try to use a crossbow of proper size!");
    }
    if (HasKindFlag(missile, kKindFlagSmallQuarrel)) {
      return RefuseYou(firing, quiet, "should try to shoot these missiles using a hand crossbow!");
    }
    reach = ThrowingRange(missile);
  } else {
    if (!CanShoot(firing, quiet, launcher, missile)) return false;
    reach = ShootingRange(launcher, missile);
  }
  *range = AdjustedRange(reach, launcher, missile);
  return true;
}

// Judges the fit alone: broken items and the PC's state are left to CanPCFireMissiles. Without a
// launcher the missile must belong to a throwing skill, or be gold in a merchant's hands.
bool IsMissileForLauncher(const Item* launcher, const Item* missile) {
  if (missile == nullptr) return false;
  if (launcher == nullptr) {
    if (IsMerchantGold(missile)) return true;
    const int skill = ThrownWeaponSkillOfItem(missile);
    return skill >= kThrownAxesSkill && skill <= kBoomerangsSkill;
  }
  return (HasKindFlag(missile, kKindFlagQuarrel) && HasKindFlag(launcher, kKindFlagCrossbow)) ||
         (HasKindFlag(missile, kKindFlagArrow) && HasKindFlag(launcher, kKindFlagBow)) ||
         (HasKindFlag(missile, kKindFlagSmallQuarrel) && HasKindFlag(launcher, kKindFlagHandCrossbow)) ||
         (IsSlingAmmunition(missile) && HasKindFlag(launcher, kKindFlagSling));
}

bool IsAmmunitionForReadiedLauncher(const Item* item) {
  if (item == nullptr) return false;
  const bool arrows = HasKindFlag(item, kKindFlagArrow);
  const bool quarrels = HasKindFlag(item, kKindFlagQuarrel);
  const bool small_quarrels = HasKindFlag(item, kKindFlagSmallQuarrel);
  const Item* launcher = ReadiedLauncher();
  // Looser than IsMissileForLauncher: with an empty launcher slot, everything that is not an arrow
  // or a quarrel of some size passes, whether or not it has a throwing skill.
  if (launcher == nullptr) return !arrows && !quarrels && !small_quarrels;
  return (arrows && HasKindFlag(launcher, kKindFlagBow)) ||
         (IsSlingAmmunition(item) && HasKindFlag(launcher, kKindFlagSling)) ||
         (quarrels && HasKindFlag(launcher, kKindFlagCrossbow)) ||
         (small_quarrels && HasKindFlag(launcher, kKindFlagHandCrossbow));
}

// Works in two stages. First come the plain additions, whose order is free. From the room feature
// on, each step scales or reduces the sum so far, so a new flat bonus belongs before that point if
// it is to be affected by the room, the web, the tactic and fright.
int GetPCMissileToHit(const Item* launcher, const Item* missile) {
  const int level = PCLevel();
  const int dx = GetPCAttribute(kDexterity);
  const int pe = GetPCAttribute(kPerception);
  const bool throwing = IsThrowing(launcher, missile);
  int t = LevelToHitPart();
  // Attributes from 9 to 12 change nothing. Below 9 the two round differently: the shift rounds
  // down, so Dexterity 8 already costs 1, while the division rounds towards zero, so Perception
  // costs nothing until it falls to 6.
  t += GetPCSkill(kSkillArchery) / (Profession() == kArcher ? 10 : 25) +
       GetPCSkill(kSkillConcentration) / 50 + std::max(0, (dx - 12) >> 1) +
       std::min(0, (dx - 9) >> 1) + std::max(0, (pe - 12) / 6) + std::min(0, (pe - 9) / 3);
  if (HasCorruption(kOneEyeCorruption)) t -= 4;
  if (PCHasTalent(kEagleEye)) t += 3;
  if (PCHasTalent(kKeenShot)) t += 2;
  if (PCHasTalent(kGoodShotTalent)) t += 1;
  if (PCHasTalent(kMissileWeaponMaster)) t += 6;
  if (!throwing) t += AffinityBonus(LauncherSkill(launcher), false);
  if (launcher != nullptr) t += MissileToHitMod(launcher);
  if (missile != nullptr) t += MissileToHitMod(missile);
  for (int part : {kBodyArmorPart, kGauntletsPart, kCloakPart, kGirdlePart, kHeadPart, kBootsPart}) {
    t += MissileToHitModAtBodyPart(part);
  }
  t -= 2 * GetPCBurdenLevel();
  if (IsPCBlessed()) t += level / 10 + 2;
  if (IsPCInvisible()) t += 2;
  if (IsPCDrunk()) t -= 3;
  if (Profession() == kArcher) t += 6;
  if (IsPCStunned() || IsPCConfused()) t -= 4;
  if (IsPCBlind()) t -= 4;
  // These bracers give a fixed bonus by their status; the bracers slot is not among the slots
  // summed above.
  if (ItemTypeAtBodyPart(kBracersPart) == kBracersOfPrecision) t += StatusValue(kBracersPart, 8, 4, 2);
  t += level / ClassLevelDivisor();
  const int hunger = GetPCHungerState();
  if (hunger == kSatiatedState || hunger == kBloatedState) t -= 1;
  if (!throwing) {
    t += WeaponSkillToHitBonus(LauncherSkill(launcher));
  } else if (missile != nullptr) {
    if (IsMerchantGold(missile)) t += level - 1;
    const int skill = ThrownWeaponSkillOfItem(missile);
    t += WeaponSkillToHitBonus(skill) + AffinityBonus(skill, false);
  }
  t += RacialDaylightPenalty(2);
  // Takes the harsher of two cuts: 30 becomes 10 through the division, 9 becomes 1 through the
  // subtraction. The subtraction also keeps a negative value from being raised by the division.
  if (GetPCRoomFeature() == kRoomFeatureSpoilsAim) t = std::min(t - 8, t / 3);
  if (Game.StatusFlags.PCInWeb != 0) t >>= 1;
  // Stands after the halving for the web, so this penalty counts in full. Shields with DV 5 and 3
  // cost 5 + 3 + 6 = 14, and a negative DV counts as 0.
  if (HandsHoldShields()) {
    t -= std::max(0, DVModAtBodyPart(kRightHandPart)) + std::max(0, DVModAtBodyPart(kLeftHandPart)) + 6;
  }
  // The tactic is given a third of the value reached so far, so its effect can grow with the PC's
  // ability.
  t += TacticToHitModifier(t / 3);
  const int p = GetFrightPenalty();
  // The lower of a proportional and a flat reduction: with t = 30 and p = 10 they are 24 and 26,
  // so 24 is used. For t = -10 the proportional one would give -8, an improvement, and the flat
  // one gives -14 instead.
  return std::min(t * (50 - p) * 2 / 100, t - 2 * (p / 5));
}

// Resolves one missile against one square and returns false if nobody is there. The roll runs from
// 1 to n, so a to-hit of 5 rolls up to 25 and hits DV 15 on 15 or more.
bool PCMissileHitsMonsterAt(const Item* launcher, const Item* missile, int x, int y) {
  Monster* monster = GetMonsterAt(x, y);
  if (monster == nullptr) return false;
  int s = 0;
  const int size = GetMonsterSize(monster);
  if (size == 0) s -= 8;
  if (size == 1) s -= 4;
  if (!PCCanSeeSquare(x, y)) s -= 4;
  const int to_hit = GetPCMissileToHit(launcher, missile) + RollLuck() - RollBadLuck() + s;
  // The floor of 10 keeps a range to roll in, however bad the to-hit value is.
  const int n = std::max(10, to_hit + 20);
  const int roll = 1 + Random(n);
  // The three certain hits return before the monster's DV is looked up, so RecordMonsterDV runs
  // only when the roll is really compared with it.
  if (roll == n - 1) return true;
  if (Random(20) == 0) return true;
  if (missile != nullptr && missile->prefix == kPrefixUnerring) return true;
  const int dv = GetMonsterDV(monster);
  RecordMonsterDV(monster, dv);
  return roll >= dv;
}

// Follows the pattern of GetPCMissileToHit: flat additions first, the tactic last, as it works on
// a fifth of the sum. The result can be negative; RollPCMissileDamage applies the lower limit.
int GetPCMissileDamageBonus(const Item* launcher, const Item* missile) {
  const int level = PCLevel();
  const int st = St();
  const bool throwing = IsThrowing(launcher, missile);
  int d = GetPCSkill(kSkillArchery) / (Profession() == kArcher ? 20 : 40) +
          std::max(0, (((GetPCAttribute(kDexterity) + GetPCAttribute(kPerception)) >> 1) - 12) >> 1);
  // Strength helps bows, slings and thrown items flagged as sling ammunition, but not crossbows.
  // Strength 20 adds 2, the gain stops at 6 from Strength 36 on, and Strength 8 costs 1.
  const bool strength_counts =
      (!throwing && (HasKindFlag(launcher, kKindFlagBow) || HasKindFlag(launcher, kKindFlagSling))) ||
      (throwing && HasKindFlag(missile, kKindFlagSlingAmmunition));
  if (strength_counts) d += std::min(6, std::max(0, (st - 12) >> 2)) + std::min(0, (st - 9) >> 2);
  if (PCHasTalent(kEagleEye)) d += 3;
  if (PCHasTalent(kKeenShot)) d += 2;
  if (PCHasTalent(kGoodShotTalent)) d += 1;
  if (PCHasTalent(kMissileWeaponMaster)) d += 6;
  if (!throwing) d += AffinityBonus(LauncherSkill(launcher), true);
  if (IsPCBlessed()) d += level / 20 + 2;
  if (launcher != nullptr) d += MissileDamageMod(launcher);
  if (missile != nullptr) d += MissileDamageMod(missile);
  // A ring counts only if it is of this type, and with its own modifier, so two of them add up.
  for (int part : {kRightRingPart, kLeftRingPart}) {
    if (ItemTypeAtBodyPart(part) == kRingOfSlaying) d += MissileDamageMod(GetItemAtBodyPart(part));
  }
  if (Profession() == kArcher) d += 2;
  if (!throwing) {
    d += WeaponSkillDamageBonus(LauncherSkill(launcher));
  } else if (missile != nullptr) {
    if (IsMerchantGold(missile)) d += level / 2 + 3;
    d += WeaponSkillDamageBonus(ThrownWeaponSkillOfItem(missile));
  }
  return d + TacticDamageModifier(d / 5);
}

// The missile must exist, while the launcher may be null. Rust on each halves the dice and the
// bonus together: 9 becomes 4 for a rusty launcher and 2 if the missile is rusty as well.
int RollPCMissileDamage(const Item* launcher, const Item* missile) {
  int d = RollMissileDamageDiceOfType(missile) + GetPCMissileDamageBonus(launcher, missile);
  if (launcher != nullptr && launcher->rusty != 0) d >>= 1;
  if (missile->rusty != 0) d >>= 1;
  return std::max(1, d);
}

// An archer of level 10 gets 3 and an assassin of the same level 2. Perception adds 1 at 21 and
// another for every 8 points above that, and a low Perception costs nothing.
int GetPCMissileCriticalBonus() {
  int bonus = 0;
  if (Profession() == kArcher) {
    bonus = PCLevel() / 3;
  } else if (Profession() == kAssassin) {
    bonus = PCLevel() >> 2;
  }
  return bonus + std::max(0, (GetPCAttribute(kPerception) - 13) >> 3);
}

}  // namespace varn

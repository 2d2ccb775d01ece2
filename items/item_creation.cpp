// CreateItem in its seventeen steps, the random kind draws with their
// switches, enchantments and the random affixes.
#include "items/item_creation.h"

#include <algorithm>
#include <cstring>

#include "character/player_character.h"
#include "character/skills.h"
#include "character/talents.h"
#include "core/failure.h"
#include "core/random.h"
#include "data/item_kinds.h"
#include "items/bounded_draw.h"
#include "items/identification.h"
#include "items/item_affixes.h"
#include "items/item_definition.h"
#include "items/item_list.h"
#include "magic/spellbooks.h"
#include "magic/spells.h"
#include "monsters/monster_creation.h"
#include "monsters/monster_definition.h"
#include "monsters/monster_generation.h"
#include "records/challenge_game.h"
#include "state/game_state.h"
#include "state/item_states.h"
#include "world/level_grid.h"
#include "state/tile_codes.h"

namespace varn {

// While this is nonzero, enchantment amounts are held to 0..3, their sign stays positive and no
// random affixes are rolled.
int32_t CreatingStartingKit = 0;
// Nonzero skips the affix roll alone; prefix and suffix then stay at -1, while enchantments are
// still rolled.
int32_t NoRandomAffixes = 0;
// Read by IsRefusedInCategory, so it shapes draws within a category and not those for a level.
int32_t StartingKitItemFilter = 0;

namespace {

constexpr int kMiserTalent = 62;
// Tested as a mask: a category sharing either bit is refused in level draws while all_categories
// is off.
constexpr uint32_t kRestrictedCategoryBits = 0x4 | 0x10;

// The defaults refuse nothing, and ResetItemCreationState relies on them by assigning a fresh
// struct. The switches steer the random kind draws; CreateItem itself does not read them, so a
// kind asked for by number is still made.
struct CreationSwitches {
  bool all_categories = true;
  bool leather_and_paper = true;
  bool artifacts = true;
  bool corpses = true;
  bool potion_of_balance = true;
};

CreationSwitches switches;

int DungeonLevel() { return GetDungeonLevel(); }

bool IsLeatherOrPaper(int kind) {
  const int material = MaterialOfType(kind);
  return material == kMaterialLeather || material == kMaterialPaper;
}

// An artifact drops out once its weight is 0 or it has been created. Ordinary kinds are never
// unavailable in this sense, even with weight 0.
bool IsUnavailableArtifact(int kind) {
  return IsArtifactType(kind) && (FrequencyOfType(kind) == 0 || WasItemTypeCreated(kind));
}

// The refusals of a kind drawn within a category.
bool IsRefusedInCategory(int kind) {
  if (StartingKitItemFilter != 0 &&
      (kind == kCollectedWorksOfOstravik || kind == kWeddingRing || kind == kBrassRing ||
       (kind >= kFirstTract && kind <= kLastTract))) {
    return true;
  }
  if (!switches.leather_and_paper && IsLeatherOrPaper(kind)) return true;
  if (!switches.artifacts && IsArtifactType(kind)) return true;
  return !switches.potion_of_balance && kind == kPotionOfBalance;
}

// The refusals of a kind drawn for a level.
bool IsRefusedForLevel(int kind) {
  // Created artifacts must be refused here because WalkLevel does not filter them, whereas
  // WalkCategory skips them itself.
  if (IsArtifactType(kind) && (WasItemTypeCreated(kind) || !switches.artifacts)) return true;
  if (kind == kCorpse && !switches.corpses) return true;
  if (kind == kFluffBall && CurrentLevelKind() == kLevelKindUnderwaterCave) return true;
  if (!switches.leather_and_paper && IsLeatherOrPaper(kind)) return true;
  if (!switches.all_categories && (CategoryOfType(kind) & kRestrictedCategoryBits) != 0) return true;
  return !switches.potion_of_balance && kind == kPotionOfBalance;
}

// The first kind a draw could accept, scanning without drawing; -1 when none
// can ever be drawn.
template <typename Eligible>
int FirstAcceptableKind(Eligible eligible) {
  // Callers run this before drawing to learn whether a draw can succeed at all, and some keep the
  // result as the fallback. It uses no random numbers, and a weight of 0 rules a kind out.
  for (int kind = 0; kind < kItemKindCount; ++kind) {
    if (FrequencyOfType(kind) > 0 && eligible(kind)) return kind;
  }
  return -1;
}

// One weighted walk over the kinds of a category; -1 when it ends empty.
int WalkCategory(int category, bool level_limit, int level) {
  // The draw runs from 1 to the total weight. With weights 10 and 5, a draw of 11 leaves 1 after
  // the first kind and -4 after the second, which is chosen.
  int remaining = Random(CategoryFrequency(category)) + 1;
  for (int kind = 0; kind < kItemKindCount; ++kind) {
    if (CategoryOfType(kind) != category) continue;
    // A kind skipped here or below does not lower the remaining draw, so a high draw can run off
    // the end and give -1. RandomIdOfTypeForLevel then walks again.
    if (level_limit && GetItemDefinition(kind).level > level) continue;
    if (IsUnavailableArtifact(kind)) continue;
    remaining -= FrequencyOfType(kind);
    if (remaining <= 0) return kind;
  }
  return -1;
}

// One weighted walk over every kind of at most the level; -1 when it ends
// empty (the weight sums lost step with the weights).
int WalkLevel(int level) {
  // The weight must be positive; CreateRandomItemForLevel checks that before it starts drawing.
  const int weight = CumulativeLevelFrequency(level);
  int remaining = Random(weight) + 1;
  for (int kind = 0; kind < kItemKindCount; ++kind) {
    if (GetItemDefinition(kind).level > level) continue;
    remaining -= FrequencyOfType(kind);
    if (remaining <= 0) return kind;
  }
  // Reached when the stored sum for the level is larger than the weights just walked. The caller
  // treats -1 as a rejected draw and tries again.
  ReportMinorError(1, "Items out of synch (%d:%d -> %d).", level, weight, remaining);
  return -1;
}

// The mithril kinds of the antediluvian dwarven levels are truesilver.
int TruesilverKindFor(int kind) {
  // A block of 21 kinds moves by a constant offset: 113 becomes 784, 120 becomes 791 and 133
  // becomes 804. The kinds outside the block need the pair table, and a kind in neither is
  // returned unchanged.
  if (kind >= 113 && kind <= 133) return 784 + (kind - 113);
  static constexpr int kPairs[][2] = {{275, 805}, {523, 806}, {598, 807}, {603, 808}, {656, 809},
                                      {672, 810}, {676, 811}, {698, 812}, {702, 813}, {709, 814},
                                      {712, 815}, {716, 816}, {720, 817}, {819, 822}};
  for (const auto& pair : kPairs) {
    if (pair[0] == kind) return pair[1];
  }
  return kind;
}

int StatueMonsterType(int level) {
  auto has_statue_name = [](int type) { return GetMonsterTypeName(type).find("statue") != std::string::npos; };
  // Types with "statue" in their name are drawn again, so that no statue depicts a statue. If the
  // draws give up with -1, the first type without the word is taken, and type 0 if there is none.
  const int type = DrawUntilAccepted([level] { return RandomMonsterType(level); },
                                     [&has_statue_name](int drawn) { return !has_statue_name(drawn); });
  if (type != -1) return type;
  for (int fallback = 0; fallback < kMonsterKindCount; ++fallback) {
    if (!has_statue_name(fallback)) return fallback;
  }
  return 0;
}

// The first matching row decides, so a kind with several attribute bits gets the one listed
// earliest. With none of these bits, one of the attributes 0 to 8 is drawn.
int AttributeOfProperties(uint32_t properties) {
  static constexpr struct {
    uint32_t bit;
    int attribute;
  } kAttributeBits[] = {{kPropertyStrength, 0},  {kPropertyLearning, 1}, {kPropertyWillpower, 2},
                        {kPropertyDexterity, 3}, {kPropertyToughness, 4}, {kPropertyCharisma, 5},
                        {kPropertyMana, 7},      {kPropertyAppearance, 6}, {kPropertyPerception, 8}};
  for (const auto& entry : kAttributeBits) {
    if ((properties & entry.bit) != 0) return entry.attribute;
  }
  return Random(9);
}

bool IsIngotOrOre(int kind) {
  return kind == kIronIngot || kind == kMithrilIngot || kind == kAdamantiumIngot ||
         kind == kEterniumIngot || (kind >= kFirstOre && kind <= kLastOre);
}

// Step 7: how many pieces a new item of the kind has.
int64_t RollPieces(int kind, const ItemDefinition& definition) {
  const bool artifact = (definition.category & kArtifactBit) != 0;
  // Starts at 1 and adds draws from 0 to sides - 1, so it is not a dice roll: sum_of(2, 10) gives
  // 1 to 19 and sum_of(3, 3) gives 1 to 7. At least one piece is certain.
  auto sum_of = [](int count, int sides) {
    int total = 1;
    for (int k = 0; k < count; ++k) total += Random(sides);
    return total;
  };
  switch (kind) {
    case kGoldPiece: {
      // The town and the wilderness count as the first level.
      const int level = std::max(1, DungeonLevel());
      // On level 1 the three parts give 5 to 43 pieces; on level 5 they give 25 to 223.
      int64_t pieces = Random(30 * level);
      pieces += Random(10 * level);
      pieces += 5 * level;
      if (PCHasTalent(kMiserTalent) && Random(5) == 0) {
        const int percent = 101 + Random(20);
        // The bonus is 101 to 120 percent of the pile on top of the pile, so it more than doubles:
        // 40 pieces at 110 percent gain 44 and become 84.
        pieces += std::max<int64_t>(1, pieces * percent / 100);
      }
      return pieces;
    }
    case kRock: return 3 + Random(6);
    case kArrow: {
      int pieces = 1 + Random(20);
      // Two separate draws give 1 to 25 pieces, with the middle sizes more likely than the ends.
      return pieces + Random(6);
    }
    case kQuarrel: return sum_of(2, 10);
    case kMithrilArrow: case kMithrilQuarrel: case 806: return sum_of(2, 5);
    case 151: case 524: return sum_of(2, 4);
    case 225: case 525: return sum_of(2, 3);
    case kDrakishScurgar: case kMithrilDrakishScurgar: case 594: case 595: case 596: case 597: return sum_of(3, 3);
    case kDarkElvenQuarrel: case 646: return sum_of(2, 4);
    default: break;
  }
  // The kinds with their own amount have already returned from the switch, so this covers the
  // remaining arrows and quarrels. Artifact ammunition falls through to a single piece.
  if (!artifact && (definition.kind_flags & (kKindFlagArrow | kKindFlagQuarrel)) != 0) return RollDice("2d6");
  if (kind == kSlingBulletOfCrashing) return RollDice("2d4");
  if (!artifact && (definition.kind_flags & kKindFlagSlingAmmunition) != 0) return RollDice("3d4");
  if (kind == kWoodenStick) return RollDice("2d3");
  return 1;
}

// Step 8: the values that depend on the kind.
void RollKindValues(Item* item, const ItemDefinition& definition) {
  // The meaning of special and special2 depends on the kind: a spell, a monster type, an attribute
  // or a bonus. The first matching branch wins, and the branches that set special replace a skill
  // stored there by CreateItem.
  const int kind = item->id;
  if (kind == kSpellbook) {
    item->special = RandomSpellbookSpell();
    item->special2 = RollDice("2d3");
    item->known = IsSpellbookIdentified(item->special) ? 1 : 0;
  } else if (definition.category == kCategoryGems) {
    // A passed gemology check makes just this item known; the kind itself is not identified here.
    item->known = IsItemTypeKnown(kind) ? 1 : PCSkillCheck(kSkillGemology, 120);
  } else if (kind == kCorpse) {
    item->special = RandomCorpseType();
    item->known = 1;
  } else if ((kind >= kFirstHerb && kind <= kLastHerb) || kind == kMossOfMareilon ||
             kind == kMorgiaRoot) {
    if (IsItemTypeKnown(kind)) {
      item->known = 1;
    } else {
      item->known = PCSkillCheck(kSkillHerbalism, 120);
      // Unlike the gems, a recognised herb is also passed on for identification. The new item lies
      // on no map square yet, hence the coordinates -1, -1.
      if (item->known != 0) IdentifyItemExceptAt(-1, -1, item);
    }
  } else if (kind == kEverburningTorch) {
    item->special = 1;
  } else if ((definition.properties & kPropertyAttribute) != 0) {
    item->special = AttributeOfProperties(definition.properties);
    // For attribute kinds the definition's charges hold the bonus, which is why CreateItem gives
    // such items no charges. RollItemEnchantments later shifts this bonus.
    item->special2 = definition.charges;
  } else if (kind == kGlovesOfSmiting) {
    // Below level 20 most is 3 and the result is 1 or 2. On level 30 it is 6, so draws of 5 and 1
    // give 4, while a zero or negative difference becomes 1.
    const int most = std::max(3, DungeonLevel() / 5);
    const int first = Random(most);
    const int second = Random(most);
    item->special = std::max(1, first - second);
  } else if ((definition.kind_flags & kKindFlagCritical) != 0) {
    item->special = definition.charges;
  }
  // Stands outside the chain, so a speed kind gets its value whichever branch ran, replacing any
  // special2 set above.
  if ((definition.kind_flags & kKindFlagSpeed) != 0) item->special2 = definition.charges;
}

// Step 15: the random affixes of weapons, missiles and armour.
void RollRandomAffixes(Item* item) {
  const int category = CategoryOfType(item->id);
  // The chance grows with the character's level, not the dungeon's: one in 10 at level 1, one in 8
  // at level 25, one in 5 at level 50.
  const int odds = 10 - Game.Vitals.level / 10;
  // One draw splits the cases: 2 and 3 allow a prefix, 4 and 5 a suffix, 0 and 1 both. Each
  // allowed affix must still pass its own odds.
  const int m = Random(6);
  if (m <= 3 && Random(odds) == 0) {
    if (category == kCategoryArmor) {
      // Draws again while the character is of level 15 or less and the prefix is the auto-locking
      // one; the 21 others end the loop.
      do {
        item->prefix = 41 + Random(22);
      } while (item->prefix == kPrefixAutoLocking && Game.Vitals.level <= 15);
    } else if (category == kCategoryOneHandedWeapons || category == kCategoryTwoHandedWeapons) {
      // Prefix numbers are split by category: 0 to 31 for weapons, 32 to 40 for missiles and 41 to
      // 62 for armour. The table order must match these ranges.
      item->prefix = Random(32);
    } else if (category == kCategoryMissiles) {
      item->prefix = 32 + Random(9);
    }
  }
  if ((m <= 1 || m >= 4) && Random(odds) == 0) {
    if (category == kCategoryArmor) {
      // Suffixes are split the same way: 0 to 17 for weapons, 18 to 22 for missiles and 23 to 42
      // for armour.
      item->suffix = 23 + Random(20);
    } else if (category == kCategoryOneHandedWeapons || category == kCategoryTwoHandedWeapons) {
      item->suffix = Random(18);
    } else if (category == kCategoryMissiles) {
      item->suffix = 18 + Random(5);
    }
  }
  ApplyItemAffixes(item);
}

// An enchantment amount; `small_cap` is the cap's draw of its rare branch.
int RollEnchantmentAmount(int level_gap, int small_cap) {
  int amount = 0;
  // Nine times in ten the amount is a plain 0 to 3, so a roll that was granted can still change
  // nothing.
  if (Random(10) != 0) {
    amount = Random(4);
  } else {
    const int drawn = Random(small_cap);
    // Depth raises the cap: a gap of 15 gives at least 5. A negative gap divides to 0 or less, so
    // the drawn cap then decides.
    amount = RollOpenEnded(3, std::max(drawn, level_gap / 3));
  }
  if (CreatingStartingKit != 0) amount = std::clamp(amount, 0, 3);
  return amount;
}

int RollEnchantmentSign() {
  // One amount in five turns negative. The draw comes before the test for the starting kit, so it
  // is used up in either case.
  const bool negative = Random(5) == 0;
  return negative && CreatingStartingKit == 0 ? -1 : 1;
}

int SignOf(int value) { return value > 0 ? 1 : (value < 0 ? -1 : 0); }

bool IsWeaponCategory(int category) {
  return category == kCategoryOneHandedWeapons || category == kCategoryTwoHandedWeapons;
}

bool IsMissileCategory(int category) { return category == kCategoryMissileWeapons || category == kCategoryMissiles; }

}  // namespace

// ---- Switches ---------------------------------------------------------------------

void AllowAllRandomItemCategories() { switches.all_categories = true; }
// Bears on level draws alone; IsRefusedInCategory does not read this switch.
void RestrictRandomItemCategories() { switches.all_categories = false; }
void AllowLeatherAndPaperItems() { switches.leather_and_paper = true; }
void ForbidLeatherAndPaperItems() { switches.leather_and_paper = false; }
void AllowArtifactCreation() { switches.artifacts = true; }
void ForbidArtifactCreation() { switches.artifacts = false; }
void AllowRandomCorpses() { switches.corpses = true; }
// Like the category restriction, this is read for level draws and not within a category.
void ForbidRandomCorpses() { switches.corpses = false; }
void AllowPotionOfBalance() { switches.potion_of_balance = true; }
void ForbidPotionOfBalance() { switches.potion_of_balance = false; }

void ResetItemCreationState() {
  switches = CreationSwitches{};
  CreatingStartingKit = 0;
  NoRandomAffixes = 0;
}

// ---- Creation ---------------------------------------------------------------------

std::unique_ptr<Item> CreateItem(int kind) {
  // The order of the steps matters: base values are copied first, the kind values come next, and
  // the enchantments then add to both. Moving a step also changes the sequence of random draws.
  const ItemDefinition& definition = GetItemDefinition(kind);
  const int category = CategoryOfType(kind);
  std::unique_ptr<Item> item = NewItem();
  item->id = kind;
  item->known_to_rot = 0;
  if (kind == kSpellbook) {
    // A spellbook's known flag is left to RollKindValues, because it depends on the spell drawn
    // there.
    item->status_known = PCSkillCheckDefault(kSkillDetectItemStatus);
    item->status = RandomItemStatus();
  } else {
    // Merchants recognise the goods of their chosen category even when the kind is still unknown.
    const bool merchant_speciality =
        Game.Identity.classIndex == kMerchant && category == Game.Misc.merchantSpecialty;
    if (IsItemTypeKnown(kind) || merchant_speciality) {
      item->known = 1;
    } else if (IsIngotOrOre(kind)) {
      item->known = PCSkillCheckDefault(kSkillMetallurgy);
    } else {
      item->known = 0;
    }
    item->status_known = PCSkillCheckDefault(kSkillDetectItemStatus);
    // These two kinds have a fixed status, so no status is drawn for them.
    item->status = kind == kDwarvenRuneAxe
                       ? kBlessedStatus
                       : (kind == kScytheOfCorruption ? 1 : RandomItemStatus());
  }
  item->pv_mod = definition.pv_mod;
  item->dv_mod = definition.dv_mod;
  item->me_attack_mod = definition.me_attack_mod;
  item->me_damage_mod = definition.me_damage_mod;
  item->memin_damage = definition.memin_damage;
  item->memax_damage = definition.memax_damage;
  item->mi_attack_mod = definition.mi_attack_mod;
  item->mi_damage_mod = definition.mi_damage_mod;
  item->mimin_damage = definition.mimin_damage;
  item->mimax_damage = definition.mimax_damage;
  item->cooked = 0;
  const int charges = definition.charges;
  if (kind == kFletcherySet) {
    item->charges = RollDice("1d4+4");
  } else if ((definition.properties & kPropertyAttribute) != 0 ||
             (definition.kind_flags & (kKindFlagCritical | kKindFlagSpeed)) != 0 || charges <= 0) {
    item->charges = 0;
  } else {
    // A wand may come empty, other kinds may not: with 6 in the definition, a wand gets 0 to 6 and
    // anything else 1 to 6.
    item->charges = category == kCategoryWands ? Random(charges + 1) : 1 + Random(charges);
  }
  item->value_checked = -1;
  if ((definition.properties & kPropertySkillKit) != 0) {
    switch (kind) {
      case kCookingSet: item->special = kSkillCooking; break;
      case kManualOfBridgeBuilding: item->special = kSkillBridgeBuilding; break;
      case kClimbingSet: item->special = kSkillClimbing; break;
      case kFletcherySet: item->special = kSkillFletchery; break;
      // A kit without a skill of its own gets a random one.
      default: item->special = Random(kSkillCount); break;
    }
  }
  item->pieces = RollPieces(kind, definition);
  RollKindValues(item.get(), definition);
  // The order of the test saves the draw for items that cannot break; of the others, one in a
  // hundred is broken.
  if (ItemCanBeBroken(item.get()) && Random(100) == 0) item->broken = 1;
  if (!IsArtifactType(kind) && definition.material == kMaterialIron &&
      (definition.kind_flags & kKindFlagRustproof) == 0 && Random(50) == 0) {
    item->rusty = 1;
  }
  item->time_stamp = Game.Vitals.turnCounter;
  item->recharge_end_time = -1;
  item->recharge_end_turn = -1;
  item->active_until = -1;
  item->recharge_start_time = -1;
  item->recharge_start_turn = -1;
  // A blessed scroll of uncursing keeps its blessing one time in twenty.
  if (kind == kScrollOfUncursing && item->status == kBlessedStatus && Random(20) != 0) item->status = kUncursedStatus;
  // Must follow RollKindValues, which assigns special2; run earlier, an attribute bonus would be
  // overwritten.
  RollItemEnchantments(item.get());
  if (IsArtifactType(kind)) {
    SetArtifactName(item.get());
    // Weight 0 takes the artifact out of later draws. The sums must be rebuilt at once, or the
    // weighted walks would draw against a total that no longer matches the weights.
    SetFrequencyOfType(kind, 0);
    RecomputeItemFrequencySums();
  }
  if (kind == kStatue || kind == kFigurineOfWondrousPower) {
    item->known = 1;
    // Chosen this late, the monster type replaces whatever special held before.
    item->special = StatueMonsterType(DungeonLevel());
  }
  // Affix number 0 is a real affix, so none has to be -1. RollRandomAffixes changes these fields
  // only when a roll succeeds.
  item->prefix = -1;
  item->suffix = -1;
  if ((definition.kind_flags & kKindFlagAffixes) != 0 && CreatingStartingKit == 0 && NoRandomAffixes == 0) {
    RollRandomAffixes(item.get());
  }
  // Counts the creation even if the caller later drops the item.
  CountItemTypeCreation(kind);
  if (kind == kPotionOfWater && item->status == kBlessedStatus && HasChallengeRule(kChallengeAtheistRule)) {
    item->status = kUncursedStatus;
  }
  return item;
}

std::unique_ptr<Item> CreateItemWithStatus(int kind, int known, int status_known, int status) {
  std::unique_ptr<Item> item = CreateItem(kind);
  // The argument can add knowledge but not remove it: a kind already recognised stays known when 0
  // is passed. The two status fields are replaced outright.
  item->known |= known;
  item->status_known = status_known;
  item->status = status;
  return item;
}

std::unique_ptr<Item> CreateRandomItemOfCategory(int category, int known, int status_known, int status) {
  const int rows = CategoryRowCount(category);
  if (rows <= 0) FatalError("Illegal item type requested (%d/%d).", category, rows);
  // Checked first because the draw below rejects artifacts; a category with nothing else to offer
  // returns null here without using a random number.
  if (FirstAcceptableKind([category](int kind) {
        return CategoryOfType(kind) == category && !IsArtifactType(kind) && !IsRefusedInCategory(kind);
      }) == -1) {
    return nullptr;
  }
  // -1 is accepted as an answer so that a category with nothing to draw ends the loop at once
  // instead of being tried again.
  const int kind = DrawUntilAccepted([category] { return RandomIdOfTypeForLevel(category); },
                                     [](int drawn) { return drawn == -1 || !IsArtifactType(drawn); });
  if (kind < 0) return nullptr;
  std::unique_ptr<Item> item = CreateItem(kind);
  // Replaces the knowledge rolled by CreateItem, whereas CreateItemWithStatus merges it.
  item->known = known;
  item->status_known = status_known;
  item->status = status;
  return item;
}

std::unique_ptr<Item> CreateRandomItemForLevel(int level) {
  // The infinite dungeon counts at a third of its depth: level 30 draws like level 10, and levels
  // 1 to 5 like level 1.
  if (CurrentLevelKind() == kLevelKindInfiniteDungeon) level = std::max(1, level / 3);
  level = std::clamp(level, 1, kMaxItemLevel);
  auto eligible = [level](int kind) { return GetItemDefinition(kind).level <= level && !IsRefusedForLevel(kind); };
  const int fallback = FirstAcceptableKind(eligible);
  // Null means that no kind can be drawn. The weight test also keeps WalkLevel from drawing out of
  // an empty total.
  if (fallback == -1 || CumulativeLevelFrequency(level) <= 0) return nullptr;
  int kind = DrawUntilAccepted([level] { return WalkLevel(level); },
                               [](int drawn) { return drawn != -1 && !IsRefusedForLevel(drawn); });
  // When the bounded draws find nothing, the lowest-numbered acceptable kind is used, so the
  // caller still gets an item.
  if (kind == -1) kind = fallback;
  const int level_kind = CurrentLevelKind();
  if (level_kind >= kLevelKindAntediluvianDungeonFirst &&
      level_kind <= kLevelKindPalaceThroneRoom) {
    // The swap comes after the draw, so levels, weights and refusals are judged on the mithril
    // kind.
    kind = TruesilverKindFor(kind);
  }
  return CreateItem(kind);
}

std::unique_ptr<Item> CreateRandomItem() {
  return CreateRandomItemForLevel(std::clamp(GetDungeonLevel(), 1, kMaxItemLevel));
}

std::unique_ptr<Item> CreateRewardItem(int kind) {
  std::unique_ptr<Item> item = CreateItem(kind);
  // A reward comes intact even if CreateItem rolled damage. CreateFixtureItem and
  // CreateRandomRewardItem keep such damage.
  item->broken = 0;
  item->rusty = 0;
  MarkItemAsReward(item.get());
  return item;
}

std::unique_ptr<Item> CreateFixtureItem(int kind) {
  std::unique_ptr<Item> item = CreateItem(kind);
  MarkItemAsFixture(item.get());
  return item;
}

std::unique_ptr<Item> CreateRandomRewardItem() {
  std::unique_ptr<Item> item = CreateRandomItem();
  // The random draw may yield null, which is passed on to the caller.
  if (item != nullptr) MarkItemAsReward(item.get());
  return item;
}

int RandomItemStatus() {
  // Ten percent give 0, eighty give 1 and ten give 2.
  const int roll = Random(100) + 1;
  if (roll <= 10) return 0;
  return roll > 90 ? 2 : 1;
}

int RandomIdOfTypeForLevel(int category) {
  if (CategoryFrequency(category) <= 0) return -1;
  // Ignores item levels, so the fallback may belong to a deeper level than the current one.
  const int fallback = FirstAcceptableKind([category](int kind) {
    return CategoryOfType(kind) == category && !IsUnavailableArtifact(kind) && !IsRefusedInCategory(kind);
  });
  if (fallback == -1) return -1;
  const int level = DungeonLevel();
  // The level limit holds for the first ten failed walks. After that it is dropped, so a category
  // whose kinds all lie deeper can still yield one.
  int tries = 10;
  const int kind = DrawUntilAccepted(
      [category, level, &tries] {
        const int drawn = WalkCategory(category, tries > 0, level);
        // A refused kind counts as a failed walk too, and so uses up one of the ten.
        if (drawn == -1 || IsRefusedInCategory(drawn)) {
          if (tries > 0) --tries;
          return -1;
        }
        return drawn;
      },
      [](int drawn) { return drawn != -1; });
  return kind != -1 ? kind : fallback;
}

void RollItemEnchantments(Item* item) {
  // Artifacts keep exactly the values of their definition.
  if (IsArtifactType(item->id)) return;
  const ItemDefinition& definition = GetItemDefinition(item->id);
  const int category = CategoryOfType(item->id);
  const int level = DungeonLevel();
  const int gap = level - definition.level;
  // The chance is 14 percent up to the item's own level and rises by one for every two levels
  // beyond: a gap of 10 gives 19.
  if ((definition.properties & kPropertyRollPV) != 0 && std::max(0, gap) / 2 + 14 >= Random(100) + 1) {
    const int amount = RollEnchantmentAmount(gap, 3);
    item->pv_mod += amount * RollEnchantmentSign();
  }
  // This chance has no floor: a gap of 10 gives 17 percent, a gap of 0 gives 7, and from -7 down
  // it cannot succeed.
  if ((definition.properties & kPropertyRollDV) != 0 && Random(100) + 1 < level + 8 - definition.level) {
    const int amount = RollEnchantmentAmount(gap, 4);
    item->dv_mod += amount * RollEnchantmentSign();
  }
  if ((definition.properties & kPropertyAttribute) != 0 && std::max(0, gap) / 2 + 19 >= Random(100) + 1) {
    const int amount = RollEnchantmentAmount(gap, 4);
    item->special2 += amount * RollEnchantmentSign();
    // An enchantment may not cancel or reverse the bonus: 3 with a change of -4 would be -1, so it
    // returns to 3. A result of 0 is reset as well.
    if (SignOf(item->special2) != SignOf(definition.charges)) item->special2 = definition.charges;
  }
  if ((definition.properties & kPropertyRollHitAndDamage) != 0 && Random(100) + 1 < level + 20 - definition.level) {
    const int amount = RollEnchantmentAmount(gap, 4);
    if (amount != 0) {
      const int change = amount * RollEnchantmentSign();
      if (IsWeaponCategory(category)) {
        item->me_damage_mod += change;
      } else if (IsMissileCategory(category)) {
        item->mi_damage_mod += change;
      } else if (category == kCategoryRings) {
        // A ring's change goes to the kind of damage its definition already has, with melee tested
        // first.
        if (definition.me_damage_mod != 0) {
          item->me_damage_mod += change;
        } else {
          item->mi_damage_mod += change;
        }
      }
    }
  }
  if ((definition.properties & kPropertyRollToHit) != 0 && Random(100) + 1 < level + 20 - definition.level) {
    int amount = RollEnchantmentAmount(gap, 4);
    if (category != kCategoryShields && !IsWeaponCategory(category) && !IsMissileCategory(category)) {
      // Other categories get half the amount, rounded down, and that just half the time: 3 becomes
      // 0 or 1.
      amount = Random(2) * (amount / 2);
    }
    if (amount != 0) {
      if (category <= kCategoryBoots || IsWeaponCategory(category)) {
        item->me_attack_mod += amount * RollEnchantmentSign();
      }
      // Up to boots, except shields, both attack values change. Each draws its own sign, so one
      // piece can gain in melee and lose with missiles.
      if ((category <= kCategoryBoots && category != kCategoryShields) || IsMissileCategory(category)) {
        item->mi_attack_mod += amount * RollEnchantmentSign();
      }
    }
  }
}

bool ItemCanBeBroken(const Item* item) {
  if (IsArtifactType(item->id)) return false;
  const int category = CategoryOfType(item->id);
  // These break whatever their material; the material test at the end concerns weapons and
  // missiles.
  if (category == kCategoryWands || (item->id >= kHexagonalKey && item->id <= kTriangularKey) ||
      item->id == kHatchet) {
    return true;
  }
  if (TypeHasKindFlag(item->id, kKindFlagPickAxe) != 0) return true;
  const int material = MaterialOfType(item->id);
  // Relies on the category constants from one-handed weapons to missiles being consecutive; a
  // category inserted between them would become breakable too.
  return category >= kCategoryOneHandedWeapons && category <= kCategoryMissiles &&
         (material == kMaterialIron || material == kMaterialWood);
}

}  // namespace varn

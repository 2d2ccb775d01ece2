/*
 * Lets monsters gather items from their square, wear the best of them and drink the potions they
 * carry. Picking up ranks the square's items by desire in a shared table and moves them into the
 * monster's stuff list until that is full. Equipping then tries each fitting stuff entry on each
 * body part, rates the monster by its kill experience with the item on, and swaps the winner in.
 * Drinking walks the stuff list until one potion is drunk. Two file-wide variables, the candidate
 * table and the longest armour time, belong to the current pass and are reset when the next one
 * starts.
 */
#include "monsters/monster_items.h"

#include <algorithm>
#include <cstdarg>
#include <memory>
#include <string>
#include <utility>

#include "core/failure.h"
#include "core/message_line.h"
#include "core/random.h"
#include "core/text.h"
#include "data/item_kinds.h"
#include "data/monster_kinds.h"
#include "items/equipment.h"
#include "items/equipment_screen.h"
#include "items/identification.h"
#include "items/item_definition.h"
#include "items/item_filters.h"
#include "items/item_list.h"
#include "items/item_naming.h"
#include "state/item_record.h"
#include "monsters/companions.h"
#include "monsters/monster.h"
#include "monsters/monster_codes.h"
#include "monsters/monster_definition.h"
#include "monsters/monster_experience.h"
#include "state/item_states.h"
#include "state/monster_flags.h"
#include "monsters/monster_inventory.h"
#include "monsters/monster_list.h"
#include "monsters/monster_minds.h"
#include "monsters/monster_names.h"
#include "monsters/monster_perception.h"
#include "monsters/monster_values.h"
#include "town/shop_watch.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "world/rooms.h"
#include "world/view.h"

namespace varn {
namespace {

constexpr int kEffectTextLimit = 1000;

// Those that never drink: undead, constructs, elementals and vortices,
// water dwellers, oozes and slimes.
constexpr uint32_t kNonDrinkerFlags = kMonsterFlagUndead | kMonsterFlagConstruct |
                                      kMonsterFlagElemental | kMonsterFlagWaterBound |
                                      kMonsterFlagAmorphous;

// The entries point at items that the square's list owns, so they hold good only until that list
// changes. CollectPickUpCandidates clears and refills the table, and an entry that was picked up
// keeps its place with a null item.
PickUpCandidateTable candidates;
// The longest wearing time of body armour put on in the current pass.
int32_t largest_armor_time = 0;

// GetMonsterInventory would make an inventory for a monster without one, so the test comes first
// and such a monster yields null.
MonsterInventory* InventoryOf(Monster* monster) {
  return MonsterHasInventory(monster) ? GetMonsterInventory(monster) : nullptr;
}

bool IsShieldAt(const MonsterInventory* inventory, int part) {
  const Item* item = inventory->body[part].get();
  return item != nullptr && GetItemCategory(item) == kCategoryShields;
}

// Judges by category alone, not by what is worn already. A two-handed weapon fits either hand
// here; clearing the other hand is left to TrialFitting and MonsterEquipBodyPart.
bool FitsBodyPart(int category, int part) {
  switch (category) {
    case kCategoryHelmets:
      return part == kHeadPart;
    case kCategoryArmor:
      return part == kBodyArmorPart;
    case kCategoryShields:
    case kCategoryOneHandedWeapons:
    case kCategoryTwoHandedWeapons:
      return IsHand(part);
    case kCategoryGauntlets:
      return part == kGauntletsPart;
    case kCategoryCloaks:
      return part == kCloakPart;
    case kCategoryGirdles:
      return part == kGirdlePart;
    case kCategoryBoots:
      return part == kBootsPart;
    case kCategoryNecklaces:
      return part == kNeckPart;
    case kCategoryBracers:
      return part == kBracersPart;
    case kCategoryMissileWeapons:
      return part == kMissileWeaponPart;
    case kCategoryMissiles:
      return part == kMissilesPart;
    case kCategoryTools:
      return part == kToolPart;
    case kCategoryRings:
      return part == kRightRingPart || part == kLeftRingPart;
    default:
      return false;
  }
}

bool IsMolochKind(int type) {
  return type == kMoloch || type == kGreaterMoloch || type == kEmperorMoloch;
}

// Puts a trial item at a body part (and empties the other hand for a
// two-handed weapon) for as long as it lives; whatever was worn there goes
// back when it ends, on every path out of the rating.
class TrialFitting {
 public:
  TrialFitting(MonsterInventory* inventory, int part, const Item* item, bool both_hands)
      : inventory_(inventory), part_(part), both_hands_(both_hands) {
    // The worn items are moved out before the trial copy goes in, since assigning over the body
    // part would destroy what it holds.
    worn_ = std::move(inventory_->body[part_]);
    if (both_hands_) other_ = std::move(inventory_->body[OtherHand(part_)]);
    // A plain record copy: the game's uid counter is not touched.
    inventory_->body[part_] = std::make_unique<Item>(*item);
  }
  ~TrialFitting() {
    // This assignment also frees the trial copy. If nothing was worn, the saved pointer is null
    // and the part is empty again.
    inventory_->body[part_] = std::move(worn_);
    if (both_hands_) inventory_->body[OtherHand(part_)] = std::move(other_);
  }
  TrialFitting(const TrialFitting&) = delete;
  TrialFitting& operator=(const TrialFitting&) = delete;

 private:
  MonsterInventory* inventory_;
  int part_;
  bool both_hands_;
  std::unique_ptr<Item> worn_;
  std::unique_ptr<Item> other_;
};

// Whether the square's list still holds this very record.
bool SquareHoldsItem(int x, int y, const Item* item) {
  // The address is compared and the item itself is never read, so a pointer to a record that has
  // left the square can be tested. The walk starts behind the list's first node.
  if (!HasItemsAt(x, y)) return false;
  for (ItemListNode* node = GetItemListAt(x, y)->next; node != nullptr; node = node->next) {
    if (node->item == item) return true;
  }
  return false;
}

// +5, +3 or +1 by blessed, uncursed or cursed.
int StatusBonus(int status, int blessed, int uncursed, int cursed) {
  // The caller supplies the three values: strength and dexterity pass 5, 3 and 1, toughness passes
  // 3, 2 and 1. A status that is neither blessed nor cursed counts as uncursed.
  if (status == kBlessedStatus) return blessed;
  return status == kCursedStatus ? cursed : uncursed;
}

// Each call draws a random number, so its place in an && or || chain decides whether a roll is
// used up.
bool OneInHundred() { return Random(100) == 0; }

// The drink told with the subject's name as the PC knew it.
void TellQuaff(const std::string& subject, const Item* potion, bool identify,
               const std::string& effect) {
  static const char* const kVerbs[] = {"drinks", "gulps down", "empties", "quaffs"};
  const char* verb = kVerbs[Random(4)];
  // The name is taken before the potion is identified, so the message shows it as it was known at
  // the moment of drinking.
  const std::string name = ItemName(potion);
  if (effect.empty()) {
    PrintMessage("%s %s the %s.", subject.c_str(), verb, name.c_str());
  } else {
    PrintMessage("%s %s the %s. %s", subject.c_str(), verb, name.c_str(), effect.c_str());
  }
  if (identify) {
    // The potion is const, so a copy is identified, and changes to that record end with the copy.
    Item sample = *potion;
    IdentifyItem(&sample);
  }
}

// Whether the potion is drunk now, and if so its effect and text.
bool DrinkPotion(Monster* monster, Item* potion) {
  // Returning false means the potion was not drunk and nothing about the monster has changed; true
  // means it is used up. As a rule a known potion is drunk when it helps, and an unknown one on a
  // roll of one in a hundred, but several cases below ignore whether it is known.
  const bool known = potion->known != 0;
  const int status = potion->status;
  const int hp = monster->hit_points;
  const int max_hp = monster->max_hit_points;
  const std::string he = GetMonsterPronounCapitalized(monster);
  switch (potion->id) {
    case kPotionOfHealing: {
      // The roll is drawn only for a wounded monster with an unknown potion. The healing of 2 to 8
      // points is capped at the maximum.
      if (!(hp < max_hp && (known || OneInHundred()))) return false;
      SetMonsterHP(monster, std::min(max_hp, hp + RollDice("2d4")), kMonsterHPHealing);
      PrintMonsterQuaffMessage(monster, potion, true, "%s seems to be healed a bit.", he.c_str());
      return true;
    }
    case kPotionOfExtraHealing: {
      // A known potion is kept until more than a third is lost: with a maximum of 30 the monster
      // drinks at 19 hit points or fewer. An unknown one needs the roll and any wound.
      const bool drink = known ? hp < max_hp - max_hp / 3 : OneInHundred() && hp < max_hp;
      if (!drink) return false;
      SetMonsterHP(monster, std::min(max_hp, hp + RollDice("3d8")), kMonsterHPHealing);
      monster->bleeding = 0;
      PrintMonsterQuaffMessage(monster, potion, true, "%s seems to be healed quite a bit.", he.c_str());
      return true;
    }
    case kPotionOfUltraHealing: {
      // Integer division rounds the limit down: with a maximum of 31 a known potion is drunk at 14
      // hit points or fewer, not at 15.
      const bool drink = known ? hp < max_hp / 2 : OneInHundred() && hp < max_hp;
      if (!drink) return false;
      SetMonsterHP(monster, max_hp, kMonsterHPHealing);
      monster->bleeding = 0;
      PrintMonsterQuaffMessage(monster, potion, true, "%s seems to be healed completely.", he.c_str());
      return true;
    }
    case kPotionOfInvisibility: {
      if (!(known ? MonsterCanSeeTarget(monster) : OneInHundred())) return false;
      // Told as the PC saw it before it drank, even when it is gone after.
      const bool saw = CanPCSeeMonster(monster);
      // The subject name must be fetched before the monster turns invisible. That is why this case
      // calls TellQuaff itself: PrintMonsterQuaffMessage looks at the monster after the effect and
      // would stay silent once it is gone.
      const std::string subject = GetMonsterSubjectName(monster);
      MakeMonsterInvisible(monster, RollDice("10d10"));
      if (saw) {
        TellQuaff(subject, potion, true,
                  CanPCSeeMonster(monster) ? std::string("Nothing seems to happen.")
                                           : Format("%s suddenly is gone!", he.c_str()));
      }
      return true;
    }
    case kPotionOfStrength: {
      if (!(known || OneInHundred())) return false;
      // The same bonus goes to hitting and to damage, and it adds up with every such potion drunk;
      // no ceiling is applied here.
      const int bonus = StatusBonus(status, 5, 3, 1);
      monster->to_hit_bonus += bonus;
      monster->damage_bonus += bonus;
      PrintMonsterQuaffMessage(monster, potion, true, "%s suddenly seems to be much stronger!",
                               he.c_str());
      return true;
    }
    case kPotionOfDexterity: {
      if (!(known || OneInHundred())) return false;
      monster->dv_bonus += StatusBonus(status, 5, 3, 1);
      PrintMonsterQuaffMessage(monster, potion, true, "%s suddenly seems to move with more grace!",
                               he.c_str());
      return true;
    }
    case kPotionOfToughness: {
      if (!(known || OneInHundred())) return false;
      // A blessed potion gives a monster with 4 gained levels 3 x 4 = 12 points. The factor is at
      // least 1, so an uncursed one still gives 2 to a monster without gained levels. The maximum
      // is raised before the current hit points, which keeps the gain within it.
      const int gain = StatusBonus(status, 3, 2, 1) * std::max(1, monster->gained_levels);
      monster->max_hit_points += gain;
      ChangeMonsterHP(monster, gain, kMonsterHPPotionHarm);
      PrintMonsterQuaffMessage(monster, potion, true, "%s suddenly looks pretty tough!", he.c_str());
      return true;
    }
    case kPotionOfBlindness: {
      const std::string his = GetMonsterPossessiveCapitalized(monster);
      // A known potion is drunk only as a cure, when it is blessed and the monster is blind.
      // Below, an unknown one needs the roll, and a blessed one is refused even then, so only
      // uncursed and cursed potions blind.
      if (known && status == kBlessedStatus && IsMonsterBlindAt(monster->x, monster->y)) {
        monster->blindness_timer = 0;
        PrintMonsterQuaffMessage(monster, potion, false, "%s vision suddenly clears!", his.c_str());
        return true;
      }
      if (known || !OneInHundred() || status == kBlessedStatus) return false;
      const int turns = status == kCursedStatus ? RollDice("20d10") : RollDice("10d10");
      BlindMonsterAt(monster->x, monster->y, turns);
      PrintMonsterQuaffMessage(monster, potion, false, "%s vision suddenly fails!", his.c_str());
      return true;
    }
    case kPotionOfConfusion: {
      const std::string his = GetMonsterPossessiveCapitalized(monster);
      if (known && status == kBlessedStatus && IsMonsterConfusedAt(monster->x, monster->y)) {
        monster->confusion_timer = 0;
        PrintMonsterQuaffMessage(monster, potion, false, "%s mind suddenly seems to be clear once more!",
                                 his.c_str());
        return true;
      }
      if (known || !OneInHundred() || status == kBlessedStatus) return false;
      // An immune monster has still drunk the potion, so the result is true, but no message is
      // printed and nothing is identified.
      if (MonsterSpecialDefense(monster, kMonsterDefenseConfusionImmune) != 0) return true;
      const int turns = status == kCursedStatus ? RollDice("20d10") : RollDice("10d10");
      ConfuseMonster(monster, turns);
      PrintMonsterQuaffMessage(monster, potion, false, "%s suddenly seems to be confused!", he.c_str());
      return true;
    }
    case kPotionOfUselessness: {
      // Knowing the potion makes no difference: it is drunk once in 200 tries.
      if (Random(200) != 0) return false;
      PrintMonsterQuaffMessage(monster, potion, true, "Absolutely nothing happens.");
      return true;
    }
    case kPotionOfCurePoison: {
      // An interval of 0 means the monster is not poisoned. Otherwise the potion is drunk at once,
      // known or not and whatever its status.
      if (monster->poison_interval == 0) return false;
      monster->poison_strength = 0;
      monster->poison_interval = 0;
      const std::string his = GetMonsterPossessive(monster);
      PrintMonsterQuaffMessage(monster, potion, false, "%s suddenly appears to be relieved of %s agony.",
                               he.c_str(), his.c_str());
      return true;
    }
    case kPotionOfTrollBlood: {
      if (status == kCursedStatus) return false;
      const int drop = status == kBlessedStatus ? RollDice("4d3") : RollDice("2d3");
      // The drop is 4 to 12 when blessed and 2 to 6 otherwise. The result stays within 5 to 200:
      // an interval of 8 less a drop of 6 would be 2 and becomes 5.
      monster->regeneration_interval = std::clamp(monster->regeneration_interval - drop, 5, 200);
      PrintMonsterQuaffMessage(monster, potion, false, "%s", "");
      return true;
    }
    case kPotionOfCureCorruption: {
      // Corruption of 100 or less is not worth a potion. A blessed one takes off 50 to 1500, an
      // uncursed one 50 to 500, and the result stops at 0.
      if (monster->corruption <= 100 || status == kCursedStatus) return false;
      const int drop = status == kBlessedStatus ? RollDice("50d30") : RollDice("50d10");
      monster->corruption = std::max(0, monster->corruption - drop);
      PrintMonsterQuaffMessage(monster, potion, true, "%s seems to be less corrupted now.", he.c_str());
      return true;
    }
    case kPotionOfBoostSpeed: {
      if (!MonsterCanSeeTarget(monster)) return false;
      // Even a cursed potion speeds the monster up, by 1 to 10; an uncursed one adds 10 to 29 and
      // a blessed one 20 to 49.
      if (status == kCursedStatus) {
        monster->speed_change += 1 + Random(10);
      } else if (status == kBlessedStatus) {
        monster->speed_change += 20 + Random(30);
      } else {
        monster->speed_change += 10 + Random(20);
      }
      PrintMonsterQuaffMessage(monster, potion, false, "%s suddenly speeds up!", he.c_str());
      return true;
    }
    case kPotionOfQuicklingBlood: {
      if (!MonsterCanSeeTarget(monster) || status == kCursedStatus) return false;
      // This raises the speed itself, by 2 to 6 when blessed and 2 to 4 when uncursed, where the
      // potion above raises speed_change.
      monster->speed += status == kBlessedStatus ? RollDice("2d3") : RollDice("2d2");
      PrintMonsterQuaffMessage(monster, potion, false, "%s suddenly really %s!", he.c_str(),
                               "speeds up");
      return true;
    }
    default:
      return false;
  }
}

}  // namespace

const PickUpCandidateTable& GetPickUpCandidates() { return candidates; }

// ---- Picking up --------------------------------------------------------------------------

bool MonsterTryPickUp(Monster* monster) {
  if (monster->attitude == kAttitudeCompanion) return false;
  if (!HasItemsAt(monster->x, monster->y)) return false;
  if (monster->minor_action == kMonsterActionFlee) {
    const int intelligence = MonsterIntelligence(monster);
    // Both rolls are drawn: a fleeing monster thinks twice about stopping.
    const bool first = Random(100) + 1 < intelligence;
    // Either success sends the monster on its way. With intelligence 50 each roll succeeds for 49
    // of 100 values, so both fail, and it stops for the items, about 26 times in 100.
    const bool second = Random(100) + 1 < intelligence;
    if (first || second) return false;
  }
  if (!MonsterCanPickUpHere(monster)) return false;
  return MonsterPickUpItems(monster);
}

bool MonsterCanPickUpHere(Monster* monster) {
  if (MonsterHasTrait(monster, kMonsterTraitMindless)) return false;
  if (IsShopRoomAt(monster->x, monster->y) && IsShopAttended()) return false;
  if (monster->blindness_timer != 0) return false;
  if (CurrentLevelKind() == kLevelKindUnderwaterCave &&
      FindMonsterOfType(kGreatWaterDragon) != nullptr) {
    return false;
  }
  // A full stuff list ends the matter, and the flag records that the items at hand are dealt with.
  // Asking MonsterHasInventory first keeps this test from making an inventory.
  if (MonsterHasInventory(monster) &&
      GetMonsterInventory(monster)->stuff_count >= kMonsterStuffSize) {
    SetMonsterInventoryFlags(monster, kMonsterInventoryItemsHandled);
    return false;
  }
  if (MonsterSpecialDefense(monster, kMonsterDefensePassesRock) != 0) return false;
  return MonsterHasFlag(monster, kMonsterFlagDragon | kMonsterFlagHumanoid) != 0;
}

int64_t MonsterItemDesire(const Monster* monster, const Item* item) {
  if ((IsMonsterFriendly(monster) && (item->flags & kItemReward) != 0) ||
      (item->flags & kItemFixture) != 0 || item->id == kSi ||
      (monster->type == kAncientSage && item->id == kTridentOfTheRedRooster) ||
      (IsChaosOrb(item) &&
       (monster->type == kBabyWaterDragon || monster->type == kOldCrone))) {
    return kNeverWanted;
  }
  int64_t value = ItemValue(item);
  // A monster that flees or sees the PC refuses missiles 19 times in 20. The roll is drawn anew at
  // every call, so the same item can be rated differently the next time.
  if (GetItemCategory(item) == kCategoryMissiles &&
      (monster->minor_action == kMonsterActionFlee || MonsterCanSeePC(monster)) &&
      Random(20) != 0) {
    return kNeverWanted;
  }
  // Blessing and curse count only once the status is known; until then the plain value stands.
  if (item->status_known == 0) return value;
  // A tenth of the amount is added whatever the sign: 55 becomes 60, and -50 becomes -45.
  if (item->status == kBlessedStatus) return value + (value >= 1 ? value / 10 : value / -10);
  // Halves and rounds down on both sides of zero: 55 becomes 27 and -5 becomes -3.
  if (item->status == kCursedStatus) return value >= 0 ? value / 2 : (value - 1) / 2;
  return value;
}

void CollectPickUpCandidates(const Monster* monster, int x, int y) {
  candidates = PickUpCandidateTable{};
  if (!HasItemsAt(x, y)) return;
  for (ItemListNode* node = GetItemListAt(x, y)->next; node != nullptr; node = node->next) {
    const int64_t desire = MonsterItemDesire(monster, node->item);
    // Items with a desire below 1 never enter the table and so stay on the ground.
    if (desire < 1) continue;
    int place = 0;
    while (place < candidates.count && candidates.entries[place].desire > desire) ++place;
    if (place >= kPickUpCandidateCount) continue;
    // With room left, the shift moves the tail into a new last entry; in a full table the least
    // wanted entry is overwritten. Desires 10, 7, 3 joined by another 7 become 10, new 7, old 7,
    // 3, because the search stops at the first entry that is not greater.
    const int last = std::min<int>(candidates.count, kPickUpCandidateCount - 1);
    for (int i = last; i > place; --i) candidates.entries[i] = candidates.entries[i - 1];
    candidates.entries[place] = {node->item, desire};
    if (candidates.count < kPickUpCandidateCount) ++candidates.count;
  }
}

bool MonsterPickUpItems(Monster* monster) {
  // Makes an inventory if there is none, even when nothing is taken in the end. Whether the
  // monster may pick up at all must be settled before, as MonsterTryPickUp does.
  MonsterInventory* inventory = GetMonsterInventory(monster);
  const int x = monster->x;
  const int y = monster->y;
  CollectPickUpCandidates(monster, x, y);
  bool took = false;
  // The count is read anew each round, since an item that joins a stack uses no entry. A full list
  // ends the loop even if gold comes next.
  for (int i = 0; i < candidates.count && inventory->stuff_count < kMonsterStuffSize; ++i) {
    Item* candidate = candidates.entries[i].item;
    // Taken by identity: only the very record still lying here.
    if (!SquareHoldsItem(x, y, candidate)) continue;
    // The copy is made while the record still lies on the square. After the deletion the old
    // pointer must not be used again, so the table entry is set to null.
    std::unique_ptr<Item> item = CopyItem(candidate);
    DeleteItemAt(x, y, candidate);
    candidates.entries[i].item = nullptr;
    took = true;
    if (PCCanSeeSquare(x, y)) {
      PrintMessage("%s picks up the %s.", GetMonsterSubjectName(monster).c_str(),
                   ItemName(item.get()).c_str());
      MakeSquareKnown(x, y, 1);
    }
    // Gold goes into the monster's purse and takes no stuff entry; the copied item is freed at the
    // end of the round.
    if (item->id == kGoldPiece) {
      monster->gold += item->pieces;
    } else {
      AddItemToMonsterStuff(monster, std::move(item));
    }
  }
  SetMonsterInventoryFlags(monster, kMonsterInventoryItemsHandled);
  return took;
}

// ---- Equipping -----------------------------------------------------------------------------

bool MonsterEquipItems(Monster* monster) {
  MonsterInventory* inventory = InventoryOf(monster);
  if (inventory == nullptr || monster->type == kDyingSage || inventory->stuff_count == 0) {
    return false;
  }
  largest_armor_time = 0;
  bool equipped = false;
  // Parts are handled in ascending order, and what is taken off one part goes back to the stuff
  // list, where a later part may choose it.
  for (int part = 0; part < kBodyPartCount; ++part) {
    if (MonsterEquipBodyPart(monster, inventory, part)) equipped = true;
  }
  // Putting on armour that takes 5 turns costs 4 x 900 = 3600 energy; a time of 0 or 1 costs
  // nothing. Other equipment adds no cost here.
  monster->energy -= std::max(0, largest_armor_time - 1) * 900;
  return equipped;
}

void RateItemForBodyPart(Monster* monster, MonsterInventory* inventory, int part, const Item* item,
                         int64_t* rating) {
  *rating = kNeverWanted;
  // These kinds never put anything on the body.
  if (part == kBodyArmorPart && IsMolochKind(monster->type)) return;
  const int category = GetItemCategory(item);
  if (!FitsBodyPart(category, part)) return;
  // A second shield is refused while the other hand holds one.
  if (category == kCategoryShields && IsShieldAt(inventory, OtherHand(part))) return;
  // The trial must live until the rating below is worked out; its destructor then restores what
  // was worn.
  TrialFitting trial(inventory, part, item, category == kCategoryTwoHandedWeapons);
  *rating = GetKillExperience(monster);
}

bool MonsterEquipBodyPart(Monster* monster, MonsterInventory* inventory, int part) {
  // The present worth is only worked out once an entry fits the part: a
  // rating that does not fit never beats it.
  int64_t best = 0;
  bool best_known = false;
  Item* choice = nullptr;
  for (int i = 0; i < inventory->stuff_count; ++i) {
    Item* item = inventory->stuff[i].get();
    if (!FitsBodyPart(GetItemCategory(item), part)) continue;
    if (!best_known) {
      // The floor of 1 means an item needs a rating of at least 2 to be chosen. Only a strictly
      // higher rating wins: at a present worth of 120, entries rated 120, 135 and 135 give the
      // first 135, and a tie with the present state changes nothing.
      best = std::max<int64_t>(1, GetKillExperience(monster));
      best_known = true;
    }
    int64_t rating = kNeverWanted;
    RateItemForBodyPart(monster, inventory, part, item, &rating);
    if (rating > best) {
      best = rating;
      choice = item;
    }
  }
  if (choice == nullptr) return false;

  // One piece is split off as a separate record, because the chosen entry may leave the list and
  // be freed during the removal below.
  std::unique_ptr<Item> wear = CopyItem(choice);
  wear->pieces = 1;
  Item* worn = inventory->body[part].get();
  Item* other = nullptr;
  if (GetItemCategory(wear.get()) == kCategoryTwoHandedWeapons && IsHand(part)) {
    other = inventory->body[OtherHand(part)].get();
  }
  // A cursed item in the way stops the swap before anything has moved, so the inventory stays as
  // it was. The other hand matters only for a two-handed weapon.
  Item* stuck = worn != nullptr && worn->status == kCursedStatus ? worn : nullptr;
  if (stuck == nullptr && other != nullptr && other->status == kCursedStatus) stuck = other;
  if (stuck != nullptr) {
    if (CanPCSeeMonster(monster)) {
      PrintMessage("%s tries to equip the %s, but the %s %s currently wears won't get off.",
                   GetMonsterSubjectName(monster).c_str(), ItemName(wear.get()).c_str(),
                   ItemName(stuck).c_str(), GetMonsterPronoun(monster).c_str());
      stuck->status_known = 1;
    }
    return false;
  }

  // The new item leaves the list before the old ones come off, which can free an entry for them.
  // With ten single items, taking one leaves nine; the first item removed fills the list again
  // unless it stacks, and one from the other hand is then dropped.
  RemoveItemFromMonsterStuff(monster, wear.get());
  if (worn != nullptr) MonsterTakeOffItem(monster, inventory, part, worn);
  if (other != nullptr) MonsterTakeOffItem(monster, inventory, OtherHand(part), other);
  if (CanPCSeeMonster(monster)) {
    const int filter = GetItemFilterCategory(wear.get());
    const bool wields = filter == kFilterMeleeWeapons || filter == kCategoryMissileWeapons;
    PrintMessage("%s %s the %s.", GetMonsterSubjectName(monster).c_str(),
                 wields ? "wields" : "equips", ItemName(wear.get()).c_str());
  }
  if (GetItemCategory(wear.get()) == kCategoryArmor) {
    largest_armor_time = std::max(largest_armor_time, ArmorChangeTurns(wear.get()));
  }
  // The pointer is saved because `wear` gives up its ownership on the next line; the body part
  // keeps the item alive.
  Item* item = wear.get();
  PutMonsterBodyPartItem(monster, part, std::move(wear));
  // Such an item becomes cursed by being worn, and from then on the check above keeps it from
  // being taken off. Missiles that are cursed already are passed over without a message.
  if (ItemHasProperty(item, kPropertyPermanentlyCursed) != 0 &&
      !(part == kMissilesPart && item->status == kCursedStatus)) {
    if (CanPCSeeMonster(monster)) {
      PrintMessage("The %s suddenly glow%s in a black light.", ItemName(item).c_str(),
                   ItemNameIsPlural(item) ? "" : "s");
      item->status_known = 1;
    }
    item->status = kCursedStatus;
  }
  return true;
}

// Removes the item without asking about a curse, which the caller has to check first. A full stuff
// list sends it to the ground even if it would stack with an entry.
void MonsterTakeOffItem(Monster* monster, MonsterInventory* inventory, int part, Item* item) {
  std::unique_ptr<Item> taken = RemoveMonsterBodyPartItem(monster, part);
  if (taken.get() != item) FatalError("The monster does not wear that item there (%d).", part);
  const bool seen = CanPCSeeMonster(monster);
  // The name is copied while the item is still held here, since it may merge into a stack once it
  // is given to the stuff list.
  const std::string name = ItemName(item);
  if (inventory->stuff_count < kMonsterStuffSize) {
    if (seen) {
      PrintMessage("%s removes the %s.", GetMonsterSubjectName(monster).c_str(), name.c_str());
    }
    AddItemToMonsterStuff(monster, std::move(taken));
    return;
  }
  if (seen) {
    PrintMessage("%s removes the %s and drops %s.", GetMonsterSubjectName(monster).c_str(),
                 name.c_str(), ItemNameIsPlural(item) ? "them" : "it");
  }
  AddItemAt(monster->x, monster->y, std::move(taken));
}

// ---- Drinking ------------------------------------------------------------------------------

bool MonsterTryUsePotions(Monster* monster) {
  if (monster->confusion_timer != 0 || monster->stun_timer != 0) return false;
  MonsterInventory* inventory = InventoryOf(monster);
  if (inventory == nullptr) return false;
  // This roll decides whether the monster looks at its potions at all, and MonsterQuaffPotion
  // rolls again for each one. With intelligence 50 a given potion is considered about one time in
  // four.
  if (Random(100) >= MonsterIntelligence(monster)) return false;
  for (int i = 0; i < inventory->stuff_count; ++i) {
    // The walk must end after a drink, because the removal shifts the list; at most one potion is
    // drunk per call.
    if (MonsterTryUseItem(monster, inventory->stuff[i].get(), true)) return true;
  }
  return false;
}

bool MonsterTryUseItem(Monster* monster, Item* item, bool remove) {
  if (GetItemCategory(item) != kCategoryPotions) return false;
  return MonsterQuaffPotion(monster, item, remove);
}

bool MonsterQuaffPotion(Monster* monster, Item* potion, bool remove) {
  if (MonsterHasFlag(monster, kNonDrinkerFlags) != 0) return false;
  if (Random(100) >= MonsterIntelligence(monster)) return false;
  // The drink works on a copy with one piece, so the message names a single potion and a refusal
  // leaves the carried record untouched.
  std::unique_ptr<Item> one = CopyItem(potion);
  one->pieces = 1;
  if (!DrinkPotion(monster, one.get())) return false;
  if (remove) DeleteItemFromMonsterStuff(monster, one.get());
  return true;
}

void PrintMonsterQuaffMessage(Monster* monster, Item* potion, bool identify, const char* format, ...) {
  // For an unseen monster nothing is printed, no verb is drawn and the potion is not identified,
  // although its effect has already taken place.
  if (!CanPCSeeMonster(monster)) return;
  va_list arguments;
  va_start(arguments, format);
  const std::string effect = FormatPlainV(kEffectTextLimit, format, arguments);
  va_end(arguments);
  TellQuaff(GetMonsterSubjectName(monster), potion, identify, effect);
}

}  // namespace varn

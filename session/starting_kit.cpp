/*
 * Equips a new character from a table of kit steps and then derives skills, spell knowledge and
 * gold from the result. GiveStartingKit walks the table; the steps that give items create them,
 * set their knowledge and status, and hand them to EquipStartingItem, which wears them or puts
 * them into the backpack. The steps share a roll, which later steps can test, and the global
 * StartingKitItemFilter. SetStartingWeaponSkills, LearnStartingSpellbooks and
 * ApplyTalentStartingGold look at what is worn or carried, so they belong after the kit.
 */
#include "session/starting_kit.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>

#include "character/chaos_powers.h"
#include "data/item_kinds.h"
#include "state/game_accessors.h"
#include "state/item_states.h"
#include "state/pc_record.h"
#include "character/skills.h"
#include "character/talents.h"
#include "character/weapon_skills.h"
#include "core/failure.h"
#include "core/random.h"
#include "data/starting_kit_table.h"
#include "items/equipment.h"
#include "items/identification.h"
#include "items/item_creation.h"
#include "items/item_definition.h"
#include "items/item_list.h"
#include "magic/spellbooks.h"
#include "magic/spells.h"
#include "state/game_state.h"

namespace varn {

namespace {

constexpr int kPack = kStartingKitBackpack;
constexpr int kHead = kHeadPart;
constexpr int kNeck = kNeckPart;
constexpr int kBody = kBodyArmorPart;
constexpr int kRH = kRightHandPart;
constexpr int kLH = kLeftHandPart;
constexpr int kRR = kRightRingPart;
constexpr int kLR = kLeftRingPart;
constexpr int kMW = kMissileWeaponPart;
constexpr int kMi = kMissilesPart;
constexpr int kTool = kToolPart;

// A Priest's first spellbook turns into one of this spell.
constexpr int kPriestBookSpell = 5;

// Where an item of the list goes when the list names no part: the worn
// kinds to their own place, everything else into the backpack.
int DefaultPart(int kind) {
  switch (CategoryOfType(kind)) {
    case kCategoryHelmets:
      return kHead;
    case kCategoryArmor:
      return kBody;
    case kCategoryGauntlets:
      return kGauntletsPart;
    case kCategoryCloaks:
      return kCloakPart;
    case kCategoryGirdles:
      return kGirdlePart;
    case kCategoryBoots:
      return kBootsPart;
    case kCategoryNecklaces:
      return kNeck;
    case kCategoryBracers:
      return kBracersPart;
    default:
      return kPack;
  }
}

bool Is(int race) { return Race() == race; }

void GiveRandom(int category, int count, int part) {
  for (int i = 0; i < count; ++i) GiveRandomStartingItem(category, part);
}

// Where a kit step puts its item.
int BodyPartOf(KitPart part, int kind) {
  switch (part) {
    case KitPart::kOwnPlace:
      // A negative kind means that only a category is known, as for random items; with no kind to
      // look up, "own place" then means the backpack.
      return kind < 0 ? kPack : DefaultPart(kind);
    case KitPart::kPack:
      return kPack;
    case KitPart::kBody:
      return kBody;
    case KitPart::kNeck:
      return kNeck;
    case KitPart::kRightHand:
      return kRH;
    case KitPart::kLeftHand:
      return kLH;
    case KitPart::kRightRing:
      return kRR;
    case KitPart::kLeftRing:
      return kLR;
    case KitPart::kMissileWeapon:
      return kMW;
    case KitPart::kMissiles:
      return kMi;
    case KitPart::kTool:
      return kTool;
  }
  return kPack;
}

int CategoryOf(KitCategory category) {
  switch (category) {
    case KitCategory::kOneHandedWeapons:
      return kCategoryOneHandedWeapons;
    case KitCategory::kInstruments:
      return kCategoryInstruments;
    case KitCategory::kRings:
      return kCategoryRings;
    case KitCategory::kWands:
      return kCategoryWands;
    case KitCategory::kPotions:
      return kCategoryPotions;
    case KitCategory::kScrolls:
      return kCategoryScrolls;
    case KitCategory::kBooks:
      return kCategoryBooks;
    case KitCategory::kFood:
      return kCategoryFood;
    // A random step whose category was left unset ends here and stops the program, so a mistake in
    // the table shows at once.
    case KitCategory::kNoCategory:
      break;
  }
  FatalError("A starting kit step names no item category.");
}

// The draws of a count, from left to right.
int CountOf(const KitCount& count) {
  int n = count.base;
  if (count.first > 0) n += Random(count.first);
  if (count.second > 0) n += Random(count.second);
  if (count.dice != nullptr) n += RollDice(std::string(count.dice));
  return n;
}

// The speciality goods: random items of the category, one after another
// while the count so far is at most Random(a) + b, drawn before each item.
void GiveSpecialityGoods() {
  int a = 0;
  int b = 0;
  switch (Game.Misc.merchantSpecialty) {
    case kCategoryRings:
      a = 3, b = 5;
      break;
    case kCategoryWands:
      a = 3, b = 3;
      break;
    case kCategoryPotions:
      a = 4, b = 9;
      break;
    case kCategoryScrolls:
      a = 6, b = 9;
      break;
    default:
      return;
  }
  // The limit is drawn anew for each item, so b + 1 passes are certain and a + b the most. Rings
  // (3, 5) get 6 to 8 passes, wands 4 to 6, potions 10 to 13 and scrolls 10 to 15.
  for (int count = 0; count <= Random(a) + b; ++count) {
    GiveRandomStartingItem(Game.Misc.merchantSpecialty, kPack);
  }
}

// Carries out one step. The roll belongs to GiveKitSteps and is written by the two roll actions
// only; the other actions leave it for the steps that follow.
void GiveKitStep(const StartingKitStep& step, int* roll) {
  switch (step.action) {
    case KitAction::kGive: {
      const int kind = StartingItemKind(step.name);
      GiveStartingItem(kind, BodyPartOf(step.part, kind));
      return;
    }
    case KitAction::kGiveSome: {
      const int count = CountOf(step.count);
      const int kind = StartingItemKind(step.name);
      GiveStartingItems(kind, BodyPartOf(step.part, kind), count);
      return;
    }
    case KitAction::kGiveRandom:
      GiveRandom(CategoryOf(step.category), CountOf(step.count), BodyPartOf(step.part, -1));
      return;
    case KitAction::kGiveBooks:
      // The filter is set to 0 afterwards whatever it was before, so a books step between
      // kFilterOn and kFilterOff also ends that stretch. The books go to the backpack even if the
      // step names another part.
      StartingKitItemFilter = 1;
      GiveRandom(kCategoryBooks, CountOf(step.count), kPack);
      StartingKitItemFilter = 0;
      return;
    case KitAction::kFilterOn:
      StartingKitItemFilter = 1;
      return;
    case KitAction::kFilterOff:
      StartingKitItemFilter = 0;
      return;
    case KitAction::kRoll:
      *roll = CountOf(step.count);
      return;
    case KitAction::kRollDrippingHands:
      *roll = HasCorruption(kPoisonousHandsCorruption) ? 1 : 0;
      return;
    case KitAction::kSpecialityGoods:
      GiveSpecialityGoods();
      return;
    // Works on a book that is already in the backpack, so the table has to give the spellbook in
    // an earlier step.
    case KitAction::kChangeSpellbook:
      ChangeStartingSpellbook();
      return;
  }
}

// Walks the kit table: every step of the PC's profession and race whose
// roll condition holds, in order.
void GiveKitSteps() {
  const int profession = Profession();
  // Both numbers are checked before they become bits for the masks, as a number out of range
  // stands for no row of the table.
  if (profession < 0 || profession >= kPCClassCount) {
    FatalError("No starting kit for profession %d.", profession);
  }
  if (Race() < 0 || Race() >= kRaceCount) FatalError("No starting kit for race %d.", Race());
  const uint32_t profession_bit = ProfessionBit(profession);
  const uint16_t race_bit = RaceBit(Race());
  // No roll yet: a step with a condition that comes before the first roll step is skipped, because
  // -1 lies below every range that starts at 0 or more.
  int roll = -1;
  for (const StartingKitStep& step : StartingKitTable()) {
    if ((step.professions & profession_bit) == 0 || (step.races & race_bit) == 0) continue;
    // A negative "from" marks a step without a condition. After a roll of 2, a step for 1 to 2
    // runs and one for 3 to 5 does not; the roll stays in force until another roll step runs.
    if (step.when.from >= 0 && (roll < step.when.from || roll > step.when.to)) continue;
    GiveKitStep(step, &roll);
  }
}

// Everything the backpack holds, first to last.
template <typename Visit>
void ForEachBackpackItem(Visit visit) {
  // Starts at the node after the one GetBackpack returns. The visitor returns false to stop early,
  // and it must not remove the node it is given, since the next pointer is read from it
  // afterwards.
  for (ItemListNode* node = GetBackpack()->next; node != nullptr; node = node->next) {
    if (!visit(node->item)) return;
  }
}

bool IsTwoHanded(const Item* item) {
  return item != nullptr && GetItemCategory(item) == kCategoryTwoHandedWeapons;
}

// The part an item really takes, or the backpack.
int ChoosePart(const Item* item, int part) {
  if (part == kPack) return kPack;
  // A worn item is never displaced: the first item given for a part keeps it. Only rings have a
  // second choice, the other finger; for any other part the newcomer goes to the backpack.
  if (GetItemAtBodyPart(part) != nullptr) {
    const int other = part == kRR ? kLR : part == kLR ? kRR : -1;
    if (other < 0 || GetItemAtBodyPart(other) != nullptr) return kPack;
    part = other;
  }
  if (Is(kMistElf) && GetItemMaterial(item) == kMaterialIron) return kPack;
  // A two-handed weapon needs both hands free, and this is checked from both sides: nothing joins
  // one already held, and one is not taken up while the other hand holds something.
  if (IsHand(part)) {
    const int other_hand = part == kRH ? kLH : kRH;
    if (IsTwoHanded(GetItemAtBodyPart(other_hand))) return kPack;
    if (IsTwoHanded(item) && GetItemAtBodyPart(other_hand) != nullptr) return kPack;
  }
  return part;
}

// A new kit item: knowledge, status and the state the kit promises.
void PrepareItem(Item* item, int known, int status) {
  // A kind the game already knows stays known.
  item->known = known != 0 || IsItemTypeKnown(item->id) ? 1 : 0;
  item->status = status;
  // A Priest sees from the start whether each item is blessed or cursed; for other professions the
  // status stays hidden here.
  item->status_known = Profession() == kPriest ? 1 : 0;
  item->rusty = 0;
  item->broken = 0;
  // Creation may leave a wand without charges; the kit raises such a wand to one, so that it can
  // be used at least once.
  if (GetItemCategory(item) == kCategoryWands && item->charges < 1) item->charges = 1;
}

bool IsBlessedWater(int kind) { return Profession() == kPriest && kind == kPotionOfWater; }

void MultiplyGold(Item* gold, int64_t factor) { gold->pieces *= factor; }

void AddGold(int64_t amount) {
  Item* gold = GetBackpackGold();
  if (gold != nullptr) {
    gold->pieces += amount;
    return;
  }
  // Without gold in the backpack a new gold item is made, and whatever number of pieces it was
  // created with is replaced by the amount.
  std::unique_ptr<Item> fresh = CreateItem(kGoldPiece);
  fresh->pieces = amount;
  AddItemToBackpack(std::move(fresh));
}

}  // namespace

// Finds a kind by its exact name with a binary search that ignores case, then a short scan for the
// exact spelling. ItemKindByNameIndex must list the kinds in that same caseless order, or names
// would be missed. An unknown name stops the program.
int StartingItemKind(const char* name) {
  const std::string_view wanted(name);
  auto lower = [](char c) {
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  };
  auto before = [&](std::string_view a, std::string_view b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [&](char p, char q) { return lower(p) < lower(q); });
  };
  int low = 0;
  int high = kItemKindCount;
  while (low < high) {
    const int middle = (low + high) / 2;
    if (before(GetItemDefinition(ItemKindByNameIndex(middle)).name, wanted)) {
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  // The search stops at the first name equal but for case. With "Axe", "bow", "Bow", "club" and
  // "Bow" wanted it stops at index 1; the scan passes over "bow" and returns the kind at index 2.
  for (int n = low; n < kItemKindCount; ++n) {
    const int kind = ItemKindByNameIndex(n);
    const std::string_view found = GetItemDefinition(kind).name;
    if (before(wanted, found)) break;
    if (found == wanted) return kind;
  }
  FatalError("The starting kit names an unknown item: '%s'.", name);
}

// Armour, weapons and other unlisted categories start out identified. The listed ones are known
// only to a Merchant who specialises in them, and potions to a Healer as well.
bool IsStartingItemIdentified(int category) {
  switch (category) {
    case kCategoryGauntlets:
    case kCategoryCloaks:
    case kCategoryBoots:
    case kCategoryNecklaces:
    case kCategoryTools:
    case kCategoryRings:
    case kCategoryWands:
    case kCategoryScrolls:
      return Profession() == kMerchant && category == Game.Misc.merchantSpecialty;
    case kCategoryPotions:
      return Profession() == kHealer ||
             (Profession() == kMerchant && category == Game.Misc.merchantSpecialty);
    default:
      return true;
  }
}

bool IsStartingItemTypeIdentified(int kind) {
  const int category = CategoryOfType(kind);
  return IsStartingItemIdentified(category) || kind == kBoomerang || kind == kSpellbook ||
         category == Game.Misc.merchantSpecialty;
}

void GiveStartingItem(int kind, int part) {
  const bool blessed = Profession() == kPaladin || IsBlessedWater(kind);
  // The status is drawn only if it is not fixed, and before the item is created; changing either
  // changes the order of random draws.
  const int status = blessed ? 2 : RandomItemStatus();
  std::unique_ptr<Item> item = CreateItem(kind);
  PrepareItem(item.get(), IsStartingItemTypeIdentified(kind) ? 1 : 0, status);
  EquipStartingItem(std::move(item), part);
}

// Each copy is made, given its own status and placed separately. Three rings meant for a free
// right finger therefore end up on the right finger, the left finger and in the backpack.
void GiveStartingItems(int kind, int part, int count) {
  for (int i = 0; i < count; ++i) {
    const int status = IsBlessedWater(kind) ? 2 : RandomItemStatus();
    std::unique_ptr<Item> item = CreateItem(kind);
    PrepareItem(item.get(), IsStartingItemTypeIdentified(kind) ? 1 : 0, status);
    EquipStartingItem(std::move(item), part);
  }
}

void GiveRandomStartingItem(int category, int part) {
  const int known = IsStartingItemIdentified(category) ? 1 : 0;
  const int status = Profession() == kPaladin ? 2 : RandomItemStatus();
  std::unique_ptr<Item> item = CreateRandomItemOfCategory(category, known, 0, status);
  // Creation can yield nothing, and the item is then skipped without a second try, so the counts
  // in the table are upper limits for random items.
  if (item == nullptr) return;
  PrepareItem(item.get(), known, status);
  EquipStartingItem(std::move(item), part);
}

void EquipStartingItem(std::unique_ptr<Item> item, int part) {
  // The part is settled first because the ring rule depends on where the ring really lands: a
  // cursed ring that is sent to the backpack keeps its curse at this point, and one put on a
  // finger loses it unless the wearer is a Hurthling.
  part = ChoosePart(item.get(), part);
  const bool worn_ring =
      (part == kRR || part == kLR) && GetItemCategory(item.get()) == kCategoryRings;
  if (worn_ring && !Is(kHurthling) && item->status == kCursedStatus) item->status = kUncursedStatus;
  if (item->known != 0) IdentifyItem(item.get());
  if (part == kPack) {
    AddItemToBackpack(std::move(item));
  } else {
    PutItemAtBodyPart(part, std::move(item));
  }
}

void GiveStartingKit() {
  // Both bans cover all the random creation below and are lifted at the end; a return added in
  // between would leave them in force for the rest of the game.
  ForbidArtifactCreation();
  ForbidPotionOfBalance();
  GiveKitSteps();
  UncurseCarriedItems();
  // A Hurthling's right ring keeps its secrets, even of a kind that shows
  // itself when worn: it stays unknown and cursed.
  const bool secret_ring = Is(kHurthling);
  for (int part = 0; part < kBodyPartCount; ++part) {
    Item* item = GetItemAtBodyPart(part);
    if (item == nullptr || (secret_ring && part == kRR)) continue;
    if (ItemHasProperty(item, kPropertyKnownWhenWorn) != 0) item->known = 1;
  }
  if (secret_ring) {
    // Comes after UncurseCarriedItems, so that the call cannot lift this curse again.
    if (Item* ring = GetItemAtBodyPart(kRR)) ring->status = kCursedStatus;
  }
  AllowArtifactCreation();
  AllowPotionOfBalance();
}

// Reads the skills from what is worn, so the kit must be in place. The levels add up: an Assassin
// whose right hand uses kDaggersAndKnivesSkill is given 2 and then 4 levels in it.
void SetStartingWeaponSkills() {
  if (Profession() != kMonk) {
    AddWeaponSkillLevels(WeaponSkillAtBodyPart(kRH), 2);
    AddWeaponSkillLevels(WeaponSkillAtBodyPart(kLH), 1);
    AddWeaponSkillLevels(WeaponSkillAtBodyPart(kMW), 1);
    AddWeaponSkillLevels(WeaponSkillAtBodyPart(kMi), 1);
  }
  if (Profession() == kAssassin) {
    AddWeaponSkillLevels(kDaggersAndKnivesSkill, 4);
    AddWeaponSkillLevels(kThrownDaggersSkill, 4);
  }
  if (Is(kHurthling)) AddWeaponSkillLevels(kThrownRocksAndClubsSkill, 4);
}

void LearnStartingSpellbooks() {
  ForEachBackpackItem([](Item* item) {
    if (item->id == kSpellbook) {
      const int spell = item->special;
      // Half the learning chance, but at least 10: a chance of 60 gives 30, a chance of 12 gives
      // 10 instead of 6.
      GainSpellKnowledgeFromBook(spell, std::max(10, SpellLearningChance(item, spell) / 2));
    }
    return true;
  });
}

void ChangeStartingSpellbook() {
  ForEachBackpackItem([](Item* item) {
    if (item->id != kSpellbook) return true;
    // The old spell must be forgotten before its number is overwritten on the next line. Returning
    // false afterwards leaves any further spellbooks as they are.
    ForgetSpellbook(item->special);
    item->special = kPriestBookSpell;
    return false;
  });
}

void ApplyTalentStartingGold() {
  if (PCHasTalent(kBoonToTheFamilyTalent)) {
    if (Item* gold = GetBackpackGold()) {
      MultiplyGold(gold, 2);
    } else {
      AddGold(20);
    }
  }
  struct GoldTalent {
    int talent;
    int64_t fresh;
    int64_t bonus;
  };
  static constexpr GoldTalent kGoldTalents[] = {{kWealthyTalent, 100, 1000},
                                                {kVeryWealthyTalent, 500, 2500},
                                                {kFilthyRichTalent, 2500, 6000}};
  // Each talent held triples the gold at hand, or starts it if there is none. With 50 pieces,
  // kWealthyTalent makes 150, and the bonus below brings that to 1150.
  for (const GoldTalent& gift : kGoldTalents) {
    if (!PCHasTalent(gift.talent)) continue;
    if (Item* gold = GetBackpackGold()) {
      MultiplyGold(gold, 3);
    } else {
      AddGold(gift.fresh);
    }
  }
  // A second pass, so that no bonus is tripled by a later talent. From nothing, the first two
  // talents give 100, then 300, then 3800 with both bonuses; in a single pass it would be 5800.
  for (const GoldTalent& gift : kGoldTalents) {
    if (PCHasTalent(gift.talent)) AddGold(gift.bonus);
  }
  static constexpr int kSkillTalents[][2] = {
      {kExtremelySkilledTalent, 5}, {kVerySkilledTalent, 3}, {kSkilledTalent, 2}};
  for (const auto& [talent, amount] : kSkillTalents) {
    if (!PCHasTalent(talent)) continue;
    for (int skill = 0; skill < kSkillCount; ++skill) {
      // Only skills the character already has are raised, and the talents add up: holding all
      // three asks for 5, 3 and 2 more.
      if (GetPCSkill(skill) > 0) ModifyPCSkill(skill, amount, 0);
    }
  }
  if (PCHasTalent(kHeirTalent)) {
    if (std::unique_ptr<Item> heirloom = CreateHeirloom()) AddItemToBackpack(std::move(heirloom));
  }
}

#ifdef VARN_TEST_SEAMS
// Gives a kit to the named race and profession and reports the kinds worn at seven parts, in the
// order of kReported. Only the identity is put back afterwards: the equipment held before the call
// is freed, and the random draws are spent.
void DryRunStartingKit(int race, int profession, int kinds[7]) {
  const PCIdentity kept = Game.Identity;
  auto reset = [] {
    FreeEquipment();
    InitializeEquipment();
    InitializeItemDefinitions();
    ResetItemCreationState();
  };
  reset();
  Game.Identity.race = race;
  Game.Identity.classIndex = profession;
  GiveStartingKit();
  static constexpr int kReported[7] = {kRH, kLH, kMW, kMi, kCloakPart, kBody, kBootsPart};
  for (int i = 0; i < 7; ++i) kinds[i] = ItemTypeAtBodyPart(kReported[i]);
  reset();
  Game.Identity = kept;
}
#endif

}  // namespace varn

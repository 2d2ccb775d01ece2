// Artifacts and the special items of creation: the pool of artifacts still
// to be made, the choice of each game's artifact and the withdrawal of the
// rest, proper names, heirlooms, statue treasures, buried items and the
// generation report.
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <vector>

#include "character/skills.h"
#include "core/failure.h"
#include "core/message_line.h"
#include "core/random.h"
#include "data/item_kinds.h"
#include "items/bounded_draw.h"
#include "items/equipment.h"
#include "items/identification.h"
#include "items/item_affixes.h"
#include "items/item_creation.h"
#include "items/item_definition.h"
#include "items/item_list.h"
#include "state/game_state.h"
#include "state/item_states.h"
#include "world/level_grid.h"
#include "world/view.h"

namespace varn {

namespace {

constexpr int kReturnedArtifactWeight = 50;

struct ArtifactNameRow {
  int kind;
  std::string_view name;
};

// A kind without a row has no proper name: for 316 ArtifactName returns an empty string and
// SetArtifactName leaves the item as it is.
constexpr ArtifactNameRow kArtifactNames[] = {
    {196, "Tovrek's Companion"}, {199, "Moon Sickle"},      {252, "Death's Sting"},     {253, "Tovrek's Saviour"},
    {261, "Sun's Messenger"},    {262, "Death's Blade"},    {281, "Kinslayer"},         {282, "Vanquisher"},
    {289, "Justifier"},          {298, "Cat's Claw"},       {310, "The Far Slayer"},    {312, "True Aim"},
    {313, "Thunderstroke"},      {325, "Black Thumb"},      {326, "Bugbiter"},          {344, "Trusted One"},
    {348, "Big Punch"},          {424, "Zovorevivuded"},    {427, "Grod"},              {428, "Ruvozadud"},
    {548, "Nature's Friend"},    {549, "Lust for Glory"},   {586, "Skullcrusher"},      {587, "Long Sting"},
    {613, "Needle"},             {614, "Sting"},            {626, "Whirlwind"},         {627, "Nature's Companion"},
    {628, "Executor"},           {632, "Purifier"},         {633, "Protector"},         {634, "Preserver"},
    {636, "Hammerhead"},         {642, "Ironfist"},         {652, "Soaker"},            {653, "Serpent's Bite"},
    {654, "True Strength"},      {683, "Wyrmlance"},        {705, "Moloch's Thorns"},   {707, "Foeslammer"},
    {827, "Bergbringer"},        {835, "Harvester"},        {853, "Fang"},              {854, "Masher"},
    {855, "Hornet's Sting"},     {857, "Arak's Guard"},     {858, "Judge & Jury"},      {859, "Devilbane"},
    {860, "Dodadar' Shield"},    {866, "Silence of the Dead"}, {867, "The Wall"},       {869, "Bloody Rose"},
    {871, "Third Eye"},          {872, "Wyrm's Behest"},    {875, "Headman's Hand"},    {876, "Venom Mantle"},
    {878, "Nature's Breath"},    {879, "Scorpion's Sting"}, {885, "Eagle's Claw"},      {886, "Sonic Boom"},
    {890, "Quessars Transmogrifier"},
};

// The artifacts a game withdraws: each group with how many of it go.
struct ArtifactGroup {
  std::vector<int> kinds;
  // Must not exceed the number of kinds in the group, or RemoveArtifactsFromGame stops the game
  // with a fatal error.
  int withdrawn;
};

// The first group lists 13 kinds and withdraws 8, so 5 stay in the pool if all were available. If
// the game's artifact is one of them it is already out, and 4 of the other 12 stay.
const ArtifactGroup kArtifactGroups[] = {
    {{281, 289, 298, 325, 326, 344, 348, 427, 586, 628, 632, 636, 653}, 8},
    {{262, 282, 316, 542, 587, 630, 652}, 3},
    {{261, 312, 313, 310, 626}, 2},
    {{356, 649}, 1},
    {{543, 548, 549, 588, 629, 633, 635}, 4},
    {{263, 290, 407, 424, 428, 443, 540, 611, 631, 634, 642}, 7},
};

// Six candidates per profession for the game's artifact.
constexpr int kProfessionArtifacts[22][6] = {
    {282, 427, 611, 262, 633, 587}, {543, 263, 344, 289, 542, 867}, {261, 312, 548, 627, 540, 326},
    {356, 298, 312, 626, 626, 443}, {281, 310, 653, 866, 443, 628}, {407, 316, 629, 631, 630, 861},
    {542, 263, 588, 873, 588, 632}, {298, 316, 540, 344, 443, 626}, {588, 540, 629, 424, 631, 882},
    {588, 424, 629, 316, 407, 634}, {542, 631, 586, 611, 633, 543}, {261, 310, 312, 313, 626, 540},
    {290, 540, 316, 344, 635, 424}, {587, 588, 542, 586, 548, 626}, {629, 631, 290, 407, 316, 873},
    {282, 282, 586, 586, 427, 262}, {548, 627, 316, 885, 325, 632}, {281, 629, 631, 634, 282, 630},
    {548, 631, 316, 630, 407, 290}, {540, 627, 443, 634, 611, 627}, {705, 706, 707, 708, 427, 262},
    {727, 728, 628, 281, 344, 642},
};

// Adds the exclusion of the twin dagger to the conditions of WalkArtifacts, so it tells whether a
// draw can ever be accepted.
bool IsDrawableArtifact(int kind) {
  return IsArtifactType(kind) && FrequencyOfType(kind) != 0 && !WasItemTypeCreated(kind) &&
         kind != kBlackRuneCoveredDaggerTwin;
}

// One weighted walk over the artifacts still to be made; -1 when it ends
// empty, kBlackRuneCoveredDaggerTwin to draw again.
int WalkArtifacts(int total) {
  // Subtracts the weights in order of kind until the roll is used up. With two artifacts of weight
  // 50 and a total of 100, a roll of 50 ends on the first (50 - 50 = 0) and a roll of 51 goes on
  // to the second.
  int remaining = Random(total);
  for (int kind = 0; kind < kItemKindCount; ++kind) {
    if (!IsArtifactType(kind) || FrequencyOfType(kind) == 0 || WasItemTypeCreated(kind)) continue;
    remaining -= FrequencyOfType(kind);
    if (remaining <= 0) return kind;
  }
  // Reached when the weights passed on the way add up to less than the roll. The caller treats -1
  // as a refused draw and tries again.
  ReportMinorError(1, "Error in internal artifact generation (%u/%d).", static_cast<unsigned>(total), remaining);
  return -1;
}

// Race is asked before profession. A race that misses its own one-in-eight or one-in-six chance
// goes on to the six candidates of its profession, so the race's artifact is an extra chance and
// not a replacement.
int ChooseGameArtifact() {
  const int race = Game.Identity.race;
  const int profession = Game.Identity.classIndex;
  if (race == kDwarf && profession != kBeastfighter && profession != kMonk) {
    if (Random(8) == 0) return 636;
  } else if ((race == kHighElf || race == kGrayElf) && profession != kBeastfighter) {
    if (Random(8) == 0) return 261;
  } else if (race == kMistElf) {
    if (Random(6) == 0) return 713;
  }
  // The profession indexes the table below, so a value outside it has to stop here.
  if (profession < 0 || profession >= kPCClassCount) FatalError("No artifact defined for class %d.", profession);
  const int* candidates = kProfessionArtifacts[profession];
  if (race != kMistElf) return candidates[Random(6)];
  // A Mist Elf shuns iron.
  auto not_iron = [](int kind) { return MaterialOfType(kind) != kMaterialIron; };
  const int first = candidates[Random(6)];
  // The first draw stands if it is not iron, and also if all six candidates are iron, since
  // drawing again could then never succeed.
  if (not_iron(first) || std::none_of(candidates, candidates + 6, not_iron)) return first;
  const int kind = DrawUntilAccepted([candidates] { return candidates[Random(6)]; }, not_iron);
  // After too many refused draws the first one is used, iron or not, so the game still gets an
  // artifact.
  return kind != -1 ? kind : first;
}

std::unique_ptr<Item> CreateWithCharges(int kind, int charges) {
  std::unique_ptr<Item> item = CreateItem(kind);
  item->charges = charges;
  return item;
}

// Writes only the two affix numbers. Callers that want their effects on the item call
// ApplyItemAffixes afterwards, as CreateHeirloom does for the heirlooms.
std::unique_ptr<Item> CreateWithAffixes(int kind, int prefix, int suffix) {
  std::unique_ptr<Item> item = CreateItem(kind);
  item->prefix = prefix;
  item->suffix = suffix;
  return item;
}

std::unique_ptr<Item> CreateStack(int kind, int64_t pieces) {
  std::unique_ptr<Item> item = CreateItem(kind);
  item->pieces = pieces;
  return item;
}

// The kind of the body armour the character wears (clothes when none).
int WornArmorKind() {
  const int kind = ItemTypeAtBodyPart(kBodyArmorPart);
  return kind != -1 ? kind : 9;
}

// Ammunition chosen by race. A new race needs a case here, as an unlisted one ends in a fatal
// error.
std::unique_ptr<Item> ArcherHeirloom() {
  const int race = Game.Identity.race;
  int kind = kMithrilQuarrel;
  switch (race) {
    case kHuman: case kHighElf: case kGrayElf: case kMistElf: kind = kMithrilArrow; break;
    case kTroll: case kHurthling: kind = kRock; break;
    case kDarkElf: kind = kDarkElvenQuarrel; break;
    case kDrakeling: kind = kMithrilDrakishScurgar; break;
    case kDwarf: case kGnome: case kOrc: case kRatling: kind = kMithrilQuarrel; break;
    default: FatalError("No heirloom for race %d.", race);
  }
  std::unique_ptr<Item> item = CreateWithAffixes(kind, 37, 22);
  // A Drakeling gets 25 pieces, a Hurthling 60 and the other races 40. CreateHeirloom leaves this
  // number alone for Archers.
  item->pieces = race == kDrakeling ? 25 : (race == kHurthling ? 60 : 40);
  return item;
}

// Chooses the kind, the affix numbers and extra modifiers only; CreateHeirloom then sets the
// status, applies the affixes and identifies the item. The Merchant, the Farmer and the Duelist
// get a kind taken from what they wear or hold, so their equipment must be in place before the
// call.
std::unique_ptr<Item> HeirloomOfProfession(int profession) {
  const bool mist_elf = Game.Identity.race == kMistElf;
  std::unique_ptr<Item> item;
  switch (profession) {
    case kFighter: return CreateItem(kEterniumGirdle);
    case kPaladin: return CreateWithAffixes(kMithrilLongSword, 15, -1);
    case kRanger: return CreateWithAffixes(kMithrilBattleAxe, 31, 9);
    case kThief: return CreateWithAffixes(134, -1, 13);
    case kAssassin: return CreateWithAffixes(134, kPrefixPoisonous, -1);
    case kWizard: return CreateWithCharges(kWandOfFire, 30);
    case kPriest: return CreateWithAffixes(mist_elf ? 211 : 280, 29, 5);
    case kBard: return CreateItem(kSevenLeagueBoots);
    case kMonk:
      item = CreateWithAffixes(665, 59, 25);
      // Added to what the new item already has, so its usual modifier is kept.
      item->dv_mod += 4;
      item->pv_mod += 2;
      return item;
    case kHealer: return CreateWithAffixes(kElvenChainMail, -1, 39);
    case kWeaponsmith: return CreateWithAffixes(kMithrilWarhammer, 1, -1);
    case kArcher: return ArcherHeirloom();
    case kMerchant: {
      const int kind = WornArmorKind();
      // Plain clothes would take no armour affixes: leather armour instead.
      item = CreateWithAffixes(kind == kClothes ? kLeatherArmor : kind, 46, 41);
      item->pv_mod += 3;
      return item;
    }
    case kFarmer:
      // Unlike the Merchant, a Farmer in plain clothes gets clothes.
      item = CreateWithAffixes(WornArmorKind(), 57, 35);
      item->dv_mod += 3;
      item->pv_mod += 3;
      return item;
    case kMindcrafter: return CreateWithAffixes(8, 61, 26);
    case kBarbarian: return CreateWithAffixes(kMithrilTwoHandedSword, 2, -1);
    case kDruid:
      item = CreateWithAffixes(kLeatherArmor, 52, 38);
      item->pv_mod += 3;
      return item;
    case kNecromancer: return mist_elf ? CreateWithAffixes(kQuarterstaff, 19, 15) : CreateWithAffixes(471, 14, 2);
    case kElementalist:
      item = CreateItem(kRingOfMinorElementalMastery);
      item->pv_mod += 2;
      item->dv_mod += 2;
      return item;
    case kBeastfighter: return CreateWithAffixes(kThickFurs, 57, 26);
    case kChaosKnight: return CreateWithAffixes(kMithrilBattleAxe, 14, 2);
    case kDuelist: {
      // With an empty right hand the heirloom is a dagger.
      const int kind = ItemTypeAtBodyPart(kRightHandPart);
      return CreateWithAffixes(kind != -1 ? kind : kDagger, 31, 0);
    }
    default: FatalError("No heirloom defined for class %d.", profession);
  }
}

// Inscriptions 1 to 13 have a treasure. Any other number gives null, which StatueTreasure passes
// on to its caller.
std::unique_ptr<Item> TreasureOfInscription(int inscription) {
  std::unique_ptr<Item> item;
  switch (inscription) {
    case 1:
      item = CreateWithAffixes(kTrident, 28, 16);
      ApplyItemAffixes(item.get());
      return item;
    case 2: return CreateWithCharges(kWandOfFireballs, 10);
    case 3: return CreateStack(kScrollOfCorruptionRemoval, 3);
    case 4: return CreateStack(kPotionOfUltraHealing, 6);
    case 5: return CreateWithCharges(kWandOfDoorCreation, 100);
    case 6: return CreateStack(kScrollOfMagicMapping, 8);
    case 7: return CreateWithAffixes(kElvenChainMail, 59, 35);
    case 8: return CreateWithAffixes(140, 57, 42);
    case 9:
      item = CreateWithAffixes(kQuarrel, 37, 19);
      item->pieces = 12;
      ApplyItemAffixes(item.get());
      return item;
    case 10: return CreateWithAffixes(kTwoHandedSword, 15, 15);
    case 11: return CreateWithAffixes(24, 15, 15);
    case 12: return CreateWithCharges(kWandOfTeleportation, 6);
    case 13: return CreateStack(423, 12);
    default: return nullptr;
  }
}

void AddBuriedItem(int x, int y, int kind) { AddItemAt(x, y, CreateItem(kind)); }

}  // namespace

// ---- The pool ---------------------------------------------------------------------

bool IsArtifactTypeAvailable(int kind) { return IsArtifactType(kind) && FrequencyOfType(kind) != 0; }

bool ArtifactsRemain() { return ArtifactFrequencyTotal() != 0; }

// Stops the game when the pool has no weight at all, so callers should ask ArtifactsRemain first.
// A result of -1 is still possible and means that nothing may be drawn, for example when only the
// twin dagger is left.
int RandomArtifactType() {
  const int total = ArtifactFrequencyTotal();
  if (total == 0) FatalError("Internal error in artifact handling (%u)", static_cast<unsigned>(total));
  // Only the excluded artifact left would make the draw endless.
  bool drawable = false;
  for (int kind = 0; kind < kItemKindCount && !drawable; ++kind) drawable = IsDrawableArtifact(kind);
  if (!drawable || total < 0) return -1;
  // The walk is repeated while it ends empty or on the twin dagger, up to the bound of
  // DrawUntilAccepted.
  const int kind = DrawUntilAccepted([total] { return WalkArtifacts(total); },
                                     [](int drawn) { return drawn != -1 && drawn != kBlackRuneCoveredDaggerTwin; });
  if (kind != -1) return kind;
  // If the bound was reached, the lowest drawable kind is taken. The scan above has already found
  // that there is one, so the game does not go without an artifact merely through bad rolls.
  for (int fallback = 0; fallback < kItemKindCount; ++fallback) {
    if (IsDrawableArtifact(fallback)) return fallback;
  }
  return -1;
}

void ReturnArtifactToPool(int kind) {
  if (!IsValidItemType(kind) || !IsArtifactType(kind)) return;
  // A weight of 0 would keep the artifact out of each walk, so it gets a new one; a weight that is
  // still set is left as it was.
  if (FrequencyOfType(kind) == 0) SetFrequencyOfType(kind, kReturnedArtifactWeight);
  // An artifact counted as created is skipped by the draw, so one creation is taken back. The
  // count does not fall below 0 if the kind was never made.
  SetItemTypeCreationCount(kind, std::max(0, ItemTypeCreationCount(kind) - 1));
  // The sums come from the weights, so they have to be computed again after a change or the next
  // draw would roll over an old total.
  RecomputeItemFrequencySums();
}

// Chooses the game's own artifact before anything else and sets its weight to 0. That keeps it out
// of random draws, and the groups below no longer count it as available.
void SelectGameArtifacts() {
  Game.GameArtifactKind = ChooseGameArtifact();
  SetFrequencyOfType(Game.GameArtifactKind, 0);
  for (const ArtifactGroup& group : kArtifactGroups) {
    RemoveArtifactsFromGame(group.kinds.data(), static_cast<int>(group.kinds.size()), group.withdrawn);
  }
  // Only a Mindcrafter's game keeps the manacles in the pool.
  if (Game.Identity.classIndex != kMindcrafter) SetFrequencyOfType(kManaclesOfMadness, 0);
  RecomputeItemFrequencySums();
}

// Sets the weight of `n` randomly chosen kinds to 0. Kinds whose weight is already 0 do not count
// towards `n`: with 13 kinds, 12 of them available and an `n` of 8, exactly 4 remain.
void RemoveArtifactsFromGame(const int* group, int count, int n) {
  if (count < n) FatalError("Too few artifacts available for selection (%d/%d).", n, count);
  const int available =
      static_cast<int>(std::count_if(group, group + count, [](int kind) { return FrequencyOfType(kind) != 0; }));
  if (available == 0) return;
  // Taking this way out also protects the loop below, which would never end if fewer than `n`
  // kinds were left to remove.
  if (n >= available) {
    for (int k = 0; k < count; ++k) SetFrequencyOfType(group[k], 0);
    return;
  }
  for (int removed = 0; removed < n;) {
    const int kind = group[Random(count)];
    // A kind that is already gone costs a draw but is not counted.
    if (FrequencyOfType(kind) == 0) continue;
    SetFrequencyOfType(kind, 0);
    ++removed;
  }
}

std::string ArtifactName(int kind) {
  for (const ArtifactNameRow& row : kArtifactNames) {
    if (row.kind == kind) return std::string(row.name);
  }
  return {};
}

void SetArtifactName(Item* item) {
  const std::string name = ArtifactName(item->id);
  if (name.empty()) return;
  // Clearing the whole field first leaves a zero at its end: copy() adds no terminator and is held
  // to one character less than the field. A longer name is cut off.
  std::memset(item->christened_name, 0, sizeof item->christened_name);
  name.copy(item->christened_name, sizeof item->christened_name - 1);
}

// ---- Special items ------------------------------------------------------------------

std::unique_ptr<Item> CreateHeirloom() {
  const int32_t was_creating_kit = CreatingStartingKit;
  // Stays set through creation, affixes and identification, and then returns to its earlier value
  // rather than to 0, so a caller that had set it already is not disturbed.
  CreatingStartingKit = 1;
  std::unique_ptr<Item> item = HeirloomOfProfession(Game.Identity.classIndex);
  item->broken = 0;
  item->rusty = 0;
  item->status = kBlessedStatus;
  // An Archer's heirloom is a stack of ammunition; for the others a kind that is created in
  // numbers is cut down to one piece.
  if (Game.Identity.classIndex != kArcher) item->pieces = 1;
  // Comes after damage and status have been set, so the affixes work on the item in its final
  // state.
  ApplyItemAffixes(item.get());
  IdentifyItemExceptAt(-1, -1, item.get());
  CreatingStartingKit = was_creating_kit;
  return item;
}

std::unique_ptr<Item> StatueTreasure(const Item* statue) {
  // The treasure's affixes are the statue's, never random ones.
  const int32_t was_plain = NoRandomAffixes;
  NoRandomAffixes = 1;
  std::unique_ptr<Item> item = TreasureOfInscription(statue->special);
  // Put back before the test for null, so an inscription without a treasure does not leave random
  // affixes switched off.
  NoRandomAffixes = was_plain;
  if (item == nullptr) return nullptr;
  item->broken = 0;
  item->rusty = 0;
  item->status = kCursedStatus;
  return item;
}

void UncoverBuriedItems(int x, int y) {
  // Asked before anything is added, so only items already lying on the square bring up the
  // message.
  if (PCCanSeeSquare(x, y) && HasItemsAt(x, y)) PrintMessage("Some stuff buried in the rock is uncovered!");
  if (Random(3) == 0) AddBuriedItem(x, y, kRock);
  if (Random(300) == 0) AddBuriedItem(x, y, kHugeRock);
  // At most one piece of ore appears, because each roll is made only after the ones before it
  // failed. Iron has a chance of 10 percent, mithril 0.9 / 20 = 4.5 percent, adamantium about 2.9
  // and eternium about 2.1.
  if (Random(10) == 0) {
    AddBuriedItem(x, y, kPieceOfIronOre);
  } else if (Random(20) == 0) {
    AddBuriedItem(x, y, kPieceOfMithrilOre);
  } else if (Random(30) == 0) {
    AddBuriedItem(x, y, kPieceOfAdamantiumOre);
  } else if (Random(40) == 0) {
    AddBuriedItem(x, y, kPieceOfEterniumOre);
  }
  // The number passed falls by 5 with each dungeon level: 450 on level 10 and 250 on level 50.
  if (PCSkillCheck(kSkillGemology, 500 - 5 * GetDungeonLevel()) != 0) {
    const int gem = RandomIdOfTypeForLevel(kCategoryGems);
    if (gem != -1) AddBuriedItem(x, y, gem);
  }
}

void WriteItemsReport() {
  std::FILE* file = std::fopen("items.rep", "w");
  if (file == nullptr) AbortForExternalProblem("Could not create the 'items.rep' file.");
  // The report counts with the game's own creation counters and clears them for each level. This
  // copy is written back at the end, or artifacts already made would count as new.
  std::array<int, kItemKindCount> saved_counts{};
  for (int kind = 0; kind < kItemKindCount; ++kind) saved_counts[kind] = ItemTypeCreationCount(kind);
  for (int level = 1; level <= kMaxItemLevel; ++level) {
    for (int kind = 0; kind < kItemKindCount; ++kind) SetItemTypeCreationCount(kind, 0);
    // As many items are made as the weights of the level add up to, so a kind's count can be
    // compared directly with its weight.
    const int generated = CumulativeLevelFrequency(level);
    for (int k = 0; k < generated; ++k) CreateRandomItemForLevel(level);
    std::fprintf(file, "\n\n\n--------------\n-- Level %2d --\n--------------\n\n", level);
    std::fprintf(file, "  Number of items generated: %d\n\n", generated);
    for (int kind = 0; kind < kItemKindCount; ++kind) {
      // Kinds above this level or without weight are left out of the list.
      if (GetItemDefinition(kind).level > level || FrequencyOfType(kind) == 0) continue;
      const std::string name = ItemTypeName(kind);
      std::fprintf(file, "%40s: %d [%d/%d]\n", name.c_str(), ItemTypeCreationCount(kind), FrequencyOfType(kind),
                   generated);
    }
  }
  for (int kind = 0; kind < kItemKindCount; ++kind) SetItemTypeCreationCount(kind, saved_counts[kind]);
  // Buffered text may reach the disk only now, so a failed write can first show up here.
  if (std::fclose(file) != 0) AbortForExternalProblem("Could not close the report file.");
}

}  // namespace varn

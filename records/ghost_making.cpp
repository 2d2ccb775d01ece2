// How a dead character would become a ghost: the chance, its name, the
// items it keeps and its description. Nothing in the game raises a ghost
// yet, so only the tests ask these.
#include <algorithm>
#include <string>
#include <vector>

#include "character/alignment.h"
#include "character/attributes.h"
#include "character/player_character.h"
#include "character/status.h"
#include "core/code_sets.h"
#include "core/random.h"
#include "core/text.h"
#include "data/item_kinds.h"
#include "items/equipment.h"
#include "items/item_affixes.h"
#include "items/item_list.h"
#include "items/item_naming.h"
#include "records/ghosts.h"
#include "state/game_modes.h"
#include "state/game_state.h"
#include "state/genders.h"
#include "world/level_grid.h"
#include "state/tile_codes.h"

namespace varn {

namespace {

// The two limits are tested differently in GhostCreationChance: the level must be above 3, while
// depth 4 itself is enough. A level 4 character on depth 4 is therefore the lowest that can
// qualify.
constexpr int kLowestGhostLevel = 3;
constexpr int kShallowestGhostDepth = 4;
constexpr int kDeepMainDungeonFirst = 35;
constexpr int kDeepMainDungeonLast = 44;

// Places whose dead linger: the chance is multiplied by num / den.
struct HauntedKind {
  int kind;
  int numerator;
  int denominator;
};
constexpr HauntedKind kHauntedKinds[] = {
    {kLevelKindDwarvenTomb, 8, 1},       {kLevelKindStenchOfDeath, 5, 1},
    {kLevelKindDwarvenGraveyard, 4, 1},  {kLevelKindTerrorAndDeath, 3, 1},
    {kLevelKindColdDark, 2, 1},          {kLevelKindDripping, 3, 2},
};
// Places of peace, where a ghost rises five times less often.
constexpr int kPeacefulKinds[] = {kLevelKindBeautifulPark, kLevelKindComfortableClearing,
                                  kLevelKindAncientLibrary, kLevelKindMadMinstrel,
                                  kLevelKindStrangeTree};
// Places where no ghost ever rises.
constexpr int kGhostlessKinds[] = {kLevelKindWilderness, kLevelKindVezavoz,
                                   kLevelKindArenaDungeon, kLevelKindEncounter};

// Only poor scores add weight, so the result is never negative. Charisma 6 gives 2 * 3 = 6 and
// appearance 5 gives 3 * 2 = 6, together 12; charisma of 9 or more and appearance of 7 or more add
// nothing.
int AttributeWeight() {
  int sum = 0;
  const int charisma = GetPCAttribute(kCharisma);
  const int appearance = GetPCAttribute(kAppearance);
  if (charisma < 9) sum += 2 * (9 - charisma);
  if (appearance < 7) sum += 3 * (7 - appearance);
  return sum;
}

// The result can run from -170 to 75. A blessed character can thus pull the whole sum in
// GhostCreationChance to zero or below, which ends the calculation there.
int IntrinsicWeight() {
  int sum = 0;
  if (PCHasIntrinsic(kDoomed)) sum += 50;
  if (PCHasIntrinsic(kCursed)) sum += 25;
  if (PCHasIntrinsic(kLucky)) sum -= 40;
  if (PCHasIntrinsic(kFateSmiles)) sum -= 80;
  // A soul warded against the ray of death is hard to hold in this world.
  if (PCHasIntrinsic(kDeathRayResistance)) sum -= 50;
  return sum;
}

// Changes the caller's chance in place. The factors stack: a haunted level within the deep range
// gets both its own factor and the tenfold one.
void ScaleByPlace(int64_t& chance) {
  const int kind = CurrentLevelKind();
  const int depth = GetDungeonLevel();
  // Both ends of the range count, and only in column 0; the same depths in other columns get no
  // bonus.
  if (Game.CurrentLevelColumn == 0 && depth >= kDeepMainDungeonFirst &&
      depth <= kDeepMainDungeonLast) {
    chance *= 10;
  }
  for (const HauntedKind& haunted : kHauntedKinds) {
    // Multiplying before dividing keeps the 3 / 2 entry useful in whole numbers: a chance of 5
    // becomes 15 / 2 = 7, where dividing first would lose the half altogether.
    if (haunted.kind == kind) chance = chance * haunted.numerator / haunted.denominator;
  }
  if (IsOneOf(kind, kPeacefulKinds)) chance /= 5;
}

// A carried item as a ghost keeps it: cursed, its status and worth
// forgotten, often worn, and its magic sometimes twisted.
void DecayGhostItem(Item& item) {
  item.status = 0;
  item.status_known = 0;
  item.value_known = 0;
  item.value_checked = 0;
  item.unpaid = 0;
  // The two rolls are independent, so an item may end up both broken and rusty. A failed roll
  // leaves the flag as it was, so existing damage is never mended.
  if (Random(5) == 0) item.broken = 1;
  if (Random(6) == 0) item.rusty = 1;
  // A negative prefix or suffix is left alone, so an item without one gains none here. The new
  // roll may also land on the affix the item already had.
  if (item.prefix >= 0 && Random(3) == 0) item.prefix = Random(kPrefixCount);
  if (item.suffix >= 0 && Random(3) == 0) item.suffix = Random(kSuffixCount);
}

// Each bound belongs to the next band: level 9 is still a shade, level 10 a wailing spirit, level
// 35 a spectre.
const char* SpiritWord(int level) {
  if (level < 10) return "restless shade";
  if (level < 20) return "wailing spirit";
  if (level < 35) return "vengeful wraith";
  return "dread spectre";
}

const char* AlignmentWord() {
  switch (GetPCAlignmentGroup()) {
    case kChaoticGroup: return "chaotic";
    case kLawfulGroup: return "lawful";
    default: return "neutral";
  }
}

}  // namespace

// The gates come first, then a sum of weights, then the factors. A level 20 chaotic necromancer
// with no other weights has 20 * 2 * 4 = 160, and a dwarven tomb raises that to 1280, so the
// result is not bounded by 100.
int GhostCreationChance() {
  if (Game.SaveTamperedFlag != 0) return 0;
  if (Game.Vitals.level <= kLowestGhostLevel || GetDungeonLevel() < kShallowestGhostDepth) return 0;
  // A mist elf's soul thins into the fog; a paladin's is taken up by Order.
  if (Game.Identity.race == kMistElf || Game.Identity.classIndex == kPaladin) return 0;
  // Once the ghost table is full there is no slot for another ghost, so the chance drops to zero
  // whatever the other weights say.
  if (IsTutorialGame() || Game.ActiveGhostCount >= kGhostTableSize) return 0;
  if (IsOneOf(CurrentLevelKind(), kGhostlessKinds)) return 0;

  int64_t sum = Game.Vitals.level;
  if (Game.ActiveGhostCount == 0) sum += CryptPool().creation_kicker;
  sum += AttributeWeight() + IntrinsicWeight();
  const int artifacts = CountCarriedArtifacts();
  // Artifacts count progressively: one adds 1, two add 3, four add 10.
  sum += artifacts * (artifacts + 1) / 2;
  sum += GhostCreationBonus();
  // IntrinsicWeight can make the sum negative. Leaving here means the factors below only ever work
  // on a positive number.
  if (sum <= 0) return 0;

  int64_t chance = sum;
  const int group = GetPCAlignmentGroup();
  if (group == kChaoticGroup) chance *= 2;
  if (Game.Identity.classIndex == kNecromancer) chance *= 4;
  // Every division drops its remainder, so the order of steps matters and a small sum can vanish.
  // A sum of 20 for a crowned lawful priest on an ordinary level goes 10, 3, 0.
  ScaleByPlace(chance);
  if (group == kLawfulGroup) chance /= 2;
  // A crowned champion's god claims the soul more often than not.
  if (Game.PCIsCrowned != 0) chance /= 3;
  if (Game.Identity.classIndex == kPriest && group != kChaoticGroup) chance /= 4;
  // The cap is applied while the value is still 64 bits wide, so the narrowing to int cannot
  // overflow.
  return static_cast<int>(std::min<int64_t>(chance, 1000000));
}

// Cuts the name at its first " the ", trims trailing spaces and appends one epithet drawn by
// weight. "Borin the Bold" is first reduced to "Borin", so the ghost does not carry two titles.
std::string ChristenGhost() {
  std::string name = Game.Identity.name;
  const size_t title = name.find(" the ");
  if (title != std::string::npos) name.erase(title);
  while (!name.empty() && name.back() == ' ') name.pop_back();

  const bool chaotic = GetPCAlignmentGroup() == kChaoticGroup;
  // The weights are worked out from the character's present state on each call. An entry with
  // weight 0 can never be drawn, which is how crown, doom and hag stay tied to their conditions.
  const struct {
    const char* epithet;
    int weight;
  } epithets[] = {
      {" the Doomed", PCHasIntrinsic(kDoomed) ? 30 : 0},
      {" the Damned", chaotic ? 25 : 6},
      {" the Cursed", PCHasIntrinsic(kCursed) ? 30 : 3},
      {" the Black", chaotic ? 15 : 4},
      {" the Cruel", chaotic ? 10 : 2},
      {" the Slayer", Game.Vitals.level >= 20 ? 12 : 3},
      {" the Hag", Game.Identity.gender == kFemale && GetPCAttribute(kAppearance) < 7 ? 15 : 0},
      {" the Rotten", Game.StatusCounters.sickness > 0 ? 25 : 2},
      {" the Sloth", GetPCAttribute(kDexterity) < 8 ? 10 : 1},
      {" the Forsaken", GhostCreationBonus() > 0 ? 10 : 4},
      {" the Unburied", 8},
      {" of the Iron Crown", Game.PCIsCrowned != 0 ? 40 : 0},
  };
  int total = 0;
  for (const auto& e : epithets) total += e.weight;
  // The total is never zero, because " the Unburied" always weighs 8. The loop walks the weights
  // until the draw falls inside one: for a neutral character without doom or curse, a draw of 7
  // passes Doomed (0) and Damned (6), leaving 1, which falls within the 3 of Cursed.
  int draw = Random(total);
  for (const auto& e : epithets) {
    if (draw < e.weight) {
      name += e.epithet;
      break;
    }
    draw -= e.weight;
  }
  // Leaves room for a closing zero; with a very long name it is the epithet that gets cut.
  return name.substr(0, kGhostNameSize - 1);
}

// The launcher and its missiles are always kept and take the first slots; about a third of
// everything else follows by random draw. The character's own items are only read, never removed.
void ChooseGhostItems(Ghost& ghost) {
  ghost.number_of_carried_items = 0;
  ghost.missile_weapon = -1;
  ghost.missile = -1;
  // Decay is applied to the copy, after the assignment. There is no bounds check here, so callers
  // must make sure a slot is free.
  auto keep = [&ghost](const Item& item) {
    Item& kept = ghost.carried_items[ghost.number_of_carried_items++];
    kept = item;
    DecayGhostItem(kept);
  };
  if (const Item* launcher = GetItemAtBodyPart(kMissileWeaponPart)) {
    ghost.missile_weapon = launcher->id;
    keep(*launcher);
  }
  if (const Item* ammunition = GetItemAtBodyPart(kMissilesPart)) {
    ghost.missile = ammunition->id;
    keep(*ammunition);
  }
  std::vector<const Item*> carried;
  // The two missile parts are skipped because they were kept above; gathering them again would
  // only waste draws.
  for (int part = 0; part < kBodyPartCount; ++part) {
    const Item* item = GetItemAtBodyPart(part);
    if (item != nullptr && part != kMissileWeaponPart && part != kMissilesPart) carried.push_back(item);
  }
  for (int n = 0; n < BackpackEntryCount(); ++n) {
    const Item* item = GetBackpackItem(n);
    if (item != nullptr && item->id != kGoldPiece) carried.push_back(item);
  }
  // The more the character carried, the more follows it beyond death.
  int wanted = std::min<int>(kGhostItemSlots - ghost.number_of_carried_items,
                             static_cast<int>(carried.size() + 2) / 3);
  // The wanted number is a third rounded up, limited by the free slots: 7 entries give 9 / 3 = 3,
  // one gives 1, none gives 0. Every turn removes an entry, so the loop ends even when too few
  // different items exist.
  while (wanted > 0 && !carried.empty()) {
    const size_t pick = static_cast<size_t>(Random(static_cast<int>(carried.size())));
    const Item* item = carried[pick];
    carried.erase(carried.begin() + static_cast<std::ptrdiff_t>(pick));
    bool twin = false;
    // An item whose id the ghost already holds is dropped without lowering the wanted number, so
    // another draw takes its place. Six entries of one id ask for two items but yield one.
    for (int k = 0; k < ghost.number_of_carried_items; ++k) twin = twin || ghost.carried_items[k].id == item->id;
    if (twin) continue;
    keep(*item);
    --wanted;
  }
}

// Name, level and gear come from the ghost, but race, class, alignment, killer and doom come from
// the current character. Call it while the dead character is still loaded, and after the ghost's
// name, level and items are set.
std::string DescribeGhost(const Ghost& ghost) {
  std::string text = Format("You face %s, the %s of a former %s %s %s. ", ghost.name,
                            SpiritWord(ghost.level), AlignmentWord(),
                            GetPCRaceAdjective().c_str(), GetPCClassName().c_str());
  if (ghost.level < 15) {
    text += "Its outline wavers like smoke in a draught, and at times the wall behind it shows "
            "through its chest. ";
  } else {
    text += "Its outline is sharp and cold, darker than the darkness around it, and its eyes are "
            "two points of pale fire. ";
  }
  switch (GetPCAlignmentGroup()) {
    case kChaoticGroup:
      text += "It laughs without a sound, and the laughter still scrapes along your bones. ";
      break;
    case kLawfulGroup:
      text += "It recites, over and over, the oaths it once swore, in a voice like a distant "
              "bell. ";
      break;
    default:
      text += "It murmurs to itself about roads it never finished walking. ";
      break;
  }
  text += GhostKillerKind() >= 0
              ? "Whatever killed it left its mark: the spirit is torn where the fatal blow fell. "
              : "Grave dust and scraps of a rotten shroud still cling to what is left of it. ";
  // The launcher is tested first, so the second text also covers a ghost that kept missiles but no
  // launcher, and the last one a ghost with nothing at all.
  if (ghost.missile_weapon >= 0) {
    text += "It still carries the pale image of the weapon it once shot with, and its missiles "
            "never run out. ";
  } else if (ghost.number_of_carried_items > 0) {
    text += "It clutches cold, tarnished copies of the gear it carried in life. ";
  } else {
    text += "Its hands are empty, curled as if they still missed a weapon. ";
  }
  text += PCHasIntrinsic(kDoomed) || PCHasIntrinsic(kCursed)
              ? "An aura of doom surrounds it, and the torches near it burn low and blue."
              : "The air around it is chill and smells faintly of old earth.";
  return text.substr(0, kGhostDescriptionSize - 1);
}

}  // namespace varn

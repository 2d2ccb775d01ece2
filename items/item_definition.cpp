// Item kinds: the category and material tables, the start-up check of the
// definition table, the per-game kind state (knowledge, appearances, created
// counts, generation sums) and the reads that need only the definitions.
#include "items/item_definition.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>

#include "core/failure.h"
#include "core/message_line.h"
#include "core/random.h"
#include "core/screen_text.h"
#include "core/text.h"
#include "data/drawn_kinds.h"
#include "data/item_kinds.h"
#include "items/item_list.h"
#include "state/game_state.h"

namespace varn {

// Indexed by category number, so the order of the rows must follow the category constants. A row
// out of place would give a category the name and sign of another.
const ItemCategoryInfo ItemCategoryTable[kItemCategoryCount] = {
    {"Helmets", '['},         {"Armor", '['},
    {"Shields", '['},         {"Gauntlets", '['},
    {"Cloaks", '['},          {"Girdles", '['},
    {"Boots", '['},           {"Necklaces", '\''},
    {"Bracers", '~'},         {"One-handed weapons", '('},
    {"Two-handed weapons", '('}, {"Missile weapons", '}'},
    {"Missiles", '/'},        {"Tools", ']'},
    {"Instruments", '{'},     {"Rings", '='},
    {"Wands", '\\'},          {"Potions", '!'},
    {"Scrolls", '?'},         {"Books", '"'},
    {"Food", '%'},            {"Valuables", '$'},
    {"Gems", '*'},
};

// Indexed by material number, in the order of the material constants.
const std::string_view MaterialNameTable[kMaterialCount] = {
    "iron",  "mithril", "scales", "leather",    "clothing", "glass",    "paper",     "various materials",
    "wood",  "gold",    "stone",  "adamantium", "eternium", "minerals", "truesilver",
};

namespace {

// Kinds that keep their own appearance in every game.
constexpr std::array<int, 7> kUnshuffledKinds = {
    96,   // potion of water, always a "watery potion"
    98,   // potion of carrot juice
    362,  // oil of rust removal
    385,  // scroll of light
    388,  // berzio potion
    770,  // wand of bunny summoning
    818,  // antediluvian scroll covered with dwarven runes
};
// The categories whose appearances are shuffled, in the order of the shuffle.
constexpr std::array<int, 9> kShuffledCategories = {
    kCategoryPotions, kCategoryWands, kCategoryNecklaces, kCategoryCloaks,  kCategoryRings,
    kCategoryScrolls, kCategoryGirdles, kCategoryBoots,   kCategoryBracers,
};
constexpr std::array<int, 12> kHammerKinds = {42, 70, 126, 131, 147, 152, 221, 226, 541, 542, 797, 802};

// What can change about the kinds during a game, each array indexed by kind except name_index,
// which is indexed by place in the alphabet. The weights in `frequency` are the source; the sums
// below are derived from them and are right only after RecomputeItemFrequencySums.
struct ItemKindState {
  std::array<int, kItemKindCount> frequency{};  // generation weights of this game
  std::array<int, kItemKindCount> known{};
  std::array<int, kItemKindCount> identified{};
  std::array<int, kItemKindCount> created{};
  // The kind whose unidentified name and plural this one shows; its own number until the shuffle
  // swaps it.
  std::array<int, kItemKindCount> appearance{};
  std::array<int, kItemKindCount> name_index{};
  // The sums are taken in 64 bits: no weight set at run time can make them
  // overflow.
  int64_t total_weight = 0;
  int64_t artifact_weight = 0;
  std::array<int64_t, kItemCategoryCount> category_weight{};
  std::array<int, kItemCategoryCount> category_rows{};
  std::array<int64_t, kMaxItemLevel + 1> level_weight{};       // by minimum level 1..50
  std::array<int64_t, kMaxItemLevel + 1> cumulative_weight{};  // minimum levels 1..L
};

// The one instance behind all functions here. InitializeItemDefinitions sets it up afresh for a
// game.
ItemKindState state;

// A sum as the draws take it. Weights within kMostItemFrequency keep every
// sum far below the limit.
int AsDrawWeight(int64_t sum) { return static_cast<int>(std::min<int64_t>(sum, INT32_MAX)); }

// Guards the state arrays and the table against a bad index; the operation name in the message
// tells which call brought the illegal kind.
void CheckKind(int kind, const char* operation) {
  if (!IsValidItemType(kind)) FatalError("Illegal item kind (%d) in '%s'.", kind, operation);
}

// The category word also carries the artifact bit. It has to be removed before the word is
// compared or used as an index.
int MaskedCategory(const ItemDefinition& definition) { return definition.category & ~kArtifactBit; }

bool IsArtifactDefinition(const ItemDefinition& definition) {
  return (definition.category & kArtifactBit) != 0;
}

std::string Text(std::string_view text) { return std::string(text); }

// Case-insensitive order of the name index; equal names keep kind order.
bool NameIsBefore(int a, int b) {
  const std::string_view x = ItemDefinitionTable[a].name;
  const std::string_view y = ItemDefinitionTable[b].name;
  return std::lexicographical_compare(x.begin(), x.end(), y.begin(), y.end(), [](char p, char q) {
    return std::tolower(static_cast<unsigned char>(p)) < std::tolower(static_cast<unsigned char>(q));
  });
}

// A kind without an unidentified name neither gives nor receives one, since both sides of a swap
// must pass this test. Weight 0 is refused as well, so a kind that cannot be drawn keeps its
// appearance.
bool MayShuffle(int kind) {
  if (IsArtifactDefinition(ItemDefinitionTable[kind]) || state.frequency[kind] == 0) return false;
  if (UnidentifiedNameOfType(kind).empty()) return false;
  return std::find(kUnshuffledKinds.begin(), kUnshuffledKinds.end(), kind) == kUnshuffledKinds.end();
}

// Returns the message for the first fault found in the row, or an empty string when the row is
// sound. The four damage fields must be at least 1, and a rechargeable kind needs a special3 other
// than 0.
std::string RowProblem(std::span<const ItemDefinition> table, int kind) {
  const ItemDefinition& row = table[kind];
  const std::string name(row.name);
  if (row.memin_damage < 1) {
    // The message also names the ring of protection and the row before, to
    // show where a shifted table went wrong.
    const bool has_reference = table.size() > static_cast<size_t>(kRingOfProtection);
    const std::string reference_name =
        has_reference ? std::string(table[kRingOfProtection].name) : std::string("-");
    const int reference_dice = has_reference ? table[kRingOfProtection].memin_damage : 0;
    const std::string before_name = kind > 0 ? std::string(table[kind - 1].name) : std::string("-");
    const int before_dice = kind > 0 ? table[kind - 1].memin_damage : 0;
    return Format("Invalid 'memin_damage' for item #%d (%s, %d) [I_R_OF_PROTECTION: %s, %d] [item before: %s, %d].",
                  kind, name.c_str(), row.memin_damage, reference_name.c_str(), reference_dice,
                  before_name.c_str(), before_dice);
  }
  if (row.memax_damage < 1)
    return Format("Invalid 'memax_damage' for item #%d (%s, %d).", kind, name.c_str(), row.memax_damage);
  if (row.mimin_damage < 1)
    return Format("Invalid 'mimin_damage' for item #%d (%s, %d).", kind, name.c_str(), row.mimin_damage);
  if (row.mimax_damage < 1)
    return Format("Invalid 'mimax_damage' for item #%d (%s, %d).", kind, name.c_str(), row.mimax_damage);
  if ((row.kind_flags & kKindFlagRechargeable) != 0 && row.special3 == 0)
    return Format("Invalid 'special3' for item #%d (%s, %d).", kind, name.c_str(), row.special3);
  // Out-of-range words would index the category and material tables.
  const int category = MaskedCategory(row);
  // The masked category is tested but the full word is printed, so for an artifact the number in
  // the message includes the artifact bit.
  if (category < 0 || category >= kItemCategoryCount)
    return Format("Invalid 'category' for item #%d (%s, %d).", kind, name.c_str(), row.category);
  if (row.material < 0 || row.material >= kMaterialCount)
    return Format("Invalid 'material' for item #%d (%s, %d).", kind, name.c_str(), row.material);
  return {};
}

}  // namespace

// --- Module life -----------------------------------------------------------

std::string FindItemDefinitionProblem(std::span<const ItemDefinition> table) {
  // Only artifacts with a weight other than 0 count here; there must be a guardian name for each
  // of them.
  int available_artifacts = 0;
  for (size_t kind = 0; kind < table.size(); ++kind) {
    std::string problem = RowProblem(table, static_cast<int>(kind));
    if (!problem.empty()) return problem;
    if (IsArtifactDefinition(table[kind]) && table[kind].frequency != 0) ++available_artifacts;
  }
  if (available_artifacts > kArtifactGuardianNames) {
    return Format("Create more guardian names... there are %d non-unique artifacts and but %d guardian names.",
                  available_artifacts, kArtifactGuardianNames);
  }
  return {};
}

// Does not return on a faulty table: the first problem ends the program with its message.
void CheckItemDefinitionTable(std::span<const ItemDefinition> table) {
  const std::string problem = FindItemDefinitionProblem(table);
  if (!problem.empty()) FatalError("%s", problem.c_str());
}

// The order matters: the table is checked before its categories serve as indexes, the weights are
// set before they are summed, and the shuffle comes last because it draws by those sums and swaps
// appearances that must first be reset.
void InitializeItemDefinitions() {
  CheckItemDefinitionTable();
  for (int kind = 0; kind < kItemKindCount; ++kind) {
    state.frequency[kind] = IsDrawnItemKind(kind) ? ItemDefinitionTable[kind].frequency : 0;
    state.appearance[kind] = kind;
    state.known[kind] = 0;
    state.identified[kind] = 0;
    state.created[kind] = 0;
    state.name_index[kind] = kind;
  }
  RecomputeItemFrequencySums();
  // The index starts in kind order and the sort is stable, so kinds with equal names stay in that
  // order.
  std::stable_sort(state.name_index.begin(), state.name_index.end(), NameIsBefore);
  ShuffleItemAppearances();
}

// Needs the character's class to be set already. The weight is written straight into the state, so
// the sums have to be made again.
void SetSpellbookFrequencyForClass() {
  state.frequency[kSpellbook] = Game.Identity.classIndex == kPaladin ? 5000 : 20000;
  RecomputeItemFrequencySums();
}

// Builds all sums anew from the weights, so it can be called any number of times. It has to run
// after weights change and before the next draw.
void RecomputeItemFrequencySums() {
  state.total_weight = 0;
  state.artifact_weight = 0;
  state.category_weight.fill(0);
  state.category_rows.fill(0);
  state.level_weight.fill(0);
  // Kinds the draws may not yield (a test's limit) are not counted at all:
  // the appearances are shuffled in as many rounds as a category has rows.
  for (int kind = 0; kind < DrawnItemKindCount(); ++kind) {
    const ItemDefinition& definition = ItemDefinitionTable[kind];
    const int weight = state.frequency[kind];
    const int category = MaskedCategory(definition);
    if (category < 0 || category >= kItemCategoryCount) continue;
    state.total_weight += weight;
    state.category_weight[category] += weight;
    // Rows are counted even at weight 0, so this is a number of kinds, not of kinds that can come
    // up.
    state.category_rows[category] += 1;
    // Levels outside the range count at its nearest end, so a definition with level 0 is added to
    // level 1.
    state.level_weight[std::clamp(definition.level, 1, kMaxItemLevel)] += weight;
    // Artifacts are already in the total and in their category; this sum is a part of those, not
    // an addition.
    if (IsArtifactDefinition(definition)) state.artifact_weight += weight;
  }
  // Entry 0 is the empty sum that level 1 builds on: level weights 10, 20 and 5 give 10, 30 and
  // 35.
  state.cumulative_weight[0] = 0;
  for (int level = 1; level <= kMaxItemLevel; ++level)
    state.cumulative_weight[level] = state.cumulative_weight[level - 1] + state.level_weight[level];
}

// --- Generation weights ----------------------------------------------------

int TotalItemFrequency() { return AsDrawWeight(state.total_weight); }
int ArtifactFrequencyTotal() { return AsDrawWeight(state.artifact_weight); }

// A category outside the table has weight 0, which to a caller means that nothing can be drawn
// from it.
int CategoryFrequency(int category) {
  if (category < 0 || category >= kItemCategoryCount) return 0;
  return AsDrawWeight(state.category_weight[category]);
}

int CategoryRowCount(int category) {
  if (category < 0 || category >= kItemCategoryCount) return 0;
  return state.category_rows[category];
}

int LevelFrequency(int level) {
  if (level < 1 || level > kMaxItemLevel) return 0;
  return AsDrawWeight(state.level_weight[level]);
}

// Unlike LevelFrequency, a level past the last one gets the full sum; level 0 and below get 0.
int CumulativeLevelFrequency(int level) {
  return AsDrawWeight(state.cumulative_weight[std::clamp(level, 0, kMaxItemLevel)]);
}

// Changes the weight alone. Until RecomputeItemFrequencySums runs, the sums still hold the old
// value, and a draw by a sum that is too high can run past the last kind and stop the game. Kinds
// excluded from the draws stay at 0 whatever is asked.
void SetFrequencyOfType(int kind, int frequency) {
  CheckKind(kind, "SetFrequencyOfType");
  state.frequency[kind] = IsDrawnItemKind(kind) ? frequency : 0;
}

// Draws a number from 1 to the category's weight and takes the weights off in kind order until it
// is used up. With weights 5, 0 and 10, a draw of 5 picks the first kind and 6 the third; a kind
// of weight 0 is never picked. Artifacts take part, as their bit is masked. A category without
// weight is fatal.
int SimpleIdOfType(int category) {
  const int weight = CategoryFrequency(category);
  if (weight <= 0) FatalError("Illegal distribution in 'SimpleIdOfType'.");
  int remaining = Random(weight) + 1;
  for (int kind = 0; kind < kItemKindCount; ++kind) {
    if (CategoryOfType(kind) != category) continue;
    remaining -= state.frequency[kind];
    if (remaining < 1) return kind;
  }
  // Reached only when the category's sum is larger than the weights it stands for.
  FatalError("Illegal distribution in 'SimpleIdOfType'.");
}

// Swaps appearances in pairs, so each one stays in use exactly once, within its category and
// material. A category with 20 rows gets 40 rounds of two draws; one with no rows gets none, and
// so never reaches the fatal error of an empty draw.
void ShuffleItemAppearances() {
  for (int category : kShuffledCategories) {
    const int rounds = 2 * CategoryRowCount(category);
    for (int round = 0; round < rounds; ++round) {
      // Both kinds are drawn before the tests, so a refused pair uses up as many random calls as a
      // swapped one. Draws go by weight, so common kinds are swapped more often.
      const int first = SimpleIdOfType(category);
      const int second = SimpleIdOfType(category);
      if (MayShuffle(first) && MayShuffle(second) &&
          ItemDefinitionTable[first].material == ItemDefinitionTable[second].material) {
        std::swap(state.appearance[first], state.appearance[second]);
      }
    }
  }
}

// --- Definition reads by kind ----------------------------------------------

bool IsValidItemType(int kind) { return kind >= 0 && kind < kItemKindCount; }

// The checked way to a row: the reads below go through it, so an illegal kind stops the game
// instead of reading beyond the table.
const ItemDefinition& GetItemDefinition(int kind) {
  CheckKind(kind, "GetItemDefinition");
  return ItemDefinitionTable[kind];
}

int CategoryOfType(int kind) { return MaskedCategory(GetItemDefinition(kind)); }

std::string CategoryName(int category) {
  if (category < 0 || category >= kItemCategoryCount) FatalError("Illegal item category (%d).", category);
  return Text(ItemCategoryTable[category].name);
}

int MaterialOfType(int kind) { return GetItemDefinition(kind).material; }

std::string MaterialName(int material) {
  if (material < 0 || material >= kMaterialCount) FatalError("Illegal material (%d).", material);
  return Text(MaterialNameTable[material]);
}

int FrequencyOfType(int kind) {
  CheckKind(kind, "FrequencyOfType");
  return state.frequency[kind];
}
int BasePriceOfType(int kind) { return GetItemDefinition(kind).price; }
int BaseChargesOfType(int kind) { return GetItemDefinition(kind).charges; }
int BaseDVOfType(int kind) { return GetItemDefinition(kind).dv_mod; }
int BasePVOfType(int kind) { return GetItemDefinition(kind).pv_mod; }

// -1 is answered with -1 before the check; other illegal kinds are fatal as usual.
int WeaponSkillOfType(int kind) { return kind == -1 ? -1 : GetItemDefinition(kind).weapon_skill; }
int WeaponEventTypeOfType(int kind) { return kind == -1 ? -1 : GetItemDefinition(kind).weapon_type; }

int ArmorKindOfType(int kind) { return GetItemDefinition(kind).armor_kind; }
int AliasOfType(int kind) { return GetItemDefinition(kind).alias; }
std::string ItemTypeName(int kind) { return Text(GetItemDefinition(kind).name); }
std::string ItemTypePlural(int kind) { return Text(GetItemDefinition(kind).plural); }
bool IsArtifactType(int kind) { return IsArtifactDefinition(GetItemDefinition(kind)); }
bool IsArtifactKind(int kind) { return IsArtifactType(kind); }

// Returns the matching bits themselves, not 0 or 1; with several bits asked for, the result is
// nonzero when at least one is set.
uint32_t TypeHasKindFlag(int kind, uint32_t bits) { return GetItemDefinition(kind).kind_flags & bits; }

// --- Appearances -----------------------------------------------------------

int AppearanceOfType(int kind) {
  CheckKind(kind, "AppearanceOfType");
  return state.appearance[kind];
}

// Sets one side only. Unless the caller gives the other kind a new appearance too, two kinds will
// share the same unidentified name.
void SetAppearanceOfType(int kind, int appearance) {
  CheckKind(kind, "SetAppearanceOfType");
  CheckKind(appearance, "SetAppearanceOfType");
  state.appearance[kind] = appearance;
}

// While neither this item nor its kind is known, a kind with an alias shows the alias's
// appearance, so the two look alike. Either kind of knowledge brings back its own.
int AppearanceOfTypeWithAlias(int kind, int known) {
  const int alias = AliasOfType(kind);
  if (alias != -1 && known == 0 && !IsItemTypeKnown(kind)) return AppearanceOfType(alias);
  return AppearanceOfType(kind);
}

// Reads the row of the appearance, not of the kind: if kinds 10 and 11 were swapped, kind 10 takes
// its text from row 11. The result may be empty.
std::string UnidentifiedNameOfType(int kind) { return Text(ItemDefinitionTable[AppearanceOfType(kind)].unknown_name); }

std::string UnidentifiedPluralOfType(int kind) {
  return Text(ItemDefinitionTable[AppearanceOfType(kind)].unknown_plural);
}

std::string UnidentifiedNameOfTypeTwin(int kind) { return UnidentifiedNameOfType(kind); }

// Falls back to the real name when there is no unidentified one. Whether the kind is known is not
// looked at.
std::string DisplayNameOfType(int kind) {
  std::string unknown = UnidentifiedNameOfType(kind);
  return unknown.empty() ? ItemTypeName(kind) : unknown;
}

// --- Per-game knowledge ----------------------------------------------------

bool IsItemTypeKnown(int kind) {
  CheckKind(kind, "IsItemTypeKnown");
  return state.known[kind] != 0;
}

bool WasItemTypeIdentified(int kind) {
  CheckKind(kind, "WasItemTypeIdentified");
  return state.identified[kind] != 0;
}

// Independent of the identified flag below; setting one does not touch the other.
void SetItemTypeKnown(int kind, bool known) {
  CheckKind(kind, "SetItemTypeKnown");
  state.known[kind] = known ? 1 : 0;
}

void SetItemTypeIdentified(int kind, bool identified) {
  CheckKind(kind, "SetItemTypeIdentified");
  state.identified[kind] = identified ? 1 : 0;
}

int CountKnownItemTypes() {
  return static_cast<int>(std::count_if(state.known.begin(), state.known.end(), [](int flag) { return flag != 0; }));
}

// Place n in alphabetical order, counted from 0, gives the kind there; going through all n lists
// every kind once, sorted by name.
int ItemKindByNameIndex(int n) {
  if (n < 0 || n >= kItemKindCount) FatalError("Illegal item name index (%d).", n);
  return state.name_index[n];
}

bool WasItemTypeCreated(int kind) { return ItemTypeCreationCount(kind) > 0; }

int ItemTypeCreationCount(int kind) {
  CheckKind(kind, "ItemTypeCreationCount");
  return state.created[kind];
}

// Replaces the count, whereas CountItemTypeCreation adds one to it.
void SetItemTypeCreationCount(int kind, int count) {
  CheckKind(kind, "SetItemTypeCreationCount");
  state.created[kind] = count;
}

void CountItemTypeCreation(int kind) {
  CheckKind(kind, "CountItemTypeCreation");
  state.created[kind] += 1;
}

// Counts kinds, not creations: an artifact made twice still adds 1.
int CountCreatedArtifacts() {
  int count = 0;
  for (int kind = 0; kind < kItemKindCount; ++kind)
    if (IsArtifactType(kind) && state.created[kind] > 0) ++count;
  return count;
}

// --- Materials and kind sets -----------------------------------------------

bool IsMetalMaterial(int material) {
  return material == kMaterialIron || material == kMaterialMithril || material == kMaterialAdamantium ||
         IsNobleMetalMaterial(material);
}

// Eternium is in this group and has an ingot as well; gold and truesilver have none in
// IngotOfMaterial.
bool IsNobleMetalMaterial(int material) {
  return material == kMaterialGold || material == kMaterialEternium || material == kMaterialTruesilver;
}

// -1 means that no ingot exists. Callers must test for it, because the reads by kind treat -1 as
// illegal.
int IngotOfMaterial(int material) {
  switch (material) {
    case kMaterialIron: return 73;
    case kMaterialMithril: return 74;
    case kMaterialAdamantium: return 156;
    case kMaterialEternium: return 317;
    default: return -1;
  }
}

// Tests two separate runs of kind numbers, so a herb numbered outside both would not be
// recognised.
bool IsHerbType(int kind) {
  return (kind >= kFirstHerb && kind <= kLastHerb) || (kind >= kSpenseweed && kind <= kMorgiaRoot);
}

bool IsHammerType(int kind) { return std::find(kHammerKinds.begin(), kHammerKinds.end(), kind) != kHammerKinds.end(); }

bool IsChaosOrbType(int kind) {
  return (kind >= kFirstElementalChaosOrb && kind <= kLastElementalChaosOrb) ||
         kind == kChaosOrbOfElementalMana;
}

int HerbKindForSquare(int x, int y) {
  // Drawn on every call, even for squares whose herb is fixed, so the order of random calls does
  // not depend on the square.
  const bool c = Random(2) != 0;
  // The second draw is made only for farmers above level 17. It raises the first herb of cases 0
  // and 6 from 1 in 2 to 3 in 4, and lowers the first herb of cases 1 and 2 to 1 in 4.
  const bool d = Game.Identity.classIndex == kFarmer && Game.Vitals.level > 17 && Random(2) != 0;
  // The square picks the herb or pair of herbs: (2, 3) gives 14 + 39 = 53, remainder 4, so kind
  // 193. Adding 7 and taking the remainder again keeps negative coordinates within 0 to 6.
  switch (((7 * x + 13 * y) % 7 + 7) % 7) {
    case 0: return c || d ? 177 : 180;
    case 1: return c && !d ? 184 : 183;
    case 2: return c && !d ? 181 : 179;
    case 3: return 192;
    case 4: return 193;
    case 5: return 194;
    default: return c || d ? 182 : 178;
  }
}

namespace {

// Names and plurals go together by position, so an entry added or moved here needs the same change
// in the plurals.
constexpr std::array<std::string_view, 4> kCorruptionRemovalNames = {
    "scroll of corruption removal", "scroll of corruption resistance", "scroll of chaos resistance",
    "scroll of chaos removal"};
constexpr std::array<std::string_view, 4> kCorruptionRemovalPlurals = {
    "scrolls of corruption removal", "scrolls of corruption resistance", "scrolls of chaos resistance",
    "scrolls of chaos removal"};

}  // namespace

// Only one kind has synonyms; the others get an empty list, in step with a count of 0 from
// SynonymCountOfType.
std::vector<std::string> SynonymNamesOfType(int kind) {
  if (kind != kScrollOfCorruptionRemoval) return {};
  return {kCorruptionRemovalNames.begin(), kCorruptionRemovalNames.end()};
}

std::vector<std::string> SynonymPluralsOfType(int kind) {
  if (kind != kScrollOfCorruptionRemoval) return {};
  return {kCorruptionRemovalPlurals.begin(), kCorruptionRemovalPlurals.end()};
}

int SynonymCountOfType(int kind) {
  return kind == kScrollOfCorruptionRemoval ? static_cast<int>(kCorruptionRemovalNames.size()) : 0;
}

std::vector<std::string> ItemDistributionLines() {
  std::vector<std::string> lines = {"Item Distribution:"};
  const int total = TotalItemFrequency();
  // The product is taken in 64 bits, as 100 times a large weight would overflow an int. Shares are
  // rounded down, 333 of 1000 giving 33, so the lines need not add up to 100; a total of 0 gives 0
  // instead of a division by zero.
  auto share = [total](int weight) { return total > 0 ? static_cast<int>(100LL * weight / total) : 0; };
  for (int category = 0; category < kItemCategoryCount; ++category) {
    const std::string name = CategoryName(category);
    lines.push_back(Format("%s: %d%% (%u of %u, %d of %d)", name.c_str(), share(CategoryFrequency(category)),
                           static_cast<unsigned>(CategoryFrequency(category)), static_cast<unsigned>(total),
                           CategoryRowCount(category), kItemKindCount));
  }
  // Artifacts are part of the category lines above as well, so this share overlaps with theirs.
  lines.push_back(Format("Artifacts: %d%% (%u of %u)", share(ArtifactFrequencyTotal()),
                         static_cast<unsigned>(ArtifactFrequencyTotal()), static_cast<unsigned>(total)));
  return lines;
}

void ShowItemDistribution() {
  ClearScreen();
  SetScreenPaging(true);
  for (const std::string& line : ItemDistributionLines()) PrintScreenText("%s\n", line.c_str());
  // Paging is on only while the lines are printed and is switched off again before the prompt. The
  // game screen has to be redrawn at the end because the list replaced it.
  SetScreenPaging(false);
  PressSpaceToContinue();
  RedrawGameScreen();
}

}  // namespace varn

// Item kinds. Every item is an instance of one row of the ItemDefinitionTable
// (data/item_table.cpp), indexed by its kind number. This header gives the
// record and the meaning of its bit words, the category and material tables,
// and the per-game state the item module keeps about each kind: what the
// player knows, which appearance the kind wears this game, how many items of
// it were made, and the generation-weight sums that random creation draws
// from. Reads that need a live item record are declared at the end.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace varn {

struct Item;  // the live item record

inline constexpr int kItemKindCount = 896;
inline constexpr int kItemCategoryCount = 23;
inline constexpr int kMaterialCount = 15;
inline constexpr int kMaxItemLevel = 50;
// The largest generation weight a kind has (the gold pieces'). A saved game
// that gives a kind more is refused.
inline constexpr int kMostItemFrequency = 50000;
// Each artifact that random creation may make needs a guardian name.
inline constexpr int kArtifactGuardianNames = 88;

// The category word carries this bit for artifacts; mask it off for the
// category itself.
inline constexpr int kArtifactBit = 0x4000;

// Categories (the game compares these numbers directly).
inline constexpr int kCategoryHelmets = 0;
inline constexpr int kCategoryArmor = 1;
inline constexpr int kCategoryShields = 2;
inline constexpr int kCategoryGauntlets = 3;
inline constexpr int kCategoryCloaks = 4;
inline constexpr int kCategoryGirdles = 5;
inline constexpr int kCategoryBoots = 6;
inline constexpr int kCategoryNecklaces = 7;
inline constexpr int kCategoryBracers = 8;
inline constexpr int kCategoryOneHandedWeapons = 9;
inline constexpr int kCategoryTwoHandedWeapons = 10;
inline constexpr int kCategoryMissileWeapons = 11;
inline constexpr int kCategoryMissiles = 12;
inline constexpr int kCategoryTools = 13;
inline constexpr int kCategoryInstruments = 14;
inline constexpr int kCategoryRings = 15;
inline constexpr int kCategoryWands = 16;
inline constexpr int kCategoryPotions = 17;
inline constexpr int kCategoryScrolls = 18;
inline constexpr int kCategoryBooks = 19;
inline constexpr int kCategoryFood = 20;
inline constexpr int kCategoryValuables = 21;
inline constexpr int kCategoryGems = 22;

// Materials.
inline constexpr int kMaterialIron = 0;
inline constexpr int kMaterialMithril = 1;
inline constexpr int kMaterialScales = 2;
inline constexpr int kMaterialLeather = 3;
inline constexpr int kMaterialClothing = 4;
inline constexpr int kMaterialGlass = 5;
inline constexpr int kMaterialPaper = 6;
inline constexpr int kMaterialVarious = 7;
inline constexpr int kMaterialWood = 8;
inline constexpr int kMaterialGold = 9;
inline constexpr int kMaterialStone = 10;
inline constexpr int kMaterialAdamantium = 11;
inline constexpr int kMaterialEternium = 12;
inline constexpr int kMaterialMinerals = 13;
inline constexpr int kMaterialTruesilver = 14;

// Weapon kinds sent with combat events (`weapon_type`).
inline constexpr int kWeaponTypeDagger = 0;
inline constexpr int kWeaponTypeSword = 1;
inline constexpr int kWeaponTypeAxe = 2;
inline constexpr int kWeaponTypeClub = 3;  // clubs and hammers
inline constexpr int kWeaponTypeMace = 4;  // maces and flails
inline constexpr int kWeaponTypeWhip = 5;
inline constexpr int kWeaponTypePolearm = 6;
inline constexpr int kWeaponTypeStaff = 7;
inline constexpr int kWeaponTypeBow = 8;
inline constexpr int kWeaponTypeCrossbow = 9;
inline constexpr int kWeaponTypeSling = 10;
inline constexpr int kWeaponTypeArrow = 11;  // arrows and quarrels
inline constexpr int kWeaponTypeThrown = 12;
inline constexpr int kWeaponTypeStone = 13;  // rocks and bullets

// Armour kinds (`armor_kind`).
inline constexpr int kArmorKindCloth = 0;
inline constexpr int kArmorKindLeather = 1;
inline constexpr int kArmorKindScale = 2;
inline constexpr int kArmorKindChain = 3;
inline constexpr int kArmorKindPlate = 4;
inline constexpr int kArmorKindShield = 5;
inline constexpr int kArmorKindHelmet = 6;
inline constexpr int kArmorKindHands = 7;
inline constexpr int kArmorKindCloak = 8;
inline constexpr int kArmorKindGirdle = 9;
inline constexpr int kArmorKindBoots = 10;
inline constexpr int kArmorKindBracers = 11;
inline constexpr int kArmorKindCrystal = 12;

// Property word.
inline constexpr uint32_t kPropertyCorrupting = 0x1;  // essence of Chaos
inline constexpr uint32_t kPropertyRollPV = 0x2;
inline constexpr uint32_t kPropertyRollDV = 0x4;
inline constexpr uint32_t kPropertyLucky = 0x8;  // quality one step better
inline constexpr uint32_t kPropertySearching = 0x10;
inline constexpr uint32_t kPropertyLight = 0x20;
inline constexpr uint32_t kPropertyRollHitAndDamage = 0x40;
inline constexpr uint32_t kPropertyRegeneration = 0x80;
inline constexpr uint32_t kPropertyRollToHit = 0x100;
inline constexpr uint32_t kPropertyKnownWhenWorn = 0x200;  // the starting kit reveals it
inline constexpr uint32_t kPropertySlaysDragons = 0x400;
inline constexpr uint32_t kPropertySlaysUndead = 0x800;
inline constexpr uint32_t kPropertySlaysUnlife = 0x1000;
inline constexpr uint32_t kPropertySlaysHumanoids = 0x2000;
inline constexpr uint32_t kPropertySlaysGiants = 0x4000;
inline constexpr uint32_t kPropertySlaysDemons = 0x8000;
// An attribute item: `special` names the attribute, `special2` holds the
// bonus; one of the bits below names the attribute, none means a random one.
inline constexpr uint32_t kPropertyAttribute = 0x10000;
inline constexpr uint32_t kPropertyStrength = 0x20000;
inline constexpr uint32_t kPropertyLearning = 0x40000;
inline constexpr uint32_t kPropertyWillpower = 0x80000;
inline constexpr uint32_t kPropertyDexterity = 0x100000;
inline constexpr uint32_t kPropertyToughness = 0x200000;
inline constexpr uint32_t kPropertyCharisma = 0x400000;
inline constexpr uint32_t kPropertyAppearance = 0x800000;
inline constexpr uint32_t kPropertyMana = 0x1000000;
inline constexpr uint32_t kPropertyToolUse = 0x2000000;  // may be readied in the tool slot
inline constexpr uint32_t kPropertySlaysInsects = 0x4000000;
inline constexpr uint32_t kPropertySlaysPlants = 0x8000000;
inline constexpr uint32_t kPropertyPermanentlyCursed = 0x10000000;
inline constexpr uint32_t kPropertyReturning = 0x20000000;
inline constexpr uint32_t kPropertyPerception = 0x40000000;
inline constexpr uint32_t kPropertySkillKit = 0x80000000;  // `special` = the skill

// Kind-flag word.
inline constexpr uint32_t kKindFlagRustproof = 0x1;  // rust- or waterproof by nature
// Critical hits in melee; also no random charges (`special` = charges).
inline constexpr uint32_t kKindFlagCritical = 0x2;
inline constexpr uint32_t kKindFlagArrow = 0x4;
inline constexpr uint32_t kKindFlagQuarrel = 0x8;
inline constexpr uint32_t kKindFlagBow = 0x10;
inline constexpr uint32_t kKindFlagCrossbow = 0x20;
inline constexpr uint32_t kKindFlagSling = 0x40;
inline constexpr uint32_t kKindFlagSlingAmmunition = 0x80;
// A speed item (`special2` = the speed bonus, from the charges column); also
// the speed track of weapon experience.
inline constexpr uint32_t kKindFlagSpeed = 0x100;
inline constexpr uint32_t kKindFlagSlaysJellies = 0x200;
inline constexpr uint32_t kKindFlagThrown = 0x400;
inline constexpr uint32_t kKindFlagSmallQuarrel = 0x800;
inline constexpr uint32_t kKindFlagAffixes = 0x1000;
inline constexpr uint32_t kKindFlagTerror = 0x2000;
inline constexpr uint32_t kKindFlagRechargeable = 0x4000;  // needs `special3`
inline constexpr uint32_t kKindFlagPurity = 0x10000;  // shields from background corruption
inline constexpr uint32_t kKindFlagLevitation = 0x20000;
inline constexpr uint32_t kKindFlagHandCrossbow = 0x40000;
inline constexpr uint32_t kKindFlagPickAxe = 0x80000;  // digs; may be made broken
inline constexpr uint32_t kKindFlagWeaponExperience = 0x100000;
inline constexpr uint32_t kKindFlagParryTrack = 0x200000;
inline constexpr uint32_t kKindFlagBlockTrack = 0x400000;
inline constexpr uint32_t kKindFlagPrecisionTrack = 0x800000;
inline constexpr uint32_t kKindFlagLethalityTrack = 0x1000000;
inline constexpr uint32_t kKindFlagInfluenceTrack = 0x2000000;
inline constexpr uint32_t kKindFlagFastFading = 0x4000000;
inline constexpr uint32_t kKindFlagThresholds210 = 0x8000000;
inline constexpr uint32_t kKindFlagThresholds98 = 0x10000000;
inline constexpr uint32_t kKindFlagPowerRegeneration = 0x20000000;
inline constexpr uint32_t kKindFlagBleedsPoison = 0x80000000;

// One kind. The fields keep the game's order; texts are compiled-in
// constants, numbers signed 32-bit words (the three bit words unsigned).
struct ItemDefinition {
  int32_t category;  // 0..22, with kArtifactBit for artifacts
  int32_t is_pair;   // a pair or set: one such item takes plural verbs
  int32_t color;     // 0..15; -1: the colour of the material
  std::string_view name;
  std::string_view plural;          // empty for some unique kinds
  std::string_view unknown_name;    // the appearance; empty when always recognised
  std::string_view unknown_plural;
  int32_t dv_mod;
  int32_t pv_mod;
  int32_t me_attack_mod;
  int32_t me_damage_mod;
  int32_t memin_damage;  // melee dice count, at least 1
  int32_t memax_damage;  // highest melee total; sides = memax / memin
  int32_t mi_attack_mod;
  int32_t mi_damage_mod;
  int32_t mimin_damage;
  int32_t mimax_damage;
  int32_t weight;  // stones, one piece
  int32_t price;   // gold pieces
  // Charges; the base attribute bonus of an attribute item, the base speed
  // bonus of a speed item, 6 for the spellbook.
  int32_t charges;
  int32_t level;  // lowest dungeon level of random generation, 1..50
  uint32_t properties;
  uint32_t kind_flags;
  int32_t special3;     // recharge turns of a rechargeable kind
  uint32_t intrinsics;  // granted while worn, in the layout of the PC's intrinsics
  int32_t frequency;    // starting generation weight; 0 = never made at random
  int32_t material;
  int32_t weapon_skill;  // -1 none
  int32_t weapon_type;   // sent with combat events; -1 none
  int32_t armor_kind;    // -1 none
  int32_t nutrition;
  int32_t alias;  // the kind whose ordinary look this kind imitates; -1 none
};

// The compiled-in table (data/item_table.cpp). Its `frequency` column is
// the weight a kind starts every game with; the weights of the game in play
// (FrequencyOfType) are kept by the item module.
extern const std::span<const ItemDefinition> ItemDefinitionTable;
// The number of rows the table really has.
int ItemDefinitionCount();

struct ItemCategoryInfo {
  std::string_view name;
  char glyph;  // display glyph and the key of the category filter
};
extern const ItemCategoryInfo ItemCategoryTable[kItemCategoryCount];
extern const std::string_view MaterialNameTable[kMaterialCount];

// --- Module life -----------------------------------------------------------

// The item module's start, at start-up and between games: the kinds (below),
// the uid counter, the naming and creation switches, the preselected item
// and the choice marks, and a new item map.
void InitializeItems();

// The item kinds' part of the item module's start: checks the table
// (stopping through FatalError when it is unsound), resets the per-game kind
// state (the weights back to the table's), builds the sums and the name
// index and shuffles the appearances.
void InitializeItemDefinitions();

// The first problem the start-up check finds in a table, as the message the
// game stops with; empty when the table is sound. Checks each row in order
// (dice fields at least 1, `special3` for rechargeable kinds, category and
// material in range), then that at most kArtifactGuardianNames artifacts have
// a non-zero frequency.
std::string FindItemDefinitionProblem(std::span<const ItemDefinition> table);
// Runs the check on a table (the compiled-in one by default) and stops
// through FatalError when it finds a problem.
void CheckItemDefinitionTable(std::span<const ItemDefinition> table = ItemDefinitionTable);

// Spellbook (kind 88) frequency 5000 for a Paladin, 20000 otherwise, then the
// sums again. Run at every new game.
void SetSpellbookFrequencyForClass();
// Recomputes every generation sum from the weights of the game in play.
void RecomputeItemFrequencySums();

// --- Generation weights ----------------------------------------------------

int TotalItemFrequency();
int ArtifactFrequencyTotal();  // artifacts still available
int CategoryFrequency(int category);
int CategoryRowCount(int category);
int LevelFrequency(int level);            // kinds whose minimum level is `level`
int CumulativeLevelFrequency(int level);  // kinds of minimum levels 1..level
// Changes a kind's generation weight; the caller recomputes the sums.
void SetFrequencyOfType(int kind, int frequency);
// A kind of the category drawn by weight alone; a category without weight is
// fatal.
int SimpleIdOfType(int category);
// Swaps appearances within the shuffled categories (part of the start).
void ShuffleItemAppearances();

// --- Definition reads by kind ----------------------------------------------

bool IsValidItemType(int kind);
const ItemDefinition& GetItemDefinition(int kind);  // fatal outside 0..895
int CategoryOfType(int kind);
std::string CategoryName(int category);
int MaterialOfType(int kind);
std::string MaterialName(int material);
int FrequencyOfType(int kind);  // the weight in the game in play
int BasePriceOfType(int kind);
int BaseChargesOfType(int kind);
int BaseDVOfType(int kind);
int BasePVOfType(int kind);
int WeaponSkillOfType(int kind);      // -1 for kind -1
int WeaponEventTypeOfType(int kind);  // -1 for kind -1
int ArmorKindOfType(int kind);
int AliasOfType(int kind);
std::string ItemTypeName(int kind);
std::string ItemTypePlural(int kind);
bool IsArtifactType(int kind);
bool IsArtifactKind(int kind);
uint32_t TypeHasKindFlag(int kind, uint32_t bits);  // the masked bits

// --- Appearances -----------------------------------------------------------

// The kind whose appearance a kind shows this game.
int AppearanceOfType(int kind);
void SetAppearanceOfType(int kind, int appearance);  // restoring a saved game
// The appearance of the kind's alias when it has one and neither `known`
// nor the kind's known flag is set; else its own.
int AppearanceOfTypeWithAlias(int kind, int known);
std::string UnidentifiedNameOfType(int kind);
std::string UnidentifiedPluralOfType(int kind);
std::string UnidentifiedNameOfTypeTwin(int kind);  // the identified-items list
// The unidentified name when there is one, else the name.
std::string DisplayNameOfType(int kind);
// The appearance's colour; the cave of the water dragon tints it.
int ColorOfType(int kind);

// --- Per-game knowledge ----------------------------------------------------

bool IsItemTypeKnown(int kind);
bool WasItemTypeIdentified(int kind);
void SetItemTypeKnown(int kind, bool known);
void SetItemTypeIdentified(int kind, bool identified);
void ForgetAllItemTypes();
void ForgetSomeItemTypes();
int CountKnownItemTypes();
int CountIdentifiedItemTypes();
// The kinds sorted by name without regard to case.
int ItemKindByNameIndex(int n);

// Created counts.
bool WasItemTypeCreated(int kind);
int ItemTypeCreationCount(int kind);
void SetItemTypeCreationCount(int kind, int count);  // restoring a saved game
void CountItemTypeCreation(int kind);
int CountCreatedArtifacts();

// --- Materials and kind sets -----------------------------------------------

bool IsMetalMaterial(int material);
bool IsNobleMetalMaterial(int material);
bool MaterialCanRust(int material);
int IngotOfMaterial(int material);  // -1 for materials without an ingot
bool IsHerbType(int kind);
bool IsHammerType(int kind);
bool IsChaosOrbType(int kind);
// The herb that grows on a square when the PC gathers there.
int HerbKindForSquare(int x, int y);
// Accepted names of kinds with synonyms (wishes, scribing); empty for others.
std::vector<std::string> SynonymNamesOfType(int kind);
std::vector<std::string> SynonymPluralsOfType(int kind);
int SynonymCountOfType(int kind);

// The lines of the item distribution screen: per category its share of the
// total weight, then the artifacts' share.
std::vector<std::string> ItemDistributionLines();
void ShowItemDistribution();

// --- Reads of a live item --------------------------------------------------

int GetItemCategory(const Item* item);  // -1 for no item
int GetItemMaterial(const Item* item);
int ItemMinLevel(const Item* item);
int ItemFrequency(const Item* item);
int RechargeTurnsOfType(const Item* item);
bool IsArtifact(const Item* item);
uint32_t ItemHasProperty(const Item* item, uint32_t bits);
uint32_t ItemHasKindFlag(const Item* item, uint32_t bits);  // ignores levitation on the ice level
int KnownStateOfItem(const Item* item);
bool IsChaosOrb(const Item* item);
bool IsHammer(const Item* item);
bool IsHerb(const Item* item);
int ItemNutrition(const Item* item);
bool ItemGrantsIntrinsic(const Item* item, uint32_t intrinsic);
bool ItemResistsDamageKind(const Item* item, int damage_kind);
bool AcidCorrodesItem(const Item* item);
std::string ItemIntrinsicSourceText(uint32_t intrinsic);
std::string MeleeDamageDiceText(const Item* item);
std::string MissileDamageDiceText(const Item* item);

}  // namespace varn

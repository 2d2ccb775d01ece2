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

#include "data/item_table.h"

namespace varn {

struct Item;  // the live item record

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

// Item creation: every item that enters the game is made by CreateItem,
// which copies its kind's values and rolls what varies (knowledge, status,
// charges, quantity, kind values, breakage and rust, enchantments and the
// random affixes). Random kinds come from the per-game generation weights,
// narrowed by the module switches. Artifacts are made at most once a game:
// a new game picks the character's artifact and withdraws part of the rest.
//
// The order of the calls to Random is part of the behaviour. A draw that
// could never end (every kind refused, no weight left) gives up: the kind
// draws answer -1 and the random creations null, without drawing at all.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace varn {

struct Item;

// While set (the starting kit and the heirloom): no random affixes, and
// enchantment amounts are 0..3 and never negative.
extern int32_t CreatingStartingKit;
// While set, created items get no random affixes.
extern int32_t NoRandomAffixes;
// Set while the kit's random books are drawn: random items are then never
// the wedding ring, the brass ring, the three tracts or the named book.
extern int32_t StartingKitItemFilter;

// The switches of random creation; each is on at every new game.
void AllowAllRandomItemCategories();
// Random level items are only helmets, armour, shields, gauntlets, bracers
// and weapons.
void RestrictRandomItemCategories();
void AllowLeatherAndPaperItems();
void ForbidLeatherAndPaperItems();
void AllowArtifactCreation();
void ForbidArtifactCreation();
void AllowRandomCorpses();
void ForbidRandomCorpses();
void AllowPotionOfBalance();
void ForbidPotionOfBalance();
// All switches on and both flags off (the start of a game).
void ResetItemCreationState();

// ---- Creation ---------------------------------------------------------------------

std::unique_ptr<Item> CreateItem(int kind);
// `known` is added to what creation gave; status known and status are set.
std::unique_ptr<Item> CreateItemWithStatus(int kind, int known, int status_known, int status);
// A random non-artifact of the category; a category without rows is fatal.
std::unique_ptr<Item> CreateRandomItemOfCategory(int category, int known, int status_known, int status);
std::unique_ptr<Item> CreateRandomItemForLevel(int level);
// For the current dungeon level, 1..50.
std::unique_ptr<Item> CreateRandomItem();
// Gifts and rewards: whole, and left alone by companions.
std::unique_ptr<Item> CreateRewardItem(int kind);
// Items placed by special levels: monsters never pick them up.
std::unique_ptr<Item> CreateFixtureItem(int kind);
std::unique_ptr<Item> CreateRandomRewardItem();

// 0 cursed (1 in 10), 2 blessed (1 in 10), else 1.
int RandomItemStatus();
// A kind of the category by its weight, first within the dungeon level;
// -1 when no kind can be drawn.
int RandomIdOfTypeForLevel(int category);
void RollItemEnchantments(Item* item);
bool ItemCanBeBroken(const Item* item);

// ---- Artifacts ----------------------------------------------------------------------

// An artifact whose weight is not 0.
bool IsArtifactTypeAvailable(int kind);
bool ArtifactsRemain();
// A random artifact still to be made; -1 when none but the excluded one is.
int RandomArtifactType();
// The artifact leaves the game with its holder and may be made again.
void ReturnArtifactToPool(int kind);
// A new game: the character's artifact, and the withdrawal of a random part
// of each artifact group.
void SelectGameArtifacts();
// Withdraws n of the group's `count` kinds that are still available.
void RemoveArtifactsFromGame(const int* group, int count, int n);
// The artifact's proper name; empty for other kinds.
std::string ArtifactName(int kind);
void SetArtifactName(Item* item);

// ---- Special items ------------------------------------------------------------------

// The character's heirloom, by profession.
std::unique_ptr<Item> CreateHeirloom();
// What a marble or unfinished statue hid, by its inscription; null for none.
std::unique_ptr<Item> StatueTreasure(const Item* statue);
// Rocks, ores and gems come out of rock dug or kicked at (x, y).
void UncoverBuriedItems(int x, int y);
// Writes generation statistics for every level into "items.rep".
void WriteItemsReport();

}  // namespace varn

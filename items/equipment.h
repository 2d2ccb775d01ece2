// Equipment slots and the backpack: the fifteen body parts of the player
// character, each holding at most one item (which may be a stack), and the
// backpack, an item list. Both own their items. This module also answers
// the questions over what the PC carries and saves both stores as GIVD.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/byte_stream.h"

namespace varn {

struct Item;
struct ItemListNode;

// BodyPart.
inline constexpr int kBodyPartCount = 15;
inline constexpr int kHeadPart = 0;
inline constexpr int kNeckPart = 1;
inline constexpr int kBodyArmorPart = 2;
inline constexpr int kGirdlePart = 3;
inline constexpr int kCloakPart = 4;
inline constexpr int kRightHandPart = 5;
inline constexpr int kLeftHandPart = 6;
inline constexpr int kRightRingPart = 7;
inline constexpr int kLeftRingPart = 8;
inline constexpr int kBracersPart = 9;
inline constexpr int kGauntletsPart = 10;
inline constexpr int kBootsPart = 11;
inline constexpr int kMissileWeaponPart = 12;
inline constexpr int kMissilesPart = 13;
inline constexpr int kToolPart = 14;
inline bool IsHand(int body_part) { return body_part == kRightHandPart || body_part == kLeftHandPart; }
// The other hand of a hand.
inline int OtherHand(int hand) { return hand == kRightHandPart ? kLeftHandPart : kRightHandPart; }
// Where a chosen item came from when it is not a body part.
inline constexpr int kBackpackSource = 16;

// "Head" .. "Tool", and "He" .. "Tl".
std::string BodyPartName(int body_part);
std::string BodyPartShortName(int body_part);

// ---- Module life ------------------------------------------------------------------

void InitializeEquipment();
void FreeEquipment();

// ---- Slots --------------------------------------------------------------------------

// The item at a body part 0..14, or null.
Item* GetItemAtBodyPart(int body_part);
// The slot must be empty; it takes the item. An everburning torch in a hand
// or the tool slot is lit.
void PutItemAtBodyPart(int body_part, std::unique_ptr<Item> item);
void DeleteItemAtBodyPart(int body_part);
// Empties the slot; the caller takes its item.
std::unique_ptr<Item> RemoveItemFromBodyPart(int body_part);
// A copy of the slot's item, or null.
std::unique_ptr<Item> CopySingleItemAtBodyPart(int body_part);

// ---- Backpack ---------------------------------------------------------------------

ItemListNode* GetBackpack();
int BackpackEntryCount();
Item* GetBackpackItem(int n);
bool BackpackIsEmpty();
bool BackpackIsNotEmpty();
// Merges the item into a stack (the record is then gone) or inserts it in
// order; reward and fixture marks fall away.
void AddItemToBackpack(std::unique_ptr<Item> item);
void DeleteItemFromBackpack(Item* item);
// Takes the item's pieces from the identical entry.
void RemoveItemFromBackpack(const Item* item);
void MergeBackpackStacks();
// A new one-piece copy; one piece goes at the source (a body part, or 16 or
// -1 for the backpack).
std::unique_ptr<Item> TakeOneItemFromCarried(const Item* item, int source);

// ---- Fit rules ----------------------------------------------------------------------

// Whether the item belongs at the body part.
bool ItemFitsBodyPart(const Item* item, int body_part);
// Whether the item stands out of place there (worn bonuses then do not
// count); not the plain negation of ItemFitsBodyPart.
bool ItemDoesNotFitBodyPart(const Item* item, int body_part);
// The item filter that offers items for a slot.
int BodyPartFilter(int body_part);

// ---- Per-slot reads (an empty slot gives the neutral answer) --------------------------

// The worn item's kind, prefix and suffix; -1 for an empty slot.
int ItemTypeAtBodyPart(int body_part);
int CategoryAtBodyPart(int body_part);  // an empty slot is fatal
int CategoryAtBodyPartOrNone(int body_part);
int GetItemFilterCategoryAtBodyPart(int body_part);
// 27 (melee weapons) for an empty hand.
int GetItemFilterCategoryInHand(int body_part);
// The worn item's status (0 cursed, 1 uncursed, 2 blessed); an empty slot is fatal.
int StatusAtBodyPart(int body_part);
bool IsCursedAtBodyPart(int body_part);
int PrefixAtBodyPart(int body_part);
int SuffixAtBodyPart(int body_part);
bool IsRustyAtBodyPart(int body_part);
bool IsBrokenAtBodyPart(int body_part);
int MaterialAtBodyPart(int body_part);  // 16 for an empty slot
// Body part 16 gives the backpack's weight.
int64_t WeightAtBodyPart(int body_part);
int64_t EquippedWeightAtBodyPart(int body_part);
int MeleeToHitModAtBodyPart(int body_part);
int DVModAtBodyPart(int body_part);
int PVModAtBodyPart(int body_part);
int MissileToHitModAtBodyPart(int body_part);
// 0 for an empty hand (bare hands), -1 for other empty slots.
int WeaponSkillAtBodyPart(int body_part);
bool IsActivatableAtBodyPart(int body_part);
bool IsRechargingAtBodyPart(int body_part);
bool ItemAtBodyPartGrantsIntrinsic(int body_part, uint32_t intrinsic);

// ---- The whole equipment ---------------------------------------------------------------

bool HandsAreEmpty();
bool WearsAnything();
int CountEquippedItems();
bool CarriesNoShield();
bool WearsLightArmorWithoutShield();
bool WearsMediumArmorWithoutShield();
// A Duelist without shield, unburdened, in at most medium armour, with at
// most one one-handed weapon.
bool FightsInDuelistStyle();
// The better hammer in the hands, or null.
Item* GetWieldedHammer();
// The sum over both hands of the value for each active item of the kind by
// its status; the default when none is active.
int WieldedActiveItemStatusValue(int kind, int blessed_value, int uncursed_value, int cursed_value,
                                 int default_value);
int MaterialSturdinessAtBodyPart(int body_part);
// The same sturdiness, as the wear of monster attacks asks for it.
int GetArmorMaterialResistance(int body_part);
bool MoneyBeltStopsTheft();

int CountWornItemsWithProperty(uint32_t property);
int CountWornItemsWithKindFlag(uint32_t kind_flag);
int CountWornItemsGrantingIntrinsic(uint32_t intrinsic);

// Luck and bad luck of the PC; callers subtract the second from the first.
int RollLuck();
int RollBadLuck();

// ---- Carried items (the slots in order, then the backpack) ------------------------------

bool CarriesAnything();
// The distinct glyphs of the carried items, in order of first appearance.
std::string CarriedItemGlyphs();
int64_t CountCarriedItemsOfType(int kind);
int CountCarriedArtifacts();
bool CarriesItemOfType(int kind);
// Equipment and backpack together (64-bit).
int64_t CarriedWeight();
int64_t EquipmentWeight();
int64_t CarriedMetalWeight();
int64_t CarriedItemsValue();
// The shop price of the unpaid items carried (64-bit).
int64_t UnpaidCarriedItemsPrice();
void ClearUnpaidMarks();
// A uniform choice among the slots in use and the backpack entries; the
// source is the slot, 16, or -1 with null when nothing is carried.
Item* RandomCarriedItem(int* source);
Item* FindBestBackpackItemOfType(int kind);
// The source is left alone when nothing is found.
Item* FindBestCarriedItemOfType(int kind, int* source);
void IdentifyStartingKit();
void IdentifyAllCarriedItems();
void IdentifyCarriedItemsWithGlyph(char glyph);
void ForgetCarriedItems();
// Carried items of the category take the kind's known flag; all others
// gain it.
void RefreshCarriedItemKnowledge(int category);
void UpdateCarriedSpellbookKnowledge();
void UncurseCarriedItems();
void CurseCarriedItems();
// Whether nothing carried can be zapped or activated now.
bool HasNothingToZap(bool skip_recharging);

// ---- Backpack questions ---------------------------------------------------------------

bool BackpackHasCategory(int category);
bool BackpackHasNoPotions();
bool BackpackHasNoFood();
bool BackpackHasNoWoodForBridges();
bool BackpackHasNoCorpse();
bool BackpackHasNoTextualItem();
bool BackpackHasNoDamagedItem();
bool BackpackHasNoWeapon();
bool BackpackHoldsDogFood();
// The backpack's gold item, or null.
Item* GetBackpackGold();
int CountBackpackItemsMatchingFilter(int filter);
bool BackpackActionPossible();

// ---- Other operations -----------------------------------------------------------------

// Whether the PC carries a manual or kit for a skill.
bool CarriesSkillKit(int skill);
void RemoveMapFragmentsFromBackpack();
void ReportExpensiveTheft(const Item* item);
void InitializeBackpackChoosing();
void ShowBackpackScreen(const std::string& title);

// ---- The GIVD chunk ----------------------------------------------------------------

// False at the first failed write.
bool SaveEquipmentChunk(ByteSink& sink);
// A version other than 1 or an item the game could not have written is
// refused with the reason in `error`; what was read so far stays in place.
bool LoadEquipmentChunk(ByteSource& source, std::string* error = nullptr);

}  // namespace varn

// Equipment slots and the backpack: the fifteen body parts of the player
// character, each holding at most one item, and the queries over what the
// PC carries.
#pragma once

#include <cstdint>

namespace varn {

struct Item;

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

void InitializeEquipment();
void FreeEquipment();

// The item at a body part 0..14, or null.
Item* GetItemAtBodyPart(int body_part);
// The worn item's kind (body part 12 is the missile weapon), prefix and
// suffix; -1 for an empty slot.
int ItemTypeAtBodyPart(int body_part);
int PrefixAtBodyPart(int body_part);
int SuffixAtBodyPart(int body_part);
// The worn item's status (0 cursed, 1 uncursed, 2 blessed); an empty slot is fatal.
int StatusAtBodyPart(int body_part);
bool IsRustyAtBodyPart(int body_part);
// Whether the item belongs at the body part.
bool ItemFitsBodyPart(const Item* item, int body_part);
// Whether the item stands out of place there (worn bonuses then do not count).
bool ItemDoesNotFitBodyPart(const Item* item, int body_part);

int CountWornItemsWithProperty(uint32_t property);
int CountWornItemsGrantingIntrinsic(uint32_t intrinsic);
// Equipment and backpack together (64-bit).
int64_t CarriedWeight();
// The backpack's gold item, or null.
Item* GetBackpackGold();
bool HandsAreEmpty();
// A Duelist without shield, with light body armour and at most one
// one-handed weapon.
bool FightsInDuelistStyle();
// Whether the PC carries a manual or kit for a skill.
bool CarriesSkillKit(int skill);
// The shop price of the unpaid items carried (64-bit).
int64_t UnpaidCarriedItemsPrice();
// Random luck and bad-luck values of the PC (bad luck is a positive penalty).
int RollLuck();
int RollBadLuck();

}  // namespace varn

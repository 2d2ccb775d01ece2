// The starting kits: what a new character carries by profession and race,
// as one list of steps in the order they are given. A step is for a set of
// professions and races; some steps draw a number (the kit's roll) and the
// steps after them may ask for a range of it, which is how the kits choose
// between alternatives. Read by GiveStartingKit (session/starting_kit.cpp).
#pragma once

#include <cstdint>
#include <span>

namespace varn {

enum class KitAction : uint8_t {
  kGive,            // one item of the name (a Paladin's are blessed)
  kGiveSome,        // `count` items of the name one after another
  kGiveRandom,      // `count` random items of the category
  kGiveBooks,       // `count` random books, never a tract or the named book
  kFilterOn,        // random items are never the rings, tracts or named book...
  kFilterOff,       // ...until this step
  kRoll,            // the kit's roll becomes `count`
  kRollDrippingHands,  // the roll becomes 1 when the PC's hands drip poison, else 0
  kSpecialityGoods,  // a Merchant's goods of the speciality category
  kChangeSpellbook,  // the first book in the backpack becomes the Priest's book
};

// Where an item goes: its own place (the worn kinds to their part, the rest
// into the backpack), the backpack, or a body part.
enum class KitPart : uint8_t {
  kOwnPlace,
  kPack,
  kBody,
  kNeck,
  kRightHand,
  kLeftHand,
  kRightRing,
  kLeftRing,
  kMissileWeapon,
  kMissiles,
  kTool,
};

enum class KitCategory : uint8_t {
  kNoCategory,
  kOneHandedWeapons,
  kInstruments,
  kRings,
  kWands,
  kPotions,
  kScrolls,
  kBooks,
  kFood,
};

// base + Random(first) + Random(second) + RollDice(dice), drawn left to
// right; a zero range or no dice draws nothing.
struct KitCount {
  int16_t base = 1;
  int8_t first = 0;
  int8_t second = 0;
  const char* dice = nullptr;
};

// The values of the kit's roll a step needs; {} for any.
struct KitRoll {
  int8_t from = -1;
  int8_t to = -1;
};

constexpr uint32_t ProfessionBit(int profession) { return uint32_t{1} << profession; }
constexpr uint16_t RaceBit(int race) { return static_cast<uint16_t>(1u << race); }
inline constexpr uint32_t kEveryProfession = 0x3fffff;
inline constexpr uint16_t kEveryRace = 0xfff;

struct StartingKitStep {
  uint32_t professions;
  uint16_t races;
  KitRoll when;
  KitAction action;
  const char* name = nullptr;  // an item's definition name
  KitPart part = KitPart::kOwnPlace;
  KitCount count = {};
  KitCategory category = KitCategory::kNoCategory;
};

// Every step of every kit, in the order they are given: the light, the
// race's provisions, the gold piece, then the profession's kit.
std::span<const StartingKitStep> StartingKitTable();

}  // namespace varn

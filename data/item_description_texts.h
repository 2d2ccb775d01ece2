// The sentences of the full item description (magic/item_description.cpp):
// one for each property bit, kind flag, granted intrinsic, prefix and suffix
// an item can have, and the lore of the one item that has its own story.
// Every sentence is a printf format whose conversions are filled, in order,
// by the fills of its row.
#pragma once

#include <array>
#include <cstdint>

#include "state/item_flags.h"

namespace varn {

// What fills one conversion of a sentence. kIt .. kIsAre are the item's
// number forms: the singular word for an item whose name takes singular
// verbs, else the plural one (DescriptionNumberFormTable).
enum class DescriptionFill : uint8_t {
  kNone,
  kIt,          // "It" / "They"
  kSubject,     // "it" / "they"
  kItIs,        // "It is" / "They are"
  kItHas,       // "It has" / "They have"
  kIts,         // "Its" / "Their"
  kPossessive,  // "its" / "their"
  kObject,      // "it" / "them"
  kVerbS,       // "s" / ""
  kVerbIes,     // "ies" / "y"
  kDoes,        // "does" / "do"
  kIsAre,       // "is" / "are"
  kSkillName,          // the skill named by the item's `special`
  kAttributeName,      // the attribute named by the item's `special`
  kAmount,             // the item's `special2`
  kRechargeLow,        // the kind's recharge turns x 5 / 8
  kRechargeHigh,       // the kind's recharge turns x 5
  kProofMaterial,      // "rust" for a metal, else "water"
  kWieldingOrWearing,  // "Wielding" for weapons and launchers, else "Wearing"
};

inline constexpr int kDescriptionNumberFormCount = 11;
inline constexpr int kMaxDescriptionFills = 4;

struct DescriptionNumberForm {
  const char* singular;
  const char* plural;
};
// Indexed by fill - DescriptionFill::kIt.
extern const DescriptionNumberForm DescriptionNumberFormTable[kDescriptionNumberFormCount];

struct DescriptionSentence {
  const char* format = nullptr;  // null: no sentence
  std::array<DescriptionFill, kMaxDescriptionFills> fills{};
};

// The sentences a property or kind-flag row leads on to.
enum class DescriptionFollowUp : uint8_t { kNothing, kAttributeSentences, kBloodSentences };
enum class DescriptionBitWord : uint8_t { kProperty, kKindFlag };

struct PropertyDescription {
  DescriptionBitWord word;
  uint32_t bit;
  DescriptionSentence sentence;  // null format: none of its own
  DescriptionFollowUp follow_up = DescriptionFollowUp::kNothing;
  uint32_t or_intrinsic = 0;  // an intrinsic that gives the sentence too
};

// A sentence for one bit: a property bit (attributes), a kind flag (blood)
// or an intrinsic bit. `rolls` is false for a sentence always printed.
struct BitDescription {
  uint32_t bit;
  DescriptionSentence sentence;
  bool rolls = true;
};

inline constexpr int kPropertyDescriptionCount = 27;
inline constexpr int kAttributeDescriptionCount = 9;
inline constexpr int kBloodDescriptionCount = 6;
inline constexpr int kIntrinsicDescriptionCount = 26;
inline constexpr int kPrefixDescriptionCount = 63;
inline constexpr int kSuffixDescriptionCount = 43;

// In the order the description tells them.
extern const PropertyDescription ItemPropertyDescriptionTable[kPropertyDescriptionCount];
extern const BitDescription ItemAttributeDescriptionTable[kAttributeDescriptionCount];
extern const BitDescription ItemBloodDescriptionTable[kBloodDescriptionCount];
extern const BitDescription ItemIntrinsicDescriptionTable[kIntrinsicDescriptionCount];
// Indexed by prefix and suffix number.
extern const DescriptionSentence ItemPrefixDescriptionTable[kPrefixDescriptionCount];
extern const DescriptionSentence ItemSuffixDescriptionTable[kSuffixDescriptionCount];

// The story of the tattered cloak of the dark souls, printed as it stands.
extern const char* const TatteredCloakLoreText;

}  // namespace varn

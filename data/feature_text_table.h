// What the PC is told about a map feature it looks at or steps on: the text
// when it sees the square and when it does not, the short label floated over
// the square, and the rule that adds what depends on more than sight. Read
// by DescribeFeatureAt (world/tile_texts.cpp).
#pragma once

#include <cstdint>
#include <span>

namespace varn {

// What a feature does beyond its texts.
enum class FeatureRule : uint8_t {
  kTextsOnly,
  kUnseenUnlessLevitating,  // a levitating PC notices nothing unseen
  kStairsDown,              // the extras of some levels and the pull of the stairs
  kStairsUp,                // the wall of flames of one staircase
  kAltar,                   // the seen text names the stone of the altar's alignment
  kPit,                     // stepped into, or the PC is in it
  kBeeHive,                 // an unseen hive buzzes back at a hearing PC
  kHiddenTrap,              // springs when stepped on, says nothing when looked at
  kKnownTrap,               // springs when stepped on, names the trap when looked at
  kWeb,                     // catches the PC; the text follows the PC's own square
  kPool,                    // the seen text names the pool's colour
  kGrave,                   // then the tombstone
  kChaosGate,
  kMachine,                 // may chime
  kLever,                   // the alternative text in the dwarven city
  kTree,                    // the alternative text, dead or scorched, in the corrupted glade
  kMagicStatue,
  kSplendidGrave,           // then the dwarven runes
  kGraniteGrave,            // its statue when seen, then the dwarven runes
  kMemorialStatue,
};

enum class FeatureVoice : uint8_t {
  kPlain,  // printed as it stands
  kYou,    // "You " in front
};

struct FeatureText {
  int8_t first_feature;
  int8_t last_feature;
  FeatureRule rule;
  FeatureVoice seen_voice;
  const char* seen;  // nullptr: nothing
  FeatureVoice unseen_voice;
  const char* unseen;
  const char* seen_label = nullptr;  // floated over the square
  const char* unseen_label = nullptr;
  const char* alternative = nullptr;  // the seen text where the rule says so
};

std::span<const FeatureText> FeatureTextTable();

}  // namespace varn

// What every magic statue kind looks like, what is carved on it and which
// action of the PC sets it off. Read by town/magic_statues.cpp.
#pragma once

#include <array>
#include <string_view>

#include "data/statue_kinds.h"

namespace varn {

inline constexpr int kMagicStatueTableSize = 269;
static_assert(kStoneBallStatue == kMagicStatueTableSize - 1, "every statue kind has a name");

// The action a statue kind answers.
enum StatueTrigger : int {
  kStatueTriggerWait = 0,        // the PC waits on its square
  kStatueTriggerKick = 1,        // the PC kicks it from its square or a neighbour
  kStatueTriggerZap = 2,         // the PC zaps a wand on its square
  kStatueTriggerCast = 3,        // the PC casts a spell on its square
  kStatueTriggerPrayAnswers = 4, // the PC prays on it: the statue answers, not the god
  kStatueTriggerPrayGoesOn = 5,  // the PC prays on it: the statue acts, the prayer goes on
};

struct MagicStatueDefinition {
  // Shown when the PC steps onto the statue; may hold the placeholders
  // "%pcr%", "%pcc%", "%mm%" and "%pcn%".
  std::string_view description;
  // Read by a PC who knows Literacy; empty when nothing is carved on it.
  std::string_view inscription;
  int trigger;  // a StatueTrigger
};

// The personal name of the moloch a kicked bound demon statue summons, and
// the word written on the lute a prayer at the bard statue gives.
inline constexpr std::string_view kStatueMolochName = "Grushtak";
inline constexpr std::string_view kStatueLuteNote = "Silvane";

extern const std::array<MagicStatueDefinition, kMagicStatueTableSize> MagicStatueTable;

}  // namespace varn

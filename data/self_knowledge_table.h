// The lines of the self-knowledge screen: one per intrinsic, in the order
// the screen lists them (data/self_knowledge_table.cpp).
#pragma once

#include <cstdint>

namespace varn {

struct SelfKnowledgeLine {
  uint32_t bit;      // a PCIntrinsicFlags bit
  const char* line;  // "%s" takes the note of the worn items that grant it
};

inline constexpr int kSelfKnowledgeLineCount = 27;
extern const SelfKnowledgeLine SelfKnowledgeTable[kSelfKnowledgeLineCount];

}  // namespace varn

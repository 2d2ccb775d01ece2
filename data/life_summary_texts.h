// The texts of the summary of the character's life (data/life_summary_texts.cpp).
#pragma once

#include <cstdint>

namespace varn {

inline constexpr int kHomecomingClosingCount = 4;  // the taint, then chaotic, neutral, lawful
inline constexpr int kLongestLifeTale = 5;
inline constexpr int kSummaryIntrinsicCount = 27;

struct LifeTale {
  int end_state;
  const char* heading;  // "life", "fate" or "existence"
  const char* paragraphs[kLongestLifeTale];  // unused ones are null
};

struct SummaryIntrinsic {
  uint32_t bit;
  const char* line;  // pronoun, then the worn items' note
};

extern const char* const HomecomingParagraph;
extern const char* const HomecomingClosingTable[kHomecomingClosingCount];
extern const char* const LawfulRulerLongLife;
extern const char* const LawfulRulerLateYears;
extern const LifeTale LifeTaleTable[];
extern const int LifeTaleCount;
extern const char* const SacrificeClosingTable[2];
extern const SummaryIntrinsic SummaryIntrinsicTable[kSummaryIntrinsicCount];

}  // namespace varn

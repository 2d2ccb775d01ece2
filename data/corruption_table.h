// The texts of the 37 corruptions (data/corruption_table.cpp).
#pragma once

namespace varn {

inline constexpr int kCorruptionTextCount = 37;

struct CorruptionText {
  const char* gain;  // null: the corruption comes without a word
  const char* loss;
  const char* description;  // the corruption screen's line
};

extern const CorruptionText CorruptionTextTable[kCorruptionTextCount];
extern const char* const SingleBlackEyeGainText;
extern const char* const SingleBlackEyeLossText;

}  // namespace varn

// The 51 questions of a creation by questions, each with four answers and
// the attribute changes of each answer (data/attribute_question_table.cpp).
#pragma once

#include <cstdint>

#include "state/pc_record.h"

namespace varn {

inline constexpr int kAttributeQuestionCount = 51;
inline constexpr int kAnswersPerQuestion = 4;

struct AttributeQuestion {
  // Ends in a lead-in to the answers ("Will you...").
  const char* question;
  // Each continues the question's lead-in.
  const char* answers[kAnswersPerQuestion];
  // Per answer, the change of St, Le, Wi, Dx, To, Ch, Ap, Ma, Pe.
  int8_t deltas[kAnswersPerQuestion][kAttributeCount];
};
extern const AttributeQuestion AttributeQuestionTable[kAttributeQuestionCount];

}  // namespace varn

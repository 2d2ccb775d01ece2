// Shows the difficulty a rule checks a skill against. With a skill value v
// below 80 (so that no second chance can succeed), a check against d
// succeeds exactly when its draw Random(d) lies below v. The probe sets up
// generator states whose draw against the expected difficulty lies just
// below and just at v, several times over, and compares the rule's outcome:
// a rule that checked against another difficulty draws other rolls from the
// same states and gives itself away.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <vector>

#include "core/random.h"

namespace varn::test {

// The values the next draws Random(n), one for each n in turn, will give,
// without using them up.
inline std::vector<int> PeekDraws(std::initializer_list<int> moduli) {
  const RandomGeneratorState state = GetRandomGeneratorState();
  std::vector<int> values;
  for (int n : moduli) values.push_back(Random(n));
  SetRandomGeneratorState(state);
  return values;
}

// Draws until the generator stands where `wanted` holds.
inline void AdvanceUntil(const std::function<bool()>& wanted) {
  for (int i = 0; i < 1000000 && !wanted(); ++i) Random(2);
  ASSERT_TRUE(wanted()) << "no such generator state";
}

// `prepare(roll)` sets the generator up so that the check draws `roll`;
// `attempt` then runs the rule once and answers whether the check
// succeeded.
inline void ExpectCheckOutcomes(int skill_value, const std::function<void(int)>& prepare,
                                const std::function<bool()>& attempt) {
  for (int round = 0; round < 4; ++round) {
    for (int roll : {skill_value - 1, skill_value}) {
      prepare(roll);
      EXPECT_EQ(attempt(), roll < skill_value) << "round " << round << ", draw " << roll;
    }
  }
}

// The same for a check that is the rule's first draw.
inline void ExpectCheckAgainst(int difficulty, int skill_value,
                               const std::function<bool()>& attempt) {
  ExpectCheckOutcomes(
      skill_value,
      [difficulty](int roll) { AdvanceUntil([&] { return PeekDraws({difficulty})[0] == roll; }); },
      attempt);
}

}  // namespace varn::test

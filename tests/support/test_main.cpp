// The main of every test program. A program runs many cases in one process
// (ctest starts it as a few shards), so each case starts with the random
// numbers as a fresh process has them: seeding leaves the generator's
// indices where the last case left them, and a case that fixes the seed
// must draw the same numbers whichever cases ran before it.
#include <gtest/gtest.h>

#include "core/random.h"

namespace {

class FreshRandomNumbers : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override {
    varn::SetRandomGeneratorState({});
    varn::ResetLcg();
  }
};

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new FreshRandomNumbers);
  return RUN_ALL_TESTS();
}

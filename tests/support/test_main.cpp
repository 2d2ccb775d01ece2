// The main of every test program. A program runs many cases in one process
// (ctest starts it as a few shards), so each case starts with the random
// numbers as a fresh process has them: seeding leaves the generator's
// indices where the last case left them, and a case that fixes the seed
// must draw the same numbers whichever cases ran before it.
#include <gtest/gtest.h>

#include "core/random.h"

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>

// The leak check runs once, at the end of the program's own process. A
// death test's child ends in the middle of its case, holding whatever the
// case built: checking it for leaks doubled the time of every such case
// and could only report what the case still held.
extern "C" const char* __lsan_default_options() { return "leak_check_at_exit=0"; }
#endif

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
  const int result = RUN_ALL_TESTS();
#ifdef __SANITIZE_ADDRESS__
  // Before the static destructors run, so that what the game's tables
  // still own is reachable and counts as no leak.
  __lsan_do_leak_check();
#endif
  return result;
}

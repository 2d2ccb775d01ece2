// The seeds of the cases that start their games under seeds of their own
// follow the test's seed: under the standard seed each case keeps its own,
// and every other test seed moves them all, so that a sweep of test seeds
// reaches those cases too.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <set>
#include <string>

#include "tests/support/seed_search.h"

namespace varn::test {
namespace {

// Sets VARN_TEST_SEED (or unsets it) for the case, and puts it back.
class TestSeedVariable {
 public:
  TestSeedVariable() {
    if (const char* seed = std::getenv("VARN_TEST_SEED")) old_ = seed;
  }
  ~TestSeedVariable() {
    if (old_) {
      setenv("VARN_TEST_SEED", old_->c_str(), 1);
    } else {
      unsetenv("VARN_TEST_SEED");
    }
  }
  TestSeedVariable(const TestSeedVariable&) = delete;
  TestSeedVariable& operator=(const TestSeedVariable&) = delete;

  void Set(uint64_t seed) { setenv("VARN_TEST_SEED", std::to_string(seed).c_str(), 1); }
  void Unset() { unsetenv("VARN_TEST_SEED"); }

 private:
  std::optional<std::string> old_;
};

TEST(DerivedTestSeed, KeepsEachCasesSeedUnderTheStandardSeedAndMovesItUnderEveryOther) {
  TestSeedVariable variable;
  const uint32_t kCaseSeeds[] = {1, 11, 4000000000u};
  variable.Set(kStandardTestSeed);
  for (const uint32_t own : kCaseSeeds) EXPECT_EQ(DerivedTestSeed(own), own) << own;

  // A sweep's seeds, beside the standard one and far from it, the ends of
  // the game's range, and no seed at all.
  const uint64_t kSweptSeeds[] = {kStandardTestSeed + 1ull, kStandardTestSeed + 2ull,
                                  kStandardTestSeed - 1ull, 5001, 0, 4294967295ull};
  for (const uint32_t own : kCaseSeeds) {
    SCOPED_TRACE(own);
    std::set<uint32_t> derived;
    for (const uint64_t seed : kSweptSeeds) {
      variable.Set(seed);
      const uint32_t moved = DerivedTestSeed(own);
      EXPECT_NE(moved, own) << "under the test seed " << seed;
      EXPECT_TRUE(derived.insert(moved).second) << "two test seeds give " << moved;
    }
    variable.Unset();
    EXPECT_NE(DerivedTestSeed(own), own) << "without a test seed";
    EXPECT_EQ(derived.count(DerivedTestSeed(own)), 0u) << "without a test seed";
  }
}

}  // namespace
}  // namespace varn::test

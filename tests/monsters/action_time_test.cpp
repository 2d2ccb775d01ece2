// The words the character screens give a speed, at the edges of the bands.
#include "monsters/action_time.h"

#include <gtest/gtest.h>

#include <string>

namespace varn {
namespace {

TEST(SpeedName, BandsIncludeTheirBounds) {
  struct Case {
    int speed;
    const char* name;
  };
  for (const Case& c : {Case{-5, "extremely slow"}, Case{30, "extremely slow"}, Case{31, "very slow"},
                        Case{65, "very slow"}, Case{66, "slow"}, Case{95, "slow"},
                        Case{96, "average"}, Case{104, "average"}, Case{105, "fast"},
                        Case{149, "fast"}, Case{150, "very fast"}, Case{199, "very fast"},
                        Case{200, "extremely fast"}}) {
    EXPECT_EQ(std::string(SpeedName(c.speed)), c.name) << c.speed;
  }
}

}  // namespace
}  // namespace varn

// The check of the record tests: lines made now against lines recorded from
// the game as it was, reporting the first line that differs.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

namespace varn::test {

template <size_t N>
void ExpectRecordedLines(const std::vector<std::string>& lines, const char* const (&recorded)[N]) {
  const std::vector<std::string> expected(std::begin(recorded), std::end(recorded));
  for (size_t i = 0; i < std::min(lines.size(), expected.size()); ++i) {
    ASSERT_EQ(lines[i], expected[i]) << "line " << i + 1;
  }
  EXPECT_EQ(lines.size(), expected.size());
}

}  // namespace varn::test

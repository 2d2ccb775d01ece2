// Helpers for death tests of the failure path.
#pragma once

#include <unistd.h>

#include <cstdio>
#include <string>

namespace varn::test {

// The failure path talks on stdout and may wait for Enter; a death test
// reads its words from stderr and must never wait.
inline void QuietFailure() {
  dup2(2, 1);
  std::freopen("/dev/null", "r", stdin);
}

// A literal text as a death-test pattern.
inline std::string LiteralPattern(const std::string& text) {
  std::string pattern;
  for (char c : text) {
    if (std::string("\\^$.|?*+()[]{}").find(c) != std::string::npos) pattern += '\\';
    pattern += c;
  }
  return pattern;
}

}  // namespace varn::test
